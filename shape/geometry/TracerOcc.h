#pragma once
// Diagnostic dumps: OCCT curves, lines, points and shapes turned into new host entities that a
// developer can look at. CreateDump gives the entity to the caller (count 1, in no model); Dp
// hands it to the host's geometry debugger (theState.Dbg()), keyed by the dumped object's address,
// which takes it over. ToString writes a short text for a wire.
//
// Polylines are "SegmentStrip" entities, points "PointArray" entities and faces and other shapes
// "BRep" entities holding the shape. A sub-shape of an unexpected kind raises OCCT's
// Standard_TypeMismatch ("TopoDS::Edge", ...).
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

namespace QV {

class Entity;
class Range;
class SMat;

class QV_API TracerOcc {
 public:
  // The points of a curve dump.
  static constexpr int kCurvePoints = 30;

  // 30 points of the curve over the range (its own range, unlimited bounds limited for sampling,
  // when none is given), named "Geom_Curve", points coloured (0.5, 0, 1, 1); null for a null
  // curve.
  static Entity* CreateDump(const Handle(Geom_Curve) & curve, Range* range);
  // The curve dump of the edge's 3D curve (with the edge's location) over the edge's range, named
  // "TopoDS_Edge"; null for a null edge or one without 3D curve.
  static Entity* CreateDump(const TopoDS_Edge& edge);
  // A strip entity with one child per edge that has a 3D curve (every occurrence), named
  // "Edge TopoDS_Edge <n>" by the edge's count from 0.
  static Entity* CreateDump(const TopoDS_Wire& wire);
  // A "BRep" entity holding the face (the flag is not used); null where the host has no B-rep
  // geometry.
  static Entity* CreateDump(const TopoDS_Face& face, bool flag);
  // A strip entity named "TopoDS_Shell" with one face dump child per face.
  static Entity* CreateDump(const TopoDS_Shell& shell);
  // The solid is meshed first (deflection 1.0, angle 0.5); a strip entity named "TopoDS_Solid"
  // with one shell dump child per shell.
  static Entity* CreateDump(const TopoDS_Solid& solid);
  // By the shape's type: the face, wire, edge, shell or solid dump; a "BRep" entity holding the
  // shape for any other type. Null for a null shape.
  static Entity* CreateDump(const TopoDS_Shape& shape);
  // The two-point strip from the line's location to location + length * direction, named
  // "gp_Lin <address> ", points coloured (1, 0, 0.8, 1).
  static Entity* CreateDump(const gp_Lin& line, double length);
  // A point entity of one point, point width 4, coloured (0.5, 0, 1, 1).
  static Entity* CreateDump(double x, double y, double z);

  // The point dump named "SMat".
  static void Dp(SMat& point);
  // The point dump named "gp_Pnt", width 5, coloured (1, 0, 0, 1).
  static void Dp(const gp_Pnt& point);
  // The same for the vertex's point, named "TopoDS_Vertex".
  static void Dp(const TopoDS_Vertex& vertex);
  static void Dp(const Handle(Geom_Curve) & curve);
  static void Dp(const TopoDS_Edge& edge);
  static void Dp(const TopoDS_Face& face);
  static void Dp(const TopoDS_Wire& wire);
  static void Dp(const gp_Lin& line, double length);
  // The shape dump, when there is one.
  static void Dp(const TopoDS_Shape& shape);

  // "TopoDS_TWire <TShape address> " and "(x y) " (each "%5.2f") of at most five vertex
  // occurrences.
  static CString ToString(const TopoDS_Wire& wire);

 private:
  // Hands a dump to the debugger; nothing for null.
  static void ToDebugger(const void* key, Entity* dump);
  static Entity* PointDump(const gp_Pnt& p, const char* name, double width, bool red);
};

}  // namespace QV
