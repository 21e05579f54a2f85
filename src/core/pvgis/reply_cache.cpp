#include "pvgis/reply_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include <fmt/format.h>

namespace orvex {

namespace {

namespace fs = std::filesystem;

// Version 2: the body's check value is BodyHash (version 1 files read as damaged, and are
// fetched again).
constexpr std::string_view Magic = "ORVEX-REPLY 2\n";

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

std::string Header(const std::string& url, std::string_view body) {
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

}  // namespace

TReplyCache::TReplyCache(std::string directory, std::uintmax_t limitBytes)
    : Directory_(std::move(directory)), LimitBytes_(limitBytes) {}

std::string TReplyCache::PathOf(const std::string& url) const {
  return (fs::path(Directory_) / fmt::format("{:016x}.reply", Fnv1a(url))).string();
}

std::optional<std::string> TReplyCache::Find(const std::string& url) const {
  if (LimitBytes_ == 0) return std::nullopt;
  const std::string path = PathOf(url);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code sizeError;
  const std::uintmax_t size = fs::file_size(path, sizeError);
  std::string file;
  if (!sizeError && size <= LimitBytes_) {
    file.resize(static_cast<std::size_t>(size));
    if (!in.read(file.data(), static_cast<std::streamsize>(file.size()))) file.clear();
  }
  // The header is rebuilt from what the body should be; any difference means damage.
  const size_t urlEnd = file.find('\n', Magic.size());
  const size_t sizeEnd = urlEnd == std::string::npos ? urlEnd : file.find('\n', urlEnd + 1);
  const size_t hashEnd = sizeEnd == std::string::npos ? sizeEnd : file.find('\n', sizeEnd + 1);
  if (hashEnd != std::string::npos) {
    std::string body = file.substr(hashEnd + 1);
    if (file.compare(0, hashEnd + 1, Header(url, body)) == 0) {
      std::error_code ignored;
      fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);  // recently used
      return body;
    }
  }
  std::error_code ignored;
  fs::remove(path, ignored);
  return std::nullopt;
}

void TReplyCache::Store(const std::string& url, std::string_view body) const {
  if (LimitBytes_ == 0) return;
  std::error_code error;
  fs::create_directories(Directory_, error);
  const std::string path = PathOf(url);
  const std::string temp = fmt::format("{}.{:08x}.part", path, std::random_device{}());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written = WriteAll(fd, Header(url, body)) && WriteAll(fd, body) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    fs::remove(temp, error);  // a full disk costs this entry and nothing else
    return;
  }
  Trim();
}

void TReplyCache::Trim() const {
  struct TEntry {
    fs::path Path;
    fs::file_time_type Time;
    std::uintmax_t Size;
  };
  std::vector<TEntry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Directory_, error)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored)) continue;
    const std::uintmax_t size = entry.file_size(ignored);
    entries.push_back({entry.path(), entry.last_write_time(ignored), size});
    total += size;
  }
  std::sort(entries.begin(), entries.end(),
            [](const TEntry& a, const TEntry& b) { return a.Time < b.Time; });
  for (const TEntry& entry : entries) {
    if (total <= LimitBytes_) break;
    std::error_code ignored;
    if (fs::remove(entry.Path, ignored)) total -= entry.Size;
  }
}

int TReplyCache::Clear() const {
  int removed = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Directory_, error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".reply") == std::string::npos) continue;
    std::error_code ignored;
    if (fs::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

std::string DefaultReplyCacheDirectory() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return (fs::path(cache) / "orvex").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : "/tmp") / ".cache" / "orvex").string();
}

}  // namespace orvex
