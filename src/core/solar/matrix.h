#pragma once
#include <memory>

namespace orvex {

// A square matrix of doubles with in-place Gauss-Jordan inversion. Indices are not checked;
// callers keep them below Size().
class TMatrixClass {
 public:
  explicit TMatrixClass(int size);
  TMatrixClass(TMatrixClass&&) noexcept = default;
  TMatrixClass& operator=(TMatrixClass&&) noexcept = default;
  TMatrixClass(const TMatrixClass&) = delete;
  TMatrixClass& operator=(const TMatrixClass&) = delete;

  int Size() const { return Size_; }
  void Set(int r, int c, double v) { Data_[Index(r, c)] = v; }
  double Get(int r, int c) const { return Data_[Index(r, c)]; }
  void SwapRows(int a, int b);
  void ScaleRow(int r, double x);
  void SubtractRow(int r, int s, double x);
  // The row at or below the diagonal with the largest non-zero |value| in column c (the first
  // of equals); -1 when there is none.
  int FindPivot(int c) const;
  // False when a column has no pivot; the matrix then holds the partly eliminated state.
  bool Invert();

 private:
  size_t Index(int r, int c) const {
    return static_cast<size_t>(r) * static_cast<size_t>(Size_) + static_cast<size_t>(c);
  }
  int Size_;
  std::unique_ptr<double[]> Data_;
};

}  // namespace orvex
