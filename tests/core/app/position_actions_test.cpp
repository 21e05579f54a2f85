#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/error.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

class NotationTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  // Types a text into a field as the user does: the window reports the edit.
  void Type(TControl field, const char* text) {
    View.SetText(field, text);
    Form.Source().PositionEdited(field);
  }
  void UseDecimals(bool decimals) {
    View.SetChecked(TControl::GPSByNumber, decimals);
    View.SetChecked(TControl::GPSByDegree, !decimals);
    Form.Source().GPSModeChange();
  }
};

TEST_F(NotationTest, TypingInOneNotationRewritesTheOther) {
  struct TCase {
    TControl Field;
    const char* Text;
    TControl Other;
    const char* Expected;
  };
  const TCase cases[] = {
      {TControl::LatitudeDegree, "40", TControl::Latitude, "40.433334"},
      {TControl::LatitudeMinute, "30", TControl::Latitude, "40.500000"},
      {TControl::LatitudeSecond, "36", TControl::Latitude, "40.509998"},
      {TControl::Latitude, "-12,25", TControl::LatitudeMinute, "15"},
      {TControl::Latitude, "-12,25", TControl::LatitudeType, "Déli"},
      {TControl::Longitude, "100.5", TControl::LongitudeDegree, "100"},
      {TControl::Longitude, "100.5", TControl::LongitudeSecond, "0,00"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Type(c.Field, c.Text);
    EXPECT_EQ(View.Text(c.Other), c.Expected);
    EXPECT_EQ(View.Text(c.Field), c.Text);  // what the user typed stays as typed
  }
  // A hemisphere chosen in the degree notation flips the sign of the decimal.
  View.SetItemIndex(TControl::LongitudeType, 1);
  Form.Source().PositionEdited(TControl::LongitudeType);
  EXPECT_EQ(View.Text(TControl::Longitude), "-100.500000");
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(NotationTest, UnreadableFieldIsMarkedAndRefusesARequest) {
  Type(TControl::LatitudeDegree, "50");
  Type(TControl::LatitudeMinute, "4x");
  EXPECT_TRUE(View.State(TControl::LatitudeMinute).Invalid);
  EXPECT_FALSE(View.State(TControl::LatitudeDegree).Invalid);
  EXPECT_EQ(View.Text(TControl::Latitude), "50.433334");  // the last position that read

  EXPECT_THROW_MSG(Form.Source().GetMetDataButtonClick(), TOrvexError,
                   "A földrajzi szélesség perce nem olvasható szám: „4x”");
  EXPECT_EQ(View.FocusHistory.back(), TControl::LatitudeMinute);
  EXPECT_TRUE(Client.Requests.empty());

  // Corrected: the mark goes and the request may start.
  Type(TControl::LatitudeMinute, "45");
  EXPECT_FALSE(View.State(TControl::LatitudeMinute).Invalid);
  EXPECT_EQ(View.Text(TControl::Latitude), "50.750000");
  EXPECT_EQ(Form.Source().ReadPosition().Latitude().ToDecimal(), 50.75f);

  // The same for the decimal notation.
  UseDecimals(true);
  Type(TControl::Longitude, "abc");
  EXPECT_TRUE(View.State(TControl::Longitude).Invalid);
  EXPECT_THROW_MSG(Form.Source().ReadPosition(), TOrvexError,
                   "A földrajzi hosszúság (tizedes fok) nem olvasható szám: „abc”");
}

TEST_F(NotationTest, SwitchingNotationCarriesThePosition) {
  // Fields written without edit reports (pasted, or set by a test) still go over on a switch.
  View.SetText(TControl::LatitudeDegree, "40");
  UseDecimals(true);
  EXPECT_EQ(View.Text(TControl::Latitude), "40.433334");
  EXPECT_EQ(Form.Source().ReadPosition().Latitude().Degree, 40);

  View.SetText(TControl::Latitude, "-33.5");
  View.SetText(TControl::Longitude, "151,25");
  UseDecimals(false);
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 1);
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "33");
  EXPECT_EQ(View.Text(TControl::LatitudeMinute), "30");
  EXPECT_EQ(View.Text(TControl::LongitudeMinute), "15");
  EXPECT_FLOAT_EQ(Form.Source().ReadPosition().Longitude().ToDecimal(), 151.25f);

  // An unreadable field left behind gives way to the last position that read, unmarked.
  Type(TControl::LatitudeSecond, "?");
  UseDecimals(true);
  EXPECT_EQ(View.Text(TControl::Latitude), "-33.500000");
  EXPECT_FALSE(View.State(TControl::LatitudeSecond).Invalid);
  EXPECT_EQ(View.Text(TControl::LatitudeSecond), "0,00");
  Form.Source().ReadPosition();  // nothing left to refuse
}

}  // namespace
}  // namespace orvex
