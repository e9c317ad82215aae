#pragma once
// General operations on OCCT shapes: empty shapes of a kind, adding and removing children, child
// navigation and counts, locations from and to host frames, point sets and boxes for display,
// tolerances, check-status names, copies, wire sampling, and a whole shape as a host surface of
// patches.
//
// A shape's child type is the next lower kind (type + 1 below TopAbs_SHAPE, TopAbs_SHAPE for
// itself). The operations that add or remove children set the parent's Free flag first, so that
// shapes OCCT has frozen can be edited; the edit goes into the shared data (TShape) and every
// shape sharing it sees the change. OCCT's exceptions pass to the caller.
#include <string>

#include <BRepCheck_Status.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include "host/model/SelectionItem.h"
#include "interfaces/ShapeType_QV.h"
#include "platform/com/Export.h"

class CMapPtrToPtr;

namespace QV {

class Box;
class Frame;
class PointArray;
class SurfaceBase;
class WireQv;

class QV_API ShapeAdaptor {
 public:
  ShapeAdaptor() {}
  ShapeAdaptor(const ShapeAdaptor&) {}
  ShapeAdaptor& operator=(const ShapeAdaptor&) { return *this; }
  ~ShapeAdaptor() {}

  // ---- Making and editing --------------------------------------------------------------------
  // The shape becomes a new empty shape of the kind as OCCT's builders make it (identity
  // location, FORWARD; a compound is not orientable; a face on a new BRep_TFace, an edge by
  // BRep_Builder::MakeEdge, a vertex on a new BRep_TVertex); nothing for TopAbs_SHAPE. A non-null
  // shape of another kind raises Standard_TypeMismatch ("TopoDS::Face" and so on).
  static void MakeShape(TopAbs_ShapeEnum kind, TopoDS_Shape& shape);
  // Sets the parent's Free flag, adds the child, and sets the child's Free flag again (adding
  // freezes it). A null shape raises Standard_NullObject; a child that is the parent or holds the
  // parent's shared data (a cycle) raises Standard_DomainError, the parent unchanged.
  static void AddChild(TopoDS_Shape& parent, const TopoDS_Shape& child);
  // A new empty child of the parent's child type, added as by AddChild.
  static void AddNewChild(TopoDS_Shape& parent, TopoDS_Shape& child);
  static void AddNewChild(TopoDS_Shape& parent);
  // Sets the parent's Free flag and removes the child (as met from the parent).
  static void RemoveSubShape(TopoDS_Shape& parent, const TopoDS_Shape& child);
  // Empties a face of its wires: sets its Free flag, then each pass explores the child type again
  // and removes the first one met, at most 1000 passes. What is met is taken as a wire, so a shape
  // whose child type is not WIRE raises Standard_TypeMismatch ("TopoDS::Wire") when it has one.
  static void RemoveAllSubShapes(TopoDS_Shape& shape);
  // A copy with copied geometry, without meshes.
  static TopoDS_Shape Clone(const TopoDS_Shape& shape);
  // A copy with copied geometry and meshes, into `out`.
  static void DeepCopy(const TopoDS_Shape& shape, TopoDS_Shape& out);
  // The shape's location is replaced by the frame's. A scaled or mirrored frame raises
  // Standard_DomainError.
  static void SetShapeLocation(const Frame& frame, TopoDS_Shape& shape);

  // ---- Queries -------------------------------------------------------------------------------
  static TopAbs_ShapeEnum GetChildType(TopAbs_ShapeEnum kind);
  static TopAbs_ShapeEnum GetChildType(const TopoDS_Shape& shape);
  // The node kind of an OCCT kind: the same number.
  static ShapeType_QV OccToShapeType(TopAbs_ShapeEnum kind) { return ShapeType_QV(int32_t(kind)); }
  // The host selection-item kind: face 3, vertex 1, wire 11, edge 2, solid 12, any other 0.
  static SelectionItem::EItemType ShapeEnumToSelectionItemType(TopAbs_ShapeEnum kind);
  // The number of sub-shapes of the kind met by exploration (a sub-shape met twice counts twice).
  static int GetCount(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
  // The distinct sub-shapes of the kind (TopExp::MapShapes) in map order: the one at 0-based
  // index i, or a null shape when i is not below their number. A negative i raises
  // Standard_OutOfRange.
  static TopoDS_Shape GetChild(int i, const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
  // A pointer to the direct child entry stored in the parent's shared data that has the child's
  // shared data and location (the stored location, or the stored location composed with the
  // parent's, which is how exploration meets it); null for a null parent or child or when
  // absent. Writing through the pointer changes the entry for every shape sharing the parent.
  // The integer is not used.
  static TopoDS_Shape* GetChildRef(const TopoDS_Shape& parent, const TopoDS_Shape& child, int index);
  // False for a null shape; for two compounds, whether sub is a direct child (same shared data
  // and location); otherwise whether exploring the parent for sub's kind meets it.
  static bool IsChild(const TopoDS_Shape& parent, const TopoDS_Shape& sub);
  // The first edge of the wire with the edge's shared data and location, with its orientation in
  // the wire; false when none.
  static bool FindEdge(const TopoDS_Wire& wire, const TopoDS_Edge& edge, TopoDS_Edge& found);
  // The first of the distinct faces of the shape that contain sub; a null face when none.
  static TopoDS_Face FindParentFace(const TopoDS_Shape& shape, const TopoDS_Shape& sub);
  // True without shared data or when the shape holds no child.
  static bool IsEmpty(const TopoDS_Shape& shape);
  // Same shared data and equal locations.
  static bool IsSame(const TopoDS_Shape& a, const TopoDS_Shape& b);
  // Same shared data, and the locations equal: with the flag false as OCCT compares them (the
  // same chain of data); with the flag true when their transformations agree entry by entry
  // within 1e-9, so that chains built in another order but placing alike match.
  static bool IsSame2(const TopoDS_Shape& a, const TopoDS_Shape& b, bool geometric);
  // True when both shapes are non-null; nothing geometric is compared.
  static bool IsSameGeometry(const TopoDS_Shape& a, const TopoDS_Shape& b, double tol);
  // The frame of the shape's location.
  static void GetShapeLocation(const TopoDS_Shape& shape, Frame& frame);
  // A copy of the shape whose location is the frame's (the shape's own location is not kept).
  static TopoDS_Shape ToGlobal(const Frame& frame, const TopoDS_Shape& shape);
  // A copy of the shape whose location is F^-1 * the shape's location, F the frame's location.
  static TopoDS_Shape ToLocal(const Frame& frame, const TopoDS_Shape& shape);
  // BRep_Tool::Tolerance of a vertex, an edge or a face; 0.001 for any other kind and for a null
  // shape.
  static double GetTolerance(const TopoDS_Shape& shape);
  // "BRepCheck_" followed by the status's name for 1 .. 36; "BRepCheck_" alone for anything else.
  static std::string BRepCheck_Status_ToString(BRepCheck_Status status);

  // ---- Points, boxes and sampling ------------------------------------------------------------
  // Appends the sample points of the edge's located 3D curve over its range; nothing without a
  // 3D curve or when sampling fails.
  static void ToPointArray(const TopoDS_Edge& edge, PointArray& points);
  // For a non-null face that is not infinite: appends the 7 x 7 points at the relative positions
  // (i/6, j/6) of its surface's parameter bounds, i outer.
  static void ToPointArray(const TopoDS_Face& face, PointArray& points);
  // Appends the points of every vertex met by exploration; then, unless the shape is a vertex,
  // the points of every edge met; then, for a face or any larger kind, of every face met.
  // Nothing for a null shape or TopAbs_SHAPE.
  static void ToPointArray(const TopoDS_Shape& shape, PointArray& points);
  // The box includes every point of ToPointArray; nothing for a null shape.
  static void GetBoundingBox(const TopoDS_Edge& edge, Box& box);
  static void GetBoundingBox(const TopoDS_Shape& shape, Box& box);
  // False for a null or infinite face (the box unchanged); else the box includes the face's 49
  // points, true.
  static bool GetBoundingBox(const TopoDS_Face& face, Box& box);
  // Samples each edge of the wire, in exploration order, by TopoDS_EdgeAdaptor::SampleEdge:
  // nEdges = the number of edges met; the answer is a new array of nEdges sample arrays and
  // `sizes` a new array of their point counts; total = the sum of the counts. `length`, when
  // given, has each edge's polyline length added. The caller frees each sample array and both
  // arrays with delete[].
  static double** SampleWire(const TopoDS_Wire& wire, double deflection, int& nEdges, int*& sizes, int& total,
                             double* length);
  // The same over a wire node's edge nodes in their list order (each node's OCCT edge); null for
  // a null node (nEdges and total 0, sizes null).
  static double** SampleWire(WireQv* wire, double deflection, int& nEdges, int*& sizes, int& total, double* length);

  // ---- Host surface --------------------------------------------------------------------------
  // Meshes the shape (OCCT's incremental mesher at the deviation, absolute, angle
  // 1.570796326794895, not parallel; the triangulation stays on the faces), makes one host patch
  // per face in exploration order and assembles them; the target is emptied and takes the
  // attributes of every produced surface, each turned outward first. With a face map, each patch
  // is recorded against its face: a face kept for that face map (not the explorer's passing
  // value), so the pointer stays valid after the call, across later calls with the same map, and
  // until ReleaseFaceMap. Exceptions of the mesher, the patch maker and the assembler pass to the
  // caller.
  static void ShapeToSurfaceTW(const TopoDS_Shape& shape, double deviation, SurfaceBase& target, CMapPtrToPtr* faceMap);
  // Frees the faces kept for the face map and removes the map's entries that point at them.
  static void ReleaseFaceMap(CMapPtrToPtr* faceMap);
};

}  // namespace QV
