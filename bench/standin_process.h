/*
 * The constructor starts the given command with its standard output on a pipe and blocks until a
 * whole line has arrived, so a finished object has its port ready. The pipe's read end stays open
 * as long as the object lives. The destructor ends the child and collects it.
 */
#pragma once
// pvgis-standin as a child process of a benchmark, on a free port of 127.0.0.1.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace orvex::bench {

// The stand-in for the whole run; the first line it prints names its port.
class TStandinProcess {
 public:
  explicit TStandinProcess(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawn(&Pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read can return 0 once the child has gone, instead of
    // waiting on.
    close(fds[1]);
    Output = fds[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + words[0]);
    std::string line;
    while (line.find('\n') == std::string::npos) {
      pollfd wait{Output, POLLIN, 0};
      char buffer[128];
      if (poll(&wait, 1, 10000) <= 0) throw std::runtime_error("the stand-in did not start");
      const ssize_t n = read(Output, buffer, sizeof buffer);
      if (n <= 0) throw std::runtime_error("the stand-in ended");
      line.append(buffer, static_cast<std::size_t>(n));
    }
    // stoi stops at the line end: "port 8080\n" gives 8080.
    Port = std::stoi(line.substr(line.find_last_of(' ') + 1));
  }
  ~TStandinProcess() {
    // The read end is closed after the child has ended, so its last output meets no broken pipe.
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    close(Output);
  }
  TStandinProcess(const TStandinProcess&) = delete;
  TStandinProcess& operator=(const TStandinProcess&) = delete;

  int Port = 0;

 private:
  pid_t Pid = -1;
  int Output = -1;
};

}  // namespace orvex::bench
