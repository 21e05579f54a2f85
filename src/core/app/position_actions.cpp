#include <optional>
#include <string>
#include <vector>

#include "app/databases.h"
#include "app/source_controller.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// The fields of one coordinate in both notations, and how the user knows it.
struct TAxisFields {
  TControl Type, Degree, Minute, Second, Decimal;
  TMsg DegreeName, MinuteName, SecondName, DecimalName;
};

constexpr TAxisFields AxisFields[] = {
    {TControl::LatitudeType, TControl::LatitudeDegree, TControl::LatitudeMinute,
     TControl::LatitudeSecond, TControl::Latitude, TMsg::LatitudeDegrees, TMsg::LatitudeMinutes,
     TMsg::LatitudeSeconds, TMsg::LatitudeDecimal},
    {TControl::LongitudeType, TControl::LongitudeDegree, TControl::LongitudeMinute,
     TControl::LongitudeSecond, TControl::Longitude, TMsg::LongitudeDegrees, TMsg::LongitudeMinutes,
     TMsg::LongitudeSeconds, TMsg::LongitudeDecimal},
};

// Stands for "no field" where a field is asked for: the window itself is never an edit.
constexpr TControl NoField = TControl::MainForm;

std::string FieldName(TControl field) {
  for (const TAxisFields& axis : AxisFields) {
    if (field == axis.Degree) return std::string(Text(axis.DegreeName));
    if (field == axis.Minute) return std::string(Text(axis.MinuteName));
    if (field == axis.Second) return std::string(Text(axis.SecondName));
    if (field == axis.Decimal) return std::string(Text(axis.DecimalName));
  }
  return std::string(ControlName(field));
}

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
  // The notation left behind holds the position the user sees: it goes over to the new one.
  // A field that does not read gives way to the last position that did.
  for (int axis = 0; axis < 2; ++axis) {
    TGPSPosComponent component = Position_.Components[static_cast<size_t>(axis)];
    TControl failed = NoField;
    if (TryReadAxis(axis, !byDegree, component, failed))
      Position_.Components[static_cast<size_t>(axis)] = component;
    ShowAxis(axis);
  }
  for (TControl control : DegreeControls) View_.SetEnabled(control, byDegree);
  View_.SetEnabled(TControl::Latitude, !byDegree);
  View_.SetEnabled(TControl::Longitude, !byDegree);
}

void TSourceController::ShowComponent(const TGPSPosComponent& component, TControl type,
                                      TControl degree, TControl minute, TControl second) {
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

bool TSourceController::TryReadAxis(int axis, bool byDegree, TGPSPosComponent& component,
                                    TControl& failed) const {
  const TAxisFields& fields = AxisFields[axis];
  const auto number = [this, &failed](TControl field) -> std::optional<float> {
    try {
      return ParseNumber(View_.Text(field));
    } catch (const TOrvexError&) {
      failed = field;
      return std::nullopt;
    }
  };
  if (!byDegree) {
    const std::optional<float> value = number(fields.Decimal);
    if (value) component.FromDecimal(*value);
    return value.has_value();
  }
  for (TControl field : {fields.Degree, fields.Minute}) {
    try {
      (field == fields.Degree ? component.Degree : component.Minute) =
          ParseInt16(View_.Text(field));
    } catch (const TOrvexError&) {
      failed = field;
      return false;
    }
  }
  const std::optional<float> second = number(fields.Second);
  if (!second) return false;
  component.Second = *second;
  component.Type = static_cast<int16_t>(View_.ItemIndex(fields.Type));
  return true;
}

void TSourceController::ShowAxis(int axis) {
  const TAxisFields& fields = AxisFields[axis];
  const TGPSPosComponent& component = Position_.Components[static_cast<size_t>(axis)];
  ShowComponent(component, fields.Type, fields.Degree, fields.Minute, fields.Second);
  View_.SetText(fields.Decimal, component.DecimalText());
  MarkAxis(axis, true, NoField);
  MarkAxis(axis, false, NoField);
}

void TSourceController::MarkAxis(int axis, bool byDegree, TControl failed) {
  const TAxisFields& fields = AxisFields[axis];
  const std::vector<TControl> edits = byDegree
                                          ? std::vector{fields.Degree, fields.Minute, fields.Second}
                                          : std::vector{fields.Decimal};
  for (TControl field : edits) {
    const bool invalid = field == failed;
    View_.SetInvalid(field, invalid);
    if (invalid) {
      InvalidFields_.insert(field);
    } else {
      InvalidFields_.erase(field);
    }
  }
}

void TSourceController::PositionEdited(TControl field) {
  for (int axis = 0; axis < 2; ++axis) {
    const TAxisFields& fields = AxisFields[axis];
    const bool byDegree = field != fields.Decimal;
    if (byDegree && field != fields.Type && field != fields.Degree && field != fields.Minute &&
        field != fields.Second)
      continue;
    TGPSPosComponent component = Position_.Components[static_cast<size_t>(axis)];
    TControl failed = NoField;
    const bool read = TryReadAxis(axis, byDegree, component, failed);
    if (!read) {
      MarkAxis(axis, byDegree, failed);
      return;
    }
    Position_.Components[static_cast<size_t>(axis)] = component;
    MarkAxis(axis, byDegree, NoField);
    // The edited notation keeps the user's text; only the other one is rewritten.
    if (byDegree) {
      View_.SetText(fields.Decimal, component.DecimalText());
    } else {
      ShowComponent(component, fields.Type, fields.Degree, fields.Minute, fields.Second);
    }
    return;
  }
}

void TSourceController::RefuseInvalidField() {
  const bool byDegree = View_.Checked(TControl::GPSByDegree);
  for (const TAxisFields& fields : AxisFields)
    for (TControl field : {fields.Degree, fields.Minute, fields.Second, fields.Decimal}) {
      if ((field == fields.Decimal) == byDegree || !InvalidFields_.contains(field)) continue;
      View_.Focus(field);
      throw TOrvexError(Msg(TMsg::FieldNotNumber, FieldName(field), View_.Text(field)));
    }
}

const TGPSPos& TSourceController::ReadPosition() {
  RefuseInvalidField();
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
