#pragma once
// A rectangle over RECT.
#include "platform/win/base/WinTypes.h"

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}  // NOLINT: implicit, as in MFC

  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }

  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};
