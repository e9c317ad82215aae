#pragma once
// A mesh vertex: a point and one or more normal slots. Counted intrusively: each list, strip,
// loop or simplex that holds a vertex holds one reference, and the vertex is deleted when the
// last holder releases it. A new vertex has count 0 and belongs to its first holder.
#include <vector>

#include "host/basis/WrapperObj.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/Normal.h"

namespace QV {
class Mesh;

class QV_API Vertex : public WrapperObj {
 public:
  // Normals shorter than this are refused.
  static constexpr double kZeroNormal = 1e-12;

  // Count 0, one zero normal slot.
  Vertex();
  Vertex(double x, double y, double z);
  explicit Vertex(const SMat& p);
  // Point and normals of the other; count 0 and in no mesh.
  Vertex(const Vertex& other);
  Vertex& operator=(const Vertex&) = delete;
  ~Vertex() override;

  void Set(const SMat& p) { m_point = p; }
  void Set(double x, double y, double z) { m_point.Set(x, y, z); }
  void SetPoint(const SMat& p) { m_point = p; }
  const SMat& GetPoint() const { return m_point; }

  // The number of normal slots (at least 0); with `keep`, the normals of the remaining slots stay,
  // otherwise every slot becomes zero.
  void SetRank(int n, bool keep);
  int GetRank() const { return int(m_normals.size()); }
  // Normal slot k becomes the unit vector of (x, y, z). False, and the slot unchanged, for a
  // vector shorter than kZeroNormal or a slot outside the rank.
  bool SetNormal(int k, double x, double y, double z);
  bool SetNormal(int k, const SMat& n) { return SetNormal(k, n[0], n[1], n[2]); }
  // Slot outside the rank: std::out_of_range.
  Normal& GetNormal(int k);
  const Normal& GetNormal(int k) const;

  // The mesh whose vertex list holds this vertex (its membership mark); null when none.
  Mesh* GetListingMesh() const { return m_listedIn; }

 private:
  friend class Mesh;
  SMat m_point;
  std::vector<Normal> m_normals;
  Mesh* m_listedIn = nullptr;
};

}  // namespace QV
