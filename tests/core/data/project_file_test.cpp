/*
 * Checks saving a weather set as a project file and loading it back, including the optional
 * horizon profile. MonthlyProjectSet builds a set with known values; tests save it, look at the
 * raw text and then compare what the loader returns. Loading has three outcomes: a set, nothing
 * when the XML holds no set, or a TOrvexError for a bad file, while a damaged horizon merely
 * leaves a note. The last test makes saves fail and checks that the earlier file survives.
 */
#include "data/project_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/error.h"
#include "support/gtest_extra.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

TPVGISMetData MonthlyProjectSet() {
  TPVGISMetData data;
  // Has more than five digits, so that the rounding on saving shows: 47.49789 is written as
  // 47.498.
  data.Latitude = 47.49789f;
  data.Longitude = 19.04f;
  data.DatabaseName = "PVGIS-SARAH";
  data.FromYear = "2010";
  data.ToYear = "2012";
  data.DataType = DataTypeMonthly;
  for (int m = 1; m <= 12; ++m) {
    TPVGISMetDay day;
    day.Date = fmt::format("2000{:02}15", m);
    day.Declination = -0.37f + m * 0.01f;
    day.TimeOffset = -2.5f;
    for (int h = 0; h < 24; ++h) {
      TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
      hour.Time = h + 0.5f;
      hour.SunHeight = h >= 6 && h <= 18 ? 30.123456f : 0;
      hour.Azimut = -53.6f;
      hour.AirTemp = 21.26f;
      for (size_t p = 0; p < 13; ++p) {
        hour.IDIR[p] = 6543.21f + p;
        // Hours 6 to 18 are daylight. Elsewhere the diffuse radiation is 0, also on the horizontal
        // plane, and that is what makes the saver treat the hour as night and leave out its
        // radiation.
        hour.IDIFF[p] = h >= 6 && h <= 18 ? 100.0f + p : 0;
        hour.IReflected[p] = 0.000001f;
      }
      // This replaces the value of plane 3 at all hours, so 6543.21 + p does not hold for that
      // plane by day either.
      hour.IDIR[3] = 9;  // stays on a night hour in memory, but is not saved
    }
    // Must come after the hours are filled, since the sums are taken from them.
    day.ComputeDaySums();
    data.Days.push_back(day);
  }
  return data;
}

TEST(ProjectFile, SaveThenLoadRestoresTheSetToFiveDigits) {
  TTempDir dir;
  const std::string path = dir.File("project.xml");
  SaveProjectFile(path, MonthlyProjectSet());
  const std::string text = ReadWholeFile(path);
  // The XML declaration is exactly 38 characters long, and the root element follows it directly.
  EXPECT_EQ(text.substr(0, 38), "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  // The search text fixes the order of the attributes and the absence of white space between
  // elements, besides the number forms: 19.04 gets no padding zeros.
  EXPECT_NE(
      text.find("<OrvexProject><PVGISMetData Latitude=\"47.498\" Longitude=\"19.04\" "
                "DatabaseName=\"PVGIS-SARAH\" FromYear=\"2010\" ToYear=\"2012\" DataType=\"1\">"
                "<PVGISMetDay Date=\"20000115\""),
      std::string::npos);
  // Five significant digits turn 6543.21 into 6543.2, and a very small number is written with an
  // exponent, as 1E-6.
  EXPECT_NE(
      text.find("<Radiations Index=\"0\" IDIR=\"6543.2\" IDIFF=\"100\" IReflected=\"1E-6\"/>"),
      std::string::npos);

  const std::optional<TPVGISMetData> loaded = LoadProjectFile(path);
  // Asserted because the optional is dereferenced from here on.
  ASSERT_TRUE(loaded);
  EXPECT_FLOAT_EQ(loaded->Latitude, 47.498f);
  EXPECT_EQ(loaded->DatabaseName, "PVGIS-SARAH");
  EXPECT_EQ(loaded->DataType, DataTypeMonthly);
  ASSERT_EQ(loaded->DayCount(), 12);
  // DayAt counts from 0, so 5 is June.
  const TPVGISMetDay& june = loaded->DayAt(5);
  EXPECT_EQ(june.Date, "20000615");
  EXPECT_FLOAT_EQ(june.TimeOffset, -2.5f);
  const TPVGISMetHour& noon = june.HourRecords[12];
  EXPECT_FLOAT_EQ(noon.SunHeight, 30.123f);
  // Plane 12 was 6543.21 + 12 = 6555.21 and has lost its last digit in the file.
  EXPECT_FLOAT_EQ(noon.IDIR[12], 6555.2f);
  EXPECT_FLOAT_EQ(noon.IReflected[4], 0.000001f);
  // A night hour (no horizontal diffuse) comes back without any radiation.
  const TPVGISMetHour& night = june.HourRecords[2];
  EXPECT_FLOAT_EQ(night.AirTemp, 21.26f);
  for (size_t p = 0; p < 13; ++p)
    EXPECT_EQ(night.IDIR[p] + night.IDIFF[p] + night.IReflected[p], 0);
}

TEST(ProjectFile, TheUserHorizonRoundTripsAndIsOptional) {
  TTempDir dir;
  const std::string path = dir.File("project.xml");
  TPVGISMetData shaded = MonthlyProjectSet();
  // These heights have few digits and are exact in binary, so they survive the file unchanged and
  // the profiles can be compared with ==.
  shaded.Horizon = THorizonProfile{{0, 12.5f, 25, 12.5f, 0, 3}};
  SaveProjectFile(path, shaded);
  EXPECT_NE(ReadWholeFile(path).find("<UserHorizon Heights=\"0,12.5,25,12.5,0,3\"/>"),
            std::string::npos);
  // Starts with a word of its own, so that finding it unchanged shows the loader leaves the note
  // alone when there is nothing to report.
  std::string note = "none";
  std::optional<TPVGISMetData> loaded = LoadProjectFile(path, &note);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Horizon, shaded.Horizon);
  EXPECT_EQ(loaded->DayCount(), 12);
  EXPECT_EQ(note, "none");

  // Without a profile there is no element; a file of before (without it) loads without one.
  SaveProjectFile(path, MonthlyProjectSet());
  EXPECT_EQ(ReadWholeFile(path).find("UserHorizon"), std::string::npos);
  loaded = LoadProjectFile(path, &note);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->Horizon.IsSet());
  EXPECT_EQ(note, "none");
}

TEST(ProjectFile, ADamagedUserHorizonIsLeftOutWithAMessage) {
  TTempDir dir;
  const std::string path = dir.File("project.xml");
  // Three kinds of damage: an entry that is no number, a missing attribute, and a height above 90.
  for (const char* element : {"<UserHorizon Heights=\"0,10,abc,5\"/>", "<UserHorizon/>",
                              "<UserHorizon Heights=\"0,10,95,5\"/>"}) {
    // The day stands after the damaged element, so a count of 1 shows that reading went on past
    // it.
    WriteWholeFile(path, std::string("<OrvexProject><PVGISMetData Latitude=\"47.5\">") + element +
                             "<PVGISMetDay Date=\"20100101\"/></PVGISMetData></OrvexProject>");
    std::string note;
    const std::optional<TPVGISMetData> loaded = LoadProjectFile(path, &note);
    ASSERT_TRUE(loaded) << element;
    EXPECT_FALSE(loaded->Horizon.IsSet()) << element;
    EXPECT_EQ(loaded->DayCount(), 1) << element << ": the rest of the set still loads";
    EXPECT_NE(note.find("horizontprofilja hibás"), std::string::npos) << element << ": " << note;
  }
}

TEST(ProjectFile, ReadingRules) {
  TTempDir dir;
  const std::string path = dir.File("odd.xml");
  std::string hours;
  // Makes 25 hours, 0 to 24, one more than a day holds.
  for (int h = 0; h < 25; ++h) hours += fmt::format("<PVGISMetHour Time=\"{}\"/>", h);
  // The root may have another name, but a set nested deeper, inside Unknown, is not taken: its
  // Latitude of 1 must not turn up. Of the three Radiations, one has an index past the last plane,
  // 12, and one has none; both are skipped. The third has Index after IDIR, so the order of
  // attributes does not matter.
  WriteWholeFile(
      path,
      "<?xml version=\"1.0\"?>\n<Other>\n  <Unknown><PVGISMetData Latitude=\"1\"/></Unknown>\n"
      "  <PVGISMetData Latitude=\"47,5\" DataType=\"0\">\n"
      "    <PVGISMetDay Date=\"20100101\">" +
          hours +
          "</PVGISMetDay>\n"
          "    <Note/>\n"
          "    <PVGISMetDay><PVGISMetHour><Radiations Index=\"13\" IDIR=\"5\"/>"
          "<Radiations IDIR=\"6\"/><Radiations IDIR=\"7\" Index=\"2\"/></PVGISMetHour>"
          "</PVGISMetDay>\n"
          "  </PVGISMetData>\n</Other>\n");
  const std::optional<TPVGISMetData> loaded = LoadProjectFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_FLOAT_EQ(loaded->Latitude, 47.5f);  // a comma reads too
  EXPECT_EQ(loaded->DatabaseName, "");       // missing attributes keep the fresh value
  ASSERT_EQ(loaded->DayCount(), 2);
  EXPECT_EQ(loaded->DayAt(0).HourRecords[23].Time, 23);  // the 25th hour is ignored
  const TPVGISMetHour& hour = loaded->DayAt(1).HourRecords[0];
  EXPECT_EQ(hour.IDIR[2], 7);
  // The values 5 and 6 must appear nowhere: a bad index is not moved to the last plane, and a
  // missing one does not mean plane 0.
  for (size_t p : {0u, 1u, 12u}) EXPECT_EQ(hour.IDIR[p], 0);

  WriteWholeFile(path, "<OrvexProject><Foo/></OrvexProject>");
  // Sound XML without a set is no error: the result is empty and nothing is thrown.
  EXPECT_FALSE(LoadProjectFile(path));

  // Attributes as the reader names them: a prefixed one is another attribute, a character or
  // entity reference in a value reads as its character.
  WriteWholeFile(path,
                 "<OrvexProject xmlns:x=\"urn:x\"><PVGISMetData x:Latitude=\"5\" "
                 "Latitude=\"4&#55;.5\" DatabaseName=\"A&amp;B\" x:ToYear=\"1999\"/>"
                 "</OrvexProject>");
  const std::optional<TPVGISMetData> named = LoadProjectFile(path);
  ASSERT_TRUE(named);
  EXPECT_FLOAT_EQ(named->Latitude, 47.5f);
  EXPECT_EQ(named->DatabaseName, "A&B");
  EXPECT_EQ(named->ToYear, "");
}

TEST(ProjectFile, BadFilesGiveNothingAndAClearMessage) {
  TTempDir dir;
  const std::string secret = dir.File("secret.txt");
  // The file really exists, so a reader that followed the reference to it would have text to put
  // into DatabaseName.
  WriteWholeFile(secret, "TOPSECRET");
  // Both cases with a document type expect this one message, because the declaration itself is
  // refused, whatever it contains.
  const std::string Dtd =
      "A fájl dokumentumtípus-deklarációt (DTD) tartalmaz; biztonsági okból nem olvasható be.";
  // In the nested entities, a is 10 characters and each further name repeats the one before ten
  // times, so d would be 10000 and the whole attribute 40000 characters.
  const struct {
    const char* Name;
    std::string Text;
    std::string Message;
  } cases[] = {
      {"truncated", "<OrvexProject><PVGISMetData Latitude=\"1\"><PVGISMetDay",
       "Hibás XML fájl: Couldn't find end of Start Tag PVGISMetDay (1. sor)"},
      {"bad number",
       "<OrvexProject><PVGISMetData><PVGISMetDay "
       "Declination=\"abc\"/></PVGISMetData></OrvexProject>",
       "Hibás érték abc"},
      {"bad index",
       "<a><PVGISMetData><PVGISMetDay><PVGISMetHour><Radiations "
       "Index=\"x\"/></PVGISMetHour></PVGISMetDay></PVGISMetData></a>",
       "„x” nem érvényes egész szám."},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret +
           "\">]><a><PVGISMetData DatabaseName=\"&x;\"/></a>",
       Dtd},
      {"billion laughs",
       "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
       "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
       "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
       "<a><PVGISMetData DatabaseName=\"&d;&d;&d;&d;\"/></a>",
       Dtd},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("bad.xml");
    WriteWholeFile(path, c.Text);
    EXPECT_THROW_MSG(LoadProjectFile(path), TOrvexError, c.Message) << c.Name;
  }
  EXPECT_THROW_MSG(LoadProjectFile(dir.File("missing.xml")), TOrvexError,
                   "A fájl nem nyitható meg: " + dir.File("missing.xml"));
}

TEST(ProjectFile, FailedSaveLeavesTheOldFileAndNoLeftovers) {
  TTempDir dir;
  const std::string path = dir.File("project.xml");
  WriteWholeFile(path, "old contents");
  // The callback throws after the root element was started, so part of the document has been
  // handed to the writer when the save breaks off.
  EXPECT_THROW_MSG(WriteXmlFileAtomically(path, "utf-8",
                                          [](TXmlWriter& writer) {
                                            writer.StartElement("OrvexProject");
                                            throw TOrvexError("disk full");
                                          }),
                   TOrvexError, "disk full");
  EXPECT_EQ(ReadWholeFile(path), "old contents");
  // Counts the entries of the folder: project.xml alone may remain, so the unfinished temporary
  // must be gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  // The message ends with the system's own reason in brackets, here for a folder that does not
  // exist.
  const std::string noFolder = dir.File("no/such/folder/p.xml");
  EXPECT_THROW_MSG(SaveProjectFile(noFolder, MonthlyProjectSet()), TOrvexError,
                   "A fájl nem írható: " + noFolder + " (No such file or directory)");
  if (geteuid() != 0) {  // permissions do not stop root
    // Without write permission on the folder no temporary can be created there, so the save fails
    // although project.xml itself may be writable. Read and search permission stay, because the
    // old contents are read again below.
    std::filesystem::permissions(
        dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW_MSG(SaveProjectFile(path, MonthlyProjectSet()), TOrvexError,
                     "A fájl nem írható: " + path + " (Permission denied)");
    EXPECT_EQ(ReadWholeFile(path), "old contents");
  }
}

}  // namespace
}  // namespace orvex
