/*
 * Inverts a dense square matrix, stored row by row in one array, using row operations alone.
 * Invert repeats each swap, scaling and subtraction on a second matrix that starts as the
 * identity; once this one is reduced to the identity, the second holds the inverse and is copied
 * back.
 */
#include "solar/matrix.h"

#include <cmath>
#include <utility>

namespace orvex {

// make_unique zeroes the array, so Invert has to set only the diagonal of its identity.
TMatrixClass::TMatrixClass(int size)
    : Size_(size),
      Data_(size > 0
                ? std::make_unique<double[]>(static_cast<size_t>(size) * static_cast<size_t>(size))
                : nullptr) {}

void TMatrixClass::SwapRows(int a, int b) {
  for (int c = 0; c < Size_; ++c) std::swap(Data_[Index(a, c)], Data_[Index(b, c)]);
}

void TMatrixClass::ScaleRow(int r, double x) {
  for (int c = 0; c < Size_; ++c) Data_[Index(r, c)] *= x;
}

void TMatrixClass::SubtractRow(int r, int s, double x) {
  for (int c = 0; c < Size_; ++c) Data_[Index(r, c)] -= Data_[Index(s, c)] * x;
}

int TMatrixClass::FindPivot(int c) const {
  int pivot = -1;
  double largest = 0;
  for (int i = c; i < Size_; ++i) {
    const double v = std::fabs(Get(i, c));
    if (v > largest) {  // strictly larger; NaN never qualifies
      largest = v;
      pivot = i;
    }
  }
  return pivot;
}

bool TMatrixClass::Invert() {
  TMatrixClass work(Size_);
  for (int i = 0; i < Size_; ++i) work.Set(i, i, 1.0);
  for (int p = 0; p < Size_; ++p) {
    const int j = FindPivot(p);
    if (j < 0) return false;
    if (j != p) {
      SwapRows(p, j);
      work.SwapRows(p, j);
    }
    const double f = 1.0 / Get(p, p);  // multiplied by the reciprocal, not divided
    ScaleRow(p, f);
    work.ScaleRow(p, f);
    for (int q = 0; q < Size_; ++q) {
      if (q == p) continue;
      const double e = Get(q, p);
      // The pivot row has 1 in column p, so this clears the entry in row q. Rows above the
      // diagonal are cleared too, so no back substitution follows.
      if (std::fabs(e) > 0) {
        SubtractRow(q, p, e);
        work.SubtractRow(q, p, e);
      }
    }
  }
  for (int r = 0; r < Size_; ++r)
    for (int c = 0; c < Size_; ++c) Set(r, c, work.Get(r, c));
  return true;
}

}  // namespace orvex
