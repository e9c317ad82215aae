#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"

#include <memory>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <GeomPlate_BuildAveragePlane.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS_Face.hxx>
#include <gce_MakePln.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include "host/model/Entity.h"
#include "module/document/ContextAdaptor.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(BRepBuilderAPI_MakePolygonOI)

namespace QV {

namespace {

gp_Pnt ToPnt(const WXPoint& p) { return gp_Pnt(p.x, p.y, p.z); }

// The plane of the polygon: through the three points when there are three; otherwise the
// average plane of all of them, turned over when the winding of the first three points runs
// against its normal. It is turned about its own X axis, so that it stays where the points are
// (turning it about the global Y axis would move every plane that does not contain that axis
// away from the wire, and would not turn a plane whose normal is along Y at all).
gp_Pln PolygonPlane(const WXPtrListBase2<WXPoint>& points) {
  const int n = points.GetCount();
  const gp_Pnt p1 = ToPnt(*points.GetAt(0)), p2 = ToPnt(*points.GetAt(1)), p3 = ToPnt(*points.GetAt(2));
  if (n == 3) return gce_MakePln(p1, p2, p3).Value();

  Handle(TColgp_HArray1OfPnt) all = new TColgp_HArray1OfPnt(1, n);
  for (int i = 0; i < n; ++i) all->SetValue(i + 1, ToPnt(*points.GetAt(i)));
  GeomPlate_BuildAveragePlane average(all, n, 1e-6, 1, 1);
  // Coincident or collinear leading points raise Standard_ConstructionError here.
  const gp_Dir winding = gp_Dir(gp_Vec(p1, p2)).Crossed(gp_Dir(gp_Vec(p1, p3)));
  const Handle(Geom_Plane) plane = average.Plane();
  if (plane.IsNull()) throw Standard_ConstructionError("GeomPlate_BuildAveragePlane: the points lie on a line");
  const gp_Pln pln = plane->Pln();
  if (winding.Dot(pln.Axis().Direction()) >= -1e-10) return pln;
  return gp_Pln(gp_Ax3(pln.Location(), pln.Axis().Direction().Reversed(), pln.XAxis().Direction()));
}

}  // namespace

HRESULT BRepBuilderAPI_MakePolygonOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<BRepBuilderAPI_MakePolygonOI> table{
      QiPart<&BRepBuilderAPI_MakePolygonOI::m_xRV_BRepBuilderAPI_MakePolygon>(IID_IRV_BRepBuilderAPI_MakePolygon),
      QiPart<&BRepBuilderAPI_MakePolygonOI::m_xRV_BRepBuilderAPI_MakePolygon>(IID_IUnknown),
  };
  return table.Query(this, iid, out);
}

void BRepBuilderAPI_MakePolygonOI::AddShape(const TopoDS_Shape& shape, const char* name) {
  if (!m_context) return;
  TopoDS_Shape added = shape;
  Entity* entity = m_context->AddShape(added, nullptr, false);
  if (!entity) return;
  entity->SetName(name);
  entity->InitEx();
  // The model holds the entity; the reference the context hands to the maker is never given back.
  entity->MarkKept();
}

HRESULT BRepBuilderAPI_MakePolygonOI::XRV_BRepBuilderAPI_MakePolygon::Add(const double point[3]) {
  if (!point) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_points.Add(new WXPoint{point[0], point[1], point[2]});
  return S_OK;
}

HRESULT BRepBuilderAPI_MakePolygonOI::XRV_BRepBuilderAPI_MakePolygon::Build(VARIANT_BOOL makeFace,
                                                                            IRV_TopoDS_Wire** out) {
  const WXPtrListBase2<WXPoint>& points = m_outer->m_points;
  if (points.GetCount() < 3) return ERROR_INVALID_STATE;

  BRepBuilderAPI_MakePolygon polygon;
  for (const WXPoint* p : points) polygon.Add(ToPnt(*p));
  polygon.Close();
  // Held here until it is handed out, so that a failure below frees it.
  std::unique_ptr<TopoDS_WireOI> wire(new TopoDS_WireOI(polygon.Wire()));

  if (makeFace) {
    // Only the face needs the plane. Points that span none (collinear or coincident leading
    // points) raise here, before anything is changed; the wire alone is built from any points.
    BRepBuilderAPI_MakeFace faceMaker(PolygonPlane(points));
    faceMaker.Add(wire->Val());
    m_outer->AddShape(faceMaker.Face(), "Polygon");
  }
  if (out) {
    const HRESULT hr = HandOutAs<IRV_TopoDS_Wire>(wire.release(), out);
    if (hr != S_OK) return hr;
  }
  m_outer->m_points.RemoveAll();
  return S_OK;
}

}  // namespace QV
