#include "pvgis/reply_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Files(const fs::path& directory) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
  return files;
}

const std::string Url = "https://re.jrc.ec.europa.eu/api/v5_3/seriescalc?lat=47.5&lon=19.04";

TEST(TReplyCache, KeepsRepliesAndIgnoresDamagedOnes) {
  TTempDir dir;
  const TReplyCache cache(dir.File("cache"), DefaultReplyCacheLimitBytes);
  EXPECT_FALSE(cache.Find(Url));
  cache.Store(Url, "time,Gb(i)\r\n20100101:0010,0.0\r\n");
  EXPECT_EQ(cache.Find(Url), "time,Gb(i)\r\n20100101:0010,0.0\r\n");
  EXPECT_FALSE(cache.Find(Url + "&startyear=2011")) << "the whole URL is the key";

  const fs::path file = Files(dir.File("cache")).at(0);
  const std::string whole = ReadWholeFile(file.string());
  const struct {
    const char* Name;
    std::string Contents;
  } damaged[] = {
      {"a changed byte", whole.substr(0, whole.size() - 3) + "9\r\n"},
      {"cut short", whole.substr(0, whole.size() - 5)},
      {"empty", ""},
      {"another URL's reply", std::string(whole).replace(whole.find("47.5"), 4, "46.5")},
  };
  for (const auto& d : damaged) {
    WriteWholeFile(file.string(), d.Contents);
    EXPECT_FALSE(cache.Find(Url)) << d.Name;
    EXPECT_FALSE(fs::exists(file)) << d.Name << ": a damaged entry is removed";
  }
  cache.Store(Url, "again");
  EXPECT_EQ(cache.Find(Url), "again");
  EXPECT_EQ(cache.Clear(), 1);
  EXPECT_FALSE(cache.Find(Url));
}

TEST(TReplyCache, TheSizeLimitDropsTheLeastRecentlyUsed) {
  TTempDir dir;
  const std::string body(1000, 'x');
  const TReplyCache cache(dir.File("cache"), 2500);  // two entries of about 1100 bytes fit
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 2; ++i) {
    cache.Store(Url + std::to_string(i), body);
    fs::last_write_time(Files(dir.File("cache")).back(), now - std::chrono::hours(10 - i));
  }
  ASSERT_TRUE(cache.Find(Url + "0"));  // used now: the newest
  cache.Store(Url + "2", body);
  EXPECT_TRUE(cache.Find(Url + "0"));
  EXPECT_FALSE(cache.Find(Url + "1")) << "the least recently used goes first";
  EXPECT_TRUE(cache.Find(Url + "2"));

  const TReplyCache off(dir.File("off"), 0);
  off.Store(Url, body);
  EXPECT_FALSE(off.Find(Url));
  EXPECT_FALSE(fs::exists(dir.File("off")));
}

TEST(TReplyCache, AFailedWriteLosesOnlyTheEntry) {
  TTempDir dir;
  WriteWholeFile(dir.File("not-a-folder"), "x");
  const TReplyCache cache(dir.File("not-a-folder"), DefaultReplyCacheLimitBytes);
  EXPECT_NO_THROW(cache.Store(Url, "body"));
  EXPECT_FALSE(cache.Find(Url));
  EXPECT_EQ(ReadWholeFile(dir.File("not-a-folder")), "x");
}

}  // namespace
}  // namespace orvex
