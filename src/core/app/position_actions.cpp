#include <string>

#include "app/main_form.h"
#include "base/error.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

constexpr TControl DegreeControls[] = {TControl::LatitudeType,    TControl::LatitudeDegree,
                                       TControl::LatitudeMinute,  TControl::LatitudeSecond,
                                       TControl::LongitudeType,   TControl::LongitudeDegree,
                                       TControl::LongitudeMinute, TControl::LongitudeSecond};

}  // namespace

float ParseEditNumber(TMainView& view, TControl edit) {
  try {
    return ParseNumber(view.Text(edit));
  } catch (const TOrvexError&) {
    view.Focus(edit);
    throw;
  }
}

void TMainForm::GPSModeChange() {
  const bool byDegree = View_.Checked(TControl::GPSByDegree);
  for (TControl control : DegreeControls) View_.SetEnabled(control, byDegree);
  View_.SetEnabled(TControl::Latitude, !byDegree);
  View_.SetEnabled(TControl::Longitude, !byDegree);
}

void TMainForm::ShowComponent(const TGPSPosComponent& component, TControl type, TControl degree,
                              TControl minute, TControl second) {
  View_.SetItemIndex(type, component.Type);
  View_.SetText(degree, std::to_string(component.Degree));
  View_.SetText(minute, std::to_string(component.Minute));
  View_.SetText(second, FormatFixed(component.Second, 2, Locale_.DecimalSeparator, 6));
}

void TMainForm::ReadComponent(TGPSPosComponent& component, TControl type, TControl degree,
                              TControl minute, TControl second) {
  // Each field is stored as soon as it is read: a later failure keeps the earlier ones.
  component.Type = static_cast<int16_t>(View_.ItemIndex(type));
  component.Degree = ParseInt16(View_.Text(degree));
  component.Minute = ParseInt16(View_.Text(minute));
  component.Second = ParseEditNumber(View_, second);
}

void TMainForm::ShowPositionDegrees() {
  ShowComponent(Position.Latitude(), TControl::LatitudeType, TControl::LatitudeDegree,
                TControl::LatitudeMinute, TControl::LatitudeSecond);
  ShowComponent(Position.Longitude(), TControl::LongitudeType, TControl::LongitudeDegree,
                TControl::LongitudeMinute, TControl::LongitudeSecond);
}

void TMainForm::ShowPosition() {
  ShowPositionDegrees();
  View_.SetText(TControl::Latitude, Position.Latitude().DecimalText());
  View_.SetText(TControl::Longitude, Position.Longitude().DecimalText());
}

void TMainForm::ReadPosition() {
  if (View_.Checked(TControl::GPSByDegree)) {
    ReadComponent(Position.Latitude(), TControl::LatitudeType, TControl::LatitudeDegree,
                  TControl::LatitudeMinute, TControl::LatitudeSecond);
    ReadComponent(Position.Longitude(), TControl::LongitudeType, TControl::LongitudeDegree,
                  TControl::LongitudeMinute, TControl::LongitudeSecond);
    View_.SetText(TControl::Latitude, Position.Latitude().DecimalText());
    View_.SetText(TControl::Longitude, Position.Longitude().DecimalText());
  } else {
    Position.Latitude().FromDecimal(ParseEditNumber(View_, TControl::Latitude));
    Position.Longitude().FromDecimal(ParseEditNumber(View_, TControl::Longitude));
    ShowPositionDegrees();
  }
}

}  // namespace orvex
