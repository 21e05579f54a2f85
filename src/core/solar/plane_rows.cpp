/*
 * Turns the text rows of the source table into distinct planes and hands planes to the solver.
 * Unusable rows are skipped and repeated planes reported beside the result, while too few planes
 * or a failed solution end in a TOrvexError.
 */
#include "solar/plane_rows.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"

namespace orvex {

TSourcePlanes ReadSourcePlanes(const std::vector<TPlaneRowText>& rows, float valueFactor,
                               const TSunPositions& sun, char separator) {
  TSourcePlanes out;
  for (const TPlaneRowText& row : rows) {
    if (row.Orientation.empty()) continue;
    const std::optional<TPlane> plane =
        ReadPlaneRow(row.Orientation, row.Tilt, row.Value, valueFactor, row.Row, sun);
    if (!plane) continue;
    bool duplicate = false;
    // Compared with the planes kept so far, so the first of several equal ones stays.
    for (const TPlane& other : out.Planes) duplicate = duplicate || SamePlane(other, *plane);
    if (duplicate) {
      out.Duplicates.push_back(Msg(TMsg::PlaneAlreadyGiven,
                                   FormatFixed(plane->Orientation, 1, separator),
                                   FormatFixed(plane->Tilt, 1, separator)));
      continue;
    }
    out.Planes.push_back(*plane);
  }
  return out;
}

void RequirePlaneCount(const std::vector<TPlane>& planes, int positions) {
  // Only the fixed minimum is enforced: with 10 positions, 9 planes pass although the message
  // names 12 for an exact fit.
  if (planes.size() < MinimumPlaneCount)
    throw TOrvexError(
        Msg(TMsg::TooFewPlanes, MinimumPlaneCount, positions + 2, positions, planes.size()));
}

TPlaneModel SolveSourcePlanes(const std::vector<TPlane>& planes, int positions) {
  std::optional<TPlaneModel> model = SolvePlaneModel(planes, positions);
  if (!model) throw TOrvexError(std::string(Text(TMsg::PlanesNotDetermining)));
  return std::move(*model);
}

}  // namespace orvex
