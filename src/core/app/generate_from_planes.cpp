/*
 * Finds the radiation values that fit a table of measured planes for one day and reports how far
 * each plane is off. GenerationDay supplies the sun positions and value factor, GenerateFromPlanes
 * reads, solves or corrects, and evaluates, and GeneratedRows lays out a model as table rows.
 */
#include "app/generate_from_planes.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"

namespace orvex {

TGenerationDay GenerationDay(int month, int day, float latitude, bool monthlyEnergy) {
  if (month < 1 || month > 12) throw TOrvexError(Msg(TMsg::CliMonthRange));
  TGenerationDay result{GenerationSunPositions(month, day, latitude),
                        GenerationValueFactor(monthlyEnergy, month)};
  // Callers can therefore count on at least one sun position in the result.
  if (result.Sun.Azimuths.empty()) throw TOrvexError(Msg(TMsg::NoSunPositions));
  return result;
}

TPlaneGenerationResult GenerateFromPlanes(const TPlaneGenerationRequest& request) {
  const TGenerationDay& day = request.Day;
  const int positions = static_cast<int>(day.Sun.Azimuths.size());
  TPlaneGenerationResult result;
  TSourcePlanes source =
      ReadSourcePlanes(request.Rows, day.ValueFactor, day.Sun, request.Separator);
  if (request.Warn)
    for (const std::string& duplicate : source.Duplicates) request.Warn(duplicate);
  result.Planes = std::move(source.Planes);
  // Checked for a given start model too, before anything is solved or corrected.
  RequirePlaneCount(result.Planes, positions);
  // A start model replaces solving altogether, so Note stays empty.
  if (request.Start) {
    result.Model = *request.Start;
  } else {
    const TPlaneModel solved = SolveSourcePlanes(result.Planes, positions);
    // The note is taken from the solution before any rounding to the shown values.
    result.Note = UnderDeterminedText(solved, result.Planes.size());
    // The corrections start from the values as the table shows them.
    result.Model = request.Correct ? ModelAsShown(solved) : solved;
  }
  // Has to precede the evaluation, so that the summary and error cells describe the corrected
  // model.
  if (request.Correct) MinimalCorrection(result.Planes, result.Model, day.ValueFactor);
  std::vector<TPlaneError> errors;
  result.Summary = EvaluatePlanes(result.Planes, result.Model, day.ValueFactor, &errors);
  for (const TPlaneError& error : errors)
    result.Cells.push_back(PlaneErrorCells(error, request.Separator));
  return result;
}

std::vector<std::vector<std::string>> GeneratedRows(const TSunPositions& sun,
                                                    const TPlaneModel& model, char separator) {
  std::vector<std::vector<std::string>> rows;
  // Sky and tilt are single values, not one per position: they share the fourth column, in rows 0
  // and 1. A position without a direct value gets an empty cell.
  for (size_t k = 0; k < sun.Azimuths.size(); ++k)
    rows.push_back(
        {FormatFixed(sun.Azimuths[k], 1, separator), FormatFixed(sun.Heights[k], 1, separator),
         k < model.DirectValues.size() ? FormatFixed(model.DirectValues[k], 1, separator) : "",
         k == 0   ? FormatFixed(model.DiffuseSky, 2, separator)
         : k == 1 ? FormatFixed(model.DiffuseTilt, 2, separator)
                  : ""});
  return rows;
}

}  // namespace orvex
