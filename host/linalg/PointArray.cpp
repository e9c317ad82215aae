/*
 * Averages the stored points, testing for none first to avoid dividing by zero.
 */
#include "host/linalg/PointArray.h"

namespace QV {

SMat PointArray::GetCenter() const {
  SMat sum;
  if (m_points.empty()) return sum;
  for (const SMat& p : m_points) sum += p;
  return sum * (1.0 / double(m_points.size()));
}

}  // namespace QV
