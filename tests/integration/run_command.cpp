/*
 * Starts a child process, waits for its end and returns its exit code with both output streams.
 * RunCommand copies the arguments, merges the requested changes into the current environment, and
 * hands both to posix_spawnp as null-terminated pointer arrays. The child writes into two files of
 * a temporary directory, which are read only after waitpid reports the end, so the text is
 * complete.
 */
#include "run_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"

extern char** environ;

namespace orvex::test {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A changed name is filtered out first and appended afterwards, so it occurs once: with A=1
// inherited and {A: 2} asked, only A=2 is left.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!changes.contains(text.substr(0, text.find('=')))) merged.push_back(text);
  }
  for (const auto& [name, value] : changes) merged.push_back(name + "=" + value);
  return merged;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged until the
// spawn.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (auto& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

TCommandResult RunCommand(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment) {
  // Files rather than pipes: nothing can block on a full pipe while we wait.
  const TTempDir dir;
  const auto outPath = dir.Path() / "stdout", errPath = dir.Path() / "stderr";
  std::vector<std::string> words = arguments;
  std::vector<std::string> env = MergedEnvironment(environment);
  std::vector<char*> argv = Pointers(words), envp = Pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so the message below uses that and not errno.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));
  int status = 0;
  // A signal can interrupt the wait with EINTR while the child still runs; only other errors are
  // failures.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");

  TCommandResult result;
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Output = ReadAll(outPath);
  result.Errors = ReadAll(errPath);
  return result;
}

}  // namespace orvex::test
