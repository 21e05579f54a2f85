#include "pvgis/reply_cache.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "base/messages.h"

namespace orvex {

namespace {

namespace fs = std::filesystem;

// Version 2: the body's check value is BodyHash (version 1 files read as damaged, and are
// fetched again).
constexpr std::string_view Magic = "ORVEX-REPLY 2\n";
constexpr std::string_view EntrySuffix = ".reply";
constexpr std::string_view TempSuffix = ".part";

// FNV-1a: enough to name a file and to notice a damaged body; the URL stored in the file
// settles a clash of names.
uint64_t Fnv1a(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3u;
  }
  return hash;
}

// The check value of a body, to notice a damaged one: 8-byte words in four independent lanes
// (multiply and shift), so that a warm cache reads at the speed of the disk rather than of a
// byte-at-a-time hash. Not a defence against deliberate change, only against damage.
uint64_t BodyHash(std::string_view bytes) {
  constexpr uint64_t prime = 0x9E3779B97F4A7C15u;
  uint64_t lanes[4] = {0x243F6A8885A308D3u, 0x13198A2E03707344u, 0xA4093822299F31D0u,
                       0x082EFA98EC4E6C89u};
  const auto mix = [](uint64_t lane, uint64_t word) {
    lane = (lane ^ word) * prime;
    return lane ^ (lane >> 29);
  };
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32)
    for (std::size_t lane = 0; lane < 4; ++lane) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + at + lane * 8, 8);
      lanes[lane] = mix(lanes[lane], word);
    }
  uint64_t hash = Fnv1a(bytes.substr(at)) ^ bytes.size();
  for (const uint64_t lane : lanes) hash = mix(hash, lane);
  return hash;
}

std::string Header(std::string_view url, std::string_view body) {
  return fmt::format("{}{}\n{}\n{:016x}\n", Magic, url, body.size(), BodyHash(body));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool IsHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "<16 hex>.reply": an entry.
bool IsEntryName(std::string_view name) {
  return name.size() == 16 + EntrySuffix.size() && name.ends_with(EntrySuffix) &&
         IsHex(name.substr(0, 16));
}

// "<16 hex>.reply.<8 hex>.part": a temporary of Prepare, left behind by a crash at worst.
bool IsTempName(std::string_view name) {
  constexpr size_t entry = 16 + EntrySuffix.size();
  return name.size() == entry + 1 + 8 + TempSuffix.size() && IsEntryName(name.substr(0, entry)) &&
         name[entry] == '.' && IsHex(name.substr(entry + 1, 8)) && name.ends_with(TempSuffix);
}

// The regular files of the cache's own names, never following a link.
struct TOwnFile {
  fs::path Path;
  bool Entry;
  struct timespec Time;
  std::uintmax_t Size;
};

std::vector<TOwnFile> OwnFiles(const std::string& directory) {
  std::vector<TOwnFile> files;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(directory, error)) {
    const std::string name = item.path().filename().string();
    const bool entry = IsEntryName(name);
    if (!entry && !IsTempName(name)) continue;
    struct stat info {};
    if (lstat(item.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    files.push_back({item.path(), entry, info.st_mtim, static_cast<std::uintmax_t>(info.st_size)});
  }
  return files;
}

bool Older(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// The whole of an entry file, opened without following a link and without blocking on a FIFO;
// nullopt unless it is a regular file of the user no larger than `maxBytes`.
std::optional<std::string> ReadEntryFile(const std::string& path, std::uintmax_t maxBytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> file;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
      static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
    file.emplace(static_cast<size_t>(info.st_size), '\0');
    size_t at = 0;
    while (at < file->size()) {
      const ssize_t got = read(fd, file->data() + at, file->size() - at);
      if (got <= 0) break;
      at += static_cast<size_t>(got);
    }
    if (at != file->size()) file.reset();
  }
  close(fd);
  return file;
}

}  // namespace

std::optional<std::string_view> ReadReplyEntry(std::string_view url, std::string_view file) {
  // The header is rebuilt from what the body should be; any difference means damage.
  if (!file.starts_with(Magic)) return std::nullopt;
  const size_t urlEnd = file.find('\n', Magic.size());
  const size_t sizeEnd = urlEnd == std::string_view::npos ? urlEnd : file.find('\n', urlEnd + 1);
  const size_t hashEnd = sizeEnd == std::string_view::npos ? sizeEnd : file.find('\n', sizeEnd + 1);
  if (hashEnd == std::string_view::npos) return std::nullopt;
  const std::string_view body = file.substr(hashEnd + 1);
  if (file.substr(0, hashEnd + 1) != Header(url, body)) return std::nullopt;
  return body;
}

TPendingReply::TPendingReply(std::string tempPath, std::string entryPath, std::uintmax_t bytes)
    : TempPath_(std::move(tempPath)), EntryPath_(std::move(entryPath)), Bytes_(bytes) {}

TPendingReply::TPendingReply(TPendingReply&& other) noexcept
    : TempPath_(std::move(other.TempPath_)),
      EntryPath_(std::move(other.EntryPath_)),
      Bytes_(other.Bytes_) {
  other.TempPath_.clear();
}

TPendingReply& TPendingReply::operator=(TPendingReply&& other) noexcept {
  if (this != &other) {
    Drop();
    TempPath_ = std::move(other.TempPath_);
    EntryPath_ = std::move(other.EntryPath_);
    Bytes_ = other.Bytes_;
    other.TempPath_.clear();
  }
  return *this;
}

TPendingReply::~TPendingReply() { Drop(); }

void TPendingReply::Drop() noexcept {
  if (!TempPath_.empty()) unlink(TempPath_.c_str());
  TempPath_.clear();
}

bool TPendingReply::Commit() {
  if (TempPath_.empty()) return false;
  // rename replaces whatever has the entry's name, a planted link or FIFO included.
  const bool renamed = std::rename(TempPath_.c_str(), EntryPath_.c_str()) == 0;
  if (renamed) TempPath_.clear();
  Drop();
  return renamed;
}

TReplyCache::TReplyCache(std::string directory, std::uintmax_t limitBytes,
                         std::uintmax_t maxEntryBytes)
    : Directory_(std::move(directory)), LimitBytes_(limitBytes), MaxEntryBytes_(maxEntryBytes) {}

std::string TReplyCache::PathOf(const std::string& url) const {
  return (fs::path(Directory_) / fmt::format("{:016x}{}", Fnv1a(url), EntrySuffix)).string();
}

std::optional<std::string> TReplyCache::Problem() const {
  if (Directory_.empty()) return Msg(TMsg::CacheNoFolder);
  if (!fs::path(Directory_).is_absolute()) return Msg(TMsg::CacheFolderRelative, Directory_);
  struct stat info {};
  if (stat(Directory_.c_str(), &info) != 0) return std::nullopt;  // made when first written
  if (!S_ISDIR(info.st_mode)) return Msg(TMsg::CacheFolderNotFolder, Directory_);
  if (info.st_uid != geteuid()) return Msg(TMsg::CacheFolderNotOwned, Directory_);
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Msg(TMsg::CacheFolderOpen, Directory_);
  return std::nullopt;
}

bool TReplyCache::Ready() const {
  if (LimitBytes_ == 0 || Problem()) return false;
  std::error_code error;
  const fs::path folder(Directory_);
  if (fs::exists(folder, error)) return true;
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
  // 0700 from the start: a folder others can read would show which places were asked for.
  if (mkdir(Directory_.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return !Problem();
}

std::optional<std::string> TReplyCache::Find(const std::string& url) const {
  if (LimitBytes_ == 0 || Problem()) return std::nullopt;
  const std::string path = PathOf(url);
  std::optional<std::string> file = ReadEntryFile(path, std::min(MaxEntryBytes_, LimitBytes_));
  if (!file) return std::nullopt;
  const std::optional<std::string_view> body = ReadReplyEntry(url, *file);
  if (!body) {
    unlink(path.c_str());  // damaged: a regular file of ours, asked for again
    return std::nullopt;
  }
  // Recently used: the trim drops the oldest first.
  utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
  const size_t headerSize = file->size() - body->size();
  file->erase(0, headerSize);
  return file;
}

std::optional<TPendingReply> TReplyCache::Prepare(const std::string& url,
                                                  std::string_view body) const {
  if (!Ready()) return std::nullopt;
  const std::string path = PathOf(url);
  const std::string temp = fmt::format("{}.{:08x}{}", path, std::random_device{}(), TempSuffix);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  const std::string header = Header(url, body);
  // Removes the temporary on every early return.
  TPendingReply pending(temp, path, header.size() + body.size());
  // No fsync: an entry cut short by a crash fails its header's length and check value and is
  // fetched again, while waiting for the disk held up every reply of a batch run.
  const bool written = WriteAll(fd, header) && WriteAll(fd, body);
  const bool closed = close(fd) == 0;
  if (!written || !closed) return std::nullopt;  // a full disk costs this entry and nothing else
  return pending;
}

void TReplyCache::Store(const std::string& url, std::string_view body) const {
  if (std::optional<TPendingReply> pending = Prepare(url, body); pending && pending->Commit())
    TrimAfterAdding(pending->Bytes());
}

void TReplyCache::TrimAfterAdding(std::uintmax_t bytes) const {
  {
    const std::lock_guard lock(Room_->Mutex);
    if (Room_->Known && bytes < Room_->Bytes) {
      Room_->Bytes -= bytes;
      return;
    }
  }
  Trim();
}

void TReplyCache::Remove(const std::string& url) const {
  const std::string path = PathOf(url);
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
}

void TReplyCache::Trim() const {
  if (Problem()) return;
  std::vector<TOwnFile> entries = OwnFiles(Directory_);
  std::erase_if(entries, [](const TOwnFile& file) { return !file.Entry; });
  std::uintmax_t total = 0;
  for (const TOwnFile& entry : entries) total += entry.Size;
  std::sort(entries.begin(), entries.end(),
            [](const TOwnFile& a, const TOwnFile& b) { return Older(a.Time, b.Time); });
  for (const TOwnFile& entry : entries) {
    if (total <= LimitBytes_) break;
    if (unlink(entry.Path.c_str()) == 0) total -= entry.Size;
  }
  const std::lock_guard lock(Room_->Mutex);
  Room_->Known = total <= LimitBytes_;
  Room_->Bytes = Room_->Known ? std::min(LimitBytes_ - total, LimitBytes_ / 16) : 0;
}

int TReplyCache::Clear() const {
  if (Problem()) return 0;
  int removed = 0;
  for (const TOwnFile& file : OwnFiles(Directory_))
    if (unlink(file.Path.c_str()) == 0 && file.Entry) ++removed;
  return removed;
}

std::string DefaultReplyCacheDirectory() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return (fs::path(cache) / "orvex").string();
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') {
    const struct passwd* user = getpwuid(geteuid());
    home = user && user->pw_dir && *user->pw_dir == '/' ? user->pw_dir : nullptr;
  }
  if (!home) return {};
  return (fs::path(home) / ".cache" / "orvex").string();
}

}  // namespace orvex
