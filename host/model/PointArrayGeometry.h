#pragma once
// The geometry of a point set (type name "PointArray"): points and a reference list. A reference
// names a point by index; -1 ends a polyline.
#include <vector>

#include "host/linalg/PointArray.h"
#include "host/model/Geometry.h"

namespace QV {

class QV_API PointArrayGeometry : public Geometry {
 public:
  PointArrayGeometry();

  // n points. With `keep` the existing points stay (new ones are zero), otherwise every point is
  // zero; with `clearRefs` the reference list is emptied.
  void SetPointCount(int n, bool keep = false, bool clearRefs = false);
  void SetArraySize(int n) { SetPointCount(n); }
  int GetPointCount() const { return m_points.GetSize(); }
  // False for an index outside the points.
  bool SetPoint(int i, const SMat& p);
  bool SetPoint(int i, double x, double y, double z) { return SetPoint(i, SMat(x, y, z)); }
  // Point i; an index outside the points throws std::out_of_range.
  SMat& GetPointRef(int i);
  const SMat& GetPointRef(int i) const;
  const PointArray& GetPoints() const { return m_points; }
  // The points become a copy of `points`; the reference list is emptied.
  void CopyData(const PointArray& points);

  // n references, each -1; with keep the existing ones stay.
  void SetRefCount(int n, bool keep = false);
  int GetRefCount() const { return int(m_refs.size()); }
  // Reference `ref` names point `point` (-1: the end of a polyline); false when `ref` is outside
  // the list or `point` is neither -1 nor a point index.
  bool SetPointRef(int ref, int point);
  // -1 for an index outside the list.
  int GetRef(int ref) const;

  // Geometry.
  EDim GetDimension() override { return EDim_Points; }
  bool IsEmpty() override { return m_points.GetSize() == 0; }
  // Points and references removed.
  void Empty() override;
  void GetDims(Box& out) override;
  bool IsValid() override { return true; }
  // A copy (owned by the caller).
  Geometry* Clone(Dictionary* params) override;

 protected:
  explicit PointArrayGeometry(const char* type);
  PointArrayGeometry(const PointArrayGeometry& other);
  // Called whenever the reference list changes.
  virtual void OnRefsChanged() {}

  PointArray m_points;
  std::vector<int> m_refs;
};

}  // namespace QV
