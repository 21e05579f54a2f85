/*
 * Checks in-place matrix inversion by elimination with a pivot search. Nested vectors become a
 * square matrix, Invert overwrites it and reports success, and the elements are then compared with
 * known inverses. The pivot search is also called directly, and a failed inversion is examined for
 * the state it leaves.
 */
#include "solar/matrix.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace orvex {
namespace {

// The row count sets both dimensions, so a row needs at least that many values; an empty list
// gives the size 0 matrix.
TMatrixClass Matrix(const std::vector<std::vector<double>>& rows) {
  TMatrixClass m(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows.size(); ++c)
      m.Set(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  return m;
}

TEST(TMatrixClass, InversionExamples) {
  const struct {
    const char* Name;
    std::vector<std::vector<double>> Rows;
    bool Invertible;
    std::vector<std::vector<double>> Inverse;
  } cases[] = {
      {"size 0", {}, true, {}},
      {"1 x 1", {{4}}, true, {{0.25}}},
      {"swap needed", {{0, 1}, {1, 0}}, true, {{0, 1}, {1, 0}}},
      {"equal pivots keep the first row", {{1, 2}, {-1, 3}}, true, {{0.6, -0.4}, {0.2, 0.2}}},
      {"zero column", {{0, 1}, {0, 2}}, false, {}},
      {"equal rows", {{1, 2}, {1, 2}}, false, {}},
      {"NaN column", {{NAN, 1}, {NAN, 2}}, false, {}},
  };
  for (const auto& c : cases) {
    TMatrixClass m = Matrix(c.Rows);
    EXPECT_EQ(m.Invert(), c.Invertible) << c.Name;
    // An empty inverse compares no elements. For {{1, 2}, {-1, 3}} the determinant is 3 + 2 = 5,
    // hence 3/5, -2/5, 1/5, 1/5.
    for (size_t r = 0; r < c.Inverse.size(); ++r)
      for (size_t k = 0; k < c.Inverse.size(); ++k)
        EXPECT_NEAR(m.Get(static_cast<int>(r), static_cast<int>(k)), c.Inverse[r][k], 1e-12)
            << c.Name;
  }
}

TEST(TMatrixClass, PivotRuleAndFailedState) {
  TMatrixClass m = Matrix({{1, 0, 0}, {-3, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(m.FindPivot(0), 1);  // the largest absolute value, strictly
  EXPECT_EQ(m.FindPivot(1), -1);
  EXPECT_EQ(Matrix({{1e-300, 0}, {0, 1}}).FindPivot(0), 0);  // no tolerance

  // Column 1 fails after column 0 was eliminated: the matrix holds that partial state.
  TMatrixClass partial = Matrix({{2, 4}, {1, 2}});
  // Row 0 divided by its pivot 2 becomes 1, 2; subtracting it from row 1 leaves 0, 0, so column 1
  // has no pivot.
  EXPECT_FALSE(partial.Invert());
  EXPECT_DOUBLE_EQ(partial.Get(0, 0), 1);
  EXPECT_DOUBLE_EQ(partial.Get(0, 1), 2);
  EXPECT_DOUBLE_EQ(partial.Get(1, 1), 0);
}

}  // namespace
}  // namespace orvex
