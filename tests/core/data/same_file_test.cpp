#include "data/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// One file by many names, existing or not yet, against files that only look alike.
TEST(SameFile, LinksAndDetoursLeadToOneFile) {
  TTempDir dir;
  const fs::path& d = dir.Path();
  WriteWholeFile(dir.File("a.xml"), "a");
  WriteWholeFile(dir.File("b.xml"), "a");  // the same bytes, another file
  fs::create_directory(d / "sub");
  fs::create_symlink(d / "a.xml", d / "link.xml");
  fs::create_hard_link(d / "a.xml", d / "hard.xml");
  fs::create_directory_symlink(d / "sub", d / "subLink");
  const struct {
    fs::path A, B;
    bool Same;
  } cases[] = {
      {d / "a.xml", d / "a.xml", true},
      {d / "a.xml", d / "link.xml", true},
      {d / "hard.xml", d / "link.xml", true},
      {d / "sub" / ".." / "a.xml", d / "a.xml", true},
      {d / "a.xml", d / "b.xml", false},
      {d / "a.xml", d / "new.xml", false},
      // Not there yet: where the names lead decides.
      {d / "sub" / "new.xml", d / "subLink" / "new.xml", true},
      {d / "sub" / "new.xml", d / "sub" / "other.xml", false},
      {d / "a.xml", "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameFile(c.A.string(), c.B.string()), c.Same) << c.A << " " << c.B;
    EXPECT_EQ(SameFile(c.B.string(), c.A.string()), c.Same) << c.B << " " << c.A;
  }
}

}  // namespace
}  // namespace orvex
