#include <fmt/format.h>
#include <gtest/gtest.h>
#include <cmath>

#include "app/main_form.h"
#include "app/version.h"
#include "base/error.h"
#include "base/parse.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

class GenerationTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  const TPlaneChart& Chart() { return View.PlaneCharts[TControl::Chart4]; }
  void Paste(const std::string& text) {
    View.Clipboard = text;
    Form.Generation().ImportSrcDataClick();
  }
  // The sun positions of the 15th of the month at the position on screen.
  TSunPositions Sun(int month) {
    return GenerationSunPositions(month, 15, Form.Source().ReadPosition().Latitude().ToDecimal());
  }
  // Planes valued by the model itself for the sun of 15 June at the default position.
  std::string ModelTable(const TPlaneModel& model, int planes) {
    View.Choose(TControl::Month2, "6");
    const TSunPositions sun = Sun(6);
    std::string text;
    int count = 0;
    for (float tilt : {0.0f, 20.0f, 45.0f, 70.0f, 90.0f})
      for (float orientation = 0; orientation < 360 && count < planes;
           orientation += tilt == 0 ? 360 : 30) {
        TPlane plane;
        plane.Orientation = orientation;
        plane.Tilt = tilt;
        CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
        CalcPlaneValue(plane, model.DirectValues, model.DiffuseSky, model.DiffuseTilt);
        text += fmt::format("{}\t{}\t{}\n", orientation, tilt, plane.Computed / 24.0);
        ++count;
      }
    return text;
  }
};

TEST_F(GenerationTest, SunPositionsAreSymmetricAroundNoon) {
  View.Choose(TControl::Month2, "3");
  // the sun positions, then too few planes
  Form.Run([&] { Form.Generation().GenerateData2ButtonClick(); });
  const size_t n = Form.Generation().State().SunHeights.size();
  ASSERT_EQ(n % 2, 1u);  // noon in the middle
  for (size_t k = 0; k < n; ++k) {
    EXPECT_NEAR(Form.Generation().State().SunHeights[k],
                Form.Generation().State().SunHeights[n - 1 - k], 1e-3);
    EXPECT_NEAR(Form.Generation().State().SunAzimuths[k],
                -Form.Generation().State().SunAzimuths[n - 1 - k], 1e-3);
  }
  EXPECT_EQ(View.RowCount(TControl::GeneratedData), static_cast<int>(n) + 1);
}

TEST_F(GenerationTest, GeneratesTheModelsOwnValuesBack) {
  View.Choose(TControl::Month2, "6");
  const TSunPositions sun = Sun(6);
  TPlaneModel truth;
  for (const float height : sun.Heights)
    truth.DirectValues.push_back(200 + 40 * std::sin(height * 0.0174533) * 10);
  truth.DiffuseSky = 2000;
  truth.DiffuseTilt = 300;
  Paste(ModelTable(truth, 60));
  EXPECT_EQ(View.RowCount(TControl::SrcData), 50);  // 49 planes under the header
  Form.Generation().GenerateData2ButtonClick();
  ASSERT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
  for (size_t k = 0; k < truth.DirectValues.size(); ++k)
    EXPECT_NEAR(Form.Generation().State().DirectValues[k], truth.DirectValues[k], 0.5) << k;
  EXPECT_NEAR(Form.Generation().State().DiffuseSky, 2000, 0.5);
  EXPECT_EQ(View.Text(TControl::CalcErrorResult), "0,0 ; 0,0 ; 0,0 ; 0,0");
  EXPECT_EQ(View.Text(TControl::GenerationNote), "");  // 49 planes determine the day
  EXPECT_EQ(View.Cell(TControl::GeneratedData, 3, 1), "2000,00");
  // The two factors say what they are, where the column's header says radiation.
  const auto& notes = View.State(TControl::GeneratedData).CellNotes;
  EXPECT_NE(notes.at({3, 1}).find("égbolt-diffúz tényezője"), std::string::npos);
  EXPECT_NE(notes.at({3, 2}).find("dőlésszögtől függő diffúz tényezője"), std::string::npos);
  // The chart: tilt 0 first in the list, 73 curve points, the left axis from the largest value.
  EXPECT_EQ(View.Text(TControl::ChartValue), "0");
  EXPECT_EQ(View.PlaneCharts[TControl::Chart4].Computed.size(), 73u);
  EXPECT_EQ(Chart().AngleMax, 360);
  View.SetItemIndex(TControl::ChartTypes, 1);
  Form.Generation().ChartTypesChange();
  EXPECT_EQ(View.PlaneCharts[TControl::Chart4].Computed.size(), 19u);
  EXPECT_EQ(Chart().AngleMax, 90);

  // The correction cannot improve on the exact values: they stay (rewritten rounded).
  const std::string before = View.Cell(TControl::GeneratedData, 2, 5);
  Form.Generation().MinimalCorrectionButtonClick();
  EXPECT_EQ(View.Cell(TControl::GeneratedData, 2, 5), before);
}

// 15 June has 17 parameters at the default position; 10 and 13 planes cannot determine them. The
// page shows the smoothest non-negative fit, says so, and no value leaves the physical range.
TEST_F(GenerationTest, AnUnderDeterminedDayIsSaidAndStaysPhysical) {
  View.Choose(TControl::Month2, "6");
  const TSunPositions sun = Sun(6);
  TPlaneModel truth{{}, 2100, 150};
  for (const float height : sun.Heights)
    truth.DirectValues.push_back(850 * std::exp(-0.12 / std::sin(height * 0.0174533)));
  for (int planes : {10, 13}) {
    View.Messages.clear();
    Paste(ModelTable(truth, planes));
    Form.Generation().GenerateData2ButtonClick();
    ASSERT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
    const std::string note = View.Text(TControl::GenerationNote);
    EXPECT_TRUE(note.starts_with(fmt::format(
        "A nap alulhatározott: 17 paraméter (15 napállás és a két szórt tényező), {} sík, ebből ",
        planes)))
        << note;
    EXPECT_TRUE(note.ends_with("Az eredmény a legsimább, nem negatív illeszkedés.")) << note;
    for (double v : Form.Generation().State().DirectValues) {
      EXPECT_GE(v, 0) << planes;
      EXPECT_LE(v, 1400) << planes;
    }
  }
}

// The page's correction starts from the smoothest fit of an under-determined day and keeps its
// bounds: typed values off the clear day's by turns would drive the search below zero.
TEST_F(GenerationTest, TheCorrectionOfAnUnderDeterminedDayKeepsItsBounds) {
  View.Choose(TControl::Month2, "6");
  const TSunPositions sun = Sun(6);
  TPlaneModel clear{{}, 2100, 150};
  for (const float height : sun.Heights)
    clear.DirectValues.push_back(850 * std::exp(-0.12 / std::sin(height * 0.0174533)));
  std::string table;
  for (int i = 0; i < 13; ++i) {
    TPlane plane;
    plane.Tilt = i == 0 ? 0.0f : 90.0f;
    plane.Orientation = static_cast<float>(i == 0 ? 0 : (i - 1) * 30);
    CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
    CalcPlaneValue(plane, clear.DirectValues, clear.DiffuseSky, clear.DiffuseTilt);
    table += fmt::format("{}\t{}\t{}\n", plane.Orientation, plane.Tilt,
                         plane.Computed / 24.0 * (i % 2 ? 1.15 : 0.85));
  }
  Paste(table);
  Form.Generation().GenerateData2ButtonClick();
  ASSERT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
  const std::string note = View.Text(TControl::GenerationNote);
  ASSERT_FALSE(note.empty());

  Form.Generation().MinimalCorrectionButtonClick();
  ASSERT_EQ(View.RowCount(TControl::GeneratedData), static_cast<int>(sun.Heights.size()) + 1);
  for (int row = 1; row < View.RowCount(TControl::GeneratedData); ++row) {
    const float direct = ParseNumber(View.Cell(TControl::GeneratedData, 2, row));
    EXPECT_GE(direct, 0) << row;
    EXPECT_LE(direct, 1400) << row;
  }
  EXPECT_GE(ParseNumber(View.Cell(TControl::GeneratedData, 3, 1)), 0);
  EXPECT_GE(ParseNumber(View.Cell(TControl::GeneratedData, 3, 2)), 0);
  EXPECT_EQ(View.Text(TControl::GenerationNote), note);
}

TEST_F(GenerationTest, RefusalsAndMessages) {
  Form.Run([&] { Form.Generation().GenerateData2ButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Nincs az időpont megadva.");
  EXPECT_EQ(View.Messages[0].Caption, "Orvex " + VersionText());

  View.Choose(TControl::Month2, "6");
  Paste(
      "0\t0\t100\n90\t90\t50\n180\t90\t80\n270\t90\t50\n0\t90\t20\n45\t30\t90\n135\t30\t95\n"
      "180\t90\t70\nx\t1\t1\n225\t30\t95\n");
  Form.Run([&] { Form.Generation().GenerateData2ButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 3u);
  EXPECT_EQ(View.Messages[1].Text, "Ez a sík már megadva! 180,090,0");
  // 8 planes; 15 June has 15 sun positions at the default position.
  EXPECT_EQ(View.Messages[2].Text,
            "Kevés a megadott síkok száma! Legalább 9 sík kell; a választott napon a pontos "
            "illesztéshez 17 egymástól független sík kellene (15 napállás és a két szórt "
            "tényező), most 8 van megadva.");

  View.Choose(TControl::Month2, "2");
  View.Choose(TControl::Day2, "29");
  View.SetCell(TControl::GeneratedData, 0, 1, "kept");
  EXPECT_THROW_MSG(Form.Generation().GenerateData2ButtonClick(), TOrvexError,
                   "A megadott dátum (2. 29.) 2021-ben nem létezik.");
  EXPECT_EQ(View.Cell(TControl::GeneratedData, 0, 1), "kept");

  // Nine planes that say nothing about the sun positions: a clear message, nothing changed.
  View.Messages.clear();
  View.Choose(TControl::Day2, "15");
  Paste(
      "0\t0\t100\n0\t0,5\t100\n0\t1\t100\n0\t1,5\t100\n0\t2\t100\n0\t2,5\t100\n0\t3\t100\n"
      "0\t3,5\t100\n0\t4\t100\n");
  View.SetCell(TControl::GeneratedData, 2, 1, "7,0");
  Form.Run([&] { Form.Generation().GenerateData2ButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_NE(View.Messages[0].Text.find("nem határozzák meg"), std::string::npos);
  EXPECT_EQ(View.Cell(TControl::GeneratedData, 2, 1), "7,0");
}

TEST_F(GenerationTest, ValueFactors) {
  Paste("0\t0\t100\n");
  const struct {
    int Type;
    const char* Month;
    float Factor;
  } cases[] = {{0, "4", 24}, {1, "4", 24.0f / 30}, {1, "2", 24.0f / 28}};
  for (const auto& c : cases) {
    View.SetItemIndex(TControl::SrcDataType, c.Type);
    View.Choose(TControl::Month2, c.Month);
    // reads the table: one plane is too few
    Form.Run([&] { Form.Generation().ErrorCalculationButtonClick(); });
    EXPECT_FLOAT_EQ(Form.Generation().State().ValueFactor, c.Factor);
  }
}

TEST_F(GenerationTest, PastingAndCopyingTheSourceTable) {
  Paste("0\t90\t350\r\n90\t90\t120\r\n");
  EXPECT_EQ(View.RowCount(TControl::SrcData), 3);
  EXPECT_EQ(View.Cell(TControl::SrcData, 2, 2), "120");
  EXPECT_EQ(View.Cell(TControl::SrcData, 3, 2), "");
  Form.Generation().ExportSrcDataClick();
  EXPECT_EQ(View.Clipboard,
            "tájolás\tdőlésszög\térték\tszámított\thiba\n0\t90\t350\t\t\n90\t90\t120\t\t\n");

  Paste("0\t\t350\n\n  padded  \n");
  EXPECT_EQ(View.Cell(TControl::SrcData, 1, 1), "350");  // an empty field closes up
  EXPECT_EQ(View.Cell(TControl::SrcData, 0, 2), "  padded  ");
  EXPECT_EQ(View.RowCount(TControl::SrcData), 3);

  View.Clipboard.clear();
  Form.Generation().ImportSrcDataClick();  // nothing to paste: nothing changes
  EXPECT_EQ(View.RowCount(TControl::SrcData), 3);

  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += std::to_string(i) + "\t90\t1\n";
  Paste(sixty);
  EXPECT_EQ(View.RowCount(TControl::SrcData), 61);
}

TEST_F(GenerationTest, ErrorLabelAndChartAxis) {
  View.Choose(TControl::Month2, "6");
  // the sun positions; the table is still empty
  Form.Run([&] { Form.Generation().GenerateData2ButtonClick(); });
  // Nine horizontal-ish planes whose model values are known: only the sky coefficient counts.
  const float given[] = {100, 100, 100, 100, 100, 100, 100, 100, 100};
  std::string table;
  for (int i = 0; i < 9; ++i) table += fmt::format("{}\t0\t{}\n", i * 40, given[i]);
  Paste(table);
  View.SetRowCount(TControl::GeneratedData, 1);
  View.SetCell(TControl::GeneratedData, 3, 1, "2448");  // +2 % on every plane
  View.SetCell(TControl::GeneratedData, 3, 2, "0");
  Form.Run([&] { Form.Generation().ErrorCalculationButtonClick(); });
  EXPECT_EQ(Form.Generation().State().Planes.size(), 9u);
  // Horizontal planes of every orientation share tilt 0: one list value.
  EXPECT_EQ(View.ItemCount(TControl::ChartValue), 1);
  EXPECT_EQ(View.Text(TControl::CalcErrorResult), "2,0 ; 2,0 ; 2,0 ; 18,0");
  EXPECT_EQ(View.Cell(TControl::SrcData, 4, 1), "2,0 (2,0%)");
  EXPECT_EQ(Chart().ValueMax, 120);  // ceil(100/10 + 2) x 10

  View.SetCell(TControl::GeneratedData, 3, 1, "x");
  EXPECT_THROW_MSG(Form.Generation().ErrorCalculationButtonClick(), TOrvexError, "Hibás érték x");
}

}  // namespace
}  // namespace orvex
