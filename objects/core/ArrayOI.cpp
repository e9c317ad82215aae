#include "objects/core/ArrayOI.h"

#include <climits>
#include <cstdint>
#include <initializer_list>

namespace QV {

namespace {
bool FitInt(std::initializer_list<int64_t> values) {
  for (int64_t v : values)
    if (v < INT_MIN || v > INT_MAX) return false;
  return true;
}
}  // namespace

// OCCT computes the size as upper - lower + 1 and the upper bound back as lower + size - 1, in int.
bool IsArrayBounds(int lower, int upper) {
  const int64_t size = int64_t(upper) - lower + 1;
  return size >= 0 && FitInt({size, lower + size});
}

bool IsArrayBounds(int rowLower, int rowUpper, int colLower, int colUpper) {
  const int64_t rows = int64_t(rowUpper) - rowLower + 1;
  const int64_t cols = int64_t(colUpper) - colLower + 1;
  if (rows < 0 || cols < 0 || !FitInt({rows, cols, rowLower + rows, colLower + cols})) return false;
  // OCCT keeps the grid in one array from colLower + rowLower * cols, rows * cols elements long,
  // and computes both ends in int.
  const int64_t first = colLower + rowLower * cols;
  return FitInt({rowLower * cols, first, rows * cols, rows * cols + colLower, first + rows * cols});
}

}  // namespace QV
