/*
 * Makes a certificate authority and two server certificates by running the openssl tool through
 * the shell. MakeTestPki creates the authority first, because MakeServerCert signs with its ca.pem
 * and ca.key. The files stay in the caller's directory, and a failing command throws.
 */
#include "test_pki.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace orvex::test {
namespace {

// The tool's output is discarded, so the command in the exception is what a failed test has to
// show.
void Run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
    throw std::runtime_error("failed: " + command);
}

// Keeps a path with spaces as one shell word; the path must not contain a single quote itself.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A P-256 key is quick to make, unlike RSA.
constexpr const char* NewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

void MakeServerCert(const std::filesystem::path& dir, const TTestPki& pki, const std::string& name,
                    const std::string& altNames, const std::filesystem::path& cert,
                    const std::filesystem::path& key) {
  // `name` is both the file stem and the certificate's common name: "localhost" gives
  // localhost.csr and /CN=localhost.
  const auto request = dir / (name + ".csr");
  const auto extensions = dir / (name + ".ext");
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl reads it.
  std::ofstream(extensions) << "subjectAltName=" << altNames << "\n"
                            << "basicConstraints=CA:FALSE\n"
                            << "keyUsage=digitalSignature,keyEncipherment\n"
                            << "extendedKeyUsage=serverAuth\n";
  Run("openssl req " + std::string(NewKey) + " -keyout " + Quoted(key) + " -out " +
      Quoted(request) + " -subj '/CN=" + name + "'");
  Run("openssl x509 -req -in " + Quoted(request) + " -CA " + Quoted(pki.CAFile) + " -CAkey " +
      Quoted(dir / "ca.key") + " -CAcreateserial -days 2 -out " + Quoted(cert) + " -extfile " +
      Quoted(extensions));
}

}  // namespace

TTestPki MakeTestPki(const std::filesystem::path& dir, const std::string& caName) {
  TTestPki pki{dir / "ca.pem", dir / "server.pem", dir / "server.key", dir / "other.pem",
               dir / "other.key"};
  Run("openssl req -x509 " + std::string(NewKey) + " -keyout " + Quoted(dir / "ca.key") + " -out " +
      Quoted(pki.CAFile) + " -days 2 -subj '/CN=" + caName + "'" +
      " -addext 'basicConstraints=critical,CA:TRUE'" +
      " -addext 'keyUsage=critical,keyCertSign,cRLSign'");
  MakeServerCert(dir, pki, "localhost", "DNS:localhost,IP:127.0.0.1", pki.ServerCert,
                 pki.ServerKey);
  MakeServerCert(dir, pki, "elsewhere.example", "DNS:elsewhere.example", pki.OtherNameCert,
                 pki.OtherNameKey);
  return pki;
}

}  // namespace orvex::test
