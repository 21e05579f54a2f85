#pragma once
// Runs a program to its end and keeps what it printed, for tests of whole executables.
#include <map>
#include <string>
#include <vector>

namespace orvex::test {

struct TCommandResult {
  int ExitCode = -1;   // -1 when the program did not end normally
  std::string Output;  // stdout
  std::string Errors;  // stderr
};

// `arguments[0]` is looked up on PATH when it holds no "/". `environment` is added to (or
// overrides) this process's environment.
TCommandResult RunCommand(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment = {});

}  // namespace orvex::test
