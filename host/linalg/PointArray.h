#pragma once
// A 0-based array of 3D points.
#include <cstddef>
#include <vector>

#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API PointArray {
 public:
  int GetSize() const { return int(m_points.size()); }
  // New points are zero; a negative size empties the array.
  void SetSize(int n) { m_points.resize(n > 0 ? std::size_t(n) : 0); }
  // Index outside the array: std::out_of_range.
  void Set(int i, double x, double y, double z) { m_points.at(std::size_t(i)).Set(x, y, z); }
  SMat& operator[](int i) { return m_points[std::size_t(i)]; }
  const SMat& operator[](int i) const { return m_points[std::size_t(i)]; }
  void Add(const SMat& p) { m_points.push_back(p); }
  void Add(double x, double y, double z) { m_points.emplace_back(x, y, z); }
  // Three consecutive doubles; index outside the array: std::out_of_range.
  const double* GetPointDataAt(int i) const { return m_points.at(std::size_t(i)).GetData(); }
  // The mean of the points; zero for an empty array.
  SMat GetCenter() const;
  void Clear() { m_points.clear(); }

 private:
  std::vector<SMat> m_points;
};

}  // namespace QV
