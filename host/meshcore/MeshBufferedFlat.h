#pragma once
// A buffered mesh whose vertex fields are flat float arrays.
#include <cstdint>
#include <vector>

#include "host/meshcore/MeshBufferedBase.h"

namespace QV {

// Each vertex field in an array of its own: 3 floats per position, 3 per normal, 2 per texel.
class QV_API MeshBufferedFlat : public MeshBufferedBase {
 public:
  // A normal shorter than this counts as zero.
  static constexpr float kZeroNormal = 1e-6f;

  void Clear() override;
  int GetVertexCount() const override { return m_vertexCount; }
  int GetSimplexCount() const override { return int(m_simplices.size() / 3); }

  // The fields that CreateVertexBuffer makes: positions and normals, and texels when `textured`.
  // The host's second optional field (vertex colours) has no buffer in this stand-in; `colored`
  // is not read.
  void DefineVertexBufferFields(bool textured, bool colored);
  bool HasTexels() const { return m_textured; }
  // n vertices of the defined fields, every value zero. The simplex buffer, which named the old
  // vertices, is emptied. A negative n throws std::invalid_argument.
  void CreateVertexBuffer(int n);
  // An index outside the vertices throws std::out_of_range; SetTexel on a mesh without texels
  // throws std::logic_error.
  void SetPosition(int i, float x, float y, float z);
  void SetNormal(int i, float x, float y, float z);
  void SetTexel(int i, float u, float v);
  const float* GetPosition(int i) const;
  const float* GetNormal(int i) const;
  const float* GetTexel(int i) const;

  // n simplices, each (0, 0, 0). The host picks the index width from the vertex count; here it is
  // always 32 bits. A negative n throws std::invalid_argument.
  void CreateSimplexBufferAuto(int n);
  // Simplex k names vertices a, b and c; k or an index outside the vertices throws
  // std::out_of_range.
  void SetSimplex(int k, int a, int b, int c);
  const int32_t* GetSimplex(int k) const;

  // Every non-zero vertex normal that points away from the faces of its simplices (against the
  // sum of their area-weighted face normals) is turned.
  void NormalsWrtFaceFixup();
  // Turns every simplex (its last two vertices change places) and negates every normal.
  void SwapSide();
  // Splits every vertex whose normal is zero: the first simplex that uses it keeps the vertex,
  // every further one gets a copy (position and texel) at the end of the buffers; each takes the
  // unit face normal of its simplex (zero for a degenerate simplex).
  void BifurcateZeroNormals();

  // The whole buffers (tests, display).
  const std::vector<float>& Positions() const { return m_positions; }
  const std::vector<float>& Normals() const { return m_normals; }
  const std::vector<float>& Texels() const { return m_texels; }
  const std::vector<int32_t>& Simplices() const { return m_simplices; }

 private:
  void CheckVertex(int i) const;
  // (p1 - p0) x (p2 - p0) of simplex k, in double precision.
  void FaceCross(int k, double out[3]) const;

  bool m_textured = false;
  int m_vertexCount = 0;
  std::vector<float> m_positions;
  std::vector<float> m_normals;
  std::vector<float> m_texels;
  std::vector<int32_t> m_simplices;
};

}  // namespace QV
