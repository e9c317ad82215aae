/*
 * Turns the reference list into polylines, kept as runs of positions. The strip queries go through
 * Strips, which rebuilds the runs only when they are stale; OnRefsChanged marks them so after each
 * change of the list.
 */
#include "host/model/SegmentStripGeometry.h"

#include <stdexcept>

namespace QV {

SegmentStripGeometry::SegmentStripGeometry() : PointArrayGeometry("SegmentStrip") {}

// The run cache is not copied: its members take their defaults, so the copy builds its own runs on
// first use.
SegmentStripGeometry::SegmentStripGeometry(const SegmentStripGeometry& other) : PointArrayGeometry(other) {}

void SegmentStripGeometry::AddStrip(const double* xyz, int count) {
  if (!xyz || count < 1) return;
  // Taken before the points are added, because it is the offset of the new references: with 5
  // points present, a strip of 3 appends 5, 6, 7, -1.
  const int first = m_points.GetSize();
  for (int i = 0; i < count; ++i) m_points.Add(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
  for (int i = 0; i < count; ++i) m_refs.push_back(first + i);
  m_refs.push_back(-1);
  OnRefsChanged();
  SetModifiedNow();
}

const std::vector<SegmentStripGeometry::Run>& SegmentStripGeometry::Strips() const {
  // Without references the strips follow the point count.
  if (m_stripsValid && (!m_refs.empty() || m_stripsPointCount == m_points.GetSize())) return m_strips;
  m_strips.clear();
  if (m_refs.empty()) {
    if (m_points.GetSize() > 0) m_strips.push_back({0, m_points.GetSize()});
  } else {
    int start = -1;
    // Goes one step past the end to close a last run that has no -1. For {0, 1, 2, -1, -1, 3, 4}
    // the runs are {0, 3} and {5, 2}; the doubled -1 adds none.
    for (int i = 0; i <= int(m_refs.size()); ++i) {
      const bool end = i == int(m_refs.size()) || m_refs[size_t(i)] < 0;
      if (end) {
        if (start >= 0) m_strips.push_back({start, i - start});
        start = -1;
      } else if (start < 0) {
        start = i;
      }
    }
  }
  m_stripsValid = true;
  m_stripsPointCount = m_points.GetSize();
  return m_strips;
}

int SegmentStripGeometry::GetStripCount() const { return int(Strips().size()); }

int SegmentStripGeometry::GetStripSize(int i) const {
  const auto& s = Strips();
  return i >= 0 && i < int(s.size()) ? s[size_t(i)].size : 0;
}

int SegmentStripGeometry::GetStripRef(int i, int j) const {
  const auto& s = Strips();
  if (i < 0 || i >= int(s.size()) || j < 0 || j >= s[size_t(i)].size) return -1;
  const int pos = s[size_t(i)].first + j;
  return m_refs.empty() ? pos : m_refs[size_t(pos)];
}

SMat& SegmentStripGeometry::GetStripPointRef(int i, int j) {
  const int ref = GetStripRef(i, j);
  if (ref < 0) throw std::out_of_range("SegmentStripGeometry::GetStripPointRef");
  return GetPointRef(ref);
}

Geometry* SegmentStripGeometry::Clone(Dictionary*) { return new SegmentStripGeometry(*this); }

}  // namespace QV
