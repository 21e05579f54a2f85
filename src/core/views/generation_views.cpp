/*
 * Prepares the texts and chart points of the plane generation screen from a solved model. Header,
 * error and summary functions only format, each column or figure in a fixed order. ModelAsShown
 * rounds a model to the digits the table displays. FillPlaneChart sets the given planes against a
 * curve that it computes from the model for a row of angles, with one of the two angles held
 * fixed.
 */
#include "views/generation_views.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

std::vector<std::string> Texts(std::initializer_list<TMsg> ids, TLanguage language) {
  std::vector<std::string> texts;
  for (TMsg id : ids) texts.emplace_back(Text(id, language));
  return texts;
}

}  // namespace

std::vector<std::string> SourceTableHeader(TLanguage language) {
  return Texts({TMsg::HeaderOrientation, TMsg::HeaderTilt, TMsg::HeaderValue, TMsg::HeaderComputed,
                TMsg::HeaderError},
               language);
}

std::vector<std::string> GeneratedTableHeader(TLanguage language) {
  return Texts(
      {TMsg::HeaderAzimuth, TMsg::HeaderSunHeight, TMsg::HeaderDirect, TMsg::HeaderDiffuse},
      language);
}

TPlaneErrorCells PlaneErrorCells(const TPlaneError& error, char separator) {
  return {FormatFixed(error.Computed, 1, separator),
          FormatFixed(error.Deviation, 1, separator) + " (" +
              FormatFixed(error.Percent, 1, separator) + "%)"};
}

std::string ErrorSummaryText(const TErrorSummary& summary, char separator) {
  const auto one = [separator](float v) { return FormatFixed(v, 1, separator); };
  return one(summary.Min) + " ; " + one(summary.Max) + " ; " + one(summary.Mean) + " ; " +
         one(summary.Sum);
}

TPlaneModel ModelAsShown(const TPlaneModel& model) {
  // The copy carries Smoothest and Rank over; only the numbers are rounded, direct values to one
  // decimal and the coefficients to two, so 812.34 becomes 812.3 and 0.456 becomes 0.46.
  TPlaneModel shown = model;
  // Through the very texts of the table, so that both front ends start from the same numbers.
  for (double& value : shown.DirectValues) value = ParseNumber(FormatFixed(value, 1, '.'));
  shown.DiffuseSky = ParseNumber(FormatFixed(model.DiffuseSky, 2, '.'));
  shown.DiffuseTilt = ParseNumber(FormatFixed(model.DiffuseTilt, 2, '.'));
  return shown;
}

std::string UnderDeterminedText(const TPlaneModel& model, size_t planes) {
  if (!model.Smoothest) return {};
  // The first number is that of the unknowns, the direct values and the two coefficients: 12 sun
  // positions give 14.
  return Msg(TMsg::UnderDetermined, model.DirectValues.size() + 2, model.DirectValues.size(),
             planes, model.Rank);
}

TPlaneChart FillPlaneChart(const std::vector<TPlane>& planes, const TPlaneModel& model,
                           const TSunPositions& sun, float valueFactor, bool byTilt, float value) {
  TPlaneChart chart;
  if (planes.empty()) return chart;
  float largest = planes.front().Value;
  for (const TPlane& plane : planes) largest = std::max(largest, plane.Value);
  // Rounds up to a multiple of 10 with at least 20 to spare above the largest given value: 843
  // gives 84.3 + 2, rounded up to 87, so 870.
  chart.ValueMax = std::ceil(static_cast<double>(largest) / valueFactor / 10 + 2) * 10;
  chart.AngleMax = byTilt ? 360 : 90;
  for (const TPlane& plane : planes) {
    const float given = plane.Value / valueFactor;
    // The angles are compared exactly, so the fixed value must be the very float the planes hold.
    if (byTilt && plane.Tilt == value) chart.Given.push_back({plane.Orientation, given, ""});
    // A flat plane faces no direction, so it belongs to the curve of every orientation, at tilt 0.
    if (!byTilt && (plane.Orientation == value || plane.Tilt == 0))
      chart.Given.push_back({plane.Tilt, given, ""});
  }
  // One scratch plane serves the whole curve: the fixed angle is set once and the loop moves the
  // other in steps of 5 degrees, giving 73 points up to 360 or 19 up to 90.
  TPlane work;
  (byTilt ? work.Tilt : work.Orientation) = value;
  for (int x = 0; x <= static_cast<int>(chart.AngleMax); x += 5) {
    (byTilt ? work.Orientation : work.Tilt) = static_cast<float>(x);
    // The factors depend on both angles, so they are renewed at each step before the value is
    // computed from them.
    CalcPlaneFactors(work, sun.Azimuths, sun.Heights);
    CalcPlaneValue(work, model.DirectValues, model.DiffuseSky, model.DiffuseTilt);
    // Divided by the same factor as the given values, so that points and curve share one scale.
    chart.Computed.push_back({static_cast<double>(x), work.Computed / valueFactor, ""});
  }
  return chart;
}

}  // namespace orvex
