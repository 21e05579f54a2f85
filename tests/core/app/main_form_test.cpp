/*
 * Checks what the form writes into the view when it is built and how its handlers react to edits,
 * without a network client. A test sets texts, checks or list choices on the fake view, then calls
 * the handler itself and reads the result back from the view or from the stored position. The
 * position has two notations, degrees with minutes and seconds or a decimal number; the chosen one
 * is read and the other rewritten from it. The last test covers the guard that turns failures into
 * messages.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include "app/version.h"
#include "base/error.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

class MainFormTest : public ::testing::Test {
 protected:
  TFakeView View;
  TMainForm Form{View, HungarianLocale(), TSettings{}};
};

// No handler has run yet, so these values come from the form's constructor alone.
TEST_F(MainFormTest, InitialState) {
  EXPECT_EQ(View.Text(TControl::MainForm), "Orvex " + VersionText());
  // Position in both notations; 59.9968 seconds round to the next minute (no field takes 60).
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 0);
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "47");
  EXPECT_EQ(View.Text(TControl::LatitudeMinute), "26");
  EXPECT_EQ(View.Text(TControl::LatitudeSecond), "0,00");
  EXPECT_EQ(View.Text(TControl::LongitudeDegree), "19");
  EXPECT_EQ(View.Text(TControl::LongitudeMinute), "11");
  EXPECT_EQ(View.Text(TControl::LongitudeSecond), "0,00");
  EXPECT_EQ(View.Text(TControl::Latitude), "47.433334");
  EXPECT_EQ(View.Text(TControl::Longitude), "19.183332");
  // Degree notation is the starting one, so the decimal fields are disabled until the mode
  // changes.
  EXPECT_TRUE(View.State(TControl::LatitudeDegree).Enabled);
  EXPECT_FALSE(View.State(TControl::Latitude).Enabled);
  EXPECT_FALSE(View.State(TControl::Longitude).Enabled);

  // Database and period.
  EXPECT_EQ(View.ItemCount(TControl::DatabaseName), 4);
  EXPECT_EQ(View.Text(TControl::DatabaseName), "PVGIS-SARAH3");
  EXPECT_EQ(View.Text(TControl::DatabaseDescription), "Európa, Afrika, Ázsia");
  EXPECT_EQ(View.State(TControl::FromYear).Items.front(), "2005");
  EXPECT_EQ(View.State(TControl::FromYear).Items.back(), "2023");
  EXPECT_EQ(View.Text(TControl::FromYear), "2010");
  EXPECT_EQ(View.Text(TControl::ToYear), "2010");

  // Time strip and generation date.
  EXPECT_EQ(View.ItemCount(TControl::Year), 0);
  EXPECT_EQ(View.ItemCount(TControl::Month), 12);
  EXPECT_EQ(View.ItemCount(TControl::Day), 31);
  EXPECT_EQ(View.ItemIndex(TControl::Month), -1);
  EXPECT_EQ(View.ItemIndex(TControl::Day), -1);
  EXPECT_EQ(View.ItemIndex(TControl::Month2), -1);
  EXPECT_EQ(View.Text(TControl::Day2), "15");

  // Grid headers.
  EXPECT_EQ(View.Cell(TControl::DayData, 0, 0), "idő");
  EXPECT_EQ(View.Cell(TControl::DayData, 10, 0), "h(DIFF)");
  EXPECT_EQ(View.Cell(TControl::SrcData, 4, 0), "hiba");
  EXPECT_EQ(View.Cell(TControl::GeneratedData, 1, 0), "napmagasság");
  EXPECT_EQ(View.Cell(TControl::PlaneData, 6, 0), "ISum");
  EXPECT_EQ(View.Cell(TControl::DayData2, 3, 0), "IDir");

  // Season: 1 January to 31 December with the locale's month names.
  EXPECT_EQ(View.Text(TControl::FromMonth), "január");
  EXPECT_EQ(View.Text(TControl::ToMonth), "december");
  EXPECT_EQ(View.Text(TControl::FromDay), "1");
  EXPECT_EQ(View.Text(TControl::ToDay), "31");

  // There is no data to save yet.
  EXPECT_FALSE(View.State(TControl::SaveProject).Enabled);
  EXPECT_TRUE(Form.Data().MetData.Days.empty());
  EXPECT_TRUE(View.Messages.empty());
}

TEST(MainFormLocale, EnglishLocaleShowsPoint) {
  TFakeView view;
  TMainForm form(view, EnglishLocale(), TSettings{});
  EXPECT_EQ(view.Text(TControl::LongitudeSecond), "0.00");
  EXPECT_EQ(view.Text(TControl::FromMonth), "January");
}

// The minor number is padded to two digits but not cut, so 1 gives 01 and 10 stays 10.
TEST(VersionText, MinorHasTwoDigits) {
  EXPECT_EQ(VersionText(1, 1), "1.01");
  EXPECT_EQ(VersionText(2, 10), "2.10");
  EXPECT_EQ(VersionText(1, 0), "1.00");
  EXPECT_EQ(AboutVersionCaption(VersionText(1, 1)), "1.01");
  // An empty version gives a fixed caption instead.
  EXPECT_EQ(AboutVersionCaption(""), "2.10 (2005. 6. 24.)");
}

TEST_F(MainFormTest, SeasonDayListsFollowTheMonth) {
  // Day 31 does not exist among February's 28, so the choice is dropped rather than moved to the
  // last day. The list has no year to go by and offers no 29th.
  View.Choose(TControl::FromDay, "31");
  View.Choose(TControl::FromMonth, "február");
  Form.Weather().FromMonthChange();
  EXPECT_EQ(View.ItemCount(TControl::FromDay), 28);
  EXPECT_EQ(View.ItemIndex(TControl::FromDay), -1);

  // Indexes are zero-based: 9 is day 10 and 3 is April. Day 10 also exists among April's 30, so it
  // stays chosen.
  View.SetItemIndex(TControl::ToDay, 9);
  View.SetItemIndex(TControl::ToMonth, 3);
  Form.Weather().ToMonthChange();
  EXPECT_EQ(View.ItemCount(TControl::ToDay), 30);
  EXPECT_EQ(View.Text(TControl::ToDay), "10");

  View.SetItemIndex(TControl::ToMonth, -1);
  Form.Weather().ToMonthChange();  // no month: nothing changes
  EXPECT_EQ(View.ItemCount(TControl::ToDay), 30);
}

TEST_F(MainFormTest, DatabaseChangeKeepsYearsWherePossible) {
  // Each year is judged by itself: one that the new database offers is kept, another falls back to
  // 2010. With NSRDB, which ends in 2015, 2010 stays and 2020 becomes 2010.
  const struct {
    const char* From;
    const char* To;
    const char* Database;
    const char* ExpectedFrom;
    const char* ExpectedTo;
  } cases[] = {
      {"2005", "2023", "PVGIS-SARAH2", "2005", "2010"},  // 2023 is not offered by SARAH2
      {"2010", "2020", "PVGIS-NSRDB", "2010", "2010"},
      {"2015", "2006", "PVGIS-SARAH3", "2015", "2006"},  // the download checks the order
      {"2008", "2012", "PVGIS-SARAH3", "2008", "2012"},  // same database again
  };
  for (const auto& c : cases) {
    // Each case starts from SARAH3, whose list runs from 2005 to 2023, so that the years chosen
    // next are there to choose.
    View.Choose(TControl::DatabaseName, "PVGIS-SARAH3");
    Form.Source().DatabaseNameChange();
    View.Choose(TControl::FromYear, c.From);
    View.Choose(TControl::ToYear, c.To);
    View.Choose(TControl::DatabaseName, c.Database);
    Form.Source().DatabaseNameChange();
    EXPECT_EQ(View.Text(TControl::FromYear), c.ExpectedFrom) << c.Database;
    EXPECT_EQ(View.Text(TControl::ToYear), c.ExpectedTo) << c.Database;
    EXPECT_TRUE(View.Messages.empty());
  }
  EXPECT_EQ(View.State(TControl::ToYear).Items.back(), "2023");
  View.Choose(TControl::DatabaseName, "PVGIS-NSRDB");
  Form.Source().DatabaseNameChange();
  EXPECT_EQ(View.State(TControl::ToYear).Items.back(), "2015");
  EXPECT_EQ(View.Text(TControl::DatabaseDescription),
            "Amerika; csak az 5.2-es API útvonalon (PVGISApiPath=/api/v5_2)");

  // Index -1 means nothing is chosen. Only this year gets the default, since 2013 is within
  // NSRDB's range.
  View.SetItemIndex(TControl::FromYear, -1);
  View.Choose(TControl::ToYear, "2013");
  Form.Source().DatabaseNameChange();  // nothing chosen in FromYear: the default year
  EXPECT_EQ(View.Text(TControl::FromYear), "2010");
  EXPECT_EQ(View.Text(TControl::ToYear), "2013");
}

TEST_F(MainFormTest, ReadPositionFromDecimalNotation) {
  View.SetChecked(TControl::GPSByNumber, true);
  Form.Source().GPSModeChange();
  EXPECT_TRUE(View.State(TControl::Latitude).Enabled);
  EXPECT_FALSE(View.State(TControl::LatitudeSecond).Enabled);

  // The sign moves into the type list as index 1, and the degree field gets the bare 47; 0.5 × 60
  // gives the 30 minutes.
  View.SetText(TControl::Latitude, "-47,5");
  Form.Source().ReadPosition();
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 1);
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "47");
  EXPECT_EQ(View.Text(TControl::LatitudeMinute), "30");
  EXPECT_EQ(View.Text(TControl::LatitudeSecond), "0,00");
  EXPECT_EQ(Form.Source().Position().Latitude().DecimalText(), "-47.500000");
  // The decimal edits are read, not rewritten.
  EXPECT_EQ(View.Text(TControl::Latitude), "-47,5");
}

TEST_F(MainFormTest, ReadPositionFromDegreeNotationRewritesDecimals) {
  View.SetText(TControl::LatitudeDegree, "47");
  View.SetText(TControl::LatitudeMinute, "26");
  View.SetText(TControl::LatitudeSecond, "0");
  // A degree sign after the number is accepted.
  View.SetText(TControl::LongitudeDegree, "11°");
  View.SetText(TControl::LongitudeMinute, "15");
  View.SetText(TControl::LongitudeSecond, "0");
  // Index 1 makes the value negative: -(11 + 15/60) = -11.25.
  View.SetItemIndex(TControl::LongitudeType, 1);
  Form.Source().ReadPosition();
  // 47 + 26/60 is 47.43333…, and the nearest float prints as 47.433334.
  EXPECT_EQ(View.Text(TControl::Latitude), "47.433334");
  EXPECT_EQ(View.Text(TControl::Longitude), "-11.250000");
}

TEST_F(MainFormTest, BadPositionStopsAtTheFirstBadField) {
  // A bad second: its message, focus on it, the fields before it stored.
  View.SetText(TControl::LatitudeDegree, "50");
  View.SetText(TControl::LatitudeMinute, "5");
  View.SetText(TControl::LatitudeSecond, "x");
  EXPECT_THROW_MSG(Form.Source().ReadPosition(), TOrvexError,
                   "Hibás érték a Szélesség másodperc mezőben: x");
  ASSERT_FALSE(View.FocusHistory.empty());
  EXPECT_EQ(View.FocusHistory.back(), TControl::LatitudeSecond);
  // Fields are stored one by one as they are read, so a failed read leaves the position partly
  // updated.
  EXPECT_EQ(Form.Source().Position().Latitude().Degree, 50);
  EXPECT_EQ(Form.Source().Position().Latitude().Minute, 5);
  EXPECT_EQ(View.Text(TControl::Latitude), "47.433334");  // the other notation is untouched

  // Degrees that are not whole numbers, or beyond the 16-bit range.
  View.SetText(TControl::LatitudeSecond, "0");
  const struct {
    const char* Text;
    const char* Message;
  } badDegrees[] = {
      {"", "„” nem érvényes egész szám."},
      {"4x", "„4x” nem érvényes egész szám."},
      {"40000", "A(z) „40000” érték kívül esik a megengedett tartományon (-32768 … 32767)."},
  };
  for (const auto& bad : badDegrees) {
    // The latitude was made good above, so reading gets as far as this field.
    View.SetText(TControl::LongitudeDegree, bad.Text);
    EXPECT_THROW_MSG(Form.Source().ReadPosition(), TOrvexError, bad.Message) << bad.Text;
  }

  // Decimal notation: an empty latitude reads as 0, a letter fails with focus.
  View.SetChecked(TControl::GPSByNumber, true);
  View.SetText(TControl::Latitude, "");
  View.SetText(TControl::Longitude, "abc");
  EXPECT_THROW_MSG(Form.Source().ReadPosition(), TOrvexError,
                   "Hibás érték a Hosszúság mezőben: abc");
  EXPECT_EQ(View.FocusHistory.back(), TControl::Longitude);
  EXPECT_EQ(Form.Source().Position().Latitude().ToDecimal(), 0.0f);  // stored before the failure
  // The degree fields are rewritten only once both decimal numbers have been read.
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "50");              // not rewritten
}

TEST_F(MainFormTest, APositionIsReadWholeAndItsMinutesAndSecondsBelowSixty) {
  // The range for minutes and seconds is 0 <= x < 60: 59,99 is read, while 60 and -1 are refused.
  // Comma or point, outer spaces and a closing degree sign are accepted in the decimal fields, but
  // a letter after the number is not.
  const struct {
    bool ByDegree;
    TControl Field;
    const char* Text;
    const char* Message;  // nullptr: read
  } cases[] = {
      {false, TControl::Latitude, "12x",
       "A földrajzi szélesség (tizedes fok) nem olvasható szám: „12x”"},
      {false, TControl::Latitude, "47.5x",
       "A földrajzi szélesség (tizedes fok) nem olvasható szám: „47.5x”"},
      {false, TControl::Latitude, "47,5 °", nullptr},
      {false, TControl::Longitude, " 19.04 ", nullptr},
      {true, TControl::LatitudeMinute, "75",
       "A földrajzi szélesség perce („75”) 0 vagy annál nagyobb, de 60-nál kisebb szám lehet."},
      {true, TControl::LatitudeMinute, "-1",
       "A földrajzi szélesség perce („-1”) 0 vagy annál nagyobb, de 60-nál kisebb szám lehet."},
      {true, TControl::LongitudeSecond, "60",
       "A földrajzi hosszúság másodperce („60”) 0 vagy annál nagyobb, de 60-nál kisebb szám "
       "lehet."},
      {true, TControl::LongitudeSecond, "12,5x",
       "A földrajzi hosszúság másodperce nem olvasható szám: „12,5x”"},
      {true, TControl::LongitudeSecond, "59,99", nullptr},
  };
  for (const auto& c : cases) {
    // A new form for each case keeps a bad field of one from failing the next.
    TFakeView view;
    TMainForm form(view, HungarianLocale(), TSettings{});
    view.SetChecked(TControl::GPSByNumber, !c.ByDegree);
    view.SetChecked(TControl::GPSByDegree, c.ByDegree);
    form.Source().GPSModeChange();
    view.SetText(c.Field, c.Text);
    // Marks the field right after the edit, without throwing; ReadPosition later refuses the same
    // text and moves the focus to it.
    form.Source().PositionEdited(c.Field);
    EXPECT_EQ(view.State(c.Field).Invalid, c.Message != nullptr) << c.Text;
    if (c.Message) {
      EXPECT_THROW_MSG(form.Source().ReadPosition(), TOrvexError, c.Message);
      EXPECT_EQ(view.FocusHistory.back(), c.Field) << c.Text;
    } else {
      EXPECT_NO_THROW(form.Source().ReadPosition()) << c.Text;
    }
  }
}

// Every handler runs under one guard: a failure ends the action and is shown in the box it
// asks for; a fault of the program goes on to the front end's last guard.
TEST_F(MainFormTest, RunShowsEachFailureUnderItsCaption) {
  // The default caption is the window's title, a TransferError comes with Hiba, and the third
  // error names its own caption.
  Form.Run([] { throw TOrvexError("refused"); });
  Form.Run([] { throw TransferError("no network"); });
  Form.Run([] { throw TOrvexError("odd", TSeverity::Warning, TCaption::Program); });
  ASSERT_EQ(View.Messages.size(), 3u);
  EXPECT_EQ(View.Messages[0].Text, "refused");
  EXPECT_EQ(View.Messages[0].Caption, "Orvex " + VersionText());  // the window's title
  EXPECT_EQ(View.Messages[1].Caption, "Hiba");
  EXPECT_EQ(View.Messages[2].Caption, "Orvex");

  // An error of severity Error and a std::logic_error pass through Run unshown, so the count of
  // messages stays at 3.
  EXPECT_THROW(Form.Run([] { throw TOrvexError("fault", TSeverity::Error); }), TOrvexError);
  EXPECT_THROW(Form.Run([] { throw std::logic_error("bug"); }), std::logic_error);
  EXPECT_EQ(View.Messages.size(), 3u);
}

}  // namespace
}  // namespace orvex
