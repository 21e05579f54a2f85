/*
 * Keeps one position in step with two notations, degree-minute-second fields and decimal fields.
 * Typing goes through PositionEdited, which reads the edited axis with TryReadAxis, stores it and
 * rewrites the other notation, or marks the field that does not read. Before a request,
 * ReadPosition refuses marked fields, then reads the notation in use again and throws on bad text.
 * Both paths judge a text by FieldValue, so they agree on what a field accepts. InvalidFields_
 * mirrors the marks that MarkAxis puts on screen.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  // Type is the hemisphere list, read by its index and not as text, so it has no name for messages
  // below.
  TControl Type, Degree, Minute, Second, Decimal;
  TMsg DegreeName, MinuteName, SecondName, DecimalName;
};

// The axis number used by the methods below indexes both this table and Position_.Components, so
// latitude and longitude must stand in the same order in both.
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

std::string PositionFieldName(TControl field) {
  for (const TAxisFields& axis : AxisFields) {
    if (field == axis.Degree) return std::string(Text(axis.DegreeName));
    if (field == axis.Minute) return std::string(Text(axis.MinuteName));
    if (field == axis.Second) return std::string(Text(axis.SecondName));
    if (field == axis.Decimal) return std::string(Text(axis.DecimalName));
  }
  // Reached by a control that is no edit of either axis; its control name then serves.
  return std::string(ControlName(field));
}

// The text of a position field without blanks and a trailing degree sign.
std::string_view NumberText(std::string_view text) {
  text = TrimBlanks(text);
  constexpr std::string_view Degree = "\u00b0";
  // The length comes from the literal, as the sign takes two bytes in UTF-8. The second trim
  // removes a blank before the sign, so "47.5 °" becomes "47.5".
  if (text.ends_with(Degree)) text = TrimBlanks(text.substr(0, text.size() - Degree.size()));
  return text;
}

// A decimal number that is the whole text (comma or point), as typed positions must be: "12x"
// or "47.5x" is no latitude of 12 or 47.5.
std::optional<float> WholeNumber(std::string_view text) {
  std::string number(NumberText(text));
  // "47,5" becomes "47.5", while "1,234.5" becomes "1.234.5" and is refused below, because parsing
  // stops at the second point.
  std::replace(number.begin(), number.end(), ',', '.');
  // std::from_chars takes a leading minus sign but no plus sign.
  if (number.starts_with('+')) number.erase(0, 1);
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // std::from_chars also reads "inf" and "nan" as numbers; isfinite keeps them out of the
  // position.
  if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The value of one field of a coordinate: degrees and minutes whole, minutes and seconds below
// 60, each the whole text (an empty second or decimal field is 0, as ParseNumber reads it);
// nullopt otherwise.
std::optional<float> FieldValue(const TAxisFields& axis, TControl field, std::string_view text) {
  if (field == axis.Degree || field == axis.Minute) {
    const std::optional<long long> whole = TryParseInteger(NumberText(text));
    // Keeps the value within what the callers' casts to int16_t can hold; a float holds each of
    // these whole numbers exactly.
    if (!whole || *whole < INT16_MIN || *whole > INT16_MAX) return std::nullopt;
    if (field == axis.Minute && (*whole < 0 || *whole >= 60)) return std::nullopt;
    return static_cast<float>(*whole);
  }
  // Empty text is caught here because WholeNumber refuses it. Blanks or a lone degree sign count
  // as empty too, since NumberText strips both.
  const std::optional<float> value = NumberText(text).empty() ? 0.0f : WholeNumber(text);
  if (value && field == axis.Second && (*value < 0 || *value >= 60)) return std::nullopt;
  return value;
}

// Null for any other control, the hemisphere lists included. ReadField and FieldProblem
// dereference the result unchecked, so they must be given one of these four fields.
const TAxisFields* AxisOf(TControl field) {
  for (const TAxisFields& axis : AxisFields)
    if (field == axis.Degree || field == axis.Minute || field == axis.Second ||
        field == axis.Decimal)
      return &axis;
  return nullptr;
}

// Enabled together in degree notation, hemisphere lists included; GPSModeChange gives the two
// decimal edits the opposite state.
constexpr TControl DegreeControls[] = {TControl::LatitudeType,    TControl::LatitudeDegree,
                                       TControl::LatitudeMinute,  TControl::LatitudeSecond,
                                       TControl::LongitudeType,   TControl::LongitudeDegree,
                                       TControl::LongitudeMinute, TControl::LongitudeSecond};

}  // namespace

TSourceController::TSourceController(TPageContext& context, TDataSetState& data)
    : Context_(context), View_(context.View), Data_(data) {
  Position_.Latitude().FromDecimal(DefaultLatitude);
  Position_.Longitude().FromDecimal(DefaultLongitude);
  // Fills the fields before GPSModeChange reads them back: in degree notation it reads the decimal
  // fields, and a blank one would count as 0 and replace the default.
  ShowPosition();
  GPSModeChange();

  std::vector<std::string> names;
  // Items go in by table order, so an index in this list is also an index into Databases.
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
    // A copy, so that a failed read leaves Position_ alone. ShowAxis then rewrites both notations
    // from Position_ and clears the marks.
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
  // Seconds are shown with two decimals: 59.9995 would read "60,00", which no field takes back;
  // it is shown as the next minute instead.
  int degrees = component.Degree, minutes = component.Minute;
  float seconds = component.Second;
  // For example, 12 degrees 59 minutes 59.997 seconds: the seconds become 0, the minutes reach 60
  // and wrap to 0, and 13 degrees 0 minutes is shown. Only the local copies change; the component
  // keeps its exact value.
  if (seconds >= 59.995f) {
    seconds = 0;
    if (++minutes == 60) minutes = 0, ++degrees;
  }
  View_.SetText(degree, std::to_string(degrees));
  View_.SetText(minute, std::to_string(minutes));
  View_.SetText(second, FormatFixed(seconds, 2, Context_.Locale.DecimalSeparator, 6));
}

void TSourceController::ReadComponent(TGPSPosComponent& component, TControl type, TControl degree,
                                      TControl minute, TControl second) {
  // Each field is stored as soon as it is read: a later failure keeps the earlier ones.
  component.Type = static_cast<int16_t>(View_.ItemIndex(type));
  component.Degree = static_cast<int16_t>(ReadField(degree));
  component.Minute = static_cast<int16_t>(ReadField(minute));
  component.Second = ReadField(second);
}

float TSourceController::ReadField(TControl field) {
  const std::string text = View_.Text(field);
  const TAxisFields& axis = *AxisOf(field);
  if (const std::optional<float> value = FieldValue(axis, field, text)) return *value;
  View_.Focus(field);
  if (field == axis.Degree || field == axis.Minute) {
    ParseInt16(NumberText(text));  // the message of a text that is no whole number
  } else if (!WholeNumber(text)) {
    ParseEditNumber(View_, field);  // the message of a text that begins with no number
    RefuseEditText(View_, field);   // a number followed by something else
  }
  // Reached, for example, by seconds of "75": WholeNumber reads them, so both calls above are
  // skipped and FieldProblem words the limit of sixty.
  throw TOrvexError(FieldProblem(field, text));
}

std::string TSourceController::FieldProblem(TControl field, const std::string& text) const {
  const TAxisFields& axis = *AxisOf(field);
  const bool sexagesimal = field == axis.Minute || field == axis.Second;
  if (sexagesimal && WholeNumber(text))
    return Msg(TMsg::FieldNotBelowSixty, PositionFieldName(field), text);
  return Msg(TMsg::FieldNotNumber, PositionFieldName(field), text);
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
  // Notes the field that failed. Each read below runs only if the one before it succeeded, so the
  // field reported is the first bad one in the order degree, minute, second.
  const auto number = [this, &fields, &failed](TControl field) -> std::optional<float> {
    const std::optional<float> value = FieldValue(fields, field, View_.Text(field));
    if (!value) failed = field;
    return value;
  };
  if (!byDegree) {
    const std::optional<float> value = number(fields.Decimal);
    if (value) component.FromDecimal(*value);
    return value.has_value();
  }
  const std::optional<float> degree = number(fields.Degree);
  const std::optional<float> minute = degree ? number(fields.Minute) : std::nullopt;
  const std::optional<float> second = minute ? number(fields.Second) : std::nullopt;
  if (!second) return false;
  // Stored only once all three have read, so a failure leaves the component as it came in, unlike
  // in ReadComponent.
  component.Degree = static_cast<int16_t>(*degree);
  component.Minute = static_cast<int16_t>(*minute);
  component.Second = *second;
  component.Type = static_cast<int16_t>(View_.ItemIndex(fields.Type));
  return true;
}

void TSourceController::ShowAxis(int axis) {
  const TAxisFields& fields = AxisFields[axis];
  const TGPSPosComponent& component = Position_.Components[static_cast<size_t>(axis)];
  ShowComponent(component, fields.Type, fields.Degree, fields.Minute, fields.Second);
  View_.SetText(fields.Decimal, component.DecimalText());
  // NoField matches no edit, so these two calls clear the marks of this axis in both notations.
  MarkAxis(axis, true, NoField);
  MarkAxis(axis, false, NoField);
}

void TSourceController::MarkAxis(int axis, bool byDegree, TControl failed) {
  const TAxisFields& fields = AxisFields[axis];
  const std::vector<TControl> edits = byDegree
                                          ? std::vector{fields.Degree, fields.Minute, fields.Second}
                                          : std::vector{fields.Decimal};
  // At most the failed field is marked; the other edits of this notation lose their marks, even
  // one the read never reached. With minute and second both bad, only the minute is marked until
  // it reads.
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
    // Also true for a field of the other axis, so the test below has to pass such a field on to
    // the next round.
    const bool byDegree = field != fields.Decimal;
    if (byDegree && field != fields.Type && field != fields.Degree && field != fields.Minute &&
        field != fields.Second)
      continue;
    TGPSPosComponent component = Position_.Components[static_cast<size_t>(axis)];
    TControl failed = NoField;
    const bool read = TryReadAxis(axis, byDegree, component, failed);
    if (!read) {
      // Position_ and the other notation keep the last value that read, and QuestionChanged does
      // not run.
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
    // Tested first, because calling an empty std::function throws.
    if (QuestionChanged) QuestionChanged();
    return;
  }
}

void TSourceController::RefuseInvalidField() {
  const bool byDegree = View_.Checked(TControl::GPSByDegree);
  for (const TAxisFields& fields : AxisFields)
    for (TControl field : {fields.Degree, fields.Minute, fields.Second, fields.Decimal}) {
      // Skips the notation not in use: with degrees in use both sides are true for the decimal
      // field, with decimals in use both are false for degree, minute and second. A mark left
      // there does not stop the request.
      if ((field == fields.Decimal) == byDegree || !InvalidFields_.contains(field)) continue;
      View_.Focus(field);
      throw TOrvexError(FieldProblem(field, View_.Text(field)));
    }
}

const TGPSPos& TSourceController::ReadPosition() {
  // Comes before any reading, so a marked field ends the call with Position_ unchanged; the reads
  // below store values one after another.
  RefuseInvalidField();
  if (View_.Checked(TControl::GPSByDegree)) {
    ReadComponent(Position_.Latitude(), TControl::LatitudeType, TControl::LatitudeDegree,
                  TControl::LatitudeMinute, TControl::LatitudeSecond);
    ReadComponent(Position_.Longitude(), TControl::LongitudeType, TControl::LongitudeDegree,
                  TControl::LongitudeMinute, TControl::LongitudeSecond);
    View_.SetText(TControl::Latitude, Position_.Latitude().DecimalText());
    View_.SetText(TControl::Longitude, Position_.Longitude().DecimalText());
  } else {
    Position_.Latitude().FromDecimal(ReadField(TControl::Latitude));
    Position_.Longitude().FromDecimal(ReadField(TControl::Longitude));
    // Rewrites only the degree fields, so the decimal text stays as the user typed it.
    ShowPositionDegrees();
  }
  return Position_;
}

}  // namespace orvex
