#pragma once
#include <optional>
#include <vector>

namespace orvex {

// The plane model's least squares as plain numbers: `design` holds one row per plane with
// `positions` direct factors, then the sky and the tilt factor; `values` the planes' values.
struct TPlaneSystem {
  std::vector<std::vector<double>> Design;
  std::vector<double> Values;
  int Positions = 0;
};

// The singular values of the design matrix, largest first.
std::vector<double> SingularValues(const TPlaneSystem& system);

// Independent equations among the planes: singular values above `relativeTolerance` times the
// largest.
int NumericalRank(const std::vector<double>& singularValues, double relativeTolerance);

// The fit for a day the planes do not determine: least squares plus a small penalty on the
// second differences of the hourly direct values (the smoothest profile among the near-equal
// fits), every value at zero or above and the direct values at most `maxDirect`. Returns the
// direct values, then sky and tilt; nullopt when no finite solution comes out.
std::optional<std::vector<double>> SmoothestNonNegativeFit(const TPlaneSystem& system,
                                                           double maxDirect);

}  // namespace orvex
