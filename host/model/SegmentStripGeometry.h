#pragma once
// Polylines over a point array (type name "SegmentStrip"): each strip is a run of references
// ended by -1 (or by the end of the list). Without references, all points form one strip.
#include <vector>

#include "host/model/PointArrayGeometry.h"

namespace QV {

class QV_API SegmentStripGeometry : public PointArrayGeometry {
 public:
  SegmentStripGeometry();

  // Appends `count` points (xyz holds 3 * count doubles), one reference to each and a -1; nothing
  // for a null array or count below 1.
  void AddStrip(const double* xyz, int count);
  int GetStripCount() const;
  // 0 for a bad strip index.
  int GetStripSize(int i) const;
  // The point index of point j of strip i; -1 for bad indices.
  int GetStripRef(int i, int j) const;
  // Point j of strip i; bad indices throw std::out_of_range.
  SMat& GetStripPointRef(int i, int j);

  // Geometry.
  EDim GetDimension() override { return EDim_Curves; }
  Geometry* Clone(Dictionary* params) override;

 protected:
  SegmentStripGeometry(const SegmentStripGeometry& other);
  void OnRefsChanged() override { m_stripsValid = false; }

 private:
  struct Run {
    int first;  // position of the first reference (or point, without references)
    int size;
  };
  const std::vector<Run>& Strips() const;

  mutable std::vector<Run> m_strips;
  mutable bool m_stripsValid = false;
  mutable int m_stripsPointCount = -1;
};

}  // namespace QV
