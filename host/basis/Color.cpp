/*
 * Converts a colour between its floats and a packed COLORREF, which carries no alpha.
 */
#include "host/basis/Color.h"

#include <cmath>

namespace QV {
namespace {
uint32_t Channel(float c) {
  const double v = double(c) * 255.0;
  if (!(v > 0.0)) return 0;  // also NaN
  if (v >= 255.0) return 255;
  // A half rounds away from zero: 0.5 gives 127.5 and so 128.
  return uint32_t(std::lround(v));
}
}  // namespace

void Color::GetRGBA(float out[4]) const {
  out[0] = m_r;
  out[1] = m_g;
  out[2] = m_b;
  out[3] = m_a;
}

uint32_t Color::ToColorref() const { return Channel(m_r) | Channel(m_g) << 8 | Channel(m_b) << 16; }

Color Color::FromColorref(uint32_t c) {
  return Color(float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f, float((c >> 16) & 0xFF) / 255.0f);
}

}  // namespace QV
