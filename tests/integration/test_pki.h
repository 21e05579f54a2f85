#pragma once
// A certificate authority and server certificates made with the openssl tool for one test run.
#include <filesystem>

namespace orvex::test {

struct TTestPki {
  std::filesystem::path CAFile;
  std::filesystem::path ServerCert;       // for localhost and 127.0.0.1
  std::filesystem::path ServerKey;
  std::filesystem::path OtherNameCert;    // signed by the same CA, for another host only
  std::filesystem::path OtherNameKey;
};

// Throws when the openssl tool fails.
TTestPki MakeTestPki(const std::filesystem::path& dir);

}  // namespace orvex::test
