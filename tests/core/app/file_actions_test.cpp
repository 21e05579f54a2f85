#include <gtest/gtest.h>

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
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  TPVGISMetData DailySet(const char* database) {
    TPVGISMetData data;
    data.Latitude = -33.8568f;
    data.Longitude = 151.2153f;
    data.DatabaseName = database;
    data.FromYear = "2006";
    data.ToYear = "2007";
    data.DataType = DataTypeDaily;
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
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 1);
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "33");
  EXPECT_EQ(View.Text(TControl::Latitude), "-33.856998");  // the file keeps 5 digits
  EXPECT_EQ(View.Text(TControl::Longitude), "151.220001");
  EXPECT_EQ(View.State(TControl::Year).Items, (std::vector<std::string>{"2006", "2007"}));
  EXPECT_TRUE(View.State(TControl::SaveProject).Enabled);
  EXPECT_TRUE(View.Checked(TControl::DailyData));
  // The set's first day is on screen at once.
  EXPECT_EQ(View.Text(TControl::Year), "2006");
  EXPECT_EQ(View.ItemIndex(TControl::Month), 11);
  EXPECT_EQ(View.ItemIndex(TControl::Day), 30);
  EXPECT_EQ(View.State(TControl::Series1).Points.size(), 1u);
  EXPECT_EQ(View.StatusTexts.back(), "Betöltve: " + Dir.File("p.xml") + ", 2 nap");

  // A retired or unknown database still loads: no selection, year lists untouched, the set
  // keeps the name.
  for (const char* name : {"PVGIS-CMSAF", "PVGIS-FUTURE"}) {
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

TEST_F(FileActionsTest, FailedLoadChangesNothing) {
  Form.Data().MetData = DailySet("PVGIS-SARAH");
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
  ASSERT_TRUE(LoadProjectFile(Dir.File("saved.xml")));
  EXPECT_EQ(LoadProjectFile(Dir.File("saved.xml"))->DayCount(), 2);

  EXPECT_EQ(View.StatusTexts.back(), "Mentve: " + Dir.File("saved.xml"));

  // Export needs a chosen day of the set.
  Form.Source().RefreshDataSetControls();
  View.SetItemIndex(TControl::Year, -1);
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

TEST_F(FileActionsTest, ASetWithoutDaysIsNotSaved) {
  View.NextSaveFileName = Dir.File("empty.xml");
  Form.Source().SaveProjectClick();
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            "Nincs menthető adatsor: a mentés előtt töltsön le vagy nyisson meg egyet.");
  EXPECT_FALSE(std::filesystem::exists(Dir.File("empty.xml")));
}

}  // namespace
}  // namespace orvex
