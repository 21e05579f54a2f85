#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/plane.h"

namespace orvex {

// The plane model: value = sky x (1 + cos tilt) / 2 + tiltCoefficient x sin^2 tilt
//                          + sum over sun positions of direct[k] x max(0, cos incidence_k).

// Factors of the plane for the sun positions (azimuth 0 south, degrees; heights in degrees).
void CalcPlaneFactors(TPlane& plane, const std::vector<float>& azimuths,
                      const std::vector<float>& heights);
// Computed of the plane, summed in single precision.
void CalcPlaneValue(TPlane& plane, const std::vector<double>& direct, double sky, double tilt);
bool SamePlane(const TPlane& a, const TPlane& b);

// The sun positions of a generation day: the full hours of solar time on that date of 2021
// with the sun above the horizon. Throws TOrvexError for a date 2021 does not have.
struct TSunPositions {
  std::vector<float> Azimuths;
  std::vector<float> Heights;
};
TSunPositions GenerationSunPositions(int month, int day, float latitudeDegrees);

// 24 for average intensities (W/m2 to Wh/m2 a day); 24 / days of the month for monthly energy.
float GenerationValueFactor(bool monthlyEnergy, int month);

// A plane from the three texts of a source-table row; nullopt when one is no number.
std::optional<TPlane> ReadPlaneRow(const std::string& orientation, const std::string& tilt,
                                   const std::string& value, float valueFactor, int row,
                                   const TSunPositions& sun);

struct TPlaneModel {
  std::vector<double> DirectValues;
  double DiffuseSky = 0;
  double DiffuseTilt = 0;
  // The planes did not determine the day: this is the smoothest non-negative fit among those
  // they allow, and Rank tells how many independent equations the planes gave.
  bool Smoothest = false;
  int Rank = 0;
};

// No beam reaches the ground stronger than this (the solar constant is about 1361 W/m2).
inline constexpr double MaxDirectValue = 1400;

// Fewer clearly independent planes than this say too little about a day for any fit.
inline constexpr int MinimumIndependentPlanes = 3;

// Independent equations the planes give for `positions` direct values and the two coefficients.
int PlaneModelRank(const std::vector<TPlane>& planes, int positions);

// Least squares over the planes for `positions` direct values and the two coefficients. When the
// planes determine all positions + 2 parameters (a regular, well-conditioned system), the exact
// least-squares solution; otherwise the smoothest non-negative fit (Smoothest set). nullopt when
// the planes give fewer than MinimumIndependentPlanes independent equations or no finite result.
std::optional<TPlaneModel> SolvePlaneModel(const std::vector<TPlane>& planes, int positions);

struct TPlaneError {
  float Given = 0;     // as typed: Value / ValueFactor
  float Computed = 0;  // Computed / ValueFactor
  float Deviation = 0;
  float Percent = 0;  // 0 for a given value of 0 or less
};

struct TErrorSummary {
  float Min = 0, Max = 0, Mean = 0, Sum = 0;  // of the percentages; Mean and Sum of |P|
};

// Recomputes every plane with the model and measures it against its given value.
TErrorSummary EvaluatePlanes(std::vector<TPlane>& planes, const TPlaneModel& model,
                             float valueFactor, std::vector<TPlaneError>* errors = nullptr);

// The coordinate search with steps of 1: at most 20 passes over the direct values and the two
// coefficients, a change kept only when it strictly lowers the sum of |P|. Starting from the
// smoothest fit (Smoothest set) it keeps that fit's bounds: no value below 0, no direct value
// above MaxDirectValue (a step is cut short there).
void MinimalCorrection(std::vector<TPlane>& planes, TPlaneModel& model, float valueFactor);

}  // namespace orvex
