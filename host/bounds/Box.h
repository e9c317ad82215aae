#pragma once
// An axis-aligned box: a lower and an upper corner and an empty flag.
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {

class Frame;
class Range2D;

class QV_API Box {
 public:
  // Bounds at or beyond this absolute value are unlimited (open sides).
  static constexpr double kUnlimited = 1e100;

  // Empty.
  Box() { SetEmpty(); }

  // One bound of one axis (0..2; another axis throws std::out_of_range). The box is no longer
  // empty; the bounds not written keep their values.
  void SetLower(int axis, double v);
  void SetUpper(int axis, double v);
  double GetLower(int axis) const;
  double GetUpper(int axis) const;

  // Empty, with the bounds +1e307 (lower) and -1e307 (upper).
  void SetEmpty();
  bool IsEmpty() const { return m_empty; }
  // Not empty, lower <= upper on every axis, and every bound below 1e100 in absolute value.
  bool IsValid() const;
  // Every axis gets [lo, hi].
  void SetAll(double lo, double hi);
  void Include(const SMat& p);
  // An empty other changes nothing.
  void Include(const Box& other);
  // The middle; zero for an empty box.
  SMat GetCenter() const;
  // Corner i = 0..7: bit 0 selects the upper x, bit 1 the upper y, bit 2 the upper z.
  SMat GetCorner(int i) const;
  // The first `dims` axes scaled by |s| about the centre; an empty box stays empty.
  void Scale(double s, int dims);
  // The box of the eight corners taken from f's coordinates to global ones.
  void ToGlobal(const Frame& f);
  // The extents on axes a1 and a2 as a rectangle (u from a1, v from a2); empty for an empty box.
  void Get2D(int a1, int a2, Range2D& out) const;
  // The smaller of the two extents across `axis`; 0 for an empty box.
  double GetCrossSizeMin(int axis) const;
  // sqrt of the sum of the squares of the two extents across `axis`; 0 for an empty box.
  double GetCrossDiagonal(int axis = 2) const;

 private:
  SMat m_lower;
  SMat m_upper;
  bool m_empty = true;
};

}  // namespace QV
