#include "data/xml_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace orvex {
namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

void WriteSmallDocument(const std::string& path) {
  WriteXmlFileAtomically(path, "utf-8", [](TXmlWriter& writer) {
    writer.StartElement("OrvexProject");
    writer.EndElement();
  });
}

// A new file gets the mode the user's umask gives any new file; a replaced file keeps its own.
TEST(WriteXmlFileAtomically, NewFilesFollowTheUmaskReplacedFilesKeepTheirMode) {
  TTempDir dir;
  const mode_t previous = umask(027);
  const std::string fresh = dir.File("fresh.xml");
  WriteSmallDocument(fresh);
  EXPECT_EQ(ModeOf(fresh), 0640u);
  EXPECT_EQ(umask(previous), 027u) << "saving must not change the process umask";

  const std::string private_ = dir.File("private.xml");
  WriteWholeFile(private_, "old");
  ASSERT_EQ(chmod(private_.c_str(), 0600), 0);
  WriteSmallDocument(private_);
  EXPECT_EQ(ModeOf(private_), 0600u);
  EXPECT_NE(ReadWholeFile(private_).find("<OrvexProject/>"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

}  // namespace
}  // namespace orvex
