// "Adatlekérés" end to end: the window model with its own libcurl client against pvgis-standin,
// read back through the fake view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "base/error.h"
#include "base/locale_info.h"
#include "standin_process.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "test_pki.h"

namespace orvex {
namespace {

using test::TStandin;

// 11:10 UTC: about half past twelve in solar time at the window's default longitude (19° E),
// so the sun stands in the south and every plane sees daylight.
constexpr int NoonHour = 11;
constexpr int SouthPlane = 6;  // bearing 180°: service aspect 0
constexpr int NorthPlane = 0;  // bearing 0°: service aspect -180

float Global(const TPVGISMetHour& hour, int plane) {
  return hour.Direct(plane) + hour.Diffuse(plane) + hour.Reflected(plane);
}

bool SameRadiation(const TPVGISMetData& a, const TPVGISMetData& b) {
  if (a.DayCount() != b.DayCount()) return false;
  for (int d = 0; d < a.DayCount(); ++d) {
    if (a.DayAt(d).Date != b.DayAt(d).Date) return false;
    for (int h = 0; h < 24; ++h) {
      const TPVGISMetHour& x = a.DayAt(d).HourRecords[static_cast<size_t>(h)];
      const TPVGISMetHour& y = b.DayAt(d).HourRecords[static_cast<size_t>(h)];
      if (x.IDIR != y.IDIR || x.IDIFF != y.IDIFF || x.IReflected != y.IReflected ||
          x.AirTemp != y.AirTemp)
        return false;
    }
  }
  return true;
}

// A window whose model makes its libcurl client from the settings, as the program does.
struct TWindow {
  TFakeView View;
  TMainForm Form;

  explicit TWindow(TSettings settings, THttpClient* client = nullptr)
      : Form(View, HungarianLocale(), std::move(settings), client) {}

  void Fetch(const char* year) {
    View.Choose(TControl::FromYear, year);
    View.Choose(TControl::ToYear, year);
    Form.Run([this] { Form.Source().GetMetDataButtonClick(); });
  }
  const std::vector<std::string>& Years() const { return View.State(TControl::Year).Items; }
};

TSettings SettingsFor(const TStandin& standin) {
  TSettings settings;
  settings.PVGISBaseAddress = standin.Url("");
  return settings;
}

class FetchModel : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }
};

TEST_F(FetchModel, ThirteenPlanesOfAYearFillTheWindowAndTheSecondClickStaysOffline) {
  TStandin standin;
  TWindow window(SettingsFor(standin));
  window.Fetch("2015");
  ASSERT_TRUE(window.View.Messages.empty()) << window.View.Messages[0].Text;
  const TPVGISMetData& data = window.Form.Data().MetData;
  ASSERT_EQ(data.DayCount(), 365);
  EXPECT_EQ(data.DayAt(0).Date, "20150101");
  EXPECT_EQ(data.DayAt(364).Date, "20151231");

  int sunnySouthNoons = 0;
  for (const TPVGISMetDay& day : data.Days) {
    const TPVGISMetHour& noon = day.HourRecords[NoonHour];
    for (int plane = 0; plane < PlaneCount; ++plane)
      ASSERT_GT(Global(noon, plane), 0) << day.Date << ", plane " << plane;
    // The noon sun is south of a place at 47° N: the beam finds the south wall, never the north.
    ASSERT_EQ(noon.Direct(NorthPlane), 0) << day.Date;
    if (noon.Direct(SouthPlane) > 0) ++sunnySouthNoons;
  }
  EXPECT_GT(sunnySouthNoons, 100);
  EXPECT_EQ(window.Years(), std::vector<std::string>{"2015"});
  EXPECT_EQ(window.View.ItemIndex(TControl::Year), 0);  // the new set is on screen at once
  EXPECT_TRUE(window.View.State(TControl::SaveProject).Enabled);
  ASSERT_EQ(standin.RequestLog().size(), 13u);

  const TPVGISMetData first = data;
  window.Form.Source().GetMetDataButtonClick();
  EXPECT_EQ(standin.RequestLog().size(), 13u) << "the second click must come from the cache";
  EXPECT_TRUE(SameRadiation(window.Form.Data().MetData, first));
  EXPECT_EQ(window.Form.Data().DataSetCache.Size(), 1u);
  EXPECT_TRUE(window.View.Messages.empty());
}

// A good 2015 download first, so that "unchanged" has something to keep; then 2016 with one
// transfer failing: the 2015 set stays whole (a download is all or nothing).
TEST_F(FetchModel, AFailingTransferIsReportedOnceAndLeavesTheSetCacheAndYearsAlone) {
  const struct {
    const char* Case;
    const char* FailPath;
  } cases[] = {
      {"horizontal plane", "angle=0.000000&aspect=0.000000&startyear=2016"},
      {"5th vertical plane", "aspect=-60.000000&startyear=2016"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TStandin standin({"--fail-path", c.FailPath, "--fail-mode", "500"});
    TWindow window(SettingsFor(standin));
    window.Fetch("2015");
    ASSERT_TRUE(window.View.Messages.empty());
    ASSERT_EQ(window.Years(), std::vector<std::string>{"2015"});
    const TPVGISMetData before = window.Form.Data().MetData;

    window.Fetch("2016");
    ASSERT_EQ(window.View.Messages.size(), 1u);
    EXPECT_EQ(window.View.Messages[0].Caption, "Hiba");
    EXPECT_TRUE(window.View.Messages[0].Text.starts_with("Hiba az adatlekéréskor!"))
        << window.View.Messages[0].Text;
    EXPECT_EQ(window.Form.Data().DataSetCache.Size(), 1u);
    EXPECT_EQ(window.Years(), std::vector<std::string>{"2015"});
    EXPECT_TRUE(window.View.State(TControl::SaveProject).Enabled);

    const TPVGISMetData& data = window.Form.Data().MetData;
    EXPECT_EQ(data.ToYear, "2015");
    ASSERT_EQ(data.DayCount(), before.DayCount());
    EXPECT_EQ(data.DayAt(0).Date, "20150101");
    EXPECT_TRUE(SameRadiation(data, before));
  }
}

TEST_F(FetchModel, TransferFaultsEndInOneMessageAndNoData) {
  TTempDir dir;
  const test::TTestPki pki = test::MakeTestPki(dir.Path());
  // A cap the settings cannot set: the window is given a client of its own.
  THttpOptions capped;
  capped.MaxResponseBytes = std::size_t{1} << 20;
  const auto cappedClient = MakeCurlHttpClient(capped);

  const struct {
    const char* Case;
    std::vector<std::string> StandinArguments;
    bool Https;
    THttpClient* Client;
    const char* Reason;
  } cases[] = {
      {"certificate of an unknown authority",
       {"--cert", pki.ServerCert.string(), "--key", pki.ServerKey.string()},
       true,
       nullptr,
       "A biztonságos kapcsolat nem jött létre ("},
      {"server that never answers", {"--never-answer"}, false, nullptr, "Időtúllépés ("},
      {"oversized body",
       {"--oversize-mb", "2"},
       false,
       cappedClient.get(),
       "A válasz túl nagy (több mint 1 MiB)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TStandin standin(c.StandinArguments, c.Https);
    TSettings settings = SettingsFor(standin);
    settings.TransferTimeoutSeconds = 2;
    settings.ParallelTransfers = 13;  // all time-outs run out together
    TWindow window(settings, c.Client);
    window.Fetch("2015");
    ASSERT_EQ(window.View.Messages.size(), 1u);
    EXPECT_EQ(window.View.Messages[0].Caption, "Hiba");
    EXPECT_TRUE(window.View.Messages[0].Text.starts_with(std::string("Hiba az adatlekéréskor! ") +
                                                         c.Reason))
        << window.View.Messages[0].Text;
    EXPECT_EQ(window.Form.Data().MetData.DayCount(), 0);
    EXPECT_EQ(window.Form.Data().DataSetCache.Size(), 0u);
    EXPECT_TRUE(window.Years().empty());
  }
}

// Random bytes are no PVGIS answer, yet all 13 transfers succeeded: the reading fails with a
// message the window shows in the window's own box rather than as a failed transfer (a quote of
// the reply cleaned of control bytes), and nothing of it is kept or cached.
TEST_F(FetchModel, GarbageAnswersFailWithAMessageAndLeaveNothing) {
  TStandin standin({"--garbage"});
  TWindow window(SettingsFor(standin));
  window.Fetch("2015");
  ASSERT_EQ(window.View.Messages.size(), 1u);
  const std::string message = window.View.Messages[0].Text;
  EXPECT_TRUE(message.starts_with("A PVGIS válaszában nincs óránkénti adat.")) << message;
  EXPECT_EQ(message.find_first_of("\r\n\t"), std::string::npos);
  EXPECT_NE(window.View.Messages[0].Caption, "Hiba");
  EXPECT_EQ(window.Form.Data().MetData.DayCount(), 0);
  EXPECT_EQ(window.Form.Data().DataSetCache.Size(), 0u);
}

}  // namespace
}  // namespace orvex
