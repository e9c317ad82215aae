/*
 * Implements the 2D wrapper base whose interface slots move, scale and mirror an OCCT geometry in
 * place. A slot fetches the geometry through the virtual GetH on the outer object, so a subclass
 * supplies only GetH, and GetGeomLocation if it has a location to report. The frame slots go
 * through the outer Transform, while the others call the matching OCCT method themselves. The
 * B-rep geometry or node in m_model takes no part in these operations; it counts only for cloning,
 * copying, validity and delegated interface queries.
 */
#include "objects/core/GeometricObject2dOI.h"

#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include "objects/core/Gp2dValues.h"
#include "objects/core/HeldModelObject.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

GeometricObject2dOI::GeometricObject2dOI(const GeometricObject2dOI* other) {
  if (other) CopyOI(*other);
}

HRESULT GeometricObject2dOI::QueryInterface(REFIID iid, void** out) {
  // Built once and shared by all instances, which is why the entries are member pointers and not
  // addresses. IUnknown is answered by the same part as the main interface, and the held object is
  // the last resort after the wrapper's own answers.
  static const QiTable<GeometricObject2dOI> table{
      QiPart<&GeometricObject2dOI::m_xGeometricObject2d_QV>(IID_IGeometricObject2d_QV),
      QiPart<&GeometricObject2dOI::m_xGeometricObject2d_QV>(IID_IUnknown),
      QiSelf(),
      QiDelegate(&AskHeldModelObject<GeometricObject2dOI>),
  };
  return table.Query(this, iid, out);
}

GeometricObject2dOI* GeometricObject2dOI::Clone() {
  // The result is a plain base object even when called on a subclass that does not override Clone,
  // so such a subclass would lose its OCCT geometry in the copy.
  auto* clone = new GeometricObject2dOI;
  clone->m_model = m_model.Clone();
  return clone;
}

bool GeometricObject2dOI::GetGeomLocation(Ray2D&) { return false; }

Handle(Geom2d_Geometry) GeometricObject2dOI::GetH() { return {}; }

void GeometricObject2dOI::AttachGeometry(const Handle(Geom2d_Geometry) &) {}

bool GeometricObject2dOI::IsValid() { return m_model.Holds() || !GetH().IsNull(); }

void GeometricObject2dOI::CopyOI(const GeometricObject2dOI& other) { m_model = other.m_model; }

void GeometricObject2dOI::Transform(const Frame2D& frame) {
  const Handle(Geom2d_Geometry) geometry = GetH();
  // Nothing is reported here, so the frame slots test GetH themselves first to be able to answer
  // E_UNEXPECTED.
  if (geometry.IsNull()) return;
  gp_Trsf2d trsf;
  MatrOCCAdaptor::Frame2DToTransform(frame, trsf);
  // Changes the object behind the handle, so every other holder of that handle sees the move.
  geometry->Transform(trsf);
}

void GeometricObject2dOI::FreeLocation(double* block) { delete[] block; }

// ---- IGeometricObject2d_QV ---------------------------------------------------------------------
// Argument checks come before the test for a held geometry; every slot calls OCCT, a zero angle or
// a unit factor included.

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Translate(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  return Translate(v[0], v[1]);
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Translate(double dx, double dy) {
  const Handle(Geom2d_Geometry) geometry = m_outer->GetH();
  if (geometry.IsNull()) return E_UNEXPECTED;
  geometry->Translate(gp_Vec2d(dx, dy));
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Rotate(double angle, const double centre[2]) {
  if (!centre) return DISP_E_PARAMNOTOPTIONAL;
  return Rotate(angle, centre[0], centre[1]);
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Rotate(double angle, double cx, double cy) {
  const Handle(Geom2d_Geometry) geometry = m_outer->GetH();
  if (geometry.IsNull()) return E_UNEXPECTED;
  geometry->Rotate(gp_Pnt2d(cx, cy), angle);
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Scale(const double centre[2], double factor) {
  if (!centre) return DISP_E_PARAMNOTOPTIONAL;
  const Handle(Geom2d_Geometry) geometry = m_outer->GetH();
  if (geometry.IsNull()) return E_UNEXPECTED;
  geometry->Scale(PairToPnt2d(centre), factor);
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::MirrorCoordinateAxis(unsigned int axis) {
  if (axis > 1) return DISP_E_PARAMNOTOPTIONAL;
  // The axis number picks the line that stays fixed: 0 gives {0, 0, 1, 0}, the x axis, so (3, 4)
  // goes to (3, -4); 1 gives the y axis and (-3, 4).
  const double line[4] = {0.0, 0.0, axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0};
  return Mirror(line);
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::Mirror(const double axis[4]) {
  if (!axis) return DISP_E_PARAMNOTOPTIONAL;
  const Handle(Geom2d_Geometry) geometry = m_outer->GetH();
  if (geometry.IsNull()) return E_UNEXPECTED;
  gp_Ax2d line;
  MatrOCCAdaptor::CopyTo(Ray2D(axis[0], axis[1], axis[2], axis[3]), line);
  geometry->Mirror(line);
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::TransformByFrame(IFrame2d_QV* frame) {
  if (!frame) return DISP_E_PARAMNOTOPTIONAL;
  if (m_outer->GetH().IsNull()) return E_UNEXPECTED;
  Frame2D f;
  f.Copy(frame);
  m_outer->Transform(f);
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::TransformByInverseFrame(IFrame2d_QV* frame) {
  if (!frame) return DISP_E_PARAMNOTOPTIONAL;
  if (m_outer->GetH().IsNull()) return E_UNEXPECTED;
  Frame2D f;
  f.Copy(frame);
  // Only the local frame is inverted.
  f.Invert();
  m_outer->Transform(f);
  return S_OK;
}

HRESULT GeometricObject2dOI::XGeometricObject2d_QV::GetLocation(double** out) {
  if (!out) return S_OK;
  if (m_outer->GetH().IsNull()) return E_UNEXPECTED;
  Ray2D ray;
  // A geometry that has no location is not an error: the caller gets S_OK with a null block and
  // must test the pointer.
  if (!m_outer->GetGeomLocation(ray)) {
    *out = nullptr;
    return S_OK;
  }
  // Four doubles: origin x and y, then direction x and y. The caller owns the block.
  auto* block = new double[4];
  ray.origin.CopyDataTo(block);
  ray.direction.CopyDataTo(block + 2);
  *out = block;
  return S_OK;
}

}  // namespace QV
