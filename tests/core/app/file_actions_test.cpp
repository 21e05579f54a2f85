/*
 * Drives the main form's file actions (load, save, export) without a window or a server. The fake
 * view hands over the file name a dialog would return and records the texts, lists, charts and
 * messages the form sets, while project files are real ones in a temporary folder. The tests then
 * compare model, window and disk. Requests go to a fake client, which lets a test count them.
 * Tests share no state, since gtest builds a fresh fixture for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/main_form.h"
#include "base/error.h"
#include "data/project_file.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

class FileActionsTest : public ::testing::Test {
 protected:
  TTempDir Dir;
  TFakeView View;
  TFakeHttpClient Client;
  // Declared last because it is built from View and Client: members are constructed in this order
  // and destroyed in reverse, so both outlive the form.
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  TPVGISMetData DailySet(const char* database) {
    TPVGISMetData data;
    data.Latitude = -33.8568f;
    data.Longitude = 151.2153f;
    data.DatabaseName = database;
    data.FromYear = "2006";
    data.ToYear = "2007";
    data.DataType = DataTypeDaily;
    // Neighbouring days on either side of a year's end: two dates are enough to fill two years,
    // and they differ in year, month and day at once.
    for (const char* date : {"20061231", "20070101"}) {
      TPVGISMetDay day;
      day.Date = date;
      data.Days.push_back(day);
    }
    return data;
  }
};

TEST_F(FileActionsTest, LoadReplacesTheSetAndUpdatesTheWindow) {
  Form.Data().MetData.Days.resize(5);  // days held before the load are dropped
  SaveProjectFile(Dir.File("p.xml"), DailySet("PVGIS-NSRDB"));
  View.NextOpenFileName = Dir.File("p.xml");
  Form.Source().LoadProjectClick();
  EXPECT_EQ(Form.Data().MetData.DayCount(), 2);
  EXPECT_EQ(View.Text(TControl::DatabaseName), "PVGIS-NSRDB");
  EXPECT_EQ(View.Text(TControl::FromYear), "2006");
  EXPECT_EQ(View.Text(TControl::ToYear), "2007");
  // The sign goes into the type list and the degree field stays positive: a latitude of -33.857
  // shows as index 1 and "33".
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 1);
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "33");
  // -33.8568 is saved as -33.857, and the float nearest to that prints as -33.856998; 151.2153
  // likewise becomes 151.22 and prints as 151.220001.
  EXPECT_EQ(View.Text(TControl::Latitude), "-33.856998");  // the file keeps 5 digits
  EXPECT_EQ(View.Text(TControl::Longitude), "151.220001");
  EXPECT_EQ(View.State(TControl::Year).Items, (std::vector<std::string>{"2006", "2007"}));
  EXPECT_TRUE(View.State(TControl::SaveProject).Enabled);
  EXPECT_TRUE(View.Checked(TControl::DailyData));
  // The set's first day is on screen at once.
  EXPECT_EQ(View.Text(TControl::Year), "2006");
  // List indexes count from 0, so 11 is December and 30 is the 31st.
  EXPECT_EQ(View.ItemIndex(TControl::Month), 11);
  EXPECT_EQ(View.ItemIndex(TControl::Day), 30);
  // One point, because of the two days just 31 December lies in the chosen month.
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), 1u);
  EXPECT_EQ(View.StatusTexts.back(), "Betöltve: " + Dir.File("p.xml") + ", 2 nap");

  // A retired or unknown database still loads: no selection, year lists untouched, the set
  // keeps the name.
  for (const char* name : {"PVGIS-CMSAF", "PVGIS-FUTURE"}) {
    // A year that differs from the file's 2006, so a load that did refill the list would show.
    View.Choose(TControl::FromYear, "2012");
    SaveProjectFile(Dir.File("q.xml"), DailySet(name));
    View.NextOpenFileName = Dir.File("q.xml");
    Form.Source().LoadProjectClick();
    EXPECT_EQ(View.ItemIndex(TControl::DatabaseName), -1) << name;
    EXPECT_EQ(View.Text(TControl::FromYear), "2012");
    EXPECT_EQ(Form.Data().MetData.DatabaseName, name);
    EXPECT_EQ(Form.Data().MetData.DayCount(), 2);
  }
}

// A project of no days replaces the set like any other: no page goes on showing the set before.
TEST_F(FileActionsTest, AProjectWithoutDaysLeavesNoPageOfTheSetBefore) {
  SaveProjectFile(Dir.File("p.xml"), DailySet("PVGIS-SARAH3"));
  View.NextOpenFileName = Dir.File("p.xml");
  Form.Source().LoadProjectClick();
  // The first load must really fill the pages, or the checks for emptiness below would pass
  // without proving anything.
  ASSERT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), 1u);
  ASSERT_TRUE(Form.Climate().Shown());

  TPVGISMetData empty = DailySet("PVGIS-SARAH3");
  // Place, database and years stay as they were, so the missing days are the one difference
  // between the two files.
  empty.Days.clear();
  SaveProjectFile(Dir.File("empty.xml"), empty);
  View.NextOpenFileName = Dir.File("empty.xml");
  Form.Source().LoadProjectClick();
  EXPECT_EQ(Form.Data().MetData.DayCount(), 0);
  EXPECT_FALSE(Form.Climate().Shown());
  EXPECT_TRUE(View.MonthCharts[TControl::Chart1].Radiation.empty());
  EXPECT_TRUE(View.DayCharts[TControl::Chart2].Direct.empty());
  EXPECT_TRUE(View.DayCharts[TControl::Chart3].Direct.empty());
  EXPECT_EQ(View.Text(TControl::MonthAverageRadiation), "");
  EXPECT_EQ(View.Cell(TControl::DayData, 1, 5), "");
}

// A picture of a chart names the place and the period or day it shows, in its title and in the
// file name the dialog suggests; a chart with nothing on it is named by itself.
TEST_F(FileActionsTest, ChartPicturesNameTheirPlaceAndPeriod) {
  SaveProjectFile(Dir.File("p.xml"), DailySet("PVGIS-SARAH3"));
  View.NextOpenFileName = Dir.File("p.xml");
  Form.Source().LoadProjectClick();  // 2006.12.31 is chosen; the file keeps 5 digits
  // Titles write the position with a sign, a decimal comma and four decimals; file names use two
  // decimals and a letter for the hemisphere, so -33.857 becomes "33,8570°" with a minus in one
  // and "33.86S" in the other.
  const struct {
    TControl Chart;
    const char* Title;
    const char* FileName;
  } cases[] = {
      {TControl::Chart1, "Havi statisztika – szél. -33,8570°, hossz. 151,2200° – 2006-12",
       "33.86S_151.22E_havi_2006-12.png"},
      {TControl::Chart2, "Napi statisztika – szél. -33,8570°, hossz. 151,2200° – 2006-12-31",
       "33.86S_151.22E_napi_2006-12-31.png"},
      {TControl::Chart6,
       "Havi klímaadatok – szél. -33,8570°, hossz. 151,2200° – PVGIS-SARAH3, 2006–2007",
       "33.86S_151.22E_klima_2006-2007.png"},
      {TControl::Chart5, "", "Chart5.png"},  // no per-year table yet
  };
  for (const auto& c : cases) {
    const TChartImage image = Form.ChartImage(c.Chart);
    EXPECT_EQ(image.Title, c.Title) << ControlName(c.Chart);
    EXPECT_EQ(image.FileName, c.FileName) << ControlName(c.Chart);
  }
}

TEST_F(FileActionsTest, FailedLoadChangesNothing) {
  // Set in the model alone, so three names can be told apart afterwards: SARAH in the model,
  // SARAH3 in the window and ERA5 in the file.
  Form.Data().MetData = DailySet("PVGIS-SARAH");
  // The bad TimeOffset sits in the second day, after a valid database name and a valid first day.
  // A loader that filled the live set while reading would already have changed it by the time it
  // fails.
  WriteWholeFile(
      Dir.File("bad.xml"),
      "<OrvexProject><PVGISMetData DatabaseName=\"PVGIS-ERA5\"><PVGISMetDay "
      "Date=\"20100101\"/><PVGISMetDay TimeOffset=\"x1\"/></PVGISMetData></OrvexProject>");
  View.NextOpenFileName = Dir.File("bad.xml");
  EXPECT_THROW_MSG(Form.Source().LoadProjectClick(), TOrvexError, "Hibás érték x1");
  EXPECT_EQ(Form.Data().MetData.DatabaseName, "PVGIS-SARAH");
  EXPECT_EQ(Form.Data().MetData.DayCount(), 2);
  EXPECT_EQ(View.Text(TControl::DatabaseName), "PVGIS-SARAH3");  // the window's, untouched

  View.NextOpenFileName.reset();  // a cancelled dialog
  Form.Source().LoadProjectClick();
  EXPECT_EQ(Form.Data().MetData.DayCount(), 2);
}

TEST_F(FileActionsTest, SaveAndExportWriteTheChosenFiles) {
  Form.Data().MetData = DailySet("PVGIS-SARAH");
  View.NextSaveFileName = Dir.File("saved.xml");
  Form.Source().SaveProjectClick();
  // Must be an ASSERT, as the next line dereferences the result.
  ASSERT_TRUE(LoadProjectFile(Dir.File("saved.xml")));
  EXPECT_EQ(LoadProjectFile(Dir.File("saved.xml"))->DayCount(), 2);

  EXPECT_EQ(View.StatusTexts.back(), "Mentve: " + Dir.File("saved.xml"));

  // Export needs a chosen day of the set.
  Form.Source().RefreshDataSetControls();
  View.SetItemIndex(TControl::Year, -1);
  // A file name is ready even for the refused export, so the missing file is due to the missing
  // day and not to a cancelled dialog.
  View.NextSaveFileName = Dir.File("result.xml");
  Form.Approximation().ExportForTermoplanClick();
  EXPECT_FALSE(std::filesystem::exists(Dir.File("result.xml")));
  View.Choose(TControl::Year, "2007");
  View.Choose(TControl::Month, "1");
  View.Choose(TControl::Day, "1");
  Form.Approximation().ExportForTermoplanClick();
  EXPECT_NE(ReadWholeFile(Dir.File("result.xml")).find("<MetDay Date=\"2007.1.1\">"),
            std::string::npos);
}

// No export of the window replaces a project file it loaded or saved, by whatever name the
// dialog gives: the message names the file, nothing is written and nothing downloaded. Saving the
// project there is an ordinary save, and every export still writes under another name.
TEST_F(FileActionsTest, NoExportReplacesAProjectFile) {
  const std::string typicalYear =
      ReadWholeFile(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/tmy/tmy_45.000_8.000_2005_2023.csv");
  Client.Answer = [&typicalYear](const std::string& url) {
    // The answer depends on the requested format: EPW gets a dummy body of 1 + 8767 = 8768 line
    // ends, anything else the typical year fixture.
    return OkBody(url.find("outputformat=epw") != std::string::npos
                      ? "LOCATION,x\n" + std::string(8767, '\n')
                      : typicalYear);
  };
  const std::string loaded = Dir.File("loaded.xml"), saved = Dir.File("saved.xml");
  SaveProjectFile(loaded, DailySet("PVGIS-SARAH3"));
  View.NextOpenFileName = loaded;
  Form.Source().LoadProjectClick();
  View.NextSaveFileName = saved;
  Form.Source().SaveProjectClick();
  // A second name for the loaded file: comparing path texts would not recognise it.
  std::filesystem::create_symlink(loaded, Dir.File("link.xml"));
  View.Choose(TControl::Year, "2007");
  View.Choose(TControl::Month, "1");
  View.Choose(TControl::Day, "1");
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  // The weather exports below work from this download, so there is no point in going on without
  // it.
  ASSERT_EQ(View.ItemCount(TControl::DateList2), 365);
  View.SetText(TControl::DataName, "x");
  View.SetText(TControl::TimeCorrection, "0");
  // Counted after the typical year has arrived, so the difference at the end belongs to the
  // exports alone.
  const size_t requests = Client.Requests.size();

  const struct {
    const char* Name;
    std::function<void()> Export;
  } exports[] = {
      {"Termoplan day", [this] { Form.Approximation().ExportForTermoplanClick(); }},
      {"meteorology", [this] { Form.Weather().MetXMLSaveButtonClick(); }},
      {"EPW", [this] { Form.Weather().EpwSaveButtonClick(); }},
      {"CSV", [this] { Form.Weather().CsvSaveButtonClick(); }},
      // The chart pictures of the window ask the model the same way before they save.
      {"chart picture",
       [this] {
         // The question itself puts up the refusal message; the caller just skips the write.
         if (Form.ExportTargetAllowed(*View.NextSaveFileName))
           WriteWholeFile(*View.NextSaveFileName, "picture");
       }},
  };
  const std::string before = ReadWholeFile(loaded), beforeSaved = ReadWholeFile(saved);
  for (const auto& e : exports) {
    SCOPED_TRACE(e.Name);
    for (const std::string& target : {loaded, Dir.File("link.xml"), saved}) {
      View.Messages.clear();
      View.NextSaveFileName = target;
      e.Export();
      // Stops here when there is no message, since the next check reads the first one.
      ASSERT_EQ(View.Messages.size(), 1u) << target;
      // The message repeats the name the dialog gave, so for the link it shows the link's path and
      // not that of the file behind it.
      EXPECT_EQ(View.Messages[0].Text,
                "Az export nem írhatja felül a projektfájlt, amelyet ez az ablak betöltött vagy "
                "mentett: " +
                    target + ". Válasszon másik fájlnevet.");
    }
    EXPECT_EQ(ReadWholeFile(loaded), before);
    EXPECT_EQ(ReadWholeFile(saved), beforeSaved);
    // A refused export must not have swapped the link for an ordinary file either.
    EXPECT_TRUE(std::filesystem::is_symlink(Dir.File("link.xml")));

    View.Messages.clear();
    View.NextSaveFileName = Dir.File(std::string(e.Name) + ".out");
    e.Export();
    // The streamed text is evaluated only if the check fails, and then there is a first message to
    // read.
    EXPECT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
    EXPECT_TRUE(std::filesystem::exists(*View.NextSaveFileName));
  }
  // The EPW export ran four times: three refused targets asked for nothing and the accepted one
  // sent a single request.
  EXPECT_EQ(Client.Requests.size(), requests + 1) << "only the EPW written downloads";

  View.NextSaveFileName = loaded;
  Form.Source().SaveProjectClick();
  EXPECT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
  EXPECT_EQ(View.StatusTexts.back(), "Mentve: " + loaded);
}

TEST_F(FileActionsTest, ASetWithoutDaysIsNotSaved) {
  // The new form holds no days. The name is supplied so that the refusal, not a cancelled dialog,
  // explains why no file appears.
  View.NextSaveFileName = Dir.File("empty.xml");
  Form.Source().SaveProjectClick();
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            "Nincs menthető adatsor: a mentés előtt töltsön le vagy nyisson meg egyet.");
  EXPECT_FALSE(std::filesystem::exists(Dir.File("empty.xml")));
}

}  // namespace
}  // namespace orvex
