/*
 * Wraps a vector of points with int sizes and indices. Indexing is unchecked, so callers keep i
 * within 0 to GetSize() - 1.
 */
#pragma once
// A 0-based array of 2D points.
#include <cstddef>
#include <vector>

#include "host/planar/Point2D.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API PointArray2D {
 public:
  int GetSize() const { return int(m_points.size()); }
  void Add(double x, double y) { m_points.emplace_back(x, y); }
  void Add(const Point2D& p) { m_points.push_back(p); }
  // The reference may dangle after an Add, because growth can move the points.
  Point2D& operator[](int i) { return m_points[std::size_t(i)]; }
  const Point2D& operator[](int i) const { return m_points[std::size_t(i)]; }
  void Clear() { m_points.clear(); }

 private:
  std::vector<Point2D> m_points;
};

}  // namespace QV
