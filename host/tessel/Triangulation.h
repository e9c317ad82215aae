#pragma once
// The results of the triangulators: plain containers that belong to the caller once handed over
// (made with new, freed with delete). A surface triangulation holds one patch per face; a patch
// is a buffered mesh with the object it was made from, its appearance and an optional texture; a
// point set and the polylines of a curve sampling carry a style of their own; a multi-dimensional
// result holds several of the others.
//
// Counted appearances (materials, textures, the sampling's line style) are held with one
// reference each. The styles of point sets and strips are held by a shared owner and marked
// by-value, so that counting never deletes them.
#include <memory>
#include <vector>

#include "host/basis/OWS.h"
#include "host/meshcore/MeshBufferedFlat.h"
#include "platform/com/Export.h"

namespace QV {
class Appearance;
class LineStyle;
class StyleBase;
class TextureBase;

class QV_API Triangulation {
 public:
  Triangulation() = default;
  Triangulation(const Triangulation&) = delete;
  Triangulation& operator=(const Triangulation&) = delete;
  virtual ~Triangulation();
};

// The mesh of one face.
class QV_API PatchTriangulation {
 public:
  PatchTriangulation() = default;
  PatchTriangulation(const PatchTriangulation&) = delete;
  PatchTriangulation& operator=(const PatchTriangulation&) = delete;
  // Gives back the appearance and the texture.
  ~PatchTriangulation();

  MeshBufferedFlat& GetMesh() { return m_mesh; }
  const MeshBufferedFlat& GetMesh() const { return m_mesh; }
  // The object the patch was made from (borrowed) and its type name.
  OWS& GetSource() { return m_source; }
  const OWS& GetSource() const { return m_source; }
  // Each takes a reference on the new one and gives back the old one; null clears.
  void SetAppearance(Appearance* appearance);
  Appearance* GetAppearance() const { return m_appearance; }
  void SetTexture(TextureBase* texture);
  TextureBase* GetTexture() const { return m_texture; }
  void SetTextured(bool textured) { m_textured = textured; }
  bool IsTextured() const { return m_textured; }

 private:
  MeshBufferedFlat m_mesh;
  OWS m_source;
  Appearance* m_appearance = nullptr;
  TextureBase* m_texture = nullptr;
  bool m_textured = false;
};

// One patch per face, with the surface material of the whole.
class QV_API SurfaceTriangulation : public Triangulation {
 public:
  // Holds the material with a reference of its own (null: none).
  explicit SurfaceTriangulation(Appearance* material = nullptr);
  // Gives back the material.
  ~SurfaceTriangulation() override;

  Appearance* GetMaterial() const { return m_material; }
  // Takes over the patch (null is ignored).
  void AppendPatch(PatchTriangulation* patch);
  int GetPatchCount() const { return int(m_patches.size()); }
  // Null for an index outside the patches.
  PatchTriangulation* GetPatch(int i) const;

 private:
  Appearance* m_material = nullptr;
  std::vector<std::unique_ptr<PatchTriangulation>> m_patches;
};

// Points of three floats, with a point style.
class QV_API PointSetTriangulation : public Triangulation {
 public:
  void AddPoint(float x, float y, float z);
  int GetPointCount() const { return int(m_points.size() / 3); }
  // Point i; an index outside the points throws std::out_of_range.
  const float* GetPoint(int i) const;
  StyleBase* GetStyle() const { return m_style.get(); }
  // The style is marked by-value here.
  void SetStyle(std::shared_ptr<StyleBase> style);

 private:
  std::vector<float> m_points;
  std::shared_ptr<StyleBase> m_style;
};

// One polyline of a curve sampling: points of three floats and an optional line style.
class QV_API LinkedStrip {
 public:
  void AddPoint(float x, float y, float z);
  int GetPointCount() const { return int(m_points.size() / 3); }
  // Point i; an index outside the points throws std::out_of_range.
  const float* GetPoint(int i) const;
  const std::vector<float>& Points() const { return m_points; }
  LineStyle* GetStyle() const { return m_style.get(); }
  // The style is marked by-value here.
  void SetStyle(std::shared_ptr<LineStyle> style);

 private:
  std::vector<float> m_points;
  std::shared_ptr<LineStyle> m_style;
};

// The polylines of curve geometries, with the line style of the whole.
class QV_API CurveSampling : public Triangulation {
 public:
  // Gives back the line style.
  ~CurveSampling() override;

  // A new empty strip at the end (owned by the sampling). It starts with a copy of the sampling's
  // line style when the sampling has one, else without a style.
  LinkedStrip* AddLinkedStrip();
  int GetStripCount() const { return int(m_strips.size()); }
  // Null for an index outside the strips.
  LinkedStrip* GetStrip(int i) const;
  LineStyle* GetLineStyle() const { return m_lineStyle; }
  // Takes over the passed reference of the new style and gives back the old one; null clears.
  void SetLineStyle(LineStyle* style);

 private:
  std::vector<std::unique_ptr<LinkedStrip>> m_strips;
  LineStyle* m_lineStyle = nullptr;
};

// Results of several dimensions, in the order they were added.
class QV_API TriangulationMultiDim : public Triangulation {
 public:
  // Takes over the part (null is ignored).
  void Add(Triangulation* part);
  int GetCount() const { return int(m_parts.size()); }
  // Null for an index outside the parts.
  Triangulation* Get(int i) const;

 private:
  std::vector<std::unique_ptr<Triangulation>> m_parts;
};

}  // namespace QV
