// The window keeps PVGIS replies on disk: a GUI test program runs with XDG_CACHE_HOME in a
// fresh folder of its own, so it neither reads the user's cache nor leaves its replies there
// (nor finds those of an earlier run). Its settings and window state go to a config folder
// and state folder inside it, for the same reasons.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class TOwnCacheHome {
 public:
  TOwnCacheHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvex-gui-cache-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    Path_ = pattern;
    setenv("XDG_CACHE_HOME", Path_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Path_ + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (Path_ + "/state").c_str(), 1);
  }
  ~TOwnCacheHome() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
  }

 private:
  std::string Path_;
};

const TOwnCacheHome OwnCacheHome;

}  // namespace
