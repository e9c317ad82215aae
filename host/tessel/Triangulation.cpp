/*
 * Stores triangulation results and manages the lifetime of what they refer to. Patches, strips and
 * parts belong to their container through unique_ptr and go with it. Patch appearances, textures
 * and surface materials go through Hold, which takes its own reference, while the sampling's line
 * style arrives with a reference already taken. Points are kept as a flat run of floats, three to
 * a point.
 */
#include "host/tessel/Triangulation.h"

#include <stdexcept>

#include "host/model/TextureBase.h"
#include "host/planar/LineStyle.h"

namespace QV {

namespace {

// Keeps `next` with a reference of its own in `slot`, giving back the previous one.
template <class T>
void Hold(T*& slot, T* next) {
  // Setting the object already held changes no count. Otherwise the new reference is taken before
  // the old one is given back, in case the old object was what kept the new one alive, and the
  // slot is already updated when Release runs.
  if (next == slot) return;
  if (next) next->AddRef();
  T* old = slot;
  slot = next;
  if (old) old->Release();
}

const float* PointAt(const std::vector<float>& points, int i) {
  // Multiplying as size_t keeps a large index from overflowing int. With 6 floats stored, index 1
  // starts at 3 and passes; index 2 starts at 6 and throws.
  if (i < 0 || 3 * size_t(i) >= points.size()) throw std::out_of_range("triangulation point index out of range");
  // Points into the vector, so a later AddPoint may reallocate and leave the pointer dangling.
  return &points[3 * size_t(i)];
}

void Append(std::vector<float>& points, float x, float y, float z) {
  points.push_back(x);
  points.push_back(y);
  points.push_back(z);
}

}  // namespace

Triangulation::~Triangulation() = default;

PatchTriangulation::~PatchTriangulation() {
  SetAppearance(nullptr);
  SetTexture(nullptr);
}

void PatchTriangulation::SetAppearance(Appearance* appearance) { Hold(m_appearance, appearance); }

void PatchTriangulation::SetTexture(TextureBase* texture) { Hold(m_texture, texture); }

SurfaceTriangulation::SurfaceTriangulation(Appearance* material) { Hold(m_material, material); }

SurfaceTriangulation::~SurfaceTriangulation() { Hold(m_material, static_cast<Appearance*>(nullptr)); }

void SurfaceTriangulation::AppendPatch(PatchTriangulation* patch) {
  if (patch) m_patches.emplace_back(patch);
}

PatchTriangulation* SurfaceTriangulation::GetPatch(int i) const {
  return i >= 0 && i < GetPatchCount() ? m_patches[size_t(i)].get() : nullptr;
}

void PointSetTriangulation::AddPoint(float x, float y, float z) { Append(m_points, x, y, z); }

const float* PointSetTriangulation::GetPoint(int i) const { return PointAt(m_points, i); }

void PointSetTriangulation::SetStyle(std::shared_ptr<StyleBase> style) {
  // Marked before the move, which leaves the parameter empty.
  if (style) style->SetByVal();
  m_style = std::move(style);
}

void LinkedStrip::AddPoint(float x, float y, float z) { Append(m_points, x, y, z); }

const float* LinkedStrip::GetPoint(int i) const { return PointAt(m_points, i); }

void LinkedStrip::SetStyle(std::shared_ptr<LineStyle> style) {
  if (style) style->SetByVal();
  m_style = std::move(style);
}

CurveSampling::~CurveSampling() { SetLineStyle(nullptr); }

LinkedStrip* CurveSampling::AddLinkedStrip() {
  m_strips.push_back(std::make_unique<LinkedStrip>());
  LinkedStrip* strip = m_strips.back().get();
  // Each strip gets its own copy, so a later SetLineStyle on the sampling affects new strips only.
  if (m_lineStyle) strip->SetStyle(std::make_shared<LineStyle>(*m_lineStyle));
  return strip;
}

LinkedStrip* CurveSampling::GetStrip(int i) const {
  return i >= 0 && i < GetStripCount() ? m_strips[size_t(i)].get() : nullptr;
}

// Unlike Hold, this makes no AddRef: a caller that goes on using the style independently needs
// another reference.
void CurveSampling::SetLineStyle(LineStyle* style) {
  LineStyle* old = m_lineStyle;
  m_lineStyle = style;
  if (old && old != style) old->Release();
}

void TriangulationMultiDim::Add(Triangulation* part) {
  if (part) m_parts.emplace_back(part);
}

Triangulation* TriangulationMultiDim::Get(int i) const {
  return i >= 0 && i < GetCount() ? m_parts[size_t(i)].get() : nullptr;
}

}  // namespace QV
