/*
 * Keeps the elements row by row in one vector and bounds-checks element access through Offset.
 */
#include "host/linalg/Mat.h"

#include <stdexcept>

namespace QV {

void Mat::Resize(int rows, int cols) {
  m_rows = rows > 0 ? rows : 0;
  m_cols = cols > 0 ? cols : 0;
  m_values.assign(std::size_t(m_rows) * std::size_t(m_cols), 0.0);
}

std::size_t Mat::Offset(int i, int j) const {
  if (i < 0 || i >= m_rows || j < 0 || j >= m_cols) throw std::out_of_range("Mat index");
  // In a 2 x 3 matrix, (1, 2) lands at 1 * 3 + 2 = 5.
  return std::size_t(i) * std::size_t(m_cols) + std::size_t(j);
}

}  // namespace QV
