#pragma once
// An RGBA colour of four floats with a valid flag ("no colour" when clear). Channels are stored
// as given, unclamped; only the COLORREF conversion clamps.
#include <cstdint>

#include "platform/com/Export.h"

namespace QV {

class QV_API Color {
 public:
  explicit Color(bool valid = false) : m_valid(valid) {}
  Color(float r, float g, float b, float a = 1.0f) : m_r(r), m_g(g), m_b(b), m_a(a), m_valid(true) {}

  bool IsValid() const { return m_valid; }
  float GetRed() const { return m_r; }
  float GetGreen() const { return m_g; }
  float GetBlue() const { return m_b; }
  float GetAlpha() const { return m_a; }
  void SetRed(float v) { m_r = v; }
  void SetGreen(float v) { m_g = v; }
  void SetBlue(float v) { m_b = v; }
  void SetAlpha(float v) { m_a = v; }
  void GetRGBA(float out[4]) const;

  // Windows COLORREF: R | G << 8 | B << 16, each channel lround(c * 255) clamped to 0..255.
  uint32_t ToColorref() const;
  // A valid, opaque colour from a COLORREF.
  static Color FromColorref(uint32_t c);

 private:
  float m_r = 0.0f;
  float m_g = 0.0f;
  float m_b = 0.0f;
  float m_a = 1.0f;
  bool m_valid;
};

}  // namespace QV
