// From process start to the window being shown: orvex with a fresh settings, state and cache
// folder against a minimal Qt Widgets window (bench/gui/minimal_window.cpp), both started the
// same way in one run, in turns. "Shown" is the first expose of the top-level window, which each
// program reports on its standard output when ORVEX_STARTUP_PROBE is set (src/gui/startup_probe.h).
//
// Runs on the X display of DISPLAY when there is one (e.g. Xvfb with a window manager), else on
// Qt's offscreen platform; the output names the platform the programs used.
//   startup_bench [runs]   (default 10 runs of each)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

struct TRun {
  double Milliseconds = -1;  // below 0: never shown
  std::string Platform;
};

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvex-startup-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

// One start of `program`; the child is ended once it has reported (or after 60 s).
TRun StartOnce(const std::string& program, const std::string& platform) {
  const std::string home = FreshFolder();
  std::vector<std::string> env;
  static const char* const Replaced[] = {
      "HOME=",          "XDG_CONFIG_HOME=", "XDG_STATE_HOME=",      "XDG_CACHE_HOME=",
      "XDG_DATA_HOME=", "QT_QPA_PLATFORM=", "ORVEX_STARTUP_PROBE=", "XDG_RUNTIME_DIR="};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (std::none_of(std::begin(Replaced), std::end(Replaced),
                     [&](const char* name) { return entry.starts_with(name); }))
      env.push_back(entry);
  }
  env.push_back("HOME=" + home);
  env.push_back("XDG_CONFIG_HOME=" + home + "/config");
  env.push_back("XDG_STATE_HOME=" + home + "/state");
  env.push_back("XDG_CACHE_HOME=" + home + "/cache");
  env.push_back("XDG_DATA_HOME=" + home + "/data");
  env.push_back("XDG_RUNTIME_DIR=" + home);  // mkdtemp made it 0700, as Qt wants it
  env.push_back("QT_QPA_PLATFORM=" + platform);
  env.push_back("ORVEX_STARTUP_PROBE=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  // Qt's warnings of the platform (the same for both programs) would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  const TClock::time_point start = TClock::now();
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);

  TRun run;
  std::string output;
  const TClock::time_point deadline = start + std::chrono::seconds(60);
  while (output.find('\n') == std::string::npos && TClock::now() < deadline) {
    pollfd fd{pipeFds[0], POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (poll(&fd, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) break;
    char buffer[256];
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the program ended without showing a window
    output.append(buffer, static_cast<size_t>(n));
  }
  if (output.starts_with("shown ") && output.find('\n') != std::string::npos) {
    run.Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    run.Platform = output.substr(6, output.find('\n') - 6);
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(pipeFds[0]);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const char* display = std::getenv("DISPLAY");
  const std::string platform = display && *display ? "xcb" : "offscreen";
  std::printf("platform: %s%s\n", platform.c_str(),
              platform == "offscreen" ? " (no DISPLAY: no real window is mapped)" : "");
  const std::string programs[2] = {ORVEX_MINIMAL_WINDOW, ORVEX_PROGRAM};
  const char* names[2] = {"minimal Qt window", "orvex"};
  // One start of each unmeasured first, so that neither pays for a cold disk cache alone.
  for (const std::string& program : programs) StartOnce(program, platform);
  std::vector<double> times[2];
  std::string used[2];
  for (int i = 0; i < runs; ++i)
    for (int p = 0; p < 2; ++p) {
      const TRun run = StartOnce(programs[p], platform);
      if (run.Milliseconds < 0) {
        std::fprintf(stderr, "%s showed no window\n", names[p]);
        return 1;
      }
      times[p].push_back(run.Milliseconds);
      used[p] = run.Platform;
    }
  for (int p = 0; p < 2; ++p) {
    std::printf("%-18s median %7.1f ms  min %7.1f ms  max %7.1f ms  (%d runs, Qt platform %s)\n",
                names[p], Median(times[p]), *std::min_element(times[p].begin(), times[p].end()),
                *std::max_element(times[p].begin(), times[p].end()), runs, used[p].c_str());
  }
  std::printf("ratio orvex / minimal (medians): %.2f\n", Median(times[1]) / Median(times[0]));
  return 0;
}
