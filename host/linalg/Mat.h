#pragma once
// A rows x columns matrix of doubles, 0-based. Indices outside the matrix throw std::out_of_range.
#include <cstddef>
#include <vector>

#include "platform/com/Export.h"

namespace QV {

class QV_API Mat {
 public:
  Mat() = default;
  Mat(int rows, int cols) { Resize(rows, cols); }
  virtual ~Mat() = default;

  void GetDimensions(int& rows, int& cols) const {
    rows = m_rows;
    cols = m_cols;
  }
  double GetElem(int i, int j) const { return m_values[Offset(i, j)]; }
  void Set(int i, int j, double v) { m_values[Offset(i, j)] = v; }
  // A zero matrix of the new size; negative sizes count as 0.
  virtual void Resize(int rows, int cols);

 private:
  std::size_t Offset(int i, int j) const;

  int m_rows = 0;
  int m_cols = 0;
  std::vector<double> m_values;
};

}  // namespace QV
