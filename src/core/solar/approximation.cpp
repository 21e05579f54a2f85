/*
 * Reduces a day of irradiances on the horizontal and vertical planes to a few direct and diffuse
 * coefficients per hour. CalcSunPath comes first: it adjusts the day's declination and time offset
 * until computed sun heights match the stored ones, then writes the azimuths. ApproximateDay and
 * ApproximateHour read those heights and azimuths to get the incidence factor of each vertical
 * plane, and fit the direct and diffuse parts by least squares. Both parts also record their
 * largest and RMS errors.
 */
#include "solar/approximation.h"

#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "base/text_forms.h"
#include "solar/sun_position.h"

namespace orvex {

namespace {

constexpr double FitLimit = 0.01;  // degrees RMS
constexpr int MaxFitSteps = 32;
constexpr float ErrorFloor = 0.5f;  // W/m2: smaller deviations are shown as none

// Works on the caller's day by reference. Stats has to describe the current Declination and
// TimeOffset, so each change of either is followed by Recompute.
struct TSunPathFit {
  TPVGISMetDay& Day;
  double Latitude;  // radians
  TSunHeightDeviation Stats;

  // The heights are computed apart from the stored ones, which must stay as they are during the
  // fit because they are its target.
  void Recompute() {
    std::array<float, 24> heights{};
    for (size_t k = 0; k < 24; ++k)
      heights[k] =
          CalcSunHeight(Day.HourRecords[k], Latitude, Day.Declination, Day.TimeOffset, false);
    Stats = SunHeightDeviation(Day, heights);
  }

  // One secant step on `parameter`: a trial move by `step`, then the move that the change of
  // `measure` suggests. False when the step cannot be taken (flat measure, or a result that is
  // no number); the parameter is then back where it was and the fit ends.
  template <typename TMeasure>
  bool SecantStep(float& parameter, double step, TMeasure measure) {
    const float before = parameter;
    const double m0 = measure();
    parameter = static_cast<float>(parameter + step);
    Recompute();
    const double m1 = measure();
    // With step 0.01, a measure going from 0.5 to 0.4 gives a further move of 0.01 * 0.4 / 0.1 =
    // 0.04. A flat measure makes this infinite or NaN, and the test below discards it.
    const double next = parameter - step * m1 / (m1 - m0);
    if (m1 - m0 == 0 || !std::isfinite(static_cast<float>(next))) {
      parameter = before;
      Recompute();
      return false;
    }
    parameter = static_cast<float>(next);
    Recompute();
    return true;
  }
};

// Incidence factor of vertical plane i (bearing i x 30) for a sun at height h and azimuth a.
double VerticalIncidence(int plane, double height, double azimuth) {
  // A negative factor means the sun is behind the plane. Plane 6 faces bearing 180, so a sun at
  // azimuth 0 and height 60 gives cos 0 * cos 60 = 0.5.
  return std::cos((plane * 30.0 - (azimuth + 180.0)) * DegToRad) * std::cos(height * DegToRad);
}

void ApproximateDirect(const TPVGISMetHour& source, const std::array<double, VerticalPlaneCount>& x,
                       double s, TMetHour& out) {
  const double horizontal = source.IDIR[HorizontalPlane];
  double numerator = horizontal * s, denominator = s * s;
  for (size_t i = 0; i < VerticalPlaneCount; ++i)
    if (source.IDIR[i] > 0) {
      numerator += source.IDIR[i] * x[i];
      denominator += x[i] * x[i];
    }
  if (denominator == 0) return;  // sun exactly on the horizon and no plane lit: no beam
  out.DIR = static_cast<float>(numerator / denominator);
  double maxError = std::fabs(out.DIR * s - horizontal);
  double squares = maxError * maxError;
  // Starts at 1 because the horizontal plane's error is already in the sums.
  int count = 1;
  for (size_t i = 0; i < VerticalPlaneCount; ++i)
    if (source.IDIR[i] > 0) {
      const double e = std::fabs(out.DIR * x[i] - source.IDIR[i]);
      maxError = std::max(maxError, e);
      squares += e * e;
      ++count;
    }
  out.ErrMaxDIR = static_cast<float>(maxError);
  out.ErrRmsDIR = static_cast<float>(std::sqrt(squares / count));
  if (out.ErrMaxDIR < ErrorFloor) out.ErrMaxDIR = out.ErrRmsDIR = 0;
}

void ApproximateDiffuse(const TPVGISMetHour& source,
                        const std::array<double, VerticalPlaneCount>& x, double s, TMetHour& out) {
  const double horizontal = source.IDIFF[HorizontalPlane];
  double rMin = 0, rMax = 0, shadedSum = 0;
  int shadedCount = 0;
  for (size_t i = 0; i < VerticalPlaneCount; ++i) {
    const double r = source.IReflected[i];
    if (rMin == 0 || r < rMin) rMin = r;  // a minimum of exactly 0 counts as not yet set
    rMax = std::max(rMax, r);
    if (x[i] <= 0) {
      shadedSum += source.IDIFF[i];
      ++shadedCount;
    }
  }
  // The base level is the mean diffuse value of the planes turned away from the sun plus the
  // lowest reflected value; with no such plane the mean counts as 0.
  out.DIFF_f = static_cast<float>((shadedCount > 0 ? shadedSum / shadedCount : 0) + rMin);
  double f2 = rMax - rMin;
  double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0;
  for (size_t i = 0; i < VerticalPlaneCount; ++i)
    if (x[i] > 0) {
      // DIFF_f already contains rMin, so adding it back leaves the excess of this plane over the
      // mean of the shaded ones.
      const double y = source.IDIFF[i] - out.DIFF_f + rMin;
      n += 1;
      sx += x[i];
      sy += y;
      sxy += x[i] * y;
      sxx += x[i] * x[i];
    }
  double diffI = 0;
  if (source.IDIR[HorizontalPlane] > 0) {
    // A line through fewer than two distinct incidence factors has no slope: taken as flat.
    const double denominator = n * sxx - sx * sx;
    // Slope of the line through the excess y against x; its intercept goes into f2. Points (0.2,
    // 10) and (0.8, 40) give n = 2, sx = 1, sy = 50, sxy = 34 and sxx = 0.68, so the slope is 18 /
    // 0.36 = 50 and the intercept 0.
    if (denominator != 0) diffI = (n * sxy - sx * sy) / denominator;
    if (n > 0) f2 += (sy - sx * diffI) / n;
    out.DIFF_i = static_cast<float>(diffI);
    // Takes what the slope term leaves of the horizontal value, so the model meets that value up
    // to rounding.
    out.DIFF_v = static_cast<float>(horizontal - out.DIFF_i * s);
  } else {
    // Without a beam there is no slope to fit, and the mean excess goes into f2 whole.
    if (n > 0) f2 += sy / n;
    out.DIFF_i = 0;
    out.DIFF_v = static_cast<float>(horizontal);
  }
  out.DIFF_f2 = static_cast<float>(f2);

  // Errors against diffuse + reflected: the model covers both on the vertical planes.
  double maxError = std::fabs(out.DIFF_i * s + out.DIFF_v - horizontal);
  double squares = maxError * maxError;
  for (size_t i = 0; i < VerticalPlaneCount; ++i) {
    const double model = x[i] > 0 ? out.DIFF_i * x[i] + out.DIFF_f + out.DIFF_f2 : out.DIFF_f;
    const double e = std::fabs(model - source.IDIFF[i] - source.IReflected[i]);
    maxError = std::max(maxError, e);
    squares += e * e;
  }
  out.ErrMaxDIFF = static_cast<float>(maxError);
  out.ErrRmsDIFF = static_cast<float>(std::sqrt(squares / PlaneCount));
  if (out.ErrMaxDIFF < ErrorFloor) out.ErrMaxDIFF = out.ErrRmsDIFF = 0;
}

}  // namespace

// Deviations are stored minus computed height. For 0.3, -0.1 and 0.2 the sums are 0.5 and -0.1,
// First is 0.3, Last is 0.2 and Rms is about 0.216.
TSunHeightDeviation SunHeightDeviation(const TPVGISMetDay& day,
                                       const std::array<float, 24>& computedHeights) {
  TSunHeightDeviation stats;
  double squares = 0;
  int count = 0;
  for (size_t k = 0; k < 24; ++k) {
    const TPVGISMetHour& hour = day.HourRecords[k];
    if (!(hour.SunHeight > 0)) continue;
    const float e = hour.SunHeight - computedHeights[k];
    (e < 0 ? stats.NegativeSum : stats.PositiveSum) += e;
    if (count == 0) stats.First = e;
    stats.Last = e;
    squares += static_cast<double>(e) * e;
    ++count;
  }
  stats.Rms = count > 0 ? std::sqrt(squares / count) : 0;
  return stats;
}

void CalcSunPath(TPVGISMetDay& day, double latitudeDegrees, TDataType dataType,
                 char decimalSeparator, const TMessageFn& warning) {
  CalcDeclination(day);
  TSunPathFit fit{day, latitudeDegrees * Pi / 180.0, {}};
  fit.Recompute();
  // Each round moves the declination to bring the sum of deviations to zero, then the time offset
  // to make the first and last deviation equal. A day without sunlit hours has Rms 0 and leaves at
  // once.
  for (int step = 0; step < MaxFitSteps; ++step) {
    if (fit.Stats.Rms < FitLimit) break;
    const double d = -fit.Stats.NegativeSum > fit.Stats.PositiveSum ? 0.002 : -0.002;
    if (!fit.SecantStep(day.Declination, d,
                        [&] { return fit.Stats.PositiveSum + fit.Stats.NegativeSum; }))
      break;
    if (fit.Stats.Rms < FitLimit) break;
    const double g = fit.Stats.First < fit.Stats.Last ? 0.01 : -0.01;
    if (!fit.SecantStep(day.TimeOffset, g, [&] {
          return std::fabs(static_cast<double>(fit.Stats.First) - fit.Stats.Last);
        }))
      break;
  }
  if (dataType == DataTypeMonthly) {
    for (TPVGISMetHour& hour : day.HourRecords)
      CalcSunHeight(hour, fit.Latitude, day.Declination, day.TimeOffset, true);
  } else if (fit.Stats.Rms > FitLimit && warning) {
    warning(Msg(TMsg::ApproximationPoor, day.Date, FormatFixed(fit.Stats.Rms, 4, decimalSeparator)),
            "CalcSunPath");
  }
  // Comes last because the azimuths need the final declination and offset, and for monthly data
  // the rewritten heights.
  for (TPVGISMetHour& hour : day.HourRecords)
    CalcAzimut(hour, fit.Latitude, day.Declination, day.TimeOffset);
}

TMetHour ApproximateHour(const TPVGISMetHour& source) {
  TMetHour out;
  out.Time = source.Time;
  out.SunHeight = source.SunHeight;
  out.Azimut = source.Azimut;
  out.AirTemp = source.AirTemp;
  // The sine of the sun height is the incidence factor of the horizontal plane, the counterpart of
  // x for the vertical ones.
  const double s = std::sin(source.SunHeight * DegToRad);
  std::array<double, VerticalPlaneCount> x{};
  for (int i = 0; i < VerticalPlaneCount; ++i)
    x[static_cast<size_t>(i)] = VerticalIncidence(i, source.SunHeight, source.Azimut);
  // The horizontal value decides whether a part is fitted at all; at 0 its coefficients and errors
  // keep their defaults.
  if (source.IDIR[HorizontalPlane] > 0) ApproximateDirect(source, x, s, out);
  if (source.IDIFF[HorizontalPlane] > 0) ApproximateDiffuse(source, x, s, out);
  return out;
}

TMetDay ApproximateDay(const TPVGISMetDay& day) {
  TMetDay out;
  out.YearNumber = static_cast<int16_t>(DateYear(day.Date));
  out.MonthNumber = static_cast<int16_t>(DateMonth(day.Date));
  out.DayNumber = static_cast<int16_t>(DateDay(day.Date));
  for (size_t h = 0; h < 24; ++h) out.HourRecords[h] = ApproximateHour(day.HourRecords[h]);
  return out;
}

}  // namespace orvex
