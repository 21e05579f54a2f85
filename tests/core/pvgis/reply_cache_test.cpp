/*
 * Runs TReplyCache against real folders and checks both what it returns and what it leaves on
 * disk. Store writes a reply to a file of its own under a name that depends on the URL, Find gives
 * it back only if the file passes the cache's checks, and Clear removes the entries and returns
 * their number. Between these calls the tests change files, times and permissions directly to see
 * how the cache reacts. Each test works in its own temporary folder, so they share nothing but the
 * URL constant.
 */
#include "pvgis/reply_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// Lists the folder itself, without going into subfolders, and in no promised order; callers that
// take element 0 look at folders holding a single entry. Throws if the folder does not exist.
std::vector<fs::path> Files(const fs::path& directory) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
  return files;
}

// Tests add a digit or a parameter to get further keys. The damage test also needs "47.5" to be in
// it.
const std::string Url = "https://re.jrc.ec.europa.eu/api/v5_3/seriescalc?lat=47.5&lon=19.04";

TEST(TReplyCache, KeepsRepliesAndIgnoresDamagedOnes) {
  TTempDir dir;
  const TReplyCache cache(dir.File("cache"), DefaultReplyCacheLimitBytes);
  EXPECT_FALSE(cache.Find(Url));
  cache.Store(Url, "time,Gb(i)\r\n20100101:0010,0.0\r\n");
  // The text must come back byte for byte, with its CR LF line ends.
  EXPECT_EQ(cache.Find(Url), "time,Gb(i)\r\n20100101:0010,0.0\r\n");
  EXPECT_FALSE(cache.Find(Url + "&startyear=2011")) << "the whole URL is the key";

  const fs::path file = Files(dir.File("cache")).at(0);
  const std::string whole = ReadWholeFile(file.string());
  // The first case keeps the file's length, so a length check alone would not notice it. The last
  // one changes the URL kept inside the file, which then no longer matches the one asked for.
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
    // Writes the file anew in each round, because the Find of the round before removed it.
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
    // Sets the ages by hand, hours apart, since stores made within one test could be too close in
    // time to tell apart.
    fs::last_write_time(Files(dir.File("cache")).back(), now - std::chrono::hours(10 - i));
  }
  ASSERT_TRUE(cache.Find(Url + "0"));  // used now: the newest
  // A third entry brings the total to about 3300 bytes, over the limit of 2500, so one has to go.
  cache.Store(Url + "2", body);
  EXPECT_TRUE(cache.Find(Url + "0"));
  EXPECT_FALSE(cache.Find(Url + "1")) << "the least recently used goes first";
  EXPECT_TRUE(cache.Find(Url + "2"));

  // A limit of 0 turns the cache off; not even its folder is made.
  const TReplyCache off(dir.File("off"), 0);
  off.Store(Url, body);
  EXPECT_FALSE(off.Find(Url));
  EXPECT_FALSE(fs::exists(dir.File("off")));
}

TEST(TReplyCache, AFailedWriteLosesOnlyTheEntry) {
  TTempDir dir;
  // A plain file takes the place of the folder, so nothing can be stored there. Store must swallow
  // the failure, and the file must keep its contents.
  WriteWholeFile(dir.File("not-a-folder"), "x");
  const TReplyCache cache(dir.File("not-a-folder"), DefaultReplyCacheLimitBytes);
  EXPECT_NO_THROW(cache.Store(Url, "body"));
  EXPECT_FALSE(cache.Find(Url));
  EXPECT_EQ(ReadWholeFile(dir.File("not-a-folder")), "x");
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  // Drops the file type bits and keeps the permissions together with the set-id and sticky bits.
  return info.st_mode & 07777;
}

// The cache's own entry name for a URL, as the cache writes it.
std::string EntryOf(const TTempDir& dir, const std::string& url) {
  // Lets a cache in a side folder pick the name, so the naming rule is not repeated here. This
  // works because the name depends on the URL and not on the folder.
  const TReplyCache probe(dir.File("probe"), DefaultReplyCacheLimitBytes);
  probe.Store(url, "x");
  const std::string name = Files(dir.File("probe")).at(0).filename().string();
  fs::remove_all(dir.File("probe"));
  return name;
}

TEST(TReplyCache, TouchesOnlyItsOwnFiles) {
  TTempDir dir;
  const std::string folder = dir.File("cache");
  fs::create_directory(folder);
  // Set explicitly, because the umask could leave the folder writable by the group, and the cache
  // refuses such a folder.
  fs::permissions(folder, fs::perms::owner_all);
  // The user's own things in the folder the settings name: kept whatever the cache does.
  const std::string big(1 << 20, 'u');
  // Near misses of an entry's name: a further ending or upper-case digits. The names used below in
  // the subfolder and for the link do fit, but a file further down and a link are not the cache's
  // own entries.
  const char* userFiles[] = {"notes.reply.txt", "data.bin", "0123456789abcdef.reply.txt",
                             "0123456789ABCDEF.reply"};
  for (const char* name : userFiles) WriteWholeFile(dir.File("cache/" + std::string(name)), big);
  fs::create_directory(dir.File("cache/sub"));
  WriteWholeFile(dir.File("cache/sub/0123456789abcdef.reply"), big);
  fs::create_symlink(dir.File("cache/data.bin"), dir.File("cache/fedcba9876543210.reply"));

  const TReplyCache cache(folder, 2500);
  for (int i = 0; i < 5; ++i) cache.Store(Url + std::to_string(i), std::string(1000, 'x'));
  EXPECT_TRUE(cache.Find(Url + "4")) << "the user's megabytes do not count against the limit";
  // Of five entries of about 1100 bytes only two fit into 2500, so Clear finds two, and it must
  // count none of the user's files.
  EXPECT_EQ(cache.Clear(), 2);
  for (const char* name : userFiles)
    EXPECT_EQ(ReadWholeFile(dir.File("cache/" + std::string(name))), big) << name;
  EXPECT_TRUE(fs::exists(dir.File("cache/sub/0123456789abcdef.reply")));
  EXPECT_TRUE(fs::is_symlink(dir.File("cache/fedcba9876543210.reply")));
}

TEST(TReplyCache, AFolderItMakesIsPrivate) {
  TTempDir dir;
  // With no umask the modes checked below come from the cache alone and not from the environment.
  // The umask holds for the whole process, so it is put back right after the store.
  const mode_t old = umask(0);
  const TReplyCache cache(dir.File("a/b/cache"), DefaultReplyCacheLimitBytes);
  cache.Store(Url, "body");
  umask(old);
  EXPECT_EQ(ModeOf(dir.File("a/b/cache")), 0700u);
  const std::vector<fs::path> files = Files(dir.File("a/b/cache"));
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(ModeOf(files[0].string()), 0600u);
}

TEST(TReplyCache, AnEntryThatIsNoPlainFileOfTheUserIsIgnoredWithoutWaiting) {
  const struct {
    const char* Name;
    // Puts something in the place where the cache expects its entry; the cache folder already
    // exists when this is called.
    std::function<void(const TTempDir&, const std::string& entry)> Plant;
  } cases[] = {
      {"a FIFO", [](const TTempDir&, const std::string& entry) { mkfifo(entry.c_str(), 0600); }},
      {"a link to a valid entry",
       [](const TTempDir& dir, const std::string& entry) {
         // The link's target is a real entry for the same URL, so its contents would pass the
         // check; it must be refused for being a link.
         const TReplyCache elsewhere(dir.File("elsewhere"), DefaultReplyCacheLimitBytes);
         elsewhere.Store(Url, "planted");
         fs::create_symlink(Files(dir.File("elsewhere")).at(0), entry);
       }},
      {"a folder", [](const TTempDir&, const std::string& entry) { fs::create_directory(entry); }},
      {"larger than a reply can be",
       [](const TTempDir& dir, const std::string& entry) {
         // This cache has the default size bound and so accepts 5000 bytes; the one under test
         // allows 4096 and has to refuse the file.
         const TReplyCache big(dir.File("cache"), DefaultReplyCacheLimitBytes);
         big.Store(Url, std::string(5000, 'b'));
         (void)entry;
       }},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    const std::string entry = dir.File("cache/" + EntryOf(dir, Url));
    fs::create_directory(dir.File("cache"));
    fs::permissions(dir.File("cache"), fs::perms::owner_all);
    c.Plant(dir, entry);
    const TReplyCache cache(dir.File("cache"), DefaultReplyCacheLimitBytes, 4096);
    EXPECT_FALSE(cache.Find(Url)) << c.Name;
    if (fs::is_directory(entry)) continue;  // a folder of that name is not ours to replace
    // An unusable entry must not block its URL for good: the next store puts a proper file in its
    // place.
    cache.Store(Url, "fresh");
    EXPECT_EQ(cache.Find(Url), "fresh") << c.Name << ": replaced by the next store";
  }
}

TEST(TReplyCache, AFolderOthersCanWriteOrOwnIsNotUsed) {
  const struct {
    const char* Name;
    std::function<bool(const std::string& folder)> Make;  // false: cannot be made here
  } cases[] = {
      {"writable by all",
       [](const std::string& folder) {
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::all);
         return true;
       }},
      {"writable by the group",
       [](const std::string& folder) {
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all);
         return true;
       }},
      {"another user's",
       [](const std::string& folder) {
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::owner_all);
         // Giving a folder away takes root; for other users this returns false and the case is
         // skipped.
         return geteuid() == 0 && chown(folder.c_str(), 65534, 65534) == 0;
       }},
      {"a file",
       [](const std::string& folder) {
         WriteWholeFile(folder, "x");
         return true;
       }},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    const std::string folder = dir.File("cache");
    if (!c.Make(folder)) continue;  // only root can give a folder away
    {
      // A reply planted by the other user, with a valid check value.
      const TReplyCache planter(dir.File("planter"), DefaultReplyCacheLimitBytes);
      planter.Store(Url, "planted");
      // The copy keeps its file name, so the cache would find it under the same URL if it used the
      // folder. In the plain file case there is no folder to copy into.
      if (fs::is_directory(folder))
        fs::copy_file(Files(dir.File("planter")).at(0),
                      fs::path(folder) / Files(dir.File("planter")).at(0).filename());
    }
    const TReplyCache cache(folder, DefaultReplyCacheLimitBytes);
    // The reason is known right after construction, before any call to Find or Store.
    EXPECT_TRUE(cache.Problem()) << c.Name;
    EXPECT_FALSE(cache.Find(Url)) << c.Name;
    cache.Store(Url, "mine");
    // Neither the planted reply nor the one just stored is counted: the cache leaves a refused
    // folder alone.
    EXPECT_EQ(cache.Clear(), 0) << c.Name;
  }
  // A relative path is refused too, as it would depend on the working directory; the message has
  // to name the setting to change.
  const TReplyCache relative("cache/orvex", DefaultReplyCacheLimitBytes);
  ASSERT_TRUE(relative.Problem());
  EXPECT_NE(relative.Problem()->find("CacheDirectory"), std::string::npos);
}

}  // namespace
}  // namespace orvex
