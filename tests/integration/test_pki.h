#pragma once
// A certificate authority and server certificates made with the openssl tool for one test run.
#include <filesystem>
#include <string>

namespace orvex::test {

struct TTestPki {
  std::filesystem::path CAFile;
  std::filesystem::path ServerCert;  // for localhost and 127.0.0.1
  std::filesystem::path ServerKey;
  std::filesystem::path OtherNameCert;  // signed by the same CA, for another host only
  std::filesystem::path OtherNameKey;
};

// Throws when the openssl tool fails. Two authorities of one test need two names: OpenSSL finds
// an issuer by its name.
TTestPki MakeTestPki(const std::filesystem::path& dir, const std::string& caName = "Orvex Test CA");

}  // namespace orvex::test
