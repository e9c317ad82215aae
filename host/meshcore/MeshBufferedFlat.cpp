/*
 * Holds a triangle mesh in flat arrays with 3 floats per position and normal, 2 per texel and 3
 * indices per simplex. The fields are defined first, then the vertex buffer is created, then the
 * simplex buffer, and after that the elements are set by index. The setters and getters check
 * their indices and throw, while the normal passes index the arrays directly and rely on
 * SetSimplex having admitted only existing vertices.
 */
#include "host/meshcore/MeshBufferedFlat.h"

#include <cmath>
#include <stdexcept>

namespace QV {

MeshBufferedBase::~MeshBufferedBase() = default;

namespace {

double Dot(const double a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Compares squares, which saves the root, and computes them in double because squares of small
// floats could underflow.
bool IsZero(const float n[3]) {
  return double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2] <
         double(MeshBufferedFlat::kZeroNormal) * MeshBufferedFlat::kZeroNormal;
}

}  // namespace

void MeshBufferedFlat::Clear() {
  m_textured = false;
  m_vertexCount = 0;
  m_positions.clear();
  m_normals.clear();
  m_texels.clear();
  m_simplices.clear();
}

// Only records the choice; the texel buffer is sized by the next CreateVertexBuffer, so this call
// has to come before it. The second argument is ignored.
void MeshBufferedFlat::DefineVertexBufferFields(bool textured, bool) { m_textured = textured; }

void MeshBufferedFlat::CreateVertexBuffer(int n) {
  if (n < 0) throw std::invalid_argument("MeshBufferedFlat::CreateVertexBuffer: negative vertex count");
  m_vertexCount = n;
  m_positions.assign(3 * size_t(n), 0.0f);
  m_normals.assign(3 * size_t(n), 0.0f);
  m_texels.assign(m_textured ? 2 * size_t(n) : 0, 0.0f);
  // Old simplices would index the previous vertices, so the simplex buffer must be created again
  // after this.
  m_simplices.clear();
}

void MeshBufferedFlat::CheckVertex(int i) const {
  if (i < 0 || i >= m_vertexCount) throw std::out_of_range("MeshBufferedFlat: vertex index out of range");
}

void MeshBufferedFlat::SetPosition(int i, float x, float y, float z) {
  CheckVertex(i);
  float* p = &m_positions[3 * size_t(i)];
  p[0] = x;
  p[1] = y;
  p[2] = z;
}

void MeshBufferedFlat::SetNormal(int i, float x, float y, float z) {
  CheckVertex(i);
  float* n = &m_normals[3 * size_t(i)];
  n[0] = x;
  n[1] = y;
  n[2] = z;
}

void MeshBufferedFlat::SetTexel(int i, float u, float v) {
  if (!m_textured) throw std::logic_error("MeshBufferedFlat::SetTexel: the mesh has no texels");
  CheckVertex(i);
  m_texels[2 * size_t(i)] = u;
  m_texels[2 * size_t(i) + 1] = v;
}

// The pointer leads into the buffer itself. It becomes invalid when the buffer is recreated or
// when BifurcateZeroNormals appends vertices; the same holds for normals and texels.
const float* MeshBufferedFlat::GetPosition(int i) const {
  CheckVertex(i);
  return &m_positions[3 * size_t(i)];
}

const float* MeshBufferedFlat::GetNormal(int i) const {
  CheckVertex(i);
  return &m_normals[3 * size_t(i)];
}

const float* MeshBufferedFlat::GetTexel(int i) const {
  if (!m_textured) throw std::logic_error("MeshBufferedFlat::GetTexel: the mesh has no texels");
  CheckVertex(i);
  return &m_texels[2 * size_t(i)];
}

void MeshBufferedFlat::CreateSimplexBufferAuto(int n) {
  if (n < 0) throw std::invalid_argument("MeshBufferedFlat::CreateSimplexBufferAuto: negative simplex count");
  // Until it is set, a simplex is (0, 0, 0), a degenerate triangle whose cross product is zero.
  m_simplices.assign(3 * size_t(n), 0);
}

void MeshBufferedFlat::SetSimplex(int k, int a, int b, int c) {
  if (k < 0 || k >= GetSimplexCount()) throw std::out_of_range("MeshBufferedFlat: simplex index out of range");
  // All three indices are checked before the first write, so a throw leaves the simplex as it was.
  CheckVertex(a);
  CheckVertex(b);
  CheckVertex(c);
  int32_t* s = &m_simplices[3 * size_t(k)];
  s[0] = a;
  s[1] = b;
  s[2] = c;
}

const int32_t* MeshBufferedFlat::GetSimplex(int k) const {
  if (k < 0 || k >= GetSimplexCount()) throw std::out_of_range("MeshBufferedFlat: simplex index out of range");
  return &m_simplices[3 * size_t(k)];
}

// The unnormalised face normal, twice the triangle's area long: (0,0,0), (2,0,0), (0,1,0) give (0,
// 0, 2) for an area of 1. Coordinates are widened before subtracting to keep the differences
// precise. k is not checked; the callers loop within the simplex count.
void MeshBufferedFlat::FaceCross(int k, double out[3]) const {
  const int32_t* s = &m_simplices[3 * size_t(k)];
  const float* p0 = &m_positions[3 * size_t(s[0])];
  const float* p1 = &m_positions[3 * size_t(s[1])];
  const float* p2 = &m_positions[3 * size_t(s[2])];
  const double a[3] = {double(p1[0]) - p0[0], double(p1[1]) - p0[1], double(p1[2]) - p0[2]};
  const double b[3] = {double(p2[0]) - p0[0], double(p2[1]) - p0[1], double(p2[2]) - p0[2]};
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

void MeshBufferedFlat::NormalsWrtFaceFixup() {
  // One running sum per vertex of the cross products of its simplices, so larger faces weigh more.
  std::vector<double> sums(3 * size_t(m_vertexCount), 0.0);
  for (int k = 0; k < GetSimplexCount(); ++k) {
    double cross[3];
    FaceCross(k, cross);
    for (int j = 0; j < 3; ++j) {
      double* sum = &sums[3 * size_t(m_simplices[3 * size_t(k) + j])];
      sum[0] += cross[0];
      sum[1] += cross[1];
      sum[2] += cross[2];
    }
  }
  for (int i = 0; i < m_vertexCount; ++i) {
    float* n = &m_normals[3 * size_t(i)];
    // Unused vertices and zero normals give 0 and stay as they are. A sum of (0, 0, 2) with normal
    // (0, 0, -1) gives -2, and the normal becomes (0, 0, 1).
    if (Dot(&sums[3 * size_t(i)], n) >= 0.0) continue;
    n[0] = -n[0];
    n[1] = -n[1];
    n[2] = -n[2];
  }
}

void MeshBufferedFlat::SwapSide() {
  // Exchanging two corners reverses the face normal: (0, 1, 2) becomes (0, 2, 1). The first corner
  // stays in place.
  for (size_t k = 0; k + 2 < m_simplices.size(); k += 3) std::swap(m_simplices[k + 1], m_simplices[k + 2]);
  for (float& v : m_normals) v = -v;
}

void MeshBufferedFlat::BifurcateZeroNormals() {
  // Which vertices split is decided before any of them takes a face normal.
  const int original = m_vertexCount;
  // Sized for the original vertices only. That is enough because each corner is visited once,
  // before it can be redirected to an appended copy.
  std::vector<bool> zero(size_t(original), false), used(size_t(original), false);
  for (int i = 0; i < original; ++i) zero[size_t(i)] = IsZero(&m_normals[3 * size_t(i)]);
  for (int k = 0; k < GetSimplexCount(); ++k) {
    double cross[3];
    FaceCross(k, cross);
    const double length = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    float face[3] = {0.0f, 0.0f, 0.0f};
    // A degenerate simplex keeps a zero face normal, and its split corners receive that zero.
    if (length > 0.0)
      for (int c = 0; c < 3; ++c) face[c] = float(cross[c] / length);
    for (int j = 0; j < 3; ++j) {
      int32_t& index = m_simplices[3 * size_t(k) + j];
      if (!zero[size_t(index)]) continue;
      // With 4 vertices and a zero normal at vertex 2, the first simplex using it keeps index 2
      // and the second gets index 4, raising the count to 5.
      if (used[size_t(index)]) {
        // A copy of the vertex for this simplex, at the end of the buffers.
        const int copy = m_vertexCount++;
        // Position, normal and texel must grow together, or the copy's index would not fit every
        // field. Passing push_back an element of the same vector is allowed even when it
        // reallocates.
        for (int c = 0; c < 3; ++c) m_positions.push_back(m_positions[3 * size_t(index) + c]);
        for (int c = 0; c < 3; ++c) m_normals.push_back(0.0f);
        if (m_textured)
          for (int c = 0; c < 2; ++c) m_texels.push_back(m_texels[2 * size_t(index) + c]);
        // `index` refers into the simplex array, which does not grow here, so this redirects just
        // this corner.
        index = copy;
      } else {
        used[size_t(index)] = true;
      }
      // Fetched only now, because the appends may have moved the normal buffer and `index` may
      // have changed.
      float* n = &m_normals[3 * size_t(index)];
      for (int c = 0; c < 3; ++c) n[c] = face[c];
    }
  }
}

}  // namespace QV
