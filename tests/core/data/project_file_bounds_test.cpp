/*
 * Gives LoadProjectFile paths that hold no usable project and checks how the Hungarian message
 * begins. LoadMessage turns the exception into text, and its "(no error)" matches none of the
 * expected beginnings, so a file that loads fails the check too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/error.h"
#include "data/project_file.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

std::string LoadMessage(const std::string& path) {
  try {
    LoadProjectFile(path);
  } catch (const TOrvexError& e) {
    return e.what();
  }
  return "(no error)";
}

// Files that are no project: each gives one message in the user's words, not the parser's.
TEST(ProjectFileBounds, FilesThatAreNoProjectSaySoPlainly) {
  TTempDir dir;
  std::string days = "<OrvexProject><PVGISMetData Latitude=\"1\">";
  // The <= makes one day more than the limit: 10001 elements where 10000 are allowed.
  for (size_t i = 0; i <= MaxProjectDays; ++i) days += "<PVGISMetDay/>";
  days += "</PVGISMetData></OrvexProject>";
  // White space alone counts as empty. The page starts with a byte-order mark and then markup, so
  // it is judged as faulty XML and not as something other than XML.
  const struct {
    const char* Name;
    std::string Contents;
    const char* Message;
  } cases[] = {
      {"empty.xml", "", "A fájl üres, nem projektfájl: "},
      {"blank.xml", "  \n\n", "A fájl üres, nem projektfájl: "},
      {"hostname", "buildhost\n", "A fájl nem projektfájl (nem XML): "},
      {"page.html", "\xEF\xBB\xBF<html><body>", "Hibás XML fájl"},
      {"days.xml", days, "A projektfájl több mint 10000 napot tartalmaz"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File(c.Name);
    WriteWholeFile(path, c.Contents);
    // With position 0, rfind looks at the beginning only, so a result of 0 means the message
    // starts with the expected words; what follows them is not compared.
    EXPECT_EQ(LoadMessage(path).rfind(c.Message, 0), 0u) << c.Name << ": " << LoadMessage(path);
  }
  // A folder can be named but is no ordinary file, and it gets its own wording.
  EXPECT_EQ(LoadMessage(dir.Path().string()).rfind("A fájl nem projektfájl (nem közönséges", 0),
            0u);
  EXPECT_EQ(LoadMessage(dir.File("missing.xml")).rfind("A fájl nem nyitható meg", 0), 0u);
}

}  // namespace
}  // namespace orvex
