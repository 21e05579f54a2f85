/*
 * Finds the direct irradiation at each sun position of a day, plus two diffuse terms, from values
 * given for planes of different orientation and tilt. GenerationSunPositions supplies the
 * positions, and ReadPlaneRow turns a table row into a plane with its factors for them.
 * SolvePlaneModel solves for the unknowns, by plain least squares when the planes determine them
 * all and by a bounded smooth fit otherwise. EvaluatePlanes measures the deviations, and
 * MinimalCorrection nudges the model to lower them. Planes and solver must share one list of
 * positions, since the direct factors are matched by index.
 */
#include "solar/generation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "solar/matrix.h"
#include "solar/smooth_fit.h"
#include "solar/sun_position.h"

namespace orvex {

// Writes the share of each model term that the plane receives. DirectFactor is filled up to its
// existing size and not grown, so positions beyond it are left out.
void CalcPlaneFactors(TPlane& plane, const std::vector<float>& azimuths,
                      const std::vector<float>& heights) {
  const double beta = plane.Tilt * Pi / 180.0;
  const size_t n = std::min({azimuths.size(), heights.size(), plane.DirectFactor.size()});
  for (size_t k = 0; k < n; ++k) {
    const double h = heights[k] * Pi / 180.0;
    // The sun's compass bearing is its azimuth + 180.
    const double c = std::cos((azimuths[k] + 180.0 - plane.Orientation) * Pi / 180.0) *
                         std::sin(beta) * std::cos(h) +
                     std::sin(h) * std::cos(beta);
    // A sun behind the plane gives nothing, not a negative amount. A flat plane reduces c to
    // sin(h), so a height of 30 gives 0.5.
    plane.DirectFactor[k] = c < 0 ? 0.0f : static_cast<float>(c);
  }
  // The diffuse factor falls from 1 for a flat plane to 0.5 for a vertical one, while the tilt
  // factor rises from 0 to 1 and is 0.25 at a tilt of 30.
  plane.DiffuseFactor = static_cast<float>((std::cos(beta) + 1) / 2);
  plane.TiltFactor = static_cast<float>(std::sin(beta) * std::sin(beta));
}

void CalcPlaneValue(TPlane& plane, const std::vector<double>& direct, double sky, double tilt) {
  plane.Computed = static_cast<float>(sky * plane.DiffuseFactor + tilt * plane.TiltFactor);
  for (size_t k = 0; k < direct.size(); ++k) {
    // A position without a stored factor adds nothing.
    const double factor = k < plane.DirectFactor.size() ? plane.DirectFactor[k] : 0.0;
    plane.Computed = static_cast<float>(plane.Computed + direct[k] * factor);
  }
}

TSunPositions GenerationSunPositions(int month, int day, float latitudeDegrees) {
  TPVGISMetDay generationDay;
  generationDay.Date = fmt::format("2021{:02}{:02}", month, day);
  try {
    // Called for its exception alone: 29 February, which 2021 lacks, is reported with its month
    // and day.
    DayOfYear(generationDay.Date);
  } catch (const TOrvexError&) {
    throw TOrvexError(Msg(TMsg::DateNotIn2021, month, day));
  }
  CalcDaySunPath(generationDay, latitudeDegrees);
  TSunPositions sun;
  for (const TPVGISMetHour& hour : generationDay.HourRecords)
    if (hour.SunHeight > 0) {
      // Both lists grow together, so one index names the same sunlit hour in each.
      sun.Azimuths.push_back(hour.Azimut);
      sun.Heights.push_back(hour.SunHeight);
    }
  return sun;
}

// A January value of 310 entered as monthly energy becomes 310 * 24 / 31 = 240. The month is
// looked up with at(), so one outside 1..12 throws, but it is not looked at for other values.
float GenerationValueFactor(bool monthlyEnergy, int month) {
  if (!monthlyEnergy) return 24;
  return 24.0f / static_cast<float>(MonthDays.at(static_cast<size_t>(month - 1)));
}

std::optional<TPlane> ReadPlaneRow(const std::string& orientation, const std::string& tilt,
                                   const std::string& value, float valueFactor, int row,
                                   const TSunPositions& sun) {
  // Read in this order, as the table always was; any bad cell drops the row.
  const std::optional<float> v = TryParseNumber(value);
  const std::optional<float> t = TryParseNumber(tilt);
  const std::optional<float> o = TryParseNumber(orientation);
  if (!v || !t || !o) return std::nullopt;
  TPlane plane;
  plane.Orientation = *o;
  plane.Tilt = *t;
  // EvaluatePlanes divides by this factor again to report in the units of the table, so it needs
  // the same one.
  plane.Value = static_cast<float>(static_cast<double>(*v) * valueFactor);
  plane.Row = row;
  CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
  return plane;
}

// Compares the floats exactly and leaves Value and Row aside, so tilts of 30 and 30.1 are
// different planes.
bool SamePlane(const TPlane& a, const TPlane& b) {
  return a.Orientation == b.Orientation && a.Tilt == b.Tilt;
}

namespace {

// Fixes the column order of the unknowns: with 10 positions, columns 0..9 are direct, 10 is
// diffuse and 11 is tilt. Both solvers unpack their results in this order. `positions` must not
// exceed the plane's direct factors, as the index is not checked.
double PlaneFactor(const TPlane& plane, int p, int positions) {
  if (p < positions) return plane.DirectFactor[static_cast<size_t>(p)];
  return p == positions ? plane.DiffuseFactor : plane.TiltFactor;
}

TPlaneSystem PlaneSystem(const std::vector<TPlane>& planes, int positions) {
  TPlaneSystem system;
  system.Positions = positions;
  for (const TPlane& plane : planes) {
    std::vector<double> row;
    for (int p = 0; p < positions + 2; ++p) row.push_back(PlaneFactor(plane, p, positions));
    system.Design.push_back(std::move(row));
    system.Values.push_back(plane.Value);
  }
  return system;
}

// Singular values below this share of the largest count as zero: the planes then leave a
// combination of the parameters open, and elimination would "solve" it through rounding.
constexpr double RankTolerance = 1e-7;
// For any fit at all, the planes must tell a few things apart clearly: nearly equal planes
// (the same orientation, tilts a degree apart) leave even the smoothest fit to chance.
constexpr double ClearTolerance = 1e-2;

// The regular case: normal equations and Gauss-Jordan elimination, as the model was built.
std::optional<TPlaneModel> SolveRegular(const std::vector<TPlane>& planes, int positions) {
  const int size = positions + 2;
  TMatrixClass normal(size);
  std::vector<double> right(static_cast<size_t>(size), 0.0);
  for (int p = 0; p < size; ++p) {
    // The matrix is symmetric, so the upper half is summed and mirrored.
    for (int q = p; q < size; ++q) {
      double sum = 0;
      for (const TPlane& plane : planes)
        sum += PlaneFactor(plane, p, positions) * PlaneFactor(plane, q, positions);
      normal.Set(p, q, sum);
      normal.Set(q, p, sum);
    }
    for (const TPlane& plane : planes)
      right[static_cast<size_t>(p)] += PlaneFactor(plane, p, positions) * plane.Value;
  }
  if (!normal.Invert()) return std::nullopt;
  std::vector<double> x(static_cast<size_t>(size), 0.0);
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c)
      x[static_cast<size_t>(r)] += normal.Get(r, c) * right[static_cast<size_t>(c)];
    // An inverse can exist and still yield infinities or NaN; such a result counts as no solution.
    if (!std::isfinite(x[static_cast<size_t>(r)])) return std::nullopt;
  }
  TPlaneModel model;
  model.DirectValues.assign(x.begin(), x.begin() + positions);
  model.DiffuseSky = x[static_cast<size_t>(positions)];
  model.DiffuseTilt = x[static_cast<size_t>(positions + 1)];
  return model;
}

}  // namespace

int PlaneModelRank(const std::vector<TPlane>& planes, int positions) {
  return NumericalRank(SingularValues(PlaneSystem(planes, positions)), RankTolerance);
}

std::optional<TPlaneModel> SolvePlaneModel(const std::vector<TPlane>& planes, int positions) {
  const int size = positions + 2;
  const TPlaneSystem system = PlaneSystem(planes, positions);
  const std::vector<double> singular = SingularValues(system);
  // The two tolerances ask different questions. With singular values 10, 0.5 and 0.05, the clear
  // limit is 0.1 and counts two, while the rank limit is 0.000001 and counts three.
  if (NumericalRank(singular, ClearTolerance) < MinimumIndependentPlanes) return std::nullopt;
  const int rank = NumericalRank(singular, RankTolerance);
  // Full rank takes at least as many planes as unknowns: 10 sun positions need 12 planes. With
  // fewer, the smoothest fit below is used.
  if (rank == size) {
    std::optional<TPlaneModel> model = SolveRegular(planes, positions);
    if (model) model->Rank = rank;
    return model;
  }

  const std::optional<std::vector<double>> x = SmoothestNonNegativeFit(system, MaxDirectValue);
  if (!x) return std::nullopt;
  TPlaneModel model;
  model.DirectValues.assign(x->begin(), x->begin() + positions);
  model.DiffuseSky = (*x)[static_cast<size_t>(positions)];
  model.DiffuseTilt = (*x)[static_cast<size_t>(positions + 1)];
  // MinimalCorrection reads this flag to decide whether the bounds of the fit apply.
  model.Smoothest = true;
  model.Rank = rank;
  return model;
}

// Also stores each plane's Computed value, which is why the planes are not const. Given 4 and
// computed 5 make 25 percent; a given value of 0 or less counts as 0 percent.
TErrorSummary EvaluatePlanes(std::vector<TPlane>& planes, const TPlaneModel& model,
                             float valueFactor, std::vector<TPlaneError>* errors) {
  TErrorSummary summary;
  if (errors) errors->clear();
  bool first = true;
  for (TPlane& plane : planes) {
    CalcPlaneValue(plane, model.DirectValues, model.DiffuseSky, model.DiffuseTilt);
    TPlaneError e;
    e.Given = plane.Value / valueFactor;
    e.Computed = plane.Computed / valueFactor;
    e.Deviation = e.Computed - e.Given;
    e.Percent =
        e.Given > 0 ? static_cast<float>(static_cast<double>(e.Deviation) / e.Given * 100) : 0;
    // The first plane sets both limits; otherwise a default of 0 would stay as Min when all
    // deviations are positive.
    if (first || e.Percent < summary.Min) summary.Min = e.Percent;
    if (first || e.Percent > summary.Max) summary.Max = e.Percent;
    first = false;
    // Sum and Mean use absolute percentages, so opposite deviations do not cancel, while Min and
    // Max keep their sign.
    summary.Sum += std::fabs(e.Percent);
    if (errors) errors->push_back(e);
  }
  if (!planes.empty()) summary.Mean = summary.Sum / static_cast<float>(planes.size());
  return summary;
}

// Tries each value one step up, then one step down, and keeps a move that lowers the sum of
// absolute percent deviations.
void MinimalCorrection(std::vector<TPlane>& planes, TPlaneModel& model, float valueFactor) {
  const auto objective = [&] { return EvaluatePlanes(planes, model, valueFactor).Sum; };
  float best = objective();
  // The smoothest fit promises values at 0 or above and direct values at most MaxDirectValue;
  // a step is cut short at those bounds so the correction keeps that promise. The regular
  // least-squares fit promises none, and its steps stay as they were.
  constexpr double Unbounded = std::numeric_limits<double>::infinity();
  const double lowest = model.Smoothest ? 0 : -Unbounded;
  struct TBoundedValue {
    double* Value;
    double Highest;
  };
  // These pointers lead into the model itself, so DirectValues must not be resized while they are
  // in use.
  std::vector<TBoundedValue> values;
  for (double& v : model.DirectValues)
    values.push_back({&v, model.Smoothest ? MaxDirectValue : Unbounded});
  values.push_back({&model.DiffuseSky, Unbounded});
  values.push_back({&model.DiffuseTilt, Unbounded});
  constexpr double Step = 1;
  // Moves the value by `step` within the bounds; false when the bound leaves no room.
  const auto tryStep = [lowest](const TBoundedValue& v, double step) {
    // With a lower bound of 0, a value of 0.4 stepped by -1 moves to 0, and from 0 it has no room
    // left.
    const double moved = std::clamp(*v.Value + step, lowest, v.Highest);
    if (moved == *v.Value) return false;
    *v.Value = moved;
    return true;
  };
  // A value moves at most once in a pass, so the correction shifts it by no more than 20 in total.
  for (int pass = 0; pass < 20; ++pass) {
    int improved = 0;
    for (const TBoundedValue& v : values) {
      const double start = *v.Value;
      if (tryStep(v, Step)) {
        const float e = objective();
        // Only a strict gain is kept; a tie is undone, so the passes cannot wander between equally
        // good models.
        if (e < best) {
          best = e;
          ++improved;
          continue;
        }
        *v.Value = start;
      }
      if (tryStep(v, -Step)) {
        const float e = objective();
        if (e < best) {
          best = e;
          ++improved;
          continue;
        }
        *v.Value = start;
      }
    }
    // A pass without a gain leaves the model unchanged, and the next would repeat the same trials.
    if (improved == 0) break;
  }
}

}  // namespace orvex
