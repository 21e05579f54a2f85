/*
 * Judges how much a set of planes says about a day and finds a bounded, smooth fit when they say
 * too little. SingularValues and NumericalRank measure the independent equations.
 * SmoothestNonNegativeFit stacks smoothing and ridge rows under the design matrix, so that one
 * ordinary least-squares problem carries both data and penalties. NonNegativeLeastSquares keeps
 * the lower bound of zero, and the loop around it adds the upper bound by fixing values at the
 * ceiling and solving again.
 */
#include "solar/smooth_fit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

// Reads Positions + 2 entries of each row unchecked, so no design row may be shorter.
Eigen::MatrixXd DesignMatrix(const TPlaneSystem& system) {
  const auto rows = static_cast<Eigen::Index>(system.Design.size());
  const Eigen::Index columns = system.Positions + 2;
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(rows, columns);
  for (Eigen::Index r = 0; r < rows; ++r)
    for (Eigen::Index c = 0; c < columns; ++c)
      a(r, c) = system.Design[static_cast<size_t>(r)][static_cast<size_t>(c)];
  return a;
}

// Lawson and Hanson's active-set method: minimises |a x - b| with x >= 0.
std::optional<Eigen::VectorXd> NonNegativeLeastSquares(const Eigen::MatrixXd& a,
                                                       const Eigen::VectorXd& b) {
  const Eigen::Index n = a.cols();
  Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
  std::vector<bool> passive(static_cast<size_t>(n), false);
  // Scaled with the data, so that rounding noise in the gradient is not taken for a possible
  // improvement.
  const double tolerance = 1e-12 * std::max(1.0, a.norm() * b.norm());
  // Plain least squares over the passive columns, with the other variables at zero. The result may
  // be negative; the inner loop deals with that.
  const auto solvePassive = [&]() {
    std::vector<Eigen::Index> index;
    for (Eigen::Index j = 0; j < n; ++j)
      if (passive[static_cast<size_t>(j)]) index.push_back(j);
    Eigen::MatrixXd sub(a.rows(), static_cast<Eigen::Index>(index.size()));
    for (size_t k = 0; k < index.size(); ++k)
      sub.col(static_cast<Eigen::Index>(k)) = a.col(index[k]);
    const Eigen::VectorXd solved = sub.colPivHouseholderQr().solve(b);
    Eigen::VectorXd z = Eigen::VectorXd::Zero(n);
    for (size_t k = 0; k < index.size(); ++k) z(index[k]) = solved(static_cast<Eigen::Index>(k));
    return z;
  };
  for (int outer = 0; outer < 3 * n + 10; ++outer) {
    // A positive entry means that raising this variable lowers the squared error. The variable
    // held at zero with the largest entry is freed first; when none exceeds the tolerance, x is
    // the solution.
    const Eigen::VectorXd gradient = a.transpose() * (b - a * x);
    Eigen::Index best = -1;
    for (Eigen::Index j = 0; j < n; ++j)
      if (!passive[static_cast<size_t>(j)] && gradient(j) > tolerance &&
          (best < 0 || gradient(j) > gradient(best)))
        best = j;
    if (best < 0) return x;
    passive[static_cast<size_t>(best)] = true;
    for (int inner = 0; inner < 3 * n + 10; ++inner) {
      const Eigen::VectorXd z = solvePassive();
      bool feasible = true;
      for (Eigen::Index j = 0; j < n; ++j)
        if (passive[static_cast<size_t>(j)] && z(j) <= 0) feasible = false;
      if (feasible) {
        x = z;
        break;
      }
      // Step from x towards z as far as every passive variable stays non-negative.
      double alpha = 1;
      // The variable that would cross zero first limits the step: going from 2 towards -1 gives
      // alpha 2 / 3, which lands exactly on 0.
      for (Eigen::Index j = 0; j < n; ++j)
        if (passive[static_cast<size_t>(j)] && z(j) <= 0)
          alpha = std::min(alpha, x(j) / (x(j) - z(j)));
      x += alpha * (z - x);
      // Variables that reached the bound go back to exactly zero and leave the passive set, so the
      // next partial solution has fewer columns. The small threshold absorbs rounding in the step.
      for (Eigen::Index j = 0; j < n; ++j)
        if (passive[static_cast<size_t>(j)] && x(j) <= 1e-12) {
          passive[static_cast<size_t>(j)] = false;
          x(j) = 0;
        }
    }
  }
  // Reached only when the pass limit runs out; the last x is then still used if it is finite.
  return x.allFinite() ? std::optional<Eigen::VectorXd>(x) : std::nullopt;
}

}  // namespace

std::vector<double> SingularValues(const TPlaneSystem& system) {
  const Eigen::MatrixXd a = DesignMatrix(system);
  if (a.rows() == 0) return {};
  const Eigen::VectorXd s = a.jacobiSvd().singularValues();
  return {s.data(), s.data() + s.size()};
}

int NumericalRank(const std::vector<double>& singularValues, double relativeTolerance) {
  // Relies on the largest value coming first. The negated test also gives rank 0 for NaN. With
  // values 10, 1 and 0.001 and a tolerance of 0.01 the limit is 0.1 and the rank 2.
  if (singularValues.empty() || !(singularValues.front() > 0)) return 0;
  const double limit = singularValues.front() * relativeTolerance;
  return static_cast<int>(std::count_if(singularValues.begin(), singularValues.end(),
                                        [limit](double s) { return s > limit; }));
}

std::optional<std::vector<double>> SmoothestNonNegativeFit(const TPlaneSystem& system,
                                                           double maxDirect) {
  const int positions = system.Positions;
  const Eigen::MatrixXd a = DesignMatrix(system);
  const Eigen::Index size = positions + 2;
  // Penalty weights relative to the data: small enough that the fit still follows the planes,
  // large enough to choose among the fits they cannot tell apart. A tiny ridge keeps every
  // partial problem regular.
  const double scale = a.squaredNorm() / static_cast<double>(size);
  // Square roots, because least squares squares each row again: the penalties then weigh 1e-3 and
  // 1e-9 of the mean squared column norm.
  const double smooth = std::sqrt(1e-3 * scale), ridge = std::sqrt(1e-9 * scale);
  const Eigen::Index differences = std::max(0, positions - 2);
  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(a.rows() + differences + size, size);
  Eigen::VectorXd b = Eigen::VectorXd::Zero(m.rows());
  m.topRows(a.rows()) = a;
  for (Eigen::Index r = 0; r < a.rows(); ++r) b(r) = system.Values[static_cast<size_t>(r)];
  // Each row penalises the bend at three neighbouring hours: 100, 300, 500 costs nothing, while
  // 100, 500, 100 gives -800 times the weight.
  for (Eigen::Index k = 0; k < differences; ++k) {
    m(a.rows() + k, k) = smooth;
    m(a.rows() + k, k + 1) = -2 * smooth;
    m(a.rows() + k, k + 2) = smooth;
  }
  for (Eigen::Index j = 0; j < size; ++j) m(a.rows() + differences + j, j) = ridge;
  if (!m.allFinite() || !b.allFinite()) return std::nullopt;

  // Direct values above the ceiling are held at it, their share moved to the right-hand side,
  // and the rest solved again, until none is left above it.
  std::vector<bool> capped(static_cast<size_t>(positions), false);
  Eigen::VectorXd x = Eigen::VectorXd::Zero(size);
  // Every round that continues caps at least one more position, so positions + 1 rounds are
  // enough.
  for (int round = 0; round <= positions; ++round) {
    Eigen::MatrixXd free = m;
    Eigen::VectorXd right = b;
    for (Eigen::Index k = 0; k < positions; ++k)
      if (capped[static_cast<size_t>(k)]) {
        right -= maxDirect * m.col(k);
        // A zero column has a zero gradient, so the solver leaves this variable at 0; the ceiling
        // is written back after the solve.
        free.col(k).setZero();
      }
    const std::optional<Eigen::VectorXd> solved = NonNegativeLeastSquares(free, right);
    if (!solved) return std::nullopt;
    x = *solved;
    bool more = false;
    // Only the direct values have a ceiling; sky and tilt, stored after them, are bounded by zero
    // alone.
    for (Eigen::Index k = 0; k < positions; ++k) {
      if (capped[static_cast<size_t>(k)]) {
        x(k) = maxDirect;
      } else if (x(k) > maxDirect) {
        capped[static_cast<size_t>(k)] = true;
        more = true;
      }
    }
    if (!more) break;
  }
  for (Eigen::Index k = 0; k < positions; ++k) x(k) = std::min(x(k), maxDirect);
  return std::vector<double>(x.data(), x.data() + size);
}

}  // namespace orvex
