#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// Replies of the PVGIS service kept on disk between runs, keyed by the whole request URL (API
// path and database included). Only replies that were read as data are stored, so the cache
// never replays an error page. A file that is damaged, cut short or written for another URL
// is ignored and removed; a failed write (a full disk) loses only that entry. Never for
// requests that carry a secret: the URL is stored in the file.
class TReplyCache {
 public:
  // `directory` is created when first written; a limit of 0 keeps nothing.
  TReplyCache(std::string directory, std::uintmax_t limitBytes);

  const std::string& Directory() const { return Directory_; }

  std::optional<std::string> Find(const std::string& url) const;
  // Writes atomically, then drops the least recently used entries beyond the size limit.
  void Store(const std::string& url, std::string_view body) const;
  // Removes every entry; returns how many files went.
  int Clear() const;

 private:
  std::string PathOf(const std::string& url) const;
  void Trim() const;

  std::string Directory_;
  std::uintmax_t LimitBytes_;
};

// $XDG_CACHE_HOME/orvex, by default ~/.cache/orvex.
std::string DefaultReplyCacheDirectory();

inline constexpr std::uintmax_t DefaultReplyCacheLimitBytes = std::uintmax_t{500} << 20;

}  // namespace orvex
