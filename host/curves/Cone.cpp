/*
 * Averages and turns a gathered list of directions.
 */
#include "host/curves/Cone.h"

#include <stdexcept>

#include "host/linalg/Frame.h"

namespace QV {

const SMat& Cone::GetDirection(int i) const {
  if (i < 0 || i >= GetCount()) throw std::out_of_range("Cone::GetDirection");
  return m_directions[size_t(i)];
}

SMat Cone::GetAverageDirection() const {
  SMat sum;
  for (const SMat& d : m_directions) sum += d;
  // Opposite directions cancel, so the sum may have no usable length to normalise.
  if (!sum.Normalize(1e-12)) return SMat();
  return sum;
}

void Cone::ToGlobal(const Frame& f) {
  // Directions are turned without adding the frame's origin.
  for (SMat& d : m_directions) f.ToGlobalVector(d);
}

}  // namespace QV
