#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// The body of a cache entry file written for `url`; nullopt when the file is damaged, cut short
// or written for another URL. Pure: the reader the cache and its fuzz target share.
std::optional<std::string_view> ReadReplyEntry(std::string_view url, std::string_view file);

// A reply written beside the cache but not yet one of its entries: it becomes one on Commit(),
// and is removed when dropped uncommitted, so a reply the operation did not accept whole never
// answers a later request.
class TPendingReply {
 public:
  TPendingReply() = default;
  TPendingReply(std::string tempPath, std::string entryPath, std::uintmax_t bytes = 0);
  TPendingReply(TPendingReply&& other) noexcept;
  TPendingReply& operator=(TPendingReply&& other) noexcept;
  TPendingReply(const TPendingReply&) = delete;
  TPendingReply& operator=(const TPendingReply&) = delete;
  ~TPendingReply();

  // Renames the reply into place; false when that failed (the reply is then dropped).
  bool Commit();
  // The size of the file written.
  std::uintmax_t Bytes() const { return Bytes_; }

 private:
  void Drop() noexcept;

  std::string TempPath_;
  std::string EntryPath_;
  std::uintmax_t Bytes_ = 0;
};

// Replies of the PVGIS service kept on disk between runs, keyed by the whole request URL (API
// path and database included). The cache owns only the files it names itself (Entries:
// 16 hex digits and ".reply"; its temporaries add ".<8 hex>.part"): nothing else in the folder is
// read, counted, trimmed or cleared. The folder must be the user's own and closed to others,
// else the cache is not used at all (Problem() says why): another user could plant replies there.
// A file that is damaged, cut short, written for another URL, too large, a link or not a regular
// file of the user is ignored (and replaced by the next store). A failed write (a full disk)
// loses only that entry. Never for requests that carry a secret: the URL is stored in the file.
class TReplyCache {
 public:
  // `directory` (absolute) is created with mode 0700 when first written; a limit of 0 keeps
  // nothing. `maxEntryBytes`: no entry larger than this is read (the reply cap of the transfers).
  TReplyCache(std::string directory, std::uintmax_t limitBytes,
              std::uintmax_t maxEntryBytes = DefaultMaxEntryBytes);

  static constexpr std::uintmax_t DefaultMaxEntryBytes = (std::uintmax_t{256} << 20) + 4096;

  const std::string& Directory() const { return Directory_; }

  // Why the folder cannot be used (a message for the user), nullopt when it can or does not yet
  // exist.
  std::optional<std::string> Problem() const;

  std::optional<std::string> Find(const std::string& url) const;
  // Writes `body` beside the cache for `url`; nullopt when the cache is off or unusable or the
  // write failed.
  std::optional<TPendingReply> Prepare(const std::string& url, std::string_view body) const;
  // Prepare, Commit and TrimAfterAdding at once.
  void Store(const std::string& url, std::string_view body) const;
  // Removes the entry of `url` (a reply the reader refused).
  void Remove(const std::string& url) const;
  // Drops the least recently used entries beyond the size limit.
  void Trim() const;
  // After an entry of `bytes` was committed: Trim, once the entries added since the last trim
  // could have taken the folder beyond its limit, or beyond a sixteenth of it (for what other
  // programs add meanwhile). A trim reads the size of every entry: after each of a thousand
  // replies it took a fifth of a batch run.
  void TrimAfterAdding(std::uintmax_t bytes) const;
  // Removes every entry and left-over temporary; returns how many files went.
  int Clear() const;

 private:
  std::string PathOf(const std::string& url) const;
  // Creates the folder when missing; false when it is missing and cannot be made, or unusable.
  bool Ready() const;

  std::string Directory_;
  std::uintmax_t LimitBytes_;
  std::uintmax_t MaxEntryBytes_;
  // What may still be added before a trim is due; shared by the copies of the cache.
  struct TTrimRoom {
    std::mutex Mutex;
    bool Known = false;
    std::uintmax_t Bytes = 0;
  };
  std::shared_ptr<TTrimRoom> Room_ = std::make_shared<TTrimRoom>();
};

// $XDG_CACHE_HOME/orvex (when absolute), else ~/.cache/orvex of the user's home folder; empty
// when there is no home folder to put it in (no shared temporary folder instead: others write
// there).
std::string DefaultReplyCacheDirectory();

inline constexpr std::uintmax_t DefaultReplyCacheLimitBytes = std::uintmax_t{500} << 20;

}  // namespace orvex
