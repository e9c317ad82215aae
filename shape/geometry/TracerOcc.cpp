/*
 * Builds diagnostic host entities from OCCT geometry and passes them to the host's debugger. Each
 * Dp overload makes a dump through CreateDump or PointDump and gives it to ToDebugger, which does
 * nothing for null. Shapes are taken apart from the top: a solid is meshed and split into shells,
 * a shell into faces, a wire into edges, and an edge becomes a sampled polyline. A sub-shape that
 * yields no entity is left out of its parent instead of stopping the whole dump.
 */
#include "shape/geometry/TracerOcc.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/basis/Range.h"
#include "host/basis/WXString.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/StateGeom.h"
#include "shape/convert/SamplingRange.h"
#include "shape/geometry/BRepGeometry.h"

namespace QV {

namespace {

// A new entity of the host geometry kind G; null (and nothing left) where the host makes none.
template <class G>
Entity* NewEntity(const char* type, G*& geometry) {
  auto* e = new Entity(type);
  // The geometry pointer is borrowed from the entity and is valid only while the entity lives. On
  // failure it is null as well, and the Release below gives up the new entity.
  geometry = dynamic_cast<G*>(e->GetGeometry());
  if (geometry) return e;
  e->Release();
  return nullptr;
}

// A "BRep" entity holding the shape.
Entity* BRepDump(const TopoDS_Shape& shape) {
  BRepGeometry* g = nullptr;
  Entity* e = NewEntity("BRep", g);
  if (e) g->AttachShape(shape);
  return e;
}

// A strip entity (no points of its own) that holds the dumps of the sub-shapes of one kind.
template <class Dump>
Entity* ParentDump(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, const char* name, Dump dump) {
  SegmentStripGeometry* g = nullptr;
  Entity* e = NewEntity("SegmentStrip", g);
  if (!e) return nullptr;
  if (name) e->SetName(name);
  for (TopExp_Explorer ex(shape, kind); ex.More(); ex.Next())
    if (Entity* child = dump(ex.Current())) e->AddChild(child, -1, true);
  return e;
}

}  // namespace

Entity* TracerOcc::CreateDump(const Handle(Geom_Curve) & curve, Range* range) {
  if (curve.IsNull()) return nullptr;
  SegmentStripGeometry* g = nullptr;
  Entity* e = NewEntity("SegmentStrip", g);
  if (!e) return nullptr;
  double first = 0.0, last = 0.0;
  (range ? *range : SamplingRange(curve)).Get(first, last);
  g->SetArraySize(kCurvePoints);
  // N points span N - 1 intervals: over a range from 0 to 29 the 30 points have step 1 and lie at
  // 0, 1, 2 and so on up to 29. Because t is summed up, the last point can differ from the range's
  // end by rounding.
  const double step = (last - first) / (kCurvePoints - 1);
  double t = first;
  for (int i = 0; i < kCurvePoints; ++i, t += step) {
    const gp_Pnt p = curve->Value(t);
    g->SetPoint(i, p.X(), p.Y(), p.Z());
  }
  e->SetName("Geom_Curve");
  e->SetColor("Points", 0.5f, 0.0f, 1.0f, 1.0f);
  return e;
}

Entity* TracerOcc::CreateDump(const TopoDS_Edge& edge) {
  if (edge.IsNull()) return nullptr;
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return nullptr;
  // The edge's own bounds are passed on because its curve may reach far beyond it, as an endless
  // line does.
  Range range(first, last);
  Entity* e = CreateDump(curve, &range);
  if (e) e->SetName("TopoDS_Edge");
  return e;
}

Entity* TracerOcc::CreateDump(const TopoDS_Wire& wire) {
  int count = 0;
  // No name is passed, so the parent strip keeps the one it was made with. The count also rises
  // for edges that give no dump, so a number tells the edge's place in the exploration: if the
  // second of three edges has no 3D curve, the children are numbered 0 and 2.
  return ParentDump(wire, TopAbs_EDGE, nullptr, [&count](const TopoDS_Shape& s) {
    Entity* child = CreateDump(TopoDS::Edge(s));
    if (child) child->SetName(WXString::Format("Edge %s %d", child->GetName().c_str(), count));
    ++count;
    return child;
  });
}

Entity* TracerOcc::CreateDump(const TopoDS_Face& face, bool) { return BRepDump(face); }

Entity* TracerOcc::CreateDump(const TopoDS_Shell& shell) {
  return ParentDump(shell, TopAbs_FACE, "TopoDS_Shell",
                    [](const TopoDS_Shape& s) { return CreateDump(TopoDS::Face(s), false); });
}

Entity* TracerOcc::CreateDump(const TopoDS_Solid& solid) {
  // The mesher stores its triangles on the faces, so it runs before they are dumped; the shell and
  // face dumps do no meshing themselves. The deflection is absolute, in model units, and the angle
  // is in radians.
  BRepMesh_IncrementalMesh(solid, 1.0, false, 0.5, false);
  return ParentDump(solid, TopAbs_SHELL, "TopoDS_Solid",
                    [](const TopoDS_Shape& s) { return CreateDump(TopoDS::Shell(s)); });
}

Entity* TracerOcc::CreateDump(const TopoDS_Shape& shape) {
  // OCCT raises an exception when a null shape is asked for its type, so this test has to come
  // first.
  if (shape.IsNull()) return nullptr;
  switch (shape.ShapeType()) {
    case TopAbs_FACE:
      return CreateDump(TopoDS::Face(shape), false);
    case TopAbs_WIRE:
      return CreateDump(TopoDS::Wire(shape));
    case TopAbs_EDGE:
      return CreateDump(TopoDS::Edge(shape));
    case TopAbs_SHELL:
      return CreateDump(TopoDS::Shell(shape));
    case TopAbs_SOLID:
      return CreateDump(TopoDS::Solid(shape));
    default:
      return BRepDump(shape);
  }
}

Entity* TracerOcc::CreateDump(const gp_Lin& line, double length) {
  SegmentStripGeometry* g = nullptr;
  Entity* e = NewEntity("SegmentStrip", g);
  if (!e) return nullptr;
  const gp_Pnt a = line.Location();
  // The direction has unit length, so `length` is a true distance: location (1, 0, 0), direction
  // (0, 0, 1) and length 5 end at (1, 0, 5). A negative length runs backwards.
  const gp_Pnt b = a.Translated(gp_Vec(line.Direction()) * length);
  g->SetArraySize(2);
  g->SetPoint(0, a.X(), a.Y(), a.Z());
  g->SetPoint(1, b.X(), b.Y(), b.Z());
  e->SetName(WXString::Format("gp_Lin %p ", static_cast<const void*>(&line)));
  e->SetColor("Points", 1.0f, 0.0f, 0.8f, 1.0f);
  return e;
}

Entity* TracerOcc::CreateDump(double x, double y, double z) {
  PointArrayGeometry* g = nullptr;
  Entity* e = NewEntity("PointArray", g);
  if (!e) return nullptr;
  g->SetArraySize(1);
  g->SetPoint(0, x, y, z);
  e->Set("Appearance", "Width", 4);
  e->SetColor("Points", 0.5f, 0.0f, 1.0f, 1.0f);
  return e;
}

// The width takes effect only together with `red`; otherwise the width and colour set by the
// coordinate dump remain.
Entity* TracerOcc::PointDump(const gp_Pnt& p, const char* name, double width, bool red) {
  Entity* e = CreateDump(p.X(), p.Y(), p.Z());
  if (!e) return nullptr;
  e->SetName(name);
  if (red) {
    e->Set("Appearance", "Width", width);
    e->SetColor("Points", 1.0f, 0.0f, 0.0f, 1.0f);
  }
  return e;
}

void TracerOcc::ToDebugger(const void* key, Entity* dump) {
  if (dump) theState.Dbg().Dump(key, dump, true, false);
}

void TracerOcc::Dp(SMat& point) {
  const gp_Pnt p(point[0], point[1], point[2]);
  ToDebugger(&point, PointDump(p, "SMat", 4, false));
}

void TracerOcc::Dp(const gp_Pnt& point) { ToDebugger(&point, PointDump(point, "gp_Pnt", 5, true)); }

void TracerOcc::Dp(const TopoDS_Vertex& vertex) {
  const gp_Pnt p = BRep_Tool::Pnt(vertex);
  ToDebugger(&p, PointDump(p, "TopoDS_Vertex", 5, true));
}

void TracerOcc::Dp(const Handle(Geom_Curve) & curve) { ToDebugger(curve.get(), CreateDump(curve, nullptr)); }

void TracerOcc::Dp(const TopoDS_Edge& edge) { ToDebugger(&edge, CreateDump(edge)); }

void TracerOcc::Dp(const TopoDS_Face& face) { ToDebugger(&face, CreateDump(face, true)); }

void TracerOcc::Dp(const TopoDS_Wire& wire) { ToDebugger(&wire, CreateDump(wire)); }

void TracerOcc::Dp(const gp_Lin& line, double length) { ToDebugger(&line, CreateDump(line, length)); }

void TracerOcc::Dp(const TopoDS_Shape& shape) { ToDebugger(&shape, CreateDump(shape)); }

CString TracerOcc::ToString(const TopoDS_Wire& wire) {
  CString text;
  text.Format("TopoDS_TWire %p ", static_cast<const void*>(wire.TShape().get()));
  int listed = 0;
  // The explorer reaches vertices through the edges, so a shared vertex appears once per edge. A
  // closed square yields eight occurrences, and the five listed cover two edges and the start of a
  // third.
  for (TopExp_Explorer ex(wire, TopAbs_VERTEX); ex.More() && listed < 5; ex.Next(), ++listed) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(ex.Current()));
    CString point;
    point.Format("(%5.2f %5.2f) ", p.X(), p.Y());
    text += point;
  }
  return text;
}

}  // namespace QV
