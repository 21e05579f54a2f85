#include <string>

#include "app/databases.h"
#include "app/source_controller.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

constexpr TControl DegreeControls[] = {TControl::LatitudeType,    TControl::LatitudeDegree,
                                       TControl::LatitudeMinute,  TControl::LatitudeSecond,
                                       TControl::LongitudeType,   TControl::LongitudeDegree,
                                       TControl::LongitudeMinute, TControl::LongitudeSecond};

}  // namespace

TSourceController::TSourceController(TPageContext& context, TDataSetState& data)
    : Context_(context), View_(context.View), Data_(data) {
  Position_.Latitude().FromDecimal(DefaultLatitude);
  Position_.Longitude().FromDecimal(DefaultLongitude);
  ShowPosition();
  GPSModeChange();

  std::vector<std::string> names;
  for (const TDatabaseInfo& entry : Databases) names.emplace_back(entry.Name);
  View_.SetItems(TControl::DatabaseName, std::move(names));
  View_.SetItemIndex(TControl::DatabaseName, 0);
  DatabaseNameChange();

  View_.SetEnabled(TControl::SaveProject, false);
}

void TSourceController::GPSModeChange() {
  const bool byDegree = View_.Checked(TControl::GPSByDegree);
  for (TControl control : DegreeControls) View_.SetEnabled(control, byDegree);
  View_.SetEnabled(TControl::Latitude, !byDegree);
  View_.SetEnabled(TControl::Longitude, !byDegree);
}

void TSourceController::ShowComponent(const TGPSPosComponent& component, TControl type, TControl degree,
                              TControl minute, TControl second) {
  View_.SetItemIndex(type, component.Type);
  View_.SetText(degree, std::to_string(component.Degree));
  View_.SetText(minute, std::to_string(component.Minute));
  View_.SetText(second, FormatFixed(component.Second, 2, Context_.Locale.DecimalSeparator, 6));
}

void TSourceController::ReadComponent(TGPSPosComponent& component, TControl type, TControl degree,
                              TControl minute, TControl second) {
  // Each field is stored as soon as it is read: a later failure keeps the earlier ones.
  component.Type = static_cast<int16_t>(View_.ItemIndex(type));
  component.Degree = ParseInt16(View_.Text(degree));
  component.Minute = ParseInt16(View_.Text(minute));
  component.Second = ParseEditNumber(View_, second);
}

void TSourceController::ShowPositionDegrees() {
  ShowComponent(Position_.Latitude(), TControl::LatitudeType, TControl::LatitudeDegree,
                TControl::LatitudeMinute, TControl::LatitudeSecond);
  ShowComponent(Position_.Longitude(), TControl::LongitudeType, TControl::LongitudeDegree,
                TControl::LongitudeMinute, TControl::LongitudeSecond);
}

void TSourceController::ShowPosition() {
  ShowPositionDegrees();
  View_.SetText(TControl::Latitude, Position_.Latitude().DecimalText());
  View_.SetText(TControl::Longitude, Position_.Longitude().DecimalText());
}

const TGPSPos& TSourceController::ReadPosition() {
  if (View_.Checked(TControl::GPSByDegree)) {
    ReadComponent(Position_.Latitude(), TControl::LatitudeType, TControl::LatitudeDegree,
                  TControl::LatitudeMinute, TControl::LatitudeSecond);
    ReadComponent(Position_.Longitude(), TControl::LongitudeType, TControl::LongitudeDegree,
                  TControl::LongitudeMinute, TControl::LongitudeSecond);
    View_.SetText(TControl::Latitude, Position_.Latitude().DecimalText());
    View_.SetText(TControl::Longitude, Position_.Longitude().DecimalText());
  } else {
    Position_.Latitude().FromDecimal(ParseEditNumber(View_, TControl::Latitude));
    Position_.Longitude().FromDecimal(ParseEditNumber(View_, TControl::Longitude));
    ShowPositionDegrees();
  }
  return Position_;
}

}  // namespace orvex
