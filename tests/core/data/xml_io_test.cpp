/*
 * Checks WriteXmlFileAtomically and the TXmlWriter it hands to a callback. The document is written
 * to a temporary in the target's folder, which takes the target's place when the callback has
 * finished; the tests look at what that means for file modes, links, special files and leftovers.
 * Text that XML cannot hold makes the writer throw, and the earlier file must then still be there.
 */
#include "data/xml_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "base/error.h"

#include "support/temp_dir.h"

namespace orvex {
namespace {

// The statement throws TOrvexError whose message contains `part`.
#define EXPECT_THROW_MSG_CONTAINS(statement, part)                                \
  do {                                                                            \
    try {                                                                         \
      statement;                                                                  \
      ADD_FAILURE() << "no exception from " #statement;                           \
    } catch (const TOrvexError& e) {                                              \
      EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what(); \
    }                                                                             \
  } while (false)

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  // The mask removes the file type bits, so the result can be compared with plain modes such as
  // 0640.
  return info.st_mode & 07777;
}

void WriteSmallDocument(const std::string& path) {
  // The root has no content, so it is written as <OrvexProject/>, the text the tests look for.
  WriteXmlFileAtomically(path, "utf-8", [](TXmlWriter& writer) {
    writer.StartElement("OrvexProject");
    writer.EndElement();
  });
}

// A new file gets the mode the user's umask gives any new file; a replaced file keeps its own.
TEST(WriteXmlFileAtomically, NewFilesFollowTheUmaskReplacedFilesKeepTheirMode) {
  TTempDir dir;
  // umask returns the mask it replaces. With 027 a new file gets 0666 less those bits, which is
  // 0640.
  const mode_t previous = umask(027);
  const std::string fresh = dir.File("fresh.xml");
  WriteSmallDocument(fresh);
  EXPECT_EQ(ModeOf(fresh), 0640u);
  // A mask can be read only by setting another, so this call puts the old one back and checks the
  // one in force at the same time.
  EXPECT_EQ(umask(previous), 027u) << "saving must not change the process umask";

  const std::string private_ = dir.File("private.xml");
  WriteWholeFile(private_, "old");
  // Set explicitly, so that the expected mode does not depend on the umask of whoever runs the
  // test.
  ASSERT_EQ(chmod(private_.c_str(), 0600), 0);
  WriteSmallDocument(private_);
  EXPECT_EQ(ModeOf(private_), 0600u);
  EXPECT_NE(ReadWholeFile(private_).find("<OrvexProject/>"), std::string::npos);
  // The two saved files are all that is left: no temporary remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(WriteXmlFileAtomically, WritesThroughALinkAndRefusesWhatIsNoFile) {
  TTempDir dir;
  const std::string target = dir.File("real.xml"), link = dir.File("link.xml");
  WriteWholeFile(target, "old");
  // The link holds a relative name, which counts from the link's own folder and not from the
  // working directory.
  std::filesystem::create_symlink("real.xml", link);
  WriteSmallDocument(link);
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
  EXPECT_NE(ReadWholeFile(target).find("<OrvexProject/>"), std::string::npos);

  const std::string fifo = dir.File("pipe"), folder = dir.File("folder");
  // Opening a pipe for writing waits until someone reads it, so the refusal has to come before
  // such an open, or this test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, folder}) {
    EXPECT_THROW_MSG_CONTAINS(WriteSmallDocument(path), "nem közönséges fájl");
    // Replacing the path by a finished file would have made it a regular one, so this shows that
    // the pipe and the folder were left in place.
    EXPECT_FALSE(std::filesystem::is_regular_file(path)) << path;
  }
}

TEST(WriteXmlFileAtomically, SweepsItsOwnStaleTemporariesOnly) {
  TTempDir dir;
  // The first two names share one form, six characters after the prefix, and differ in age. The
  // third is as old as the first but has seven characters, so neither age nor prefix alone is
  // enough for removal.
  const std::string stale = dir.File(".orvex-0a1b2c"), fresh = dir.File(".orvex-ffffff"),
                    foreign = dir.File(".orvex-notours");
  for (const std::string& path : {stale, fresh, foreign}) WriteWholeFile(path, "x");
  const auto twoDaysAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(stale, twoDaysAgo);
  std::filesystem::last_write_time(foreign, twoDaysAgo);
  // The sweep is part of an ordinary save and covers the folder that is written to.
  WriteSmallDocument(dir.File("project.xml"));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh)) << "a save running now may own it";
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

TEST(TXmlWriter, RefusesTextXmlCannotCarry) {
  TTempDir dir;
  const std::string path = dir.File("named.xml");
  WriteWholeFile(path, "old");
  // What counts is the text and not the target encoding: € has no place in ISO-8859-2 and is still
  // carried, while a control character or broken UTF-8 is refused.
  const struct {
    const char* Name;
    std::string Text;
    bool Carried;
  } cases[] = {
      {"accents", "Győr ő ű €", true},       {"tab and new line", "a\tb\nc", true},
      {"control character", "x\x01", false}, {"escape sequence", "\x1b[31m", false},
      {"broken UTF-8", "G\xF5r", false},     {"overlong slash", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
  };
  for (const auto& c : cases) {
    const auto write = [&] {
      WriteXmlFileAtomically(path, "ISO-8859-2", [&](TXmlWriter& writer) {
        writer.StartElement("Meteorology");
        writer.Attribute("Name", c.Text);
        writer.EndElement();
      });
    };
    if (c.Carried) {
      EXPECT_NO_THROW(write()) << c.Name;
    } else {
      // The carried cases have replaced the file, so the old contents are put back before checking
      // that a refusal leaves them alone.
      WriteWholeFile(path, "old");
      // The message names the attribute, so the user can tell which text to change.
      EXPECT_THROW_MSG_CONTAINS(write(), "Name szövege vezérlőkaraktert");
      EXPECT_EQ(ReadWholeFile(path), "old") << c.Name;
    }
  }
}

}  // namespace
}  // namespace orvex
