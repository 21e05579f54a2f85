#include "standin_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace orvex::test {
namespace {

// The stand-in prints "listening on PORT" once it accepts connections.
int ReadPort(int fd) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    // The ten seconds apply to each wait for more bytes, not to the whole line, which may arrive
    // in pieces.
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 10000) <= 0) throw std::runtime_error("pvgis-standin did not start");
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) throw std::runtime_error("pvgis-standin ended: " + line);
    line.append(buffer, static_cast<std::size_t>(n));
  }
  const std::string prefix = "listening on ";
  if (!line.starts_with(prefix)) throw std::runtime_error("pvgis-standin said: " + line);
  return std::stoi(line.substr(prefix.size()));
}

}  // namespace

void KeepLocalRequestsOffProxies() {
  setenv("no_proxy", "127.0.0.1,localhost", 1);
  setenv("NO_PROXY", "127.0.0.1,localhost", 1);
}

TStandin::TStandin(const std::vector<std::string>& arguments, bool https) : Https_(https) {
  std::vector<std::string> words = {ORVEX_PVGIS_STANDIN, "--port", "0", "--log",
                                    (Dir_.Path() / "requests.log").string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // Pointers are taken once `words` is complete, since a later insertion could move the strings.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  // O_CLOEXEC closes both pipe ends in the child; the copy that dup2 puts on stdout stays open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  const int spawned = posix_spawn(&Pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the write end open, read could not report the end of a child that died
  // early.
  close(pipeFds[1]);
  Output_ = pipeFds[0];
  if (spawned != 0) {
    close(Output_);
    throw std::runtime_error("cannot start pvgis-standin");
  }
  try {
    Port_ = ReadPort(Output_);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the child is ended, reaped and
    // its pipe closed here.
    kill(Pid_, SIGKILL);
    waitpid(Pid_, nullptr, 0);
    close(Output_);
    throw;
  }
}

TStandin::~TStandin() {
  kill(Pid_, SIGTERM);
  waitpid(Pid_, nullptr, 0);
  close(Output_);
}

std::string TStandin::Url(std::string_view target, std::string_view host) const {
  return std::string(Https_ ? "https://" : "http://") + std::string(host) + ":" +
         std::to_string(Port_) + std::string(target);
}

std::vector<std::string> TStandin::RequestLog() const {
  std::ifstream file(Dir_.Path() / "requests.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace orvex::test
