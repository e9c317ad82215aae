/*
 * Holds points and a list of indices into them. Changes are reported in two ways: SetModifiedNow
 * marks the geometry itself, while OnRefsChanged lets a subclass drop what it derived from the
 * reference list.
 */
#include "host/model/PointArrayGeometry.h"

#include <stdexcept>

#include "host/bounds/Box.h"

namespace QV {

PointArrayGeometry::PointArrayGeometry() : Geometry("PointArray") {}

PointArrayGeometry::PointArrayGeometry(const char* type) : Geometry(type) {}

PointArrayGeometry::PointArrayGeometry(const PointArrayGeometry& other)
    : Geometry(other), m_points(other.m_points), m_refs(other.m_refs) {}

// A change of the point count alone does not call OnRefsChanged, so a subclass whose derived data
// depends on the count must compare it itself.
void PointArrayGeometry::SetPointCount(int n, bool keep, bool clearRefs) {
  if (!keep) m_points.Clear();
  m_points.SetSize(n);
  if (clearRefs) {
    m_refs.clear();
    OnRefsChanged();
  }
  SetModifiedNow();
}

bool PointArrayGeometry::SetPoint(int i, const SMat& p) {
  if (i < 0 || i >= m_points.GetSize()) return false;
  m_points[i] = p;
  SetModifiedNow();
  return true;
}

// Writing through the returned reference does not mark the geometry modified, unlike SetPoint.
SMat& PointArrayGeometry::GetPointRef(int i) {
  if (i < 0 || i >= m_points.GetSize()) throw std::out_of_range("PointArrayGeometry::GetPointRef");
  return m_points[i];
}

const SMat& PointArrayGeometry::GetPointRef(int i) const {
  if (i < 0 || i >= m_points.GetSize()) throw std::out_of_range("PointArrayGeometry::GetPointRef");
  return m_points[i];
}

void PointArrayGeometry::CopyData(const PointArray& points) {
  m_points = points;
  m_refs.clear();
  OnRefsChanged();
  SetModifiedNow();
}

void PointArrayGeometry::SetRefCount(int n, bool keep) {
  if (!keep) m_refs.clear();
  // Only added slots receive -1: with keep, {4, 7} resized to 4 becomes {4, 7, -1, -1}. A negative
  // n empties the list.
  m_refs.resize(n > 0 ? size_t(n) : 0, -1);
  OnRefsChanged();
  SetModifiedNow();
}

bool PointArrayGeometry::SetPointRef(int ref, int point) {
  if (ref < 0 || ref >= GetRefCount() || point < -1 || point >= m_points.GetSize()) return false;
  m_refs[size_t(ref)] = point;
  OnRefsChanged();
  return true;
}

int PointArrayGeometry::GetRef(int ref) const { return ref >= 0 && ref < GetRefCount() ? m_refs[size_t(ref)] : -1; }

void PointArrayGeometry::Empty() {
  m_points.Clear();
  m_refs.clear();
  OnRefsChanged();
  SetModifiedNow();
}

void PointArrayGeometry::GetDims(Box& out) {
  // Whatever the caller's box held is discarded. All points count, whether or not a reference
  // names them.
  out.SetEmpty();
  for (int i = 0; i < m_points.GetSize(); ++i) out.Include(m_points[i]);
}

Geometry* PointArrayGeometry::Clone(Dictionary*) { return new PointArrayGeometry(*this); }

}  // namespace QV
