// The wrapper protocol, checked once for every counted class from the table below, and the
// shared parts (ObjectPart, StandardObjectPart) on a skeleton wrapper that holds an OCCT line by
// handle. A new counted class adds its row to kRows.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "host/basis/ArrayBoolOI.h"
#include "host/basis/ArrayDoubleOI.h"
#include "host/basis/ArrayIntOI.h"
#include "host/basis/Dictionary.h"
#include "host/basis/ObjectQV.h"
#include "host/basis/SetR1OI.h"
#include "host/linalg/FrameOI.h"
#include "host/linalg/MatrixOI.h"
#include "host/linalg/PointArrayOI.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/planar/Appearance.h"
#include "host/planar/Frame2dOI.h"
#include "host/planar/PointArray2dOI.h"
#include "objects/core/GeometricObject2dOI.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjOrientOccOI.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/TColStd_Array1OfBooleanOI.h"
#include "objects/core/TColStd_Array1OfIntegerOI.h"
#include "objects/core/TColStd_Array1OfRealOI.h"
#include "objects/core/TColStd_Array2OfRealOI.h"
#include "objects/core/TColgp_Array1OfPnt2dOI.h"
#include "objects/core/TColgp_Array1OfPntOI.h"
#include "objects/core/TColgp_Array1OfVecOI.h"
#include "objects/core/TColgp_Array2OfPntOI.h"
#include "objects/core/Wrapper.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "objects/core/gp_CircOI.h"
#include "objects/core/gp_ConeOI.h"
#include "objects/core/gp_CylinderOI.h"
#include "objects/core/gp_GTrsf2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "objects/core/gp_LinOI.h"
#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_ObjectOrientedOI.h"
#include "objects/core/gp_PlnOI.h"
#include "objects/core/gp_QuaternionOI.h"
#include "objects/core/gp_SphereOI.h"
#include "objects/core/gp_TorusOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "objects/core/gp_TrsfOI.h"
#include "objects/geometry/Geom2d_BSplineCurveOI.h"
#include "objects/geometry/Geom2d_CurveOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_GeometryOI.h"
#include "objects/geometry/Geom_LineOI.h"
#include "objects/geometry/Geom_PlaneOI.h"
#include "objects/geometry/Geom_SphereOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/BRepCharAlg.h"
#include "objects/topology/BRepTextAlg.h"
#include "objects/topology/BRep_BuilderOI.h"
#include "objects/topology/EngraveAlg.h"
#include "objects/topology/ShapeArrayOI.h"
#include "objects/topology/StdShapeOI.h"
#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/Bstr.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/support/ProtocolCheck.h"
#include "tests/support/SlotProbe.h"
#include "tests/support/TestShapes.h"

namespace {

// A counted object whose interfaces are separate member parts. Each part is built with a pointer
// to the object around it, and QueryInterface picks the part for an identifier. The geometry sits
// in the object itself, so every part reaches the same line.
class LineSkeletonOI : public QV::WrapperObj {
 public:
  // GetTypeName answers with this text. It is a static array because it is passed as a template
  // argument, and a string literal cannot be one.
  static constexpr char kTypeName[] = "Geom_Line";
  // ObjectPart returns this text under the key OiType when it is asked for GetOiType. It names the
  // wrapper, whereas kTypeName names the wrapped geometry.
  static constexpr char kClassName[] = "LineSkeletonOI";

  // Leaves the line handle null. That is enough for tests of queries, names and commands, which
  // never touch the geometry. Copy reads through the handle, so it needs a skeleton built with a
  // line.
  LineSkeletonOI() = default;
  // Takes a share in the given line and does not copy it: a change made through another handle to
  // that line shows here too.
  explicit LineSkeletonOI(const Handle(Geom_Line) & l) : line(l) {}

  // The table is built on the first call and shared by all instances. That works because its
  // entries name members and not addresses; the object to look in is passed with each query.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // IUnknown and IRV_Standard_Object lead to the same part. COM identity depends on this, since
    // every IUnknown query on one object has to give one and the same pointer. The QiSelf entry
    // answers the implementation pointer; AxisSkeletonOI has no such entry, and GetInverse gives
    // null for it.
    static const QiTable<LineSkeletonOI> table{
        QiPart<&LineSkeletonOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
        QiPart<&LineSkeletonOI::m_xRV_Standard_Object>(IID_IUnknown),
        QiPart<&LineSkeletonOI::m_xObject_QV>(IID_IObject_QV),
        QV::QiSelf(),
    };
    return table.Query(this, iid, out);
  }

  // Gives back the object behind any of its interfaces. The pointer is borrowed, so it must not be
  // released and is valid only while someone else holds the object. Null, or an object that does
  // not answer the implementation pointer, gives null.
  static LineSkeletonOI* GetInverse(IUnknown* p) { return QV::InverseOf<LineSkeletonOI>(p); }

  // Only Copy is added here, because only the concrete class knows how to make another of itself.
  // GetTypeName and Assign stay as the base part has them. The inherited constructor takes the
  // pointer to the object around the part.
  struct XRV_Standard_Object : QV::StandardObjectPart<LineSkeletonOI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override {
      // Creation is passed in as a function, so HandOutCopy decides about the output pointer and
      // the first reference in one place for every class. The geometry is copied first, so the new
      // wrapper gets a line of its own. Geom_Line's Copy returns the general geometry handle,
      // hence the DownCast.
      return HandOutCopy(out,
                         [this] { return new LineSkeletonOI(Handle(Geom_Line)::DownCast(m_outer->line->Copy())); });
    }
  } m_xRV_Standard_Object{this};

  // Supplies Execute with the class name. The skeleton adds nothing to it, so IsEqual, for one,
  // answers E_NOTIMPL.
  QV::ObjectPart<LineSkeletonOI, kClassName> m_xObject_QV{this};

  // OCCT counts the references to the line separately from the wrapper's own count. Copying or
  // assigning the wrapper copies this handle, which shares the line and raises only the line's
  // count.
  Handle(Geom_Line) line;
};

// A value class that offers no copy: its IRV_Standard_Object part overrides nothing but what
// StandardObjectPart gives.
class AxisSkeletonOI : public QV::WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax1";
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // Neither IObject_QV nor the implementation pointer is answered. The row of this class in
    // kRows therefore says Impl::None, and the InverseOf test uses the class as its foreign
    // object.
    static const QiTable<AxisSkeletonOI> table{
        QiPart<&AxisSkeletonOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
        QiPart<&AxisSkeletonOI::m_xRV_Standard_Object>(IID_IUnknown),
    };
    return table.Query(this, iid, out);
  }
  // The part template is used directly, with no derived struct, so Copy and Assign keep the
  // refusal that StandardObjectPart gives them.
  QV::StandardObjectPart<AxisSkeletonOI, kTypeName> m_xRV_Standard_Object{this};
  gp_Ax1 axis;
};

// Every call makes a separate line through the origin along Z. Tests that compare handles or move
// a line rely on this: no two wrappers share geometry unless the test makes them.
Handle(Geom_Line) NewLine() { return new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)); }

// The shape an explorer refers to; it outlives every explorer of the table.
const TopoDS_Shape& Box() {
  // Built on first use and not at program start. The rows of kRows call Box() only inside their
  // factories, so the solid is made when the first such factory runs.
  static const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
  return box;
}
using protocol::Impl;
using protocol::Row;

// The B-rep geometry of a vertex: its own parts, its views, and the root node answering the rest
// (IUnknown and the implementation pointer too). A vertex, because the trees of the other kinds
// keep nodes alive by the counting rules of their lists, so they are no fresh objects here.
Row BRepGeometryOfAVertex() {
  // The first list pairs each identifier with the label of the part that answers it. The next
  // holds identifiers answered by views beyond those parts, and the last holds identifiers that
  // must be refused. The object is made by a function, so every call yields a fresh one.
  Row row{"BRepGeometry of a vertex",
          [] { return new QV::BRepGeometry(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape()); },
          {{&IID_IBRepGeometry_QV, "geometry"}, {&IID_IRV_Standard_Object, "standard"}},
          {&IID_IGeometricObject_QV, &IID_IRV_TopoDS_Shape, &IID_IRV_TopExp_Explorer},
          // The curve view is an edge root's only.
          {&IID_IRV_Geom_Curve, &IID_IBRepEdge_QV, &IID_IShapeArray_QV}};
  // These identifiers are answered by the root node and not by the geometry itself. IUnknown is
  // among them, so the COM identity of the pair is that of the node.
  row.delegated = {&IID_IUnknown, &IID_IBRepShape_QV, &IID_IBRepVertex_QV, &IID_IObject_QV};
  // The implementation pointer leads to something other than the created object, so the row also
  // has to supply the function that finds the expected address.
  row.impl = Impl::Payload;
  row.payload = [](QV::RefObj* o) -> void* {
    // The cast to RefObj comes before the conversion to void*. Once an address is a void*, the
    // compiler can no longer adjust it between base classes, so the base chosen here must be the
    // one whose address the query returns.
    return static_cast<QV::RefObj*>(static_cast<QV::BRepGeometry*>(o)->GetShapeQv());
  };
  return row;
}

// Each row holds a factory and not an object, so a check starts with a fresh one. Identifiers with
// the same label belong to one part. Rows that say "without" test the empty wrapper, whose answers
// can differ: Geom_SurfaceOI offers IObjectOriented_QV with a surface and refuses it without one.
// Fields are set by position, so a row that needs a late field must spell out those before it.
const Row kRows[] = {
    // Module classes.
    {"GeometricObjectOI",
     [] { return new QV::GeometricObjectOI; },
     {{&IID_IGeometricObject_QV, "geometric"}, {&IID_IUnknown, "geometric"}},
     {&IID_IObjectOriented_QV},
     {&IID_IBRepShape_QV, &IID_IRV_Geom_Curve}},
    {"Geom_SurfaceOI",
     [] { return new QV::Geom_SurfaceOI(new Geom_SphericalSurface(gp_Ax3(), 1)); },
     {{&IID_IUVSurface_QV, "uv"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Surface, "mirror"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IObjectOriented_QV},
     {&IID_IRV_Geom_Geometry}},
    {"Geom_SurfaceOI without a surface",
     [] { return new QV::Geom_SurfaceOI; },
     {{&IID_IUVSurface_QV, "uv"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Surface, "mirror"}},
     {},
     {&IID_IGeometricObject_QV, &IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV}},
    // Geometry wrappers and their companions.
    {"Geom_CurveOI",
     [] { return new QV::Geom_CurveOI(new Geom_Circle(gp_Ax2(), 2)); },
     {{&IID_ICurve_QV, "curve"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Curve, "mirror"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     {&IID_IUVSurface_QV, &IID_ICurve2d_QV, &IID_ILine_QV}},
    {"Geom_CurveOI without a curve",
     [] { return new QV::Geom_CurveOI; },
     {{&IID_IRV_Geom_Curve, "mirror"},
      {&IID_ICurve_QV, "curve"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     {&IID_IUVSurface_QV}},
    {"Geom_GeometryOI",
     [] { return new QV::Geom_GeometryOI; },
     {{&IID_IRV_Geom_Geometry, "geometry"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"}},
     {},
     {&IID_ICurve_QV, &IID_IRV_Geom_Curve, &IID_IGeometricObject_QV, &IID_IObjectOriented_QV}},
    {"Geom2d_CurveOI",
     [] { return new QV::Geom2d_CurveOI(new Geom2d_Circle(gp_Ax2d(), 1)); },
     {{&IID_ICurve2d_QV, "curve"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom2d_Curve, "mirror"}},
     {},
     {&IID_ICurve_QV, &IID_IGeometricObject2d_QV, &IID_IRV_Geom2d_Geometry}},
    {"Geom2d_CurveOI without a curve",
     [] { return new QV::Geom2d_CurveOI; },
     {{&IID_IRV_Geom2d_Curve, "mirror"},
      {&IID_ICurve2d_QV, "curve"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"}}},
    {"Geom_LineOI",
     [] { return new QV::Geom_LineOI; },
     {{&IID_ILine_QV, "line"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Line, "mirror"},
      {&IID_IRV_JetUnivar, "jet"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_ICurve_QV, &IID_IRV_Geom_Curve, &IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     // The IRV_gp_Object part is answered for no identifier.
     {&IID_IRV_gp_Object, &IID_IPlane_QV, &IID_IRV_gp_Lin}},
    {"Geom_LineOI without a line",
     [] { return new QV::Geom_LineOI(Handle(Geom_Line)()); },
     {{&IID_ILine_QV, "line"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Line, "mirror"},
      {&IID_IRV_JetUnivar, "jet"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_ICurve_QV, &IID_IRV_Geom_Curve, &IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     {&IID_IRV_gp_Object}},
    {"Geom_PlaneOI",
     [] { return new QV::Geom_PlaneOI(gp_Pln(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1))); },
     {{&IID_IPlane_QV, "plane"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_Geom_Plane, "mirror"},
      {&IID_IRV_JetBivar, "jet"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IUVSurface_QV, &IID_IRV_Geom_Surface, &IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     {&IID_IRV_gp_Object, &IID_ILine_QV, &IID_IRV_gp_Pln, &IID_ISphere_QV}},
    {"Geom_PlaneOI without a plane",
     [] { return new QV::Geom_PlaneOI; },
     {{&IID_IRV_Geom_Plane, "mirror"},
      {&IID_IPlane_QV, "plane"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_JetBivar, "jet"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IUVSurface_QV, &IID_IRV_Geom_Surface, &IID_IRV_Geom_Geometry, &IID_IObjectOriented_QV},
     {&IID_IRV_gp_Object}},
    {"Geom_SphereOI",
     [] { return new QV::Geom_SphereOI(true); },
     {{&IID_ISphere_QV, "sphere"},
      {&IID_IUnknown, "sphere"},
      {&IID_IObject_QV, "object"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IUVSurface_QV, &IID_IRV_Geom_Surface, &IID_IObjectOriented_QV},
     // No mirror interface of its own.
     {&IID_IRV_Standard_Object, &IID_IRV_Geom_Geometry, &IID_IRV_gp_Sphere, &IID_ITorus_QV}},
    {"Geom_SphereOI without a sphere",
     [] { return new QV::Geom_SphereOI; },
     {{&IID_IObject_QV, "object"},
      {&IID_ISphere_QV, "sphere"},
      {&IID_IUnknown, "sphere"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_IUVSurface_QV, &IID_IRV_Geom_Surface, &IID_IObjectOriented_QV},
     {&IID_IRV_Standard_Object}},
    // gp placements and transformations.
    {"gp_Ax1OI",
     [] { return new QV::gp_Ax1OI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"},
      {&IID_IRV_gp_Ax1, "axis"}},
     {},
     {&IID_IRV_gp_Ax2, &IID_IRV_gp_Ax3, &IID_IObject_QV}},
    {"gp_Ax2OI",
     [] { return new QV::gp_Ax2OI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Ax2, "system"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {&IID_IRV_gp_Ax3},
     {&IID_IRV_gp_Ax1, &IID_IObject_QV}},
    {"gp_Ax3OI",
     [] { return new QV::gp_Ax3OI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"},
      {&IID_IRV_gp_Ax2, "right-handed"},
      {&IID_IRV_gp_Ax3, "system"}},
     {},
     {&IID_IRV_gp_Ax1, &IID_IRV_gp_Trsf}},
    {"gp_TrsfOI",
     [] { return new QV::gp_TrsfOI; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}, {&IID_IRV_gp_Trsf, "trsf"}},
     {&IID_IFrame_QV2},
     // Of the host frame identifiers only {D0C32852-...} is answered; the IObjectOriented part for none.
     {&IID_IFrame_QV, &IID_IFrame, &IID_IFrame_QV4, &IID_IFrame_QV5, &IID_IObjectOriented_QV,
      &IID_IRV_gp_Transformation}},
    {"gp_QuaternionOI",
     [] { return new QV::gp_QuaternionOI; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}, {&IID_IRV_gp_Quaternion, "quaternion"}},
     {},
     {&IID_IRV_gp_Trsf, &IID_IFrame_QV2}},
    {"GeometricObject2dOI",
     [] { return new QV::GeometricObject2dOI; },
     {{&IID_IGeometricObject2d_QV, "geometric"}, {&IID_IUnknown, "geometric"}},
     {},
     {&IID_IGeometricObject_QV, &IID_IObjectOriented_QV, &IID_ICurve2d_QV}},
    {"Geom2d_BSplineCurveOI",
     [] { return new QV::Geom2d_BSplineCurveOI(Cubic2d()); },
     {{&IID_IBSplineCurve2d_QV, "bspline"},
      {&IID_IObject_QV, "object"},
      {&IID_IUnknown, "object"},
      {&IID_IGeometricObject2d_QV, "geometric"}},
     {&IID_ICurve2d_QV},
     // Not answered by the class itself: no mirror interface.
     {&IID_IRV_Geom2d_Curve, &IID_IRV_Standard_Object, &IID_IGeometricObject_QV, &IID_IObjectOriented_QV}},
    {"Geom2d_BSplineCurveOI without a curve",
     [] { return new QV::Geom2d_BSplineCurveOI; },
     {{&IID_IObject_QV, "object"},
      {&IID_IUnknown, "object"},
      {&IID_IBSplineCurve2d_QV, "bspline"},
      {&IID_IGeometricObject2d_QV, "geometric"}},
     {&IID_ICurve2d_QV}},
    // The 2D gp values: IRV_Standard_Object (also IUnknown) and their own mirror, none of the 3D
    // shared interfaces.
    {"gp_Ax2dOI",
     [] { return new QV::gp_Ax2dOI; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}, {&IID_IRV_gp_Ax2d, "mirror"}},
     {},
     {&IID_IRV_gp_Object, &IID_IRV_gp_Transformation, &IID_IRV_gp_Ax1, &IID_IRV_gp_Ax22d, &IID_IObject_QV}},
    {"gp_Ax22dOI",
     [] { return new QV::gp_Ax22dOI; },
     {{&IID_IRV_gp_Ax22d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IRV_gp_Object, &IID_IRV_gp_Transformation, &IID_IRV_gp_Ax2d, &IID_IRV_gp_Ax2}},
    {"gp_Lin2dOI",
     [] { return new QV::gp_Lin2dOI; },
     {{&IID_IRV_gp_Lin2d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IRV_gp_Object, &IID_IRV_gp_Transformation, &IID_IRV_gp_Lin, &IID_IRV_gp_Ax2d, &IID_ILine2d_QV}},
    {"gp_Circ2dOI",
     [] { return new QV::gp_Circ2dOI; },
     {{&IID_IRV_gp_Circ2d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IRV_gp_Object, &IID_IRV_gp_Transformation, &IID_IRV_gp_Circ, &IID_IRV_gp_Ax22d, &IID_ICircle2d_QV}},
    {"gp_Mat2dOI",
     [] { return new QV::gp_Mat2dOI; },
     {{&IID_IRV_gp_Mat2d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IRV_gp_Trsf2d, &IID_IMatrix_QV, &IID_IRV_gp_Object}},
    {"gp_Trsf2dOI",
     [] { return new QV::gp_Trsf2dOI; },
     {{&IID_IRV_gp_Trsf2d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     // No frame for it, unlike the 3D transformation.
     {&IID_IRV_gp_Trsf, &IID_IRV_gp_GTrsf2d, &IID_IFrame_QV2, &IID_IFrame2d_QV, &IID_IRV_gp_Mat2d}},
    {"gp_GTrsf2dOI",
     [] { return new QV::gp_GTrsf2dOI; },
     {{&IID_IRV_gp_GTrsf2d, "mirror"}, {&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IRV_gp_Trsf2d, &IID_IRV_gp_Mat2d, &IID_IRV_gp_Object}},
    // The gp 3D forms and the frame companions.
    {"ObjOrientOccOI",
     [] { return new QV::ObjOrientOccOI(new QV::Geom_SurfaceOI(new Geom_SphericalSurface(gp_Ax3(), 1))); },
     {{&IID_IObjectOriented_QV, "companion"}, {&IID_IUnknown, "companion"}},
     {},
     {&IID_ICurve_QV, &IID_IRV_Geom_Geometry}},
    {"ObjOrientOccOI without an owner",
     [] { return new QV::ObjOrientOccOI; },
     {{&IID_IObjectOriented_QV, "companion"}, {&IID_IUnknown, "companion"}},
     {},
     {&IID_IGeometricObject_QV, &IID_IUVSurface_QV}},
    {"gp_ObjectOrientedOI",
     [] { return new QV::gp_ObjectOrientedOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {&IID_IFrame_QV2, &IID_IFrame, &IID_IFrame_QV4, &IID_IFrame_QV5},
     {&IID_IFrame_QV, &IID_IGpSphereCompanion, &IID_IObjectOriented_QV, &IID_IRV_gp_Trsf}},
    {"gp_LinOI",
     [] { return new QV::gp_LinOI; },
     {{&IID_IRV_gp_Lin, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"},
      {&IID_IObject_QV, "iobject"}},
     {},
     {&IID_ILine_QV, &IID_IGeometricObject_QV, &IID_IRV_gp_Ax1, &IID_IObjectOriented_QV}},
    {"gp_CircOI",
     [] { return new QV::gp_CircOI; },
     {{&IID_IRV_gp_Circ, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {},
     {&IID_ICircle_QV, &IID_IObject_QV, &IID_IGeometricObject_QV}},
    {"gp_PlnOI",
     [] { return new QV::gp_PlnOI; },
     {{&IID_IRV_gp_Pln, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {},
     // The surface view is not offered yet.
     {&IID_IPlane_QV, &IID_IObject_QV, &IID_IGeometricObject_QV}},
    {"gp_CylinderOI",
     [] { return new QV::gp_CylinderOI; },
     {{&IID_IRV_gp_Cylinder, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {},
     {&IID_ICylinder_QV, &IID_IGeometricObject_QV, &IID_IRV_gp_Cone}},
    {"gp_ConeOI",
     [] { return new QV::gp_ConeOI; },
     {{&IID_IRV_gp_Cone, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IGeometricObject_QV, "geometric"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {&IID_IObjectOriented_QV},
     // The surface view is not offered yet.
     {&IID_ICone_QV, &IID_IObject_QV, &IID_IGpSphereCompanion, &IID_IRV_gp_Sphere}},
    {"gp_SphereOI",
     [] { return new QV::gp_SphereOI; },
     {{&IID_IRV_gp_Sphere, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"},
      {&IID_IGeometricObject_QV, "geometric"}},
     {&IID_ISphere_QV, &IID_IObjectOriented_QV},
     // The companion identifier goes to a new companion that does not answer it.
     {&IID_IGpSphereCompanion, &IID_IObject_QV, &IID_IUVSurface_QV, &IID_IRV_gp_Torus}},
    {"gp_TorusOI",
     [] { return new QV::gp_TorusOI; },
     {{&IID_IRV_gp_Torus, "mirror"},
      {&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IGeometricObject_QV, "geometric"},
      {&IID_IRV_gp_Object, "object"},
      {&IID_IRV_gp_Transformation, "transformation"}},
     {&IID_IObjectOriented_QV},
     // The surface view is not offered yet.
     {&IID_ITorus_QV, &IID_IObject_QV, &IID_IGpSphereCompanion}},
    {"TopoDS_ShapeOI of a solid",
     [] { return new QV::TopoDS_ShapeOI(Box()); },
     {{&IID_IRV_TopoDS_Shape, "shape"}, {&IID_IUnknown, "shape"}, {&IID_IObject_TW, "identity"}},
     {&IID_IRV_TopExp_Explorer},
     {&IID_IObject_QV, &IID_IRV_TopoDS_Solid, &IID_IRV_TopoDS_Wire, &IID_IRV_TopoDS_Face}},
    {"TopoDS_ShapeOI of a wire",
     [] { return new QV::TopoDS_ShapeOI(Triangle()); },
     {{&IID_IRV_TopoDS_Shape, "shape"}, {&IID_IUnknown, "shape"}, {&IID_IObject_TW, "identity"}},
     {&IID_IRV_TopExp_Explorer, &IID_IRV_TopoDS_Wire},
     {&IID_IRV_TopoDS_Face, &IID_IRV_TopoDS_Edge, &IID_IRV_TopoDS_Compound, &IID_IRV_TopoDS_Vertex}},
    {"TopoDS_ShapeOI without a shape",
     [] { return new QV::TopoDS_ShapeOI; },
     {{&IID_IRV_TopoDS_Shape, "shape"}, {&IID_IUnknown, "shape"}, {&IID_IObject_TW, "identity"}},
     {&IID_IRV_TopExp_Explorer},
     {&IID_IRV_TopoDS_Wire, &IID_IObject_QV}},
    {"TopoDS_WireOI",
     [] { return new QV::TopoDS_WireOI(Triangle()); },
     {{&IID_IRV_TopoDS_Wire, "wire"}, {&IID_IUnknown, "wire"}},
     {&IID_IRV_TopoDS_Shape},
     {&IID_IRV_TopoDS_Edge, &IID_IObject_TW, &IID_IRV_TopExp_Explorer}},
    {"ShapeArrayOI",
     [] { return new QV::ShapeArrayOI; },
     {{&IID_IShapeArray_QV, "array"}, {&IID_IUnknown, "array"}},
     {},
     {&IID_IBRepShape_QV}},
    {"TopExp_ExplorerOI",
     [] { return new QV::TopExp_ExplorerOI(Box()); },
     {{&IID_IRV_TopExp_Explorer, "explorer"}, {&IID_IUnknown, "explorer"}},
     {&IID_IRV_TopoDS_Shape},
     // Passed to a new untyped wrapper, which does not answer it yet.
     {&IID_IRV_BRepGProp_Face},
     Impl::None},
    {"TopExp_ExplorerOI without a shape",
     [] { return new QV::TopExp_ExplorerOI; },
     {{&IID_IRV_TopExp_Explorer, "explorer"}, {&IID_IUnknown, "explorer"}},
     {},
     {&IID_IRV_TopoDS_Shape, &IID_IRV_BRepGProp_Face},
     Impl::None},
    {"BRepBuilderAPI_MakePolygonOI",
     [] { return new QV::BRepBuilderAPI_MakePolygonOI; },
     {{&IID_IRV_BRepBuilderAPI_MakePolygon, "maker"}, {&IID_IUnknown, "maker"}},
     {},
     {&IID_IRV_TopoDS_Wire, &IID_IObject_QV},
     Impl::None},
    // Primitives, the B-rep builder, text and engraving.
    {"StdShapeOI",
     [] { return new QV::StdShapeOI; },
     {{&IID_IStdShape, "std"}, {&IID_IUnknown, "std"}, {&IID_IStdShape_QV, "qv"}, {&IID_IStdShapeRef_QV, "ref"}},
     {},
     {&IID_IObject_QV, &IID_IRV_Standard_Object, &IID_IEntity}},
    {"BRep_BuilderOI",
     [] { return new QV::BRep_BuilderOI; },
     {{&IID_IRV_BRep_Builder, "mirror"}, {&IID_IUnknown, "mirror"}, {&IID_IBRepBuilder_QV, "product"}},
     {},
     {&IID_IObject_QV, &IID_IRV_Standard_Object, &IID_IBRepShape_QV},
     Impl::None},
    {"EngraveAlg",
     [] { return new QV::EngraveAlg; },
     {{&IID_IEngrave_QV, "engrave"}, {&IID_IUnknown, "engrave"}},
     {},
     {&IID_IObject_QV, &IID_IRV_Standard_Object, &IID_IEntity},
     Impl::Self,
     {},
     false,
     S_OK},
    {"BRepTextAlg",
     [] { return new QV::BRepTextAlg; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}, {&IID_ITextSection_TW, "text"}},
     {},
     // Only the entity identifier goes to the parent entity.
     {&IID_IObject_QV, &IID_IEntity_QV, &IID_IModel_QV},
     Impl::Self,
     {},
     false,
     DISP_E_PARAMNOTOPTIONAL,
     true,
     true},
    {"BRepCharAlg",
     [] { return new QV::BRepCharAlg; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IObject_QV, &IID_ITextSection_TW, &IID_IEntity},
     Impl::Self,
     {},
     false,
     DISP_E_PARAMNOTOPTIONAL,
     true,
     true},
    // Array wrappers.
    {"TColStd_Array1OfRealOI",
     [] { return new QV::TColStd_Array1OfRealOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColStd_Array1OfReal, "typed"}},
     {},
     {&IID_IRV_TColStd_Array1OfInteger, &IID_IRV_TColStd_Array2, &IID_IObject_QV}},
    {"TColStd_Array1OfIntegerOI",
     [] { return new QV::TColStd_Array1OfIntegerOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColStd_Array1OfInteger, "typed"}},
     {},
     {&IID_IRV_TColStd_Array1OfReal, &IID_IArrayInt_QV}},
    {"TColStd_Array1OfBooleanOI",
     [] { return new QV::TColStd_Array1OfBooleanOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColStd_Array1OfBoolean, "typed"}},
     {},
     {&IID_IRV_TColStd_Array1OfInteger, &IID_IArrayBool_QV}},
    {"TColgp_Array1OfPntOI",
     [] { return new QV::TColgp_Array1OfPntOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColgp_Array1OfPnt, "typed"}},
     {},
     {&IID_IRV_TColgp_Array1OfVec, &IID_IPointArray_QV, &IID_IPointMatrix_QV}},
    {"TColgp_Array1OfVecOI",
     [] { return new QV::TColgp_Array1OfVecOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColgp_Array1OfVec, "typed"}},
     {},
     {&IID_IRV_TColgp_Array1OfPnt}},
    {"TColgp_Array1OfPnt2dOI",
     [] { return new QV::TColgp_Array1OfPnt2dOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array1, "array"},
      {&IID_IRV_TColgp_Array1OfPnt2d, "typed"}},
     {},
     {&IID_IRV_TColgp_Array1OfPnt, &IID_I2DPointArray_QV}},
    {"TColStd_Array2OfRealOI",
     [] { return new QV::TColStd_Array2OfRealOI(2, 3); },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array2, "array"},
      {&IID_IRV_TColStd_Array2OfReal, "typed"}},
     {&IID_IMatrix_QV},
     {&IID_IRV_TColStd_Array1, &IID_IPointMatrix_QV, &IID_IObject_QV}},
    {"TColStd_Array2OfRealOI without an array",
     [] { return new QV::TColStd_Array2OfRealOI; },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IRV_TColStd_Array2, "array"},
      {&IID_IRV_TColStd_Array2OfReal, "typed"}},
     {},
     {&IID_IMatrix_QV}},
    {"TColgp_Array2OfPntOI",
     [] { return new QV::TColgp_Array2OfPntOI(2, 3); },
     {{&IID_IRV_Standard_Object, "standard"},
      {&IID_IUnknown, "standard"},
      {&IID_IObject_QV, "object"},
      {&IID_IRV_TColStd_Array2, "array"},
      {&IID_IPointMatrix_QV, "matrix"},
      {&IID_IRV_TColgp_Array2OfPnt, "typed"}},
     {},
     {&IID_IMatrix_QV, &IID_IRV_TColStd_Array2OfReal, &IID_IRV_TColStd_Array1}},
    // The skeletons of this file.
    {"LineSkeletonOI",
     [] { return new LineSkeletonOI(NewLine()); },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}, {&IID_IObject_QV, "object"}},
     {},
     {&IID_IRV_gp_Ax1, &IID_ICurve_QV}},
    {"AxisSkeletonOI",
     [] { return new AxisSkeletonOI; },
     {{&IID_IRV_Standard_Object, "standard"}, {&IID_IUnknown, "standard"}},
     {},
     {&IID_IObject_QV},
     Impl::None},
    // The B-rep geometry: without a root only its own interface.
    {"BRepGeometry without a root",
     [] { return new QV::BRepGeometry; },
     {{&IID_IBRepGeometry_QV, "geometry"}},
     {},
     {&IID_IUnknown, &IID_IRV_Standard_Object, &IID_IGeometricObject_QV, &IID_IRV_TopoDS_Shape, &IID_IBRepShape_QV,
      &IID_IRV_TopExp_Explorer},
     Impl::None},
    BRepGeometryOfAVertex(),
    // Host classes.
    {"ArrayDoubleOI",
     [] { return new QV::ArrayDoubleOI; },
     {{&IID_IArrayDouble_QV, "array"}, {&IID_IUnknown, "array"}},
     {},
     {&IID_IArrayInt_QV}},
    {"ArrayIntOI", [] { return new QV::ArrayIntOI; }, {{&IID_IArrayInt_QV, "array"}, {&IID_IUnknown, "array"}}},
    {"ArrayBoolOI", [] { return new QV::ArrayBoolOI; }, {{&IID_IArrayBool_QV, "array"}, {&IID_IUnknown, "array"}}},
    {"SetR1OI", [] { return new QV::SetR1OI(true); }, {{&IID_ISetR1_QV, "set"}, {&IID_IUnknown, "set"}}},
    {"PointArrayOI",
     [] { return new QV::PointArrayOI(true); },
     {{&IID_IPointArray_QV, "array"}, {&IID_IUnknown, "array"}},
     {},
     {&IID_IFrame_QV}},
    {"MatrixOI", [] { return new QV::MatrixOI; }, {{&IID_IMatrix_QV, "matrix"}, {&IID_IUnknown, "matrix"}}},
    {"FrameOI",
     [] { return new QV::FrameOI(1); },
     {{&IID_IFrame, "frame"},
      {&IID_IFrame_QV, "frame"},
      {&IID_IFrame_QV2, "frame"},
      {&IID_IFrame_QV4, "frame"},
      {&IID_IFrame_QV5, "frame"},
      {&IID_IUnknown, "frame"}},
     {},
     {},
     Impl::Payload,
     [](QV::RefObj* o) -> void* { return static_cast<QV::FrameOI*>(o)->GetFrame(); }},
    {"Frame2dOI", [] { return new QV::Frame2dOI; }, {{&IID_IFrame2d_QV, "frame"}, {&IID_IUnknown, "frame"}}},
    {"PointArray2dOI",
     [] { return new QV::PointArray2dOI(true); },
     {{&IID_I2DPointArray_QV, "array"}, {&IID_IUnknown, "array"}}},
    {"Dictionary",
     [] { return new QV::Dictionary; },
     {{&IID_IDictionary_QV, "dictionary"}, {&IID_IUnknown, "dictionary"}},
     {},
     {&IID_IObject_QV},
     Impl::Self,
     {},
     true},
    {"Appearance",
     [] { return new QV::Appearance(QV::Appearance::LineStyleType); },
     {{&IID_IAppearance_QV, "appearance"}, {&IID_IUnknown, "appearance"}},
     {},
     {},
     Impl::Self,
     {},
     true},
    {"Entity",
     [] { return new QV::Entity; },
     {{&IID_IEntity_QV, "entity"}, {&IID_IEntity, "entity"}, {&IID_IUnknown, "entity"}},
     {},
     {&IID_IModel_QV},
     Impl::Self,
     {},
     true},
    {"Model",
     [] { return new QV::Model; },
     {{&IID_IModel_QV, "model"}, {&IID_IUnknown, "model"}},
     {},
     {&IID_IEntity_QV},
     Impl::Self,
     {},
     true},
};

}  // namespace

// Each row runs as a test of its own, so one class that breaks the protocol does not hide the
// results of the others.
TEST_P(WrapperProtocol, Holds) { protocol::Check(GetParam()); }
// gtest accepts only letters, digits and underscores in the names of parameterized tests, and each
// name must be unique. Row names such as "Geom_LineOI without a line" contain spaces, so RowName
// has to turn them into valid names, and two rows must not end up with the same one.
INSTANTIATE_TEST_SUITE_P(EveryCountedClass, WrapperProtocol, ::testing::ValuesIn(kRows), protocol::RowName);

// The way back from an interface to its object has to work from every part and leave the reference
// count as it was.
TEST(InverseOf, GivesTheObjectWithoutAReference) {
  // No line is needed, since the queries below never look at the geometry.
  auto* obj = new LineSkeletonOI;
  ComPtr<IRV_Standard_Object> iface = HandOutAs<IRV_Standard_Object>(obj);
  ComPtr<IObject_QV> object = iface.As<IObject_QV>();
  EXPECT_EQ(LineSkeletonOI::GetInverse(iface.Get()), obj);
  EXPECT_EQ(LineSkeletonOI::GetInverse(object.Get()), obj);
  // The two references are those of iface and object. Two GetInverse calls came before this check,
  // so a reference left behind by either would show as 3 or more.
  EXPECT_EQ(obj->GetRefCount(), 2);
  EXPECT_EQ(LineSkeletonOI::GetInverse(nullptr), nullptr);

  // An object that does not answer the identifier gives null.
  ComPtr<IUnknown> foreign = HandOutAs<IUnknown>(new AxisSkeletonOI);
  // Without this check a failed hand-out would leave foreign null, and the next expectation would
  // pass for the wrong reason, because null input gives null as well.
  ASSERT_TRUE(foreign);
  EXPECT_EQ(LineSkeletonOI::GetInverse(foreign.Get()), nullptr);
}

// Execute separates two answers: handled says whether the command is known, and the dictionary
// receives the value. The call returns S_OK in every case of the table, so a caller must look at
// handled to learn whether anything was answered.
TEST(ObjectPart, StringQueryAnswersTheClassNameAndTheModule) {
  struct Case {
    // The command is matched exactly. A different case, a trailing space, an empty text and a null
    // pointer are all unknown commands, not errors.
    const char* command;
    bool withDictionary;
    // A known command reports true even when no dictionary is given and the value has nowhere to
    // go.
    VARIANT_BOOL handled;
    const char* key;  // stored key, or null for none
    const char* value;
  };
  const Case cases[] = {
      {"GetOiType", false, VARIANT_TRUE, nullptr, nullptr},
      {"GetOiType", true, VARIANT_TRUE, "OiType", "LineSkeletonOI"},
      {"GetModule", false, VARIANT_TRUE, nullptr, nullptr},
      {"GetModule", true, VARIANT_TRUE, "Module", "Derezizo"},
      {"getoitype", true, VARIANT_FALSE, nullptr, nullptr},
      {"GetModule ", true, VARIANT_FALSE, nullptr, nullptr},
      {"", true, VARIANT_FALSE, nullptr, nullptr},
      {nullptr, true, VARIANT_FALSE, nullptr, nullptr},
  };
  ComPtr<IObject_QV> object = HandOutAs<IObject_QV>(new LineSkeletonOI);
  ASSERT_TRUE(object);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command ? c.command : "(null)");
    // A new dictionary for each case, so the count checked below is what this one command stored:
    // 1 for an answer, 0 otherwise.
    QV::Dictionary dict;
    // An unknown command must write VARIANT_FALSE, not just leave the variable alone; starting
    // from 7 shows the difference.
    VARIANT_BOOL handled = 7;
    // Slot 8 is Execute.
    EXPECT_EQ(CallSlot<HRESULT>(object.Get(), 8, c.command, c.withDictionary ? dict.Interface() : nullptr, &handled),
              S_OK);
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(dict.GetCount(), c.key ? 1 : 0);
    // key is also null for a known command without a dictionary, so this skips the lookup in those
    // cases as well as for unknown commands.
    if (c.key) {
      EXPECT_EQ(dict.GetString(c.key), c.value);
    }
  }

  // A null handled pointer is not written; the answer still lands in the dictionary.
  QV::Dictionary dict;
  EXPECT_EQ(object->Execute("GetModule", dict.Interface(), nullptr), S_OK);
  // The value is checked although handled was null: the two outputs are independent, and leaving
  // one out must not suppress the other.
  EXPECT_EQ(dict.GetString("Module"), "Derezizo");
  // The other slots of IObject_QV are the stubs'.
  int equal = 7;
  // Comparing the object with itself would be true under any real comparison, so E_NOTIMPL shows
  // that there is none. The result variable stays untouched too, unlike in TColgp_Array2OfPntOI,
  // which implements IsEqual and writes -1 when it refuses.
  EXPECT_EQ(object->IsEqual(object.Get(), nullptr, &equal), E_NOTIMPL);
  EXPECT_EQ(equal, 7);
}

// The host is given the IRV_Standard_Object part, while the class name is known only to the
// IObject_QV part. The expected text therefore shows that the host finds its way from any
// interface to the one that answers.
TEST(ObjectPart, TheHostReadsTheClassName) {
  ComPtr<IRV_Standard_Object> iface = HandOutAs<IRV_Standard_Object>(new LineSkeletonOI);
  EXPECT_EQ(QV::ObjectQV::GetOiType(iface.Get()), "LineSkeletonOI");
}

// Covers what every class inherits from the part without writing code: the type name from the
// template argument and the refusal of Assign.
TEST(StandardObjectPart, GetTypeNameAndAssign) {
  ComPtr<IRV_Standard_Object> iface = HandOutAs<IRV_Standard_Object>(new LineSkeletonOI(NewLine()));
  // Taken before the first call, so that both the call without an output and the later allocate
  // and free can be compared with the same starting count.
  const int64_t bstrs = BstrLiveCount();
  // The first three slots of a COM interface belong to IUnknown, so slot 3 is the first method of
  // its own. A null output is accepted, and no string may be left allocated, since nobody could
  // free it.
  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 3, static_cast<BSTR*>(nullptr)), S_OK);  // slot 3 GetTypeName
  EXPECT_EQ(BstrLiveCount(), bstrs);

  BSTR name = nullptr;
  ASSERT_EQ(iface->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom_Line");
  // The stored length is checked separately from the text: "Geom_Line" has 4 + 1 + 4 = 9
  // characters, and the terminating zero is not counted.
  EXPECT_EQ(SysStringLen(name), 9u);
  // The string belongs to the caller once GetTypeName has returned it. The count that follows
  // returns to its start only if exactly one string was allocated for the call.
  SysFreeString(name);
  EXPECT_EQ(BstrLiveCount(), bstrs);

  // An object of the same class is the most favourable argument Assign could get, so the refusal
  // is not about the type. Null gives the same code, which means the argument plays no part in it.
  ComPtr<IRV_Standard_Object> other = HandOutAs<IRV_Standard_Object>(new LineSkeletonOI(NewLine()));
  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 5, static_cast<IUnknown*>(other.Get())), E_NOTIMPL);  // slot 5
  EXPECT_EQ(iface->Assign(nullptr), E_NOTIMPL);
}

TEST(StandardObjectPart, CopyHandsOutANewObjectOnACopyOfTheGeometry) {
  auto* obj = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> iface = HandOutAs<IRV_Standard_Object>(obj);
  // Counted after obj was made, so the original is already included and any increase comes from
  // Copy.
  const int64_t live = QV::RefObj::LiveCount();

  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 4, static_cast<IUnknown**>(nullptr)), S_OK);  // slot 4 Copy
  // A null output succeeds but must not leave a new object behind, since no caller would hold a
  // reference to release it.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IUnknown* copy = nullptr;
  ASSERT_EQ(iface->Copy(&copy), S_OK);
  // Exactly one more counted object: the new wrapper. Its line is an OCCT object with a count of
  // its own.
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  // Borrowed from the raw pointer copy, so copied must not be used after the Release further down.
  LineSkeletonOI* copied = LineSkeletonOI::GetInverse(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, obj);
  // The single reference is the one handed to the caller in copy. A higher count would keep the
  // object alive after the Release at the end.
  EXPECT_EQ(copied->GetRefCount(), 1);
  ASSERT_FALSE(copied->line.IsNull());
  // Different addresses prove that the geometry was duplicated and not shared, in contrast to the
  // copy constructor tested in ACopySharesTheSourceHandle.
  EXPECT_NE(copied->line.get(), obj->line.get());
  // Zero tolerances are possible because copying a line reproduces its numbers without computing
  // anything new.
  EXPECT_TRUE(copied->line->Lin().Position().IsCoaxial(obj->line->Lin().Position(), 0.0, 0.0));
  // The handed-out pointer is the copy's IRV_Standard_Object part.
  EXPECT_EQ(copy, static_cast<IUnknown*>(&copied->m_xRV_Standard_Object));
  // The pointer is raw, so the test releases it by hand. This drops the last reference, and the
  // count has to fall back to the value from before the copy.
  copy->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(StandardObjectPart, AClassWithoutCopyRefusesIt) {
  // Taken before the object exists, so the comparison at the end also covers the destruction of
  // the wrapper itself.
  const int64_t live = QV::RefObj::LiveCount();
  ComPtr<IRV_Standard_Object> iface = HandOutAs<IRV_Standard_Object>(new AxisSkeletonOI);
  ASSERT_TRUE(iface);
  IUnknown* copy = nullptr;
  EXPECT_EQ(iface->Copy(&copy), E_NOTIMPL);
  // The refusal leaves the output null, so a caller that ignores the return code finds no pointer
  // to use or release.
  EXPECT_EQ(copy, nullptr);
  BSTR name = nullptr;
  // The type name works without any support from the class, because it comes from the template
  // argument alone.
  ASSERT_EQ(iface->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "gp_Ax1");
  SysFreeString(name);
  // Even assigning an object to itself, which would change nothing, is refused.
  EXPECT_EQ(iface->Assign(iface.Get()), E_NOTIMPL);
  // Drops the only reference now and not at the end of the scope, so that the count can be read
  // after the destruction.
  iface.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

// Copying a wrapper in C++ differs from the interface method Copy: the new wrapper has its own
// count and parts but refers to the same line.
TEST(WrapperObj, ACopySharesTheSourceHandle) {
  auto* source = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> sourceStd = HandOutAs<IRV_Standard_Object>(source);
  // The starting count of the line itself. Later checks compare against it, so they do not depend
  // on how many handles happen to exist here.
  const Standard_Integer handleCount = source->line->GetRefCount();

  // The class declares no copy constructor, and in the generated one the member initializers with
  // this do not run. That each part serves the new object has to come from copying the parts
  // themselves, which the checks below confirm.
  auto* copy = new LineSkeletonOI(*source);
  EXPECT_EQ(copy->GetRefCount(), 0);  // the copy starts fresh; the source keeps its count
  EXPECT_EQ(source->GetRefCount(), 1);
  ComPtr<IRV_Standard_Object> copyStd = HandOutAs<IRV_Standard_Object>(copy);
  EXPECT_EQ(copy->GetRefCount(), 1);
  EXPECT_EQ(copy->line.get(), source->line.get());
  // One more handle, the copy's, and no new line. Copying through the interface would have left
  // this count unchanged and made a second line.
  EXPECT_EQ(source->line->GetRefCount(), handleCount + 1);

  // The copy's parts belong to the copy.
  void* raw = nullptr;
  // The implementation pointer comes without a reference, so raw is never released. If the query
  // had added one, the copy would survive the Reset below and the line's count would stay one too
  // high.
  ASSERT_EQ(copyStd->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(copy));
  // A part still tied to the source would answer queries with the source's interfaces. Comparing
  // addresses for both parts excludes that.
  EXPECT_EQ(copyStd.Get(), &copy->m_xRV_Standard_Object);
  EXPECT_EQ(copyStd.As<IObject_QV>().Get(), &copy->m_xObject_QV);

  // A change through one is seen through the other.
  copy->line->SetLocation(gp_Pnt(1, 2, 3));
  // The line was moved through the copy from the origin to (1, 2, 3). The source sees the new
  // place because both hold one Geom_Line, so changing shared geometry affects every wrapper that
  // refers to it.
  EXPECT_TRUE(source->line->Lin().Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));

  // Destroying the copy leaves the source's handle valid.
  copyStd.Reset();
  // The count is back at its start, which shows that the copy was destroyed and gave up its
  // handle. From here on, copy points to a deleted object.
  EXPECT_EQ(source->line->GetRefCount(), handleCount);
  EXPECT_TRUE(source->line->Lin().Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
}

// Assignment replaces the wrapped geometry only. The reference count and the parts describe who
// holds the target and how it is reached, so they must not be taken over from the source.
TEST(WrapperObj, AssignmentSharesTheHandleAndKeepsTheTargetCount) {
  auto* source = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> sourceStd = HandOutAs<IRV_Standard_Object>(source);
  auto* target = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> targetStd = HandOutAs<IRV_Standard_Object>(target);
  // Raises the target's count to 2 while the source stays at 1. With equal counts, an assignment
  // that wrongly copied the count would go unnoticed.
  target->AddRef();
  // This extra handle keeps the target's first line alive through the assignment, so that its
  // count can still be read afterwards. It is held by target and old before, and by old alone
  // after.
  Handle(Geom_Line) old = target->line;
  const Standard_Integer oldCount = old->GetRefCount();

  *target = *source;
  // Both wrappers now hold the source's line; no third line is created.
  EXPECT_EQ(target->line.get(), source->line.get());
  EXPECT_EQ(old->GetRefCount(), oldCount - 1);  // the handle held before is let go
  EXPECT_EQ(target->GetRefCount(), 2);
  EXPECT_EQ(source->GetRefCount(), 1);
  EXPECT_EQ(targetStd.Get(), &target->m_xRV_Standard_Object);  // the parts stay the target's
  // Gives back the reference added by hand above. The one that remains belongs to targetStd, which
  // destroys the target at the end of the test.
  target->Release();
}
