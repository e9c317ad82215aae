/*
 * Builds, edits, queries and samples OCCT shapes, and turns a whole shape into a host surface of
 * patches. Edits go through the shared TShape: its Free flag is lifted first, then TopoDS_Builder
 * changes the child list. The bounding boxes rest on the point sets, which gather vertices, edge
 * samples and a grid on each face. Wire sampling hands raw arrays to the caller, to be freed with
 * FreeEdgeSamples. The surface conversion keeps its recorded faces in a process-wide store guarded
 * by a mutex, so a ShapeToSurfaceTW call with a face map needs a later ReleaseFaceMap on the same
 * map.
 */
#include "shape/convert/ShapeAdaptor.h"

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>

#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/PointArray.h"
#include "host/model/Patch.h"
#include "host/model/SurfaceBase.h"
#include "host/modelext/SurfaceTwAssembler.h"
#include "platform/mfc/core/CMapPtrToPtr.h"
#include "shape/convert/EdgeSequenceSampling.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SubShapeCount.h"
#include "shape/convert/TShapeChildren.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"

namespace QV {
namespace {

// Default tolerance of shapes that carry none.
constexpr double kDefaultTolerance = 0.001;
// Passes of RemoveAllSubShapes.
constexpr int kMaxRemovals = 1000;
// Entry-wise tolerance of the geometric location comparison.
constexpr double kLocationTol = 1e-9;

// Only grows the box, so a caller wanting a tight box must pass an empty one. An empty point array
// leaves it as it was.
void IncludeAll(const PointArray& points, Box& box) {
  for (int i = 0; i < points.GetSize(); ++i) box.Include(points[i]);
}

// The faces recorded in each face map, kept until the map is released. A deque never moves what
// it holds, so the recorded addresses stay valid while more faces are appended.
using FaceStore = std::deque<TopoDS_Face>;
// Guards the map returned by FaceStores; hold it for every lookup, insertion or erasure there.
std::mutex& FaceStoreMutex() {
  static std::mutex m;
  return m;
}
// Keyed by the address of the caller's face map, not by its content. The entry lives until
// ReleaseFaceMap is called with that same address.
std::map<const CMapPtrToPtr*, std::unique_ptr<FaceStore>>& FaceStores() {
  static std::map<const CMapPtrToPtr*, std::unique_ptr<FaceStore>> stores;
  return stores;
}

bool SameTransformation(const TopLoc_Location& a, const TopLoc_Location& b) {
  const gp_Trsf ta = a.Transformation();
  const gp_Trsf tb = b.Transformation();
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 4; ++col) {
      if (std::abs(ta.Value(row, col) - tb.Value(row, col)) > kLocationTol) return false;
    }
  }
  return true;
}

// Whether the shape is, or holds somewhere below it, the shared data `target`. Only shapes at
// least as complex as the target can hold it, and each shared data is searched once.
bool HoldsTShape(const TopoDS_Shape& shape, const TopoDS_TShape* target) {
  // The target is read at once, so it must not be null; AddChild checks both shapes before it
  // calls this.
  const TopAbs_ShapeEnum kind = target->ShapeType();
  std::set<const TopoDS_TShape*> seen;
  std::vector<TopoDS_Shape> pending{shape};
  while (!pending.empty()) {
    const TopoDS_Shape s = pending.back();
    pending.pop_back();
    // The identity test comes before the kind test, so the start shape itself counts as a hit.
    // This is what catches adding a shape to itself.
    if (s.TShape().get() == target) return true;
    // A larger enum value means a simpler kind. With a shell (3) as target, a face (4) is not
    // opened, while a shape of the same kind still is, because a compound may hold compounds. The
    // insertion into `seen` fails for data already searched, which keeps heavily shared shapes
    // from being walked again and again.
    if (s.ShapeType() > kind || !seen.insert(s.TShape().get()).second) continue;
    // Orientation and location are not accumulated, since only the shared data pointers are
    // compared.
    for (TopoDS_Iterator it(s, false, false); it.More(); it.Next()) pending.push_back(it.Value());
  }
  return false;
}

}  // namespace

// ---- Making and editing ------------------------------------------------------------------------

void ShapeAdaptor::MakeShape(TopAbs_ShapeEnum kind, TopoDS_Shape& shape) {
  // The TopoDS casts accept a null shape for any kind, which is how AddNewChild can pass a fresh
  // TopoDS_Shape. The builder then gives the shape new shared data, so other shapes sharing its
  // former data are not affected.
  BRep_Builder builder;
  switch (kind) {
    case TopAbs_COMPOUND:
      builder.MakeCompound(TopoDS::Compound(shape));
      break;
    case TopAbs_COMPSOLID:
      builder.MakeCompSolid(TopoDS::CompSolid(shape));
      break;
    case TopAbs_SOLID:
      builder.MakeSolid(TopoDS::Solid(shape));
      break;
    case TopAbs_SHELL:
      builder.MakeShell(TopoDS::Shell(shape));
      break;
    case TopAbs_FACE:
      builder.MakeFace(TopoDS::Face(shape));
      break;
    case TopAbs_WIRE:
      builder.MakeWire(TopoDS::Wire(shape));
      break;
    case TopAbs_EDGE:
      builder.MakeEdge(TopoDS::Edge(shape));
      break;
    case TopAbs_VERTEX:
      builder.MakeVertex(TopoDS::Vertex(shape));
      break;
    default:
      break;
  }
}

void ShapeAdaptor::AddChild(TopoDS_Shape& parent, const TopoDS_Shape& child) {
  // Must come first: the cycle search and the Free calls below dereference the shared data of both
  // shapes.
  if (parent.IsNull() || child.IsNull()) throw Standard_NullObject("ShapeAdaptor::AddChild");
  // OCCT's only guard against a cycle is the frozen flag this operation lifts.
  if (HoldsTShape(child, parent.TShape().get()))
    throw Standard_DomainError("ShapeAdaptor::AddChild: the child is or holds the parent");
  // TopoDS_Builder refuses to add to a frozen shape. The flag sits in the shared data, so every
  // shape sharing it becomes editable too.
  parent.TShape()->Free(true);
  // OCCT stores the child relative to the parent: with the parent moved by 10 and the child by 15,
  // the stored entry is moved by 5. GetChildRef allows for this by also comparing the composed
  // location.
  TopoDS_Builder().Add(parent, child);
  child.TShape()->Free(true);
}

void ShapeAdaptor::AddNewChild(TopoDS_Shape& parent, TopoDS_Shape& child) {
  // A vertex or a null parent has the child type TopAbs_SHAPE, for which MakeShape does nothing. A
  // child that came in null then stays null, and AddChild raises Standard_NullObject.
  MakeShape(GetChildType(parent), child);
  AddChild(parent, child);
}

void ShapeAdaptor::AddNewChild(TopoDS_Shape& parent) {
  TopoDS_Shape child;
  AddNewChild(parent, child);
}

void ShapeAdaptor::RemoveSubShape(TopoDS_Shape& parent, const TopoDS_Shape& child) {
  if (parent.IsNull()) throw Standard_NullObject("ShapeAdaptor::RemoveSubShape");
  parent.TShape()->Free(true);
  TopoDS_Builder().Remove(parent, child);
}

void ShapeAdaptor::RemoveAllSubShapes(TopoDS_Shape& shape) {
  if (shape.IsNull()) return;
  shape.TShape()->Free(true);
  const TopAbs_ShapeEnum childType = GetChildType(shape);
  TopoDS_Builder builder;
  // The explorer is built anew in each pass because removing a child changes the list it walks. A
  // face with three wires takes three removing passes, and the fourth finds nothing and stops. The
  // limit also ends the loop if a removal should leave the wire in place.
  for (int pass = 0; pass < kMaxRemovals; ++pass) {
    TopExp_Explorer ex(shape, childType);
    if (!ex.More()) break;
    const TopoDS_Wire wire = TopoDS::Wire(ex.Current());
    builder.Remove(shape, wire);
  }
}

TopoDS_Shape ShapeAdaptor::Clone(const TopoDS_Shape& shape) { return BRepBuilderAPI_Copy(shape, true, false).Shape(); }

void ShapeAdaptor::DeepCopy(const TopoDS_Shape& shape, TopoDS_Shape& out) {
  out = BRepBuilderAPI_Copy(shape, true, true).Shape();
}

void ShapeAdaptor::SetShapeLocation(const Frame& frame, TopoDS_Shape& shape) {
  TopLoc_Location location;
  MatrOCCAdaptor::CopyToOccLocation(frame, location);
  shape.Location(location);
}

// ---- Queries -----------------------------------------------------------------------------------

TopAbs_ShapeEnum ShapeAdaptor::GetChildType(TopAbs_ShapeEnum kind) {
  // A face (4) gives a wire (5) and a vertex (7) gives TopAbs_SHAPE (8), which maps to itself, so
  // the result stays within the enum.
  return kind < TopAbs_SHAPE ? TopAbs_ShapeEnum(kind + 1) : TopAbs_SHAPE;
}

SelectionItem::EItemType ShapeAdaptor::ShapeEnumToSelectionItemType(TopAbs_ShapeEnum kind) {
  switch (kind) {
    case TopAbs_FACE:
      return SelectionItem::Face;
    case TopAbs_VERTEX:
      return SelectionItem::Vertex;
    case TopAbs_WIRE:
      return SelectionItem::Wire;
    case TopAbs_EDGE:
      return SelectionItem::Edge;
    case TopAbs_SOLID:
      return SelectionItem::Solid;
    default:
      return SelectionItem::Other;
  }
}

TopAbs_ShapeEnum ShapeAdaptor::GetChildType(const TopoDS_Shape& shape) {
  return shape.IsNull() ? TopAbs_SHAPE : GetChildType(shape.ShapeType());
}

// Counts occurrences, so it is no upper limit for the index of GetChild: a plain box has 24 edge
// occurrences (6 faces with 4 edges each) but only 12 distinct edges.
int ShapeAdaptor::GetCount(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  int n = 0;
  for (TopExp_Explorer ex(shape, kind); ex.More(); ex.Next()) ++n;
  return n;
}

TopoDS_Shape ShapeAdaptor::GetChild(int i, const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  // OCCT's map counts from 1 and the index from 0: with 12 entries, i = 11 reads key 12 and i = 12
  // gives the null shape.
  if (i >= map.Extent()) return TopoDS_Shape();
  return map.FindKey(i + 1);
}

TopoDS_Shape* ShapeAdaptor::GetChildRef(const TopoDS_Shape& parent, const TopoDS_Shape& child, int) {
  if (parent.IsNull() || child.IsNull()) return nullptr;
  // The iterator runs over the stored list itself, so the answer points into it and is good only
  // while that entry stays in the parent's shared data.
  for (TopoDS_ListIteratorOfListOfShape it(TShapeChildren::Of(parent)); it.More(); it.Next()) {
    TopoDS_Shape& stored = it.ChangeValue();
    if (stored.TShape() != child.TShape()) continue;
    // With the parent moved by 10 and the entry stored at 5, a child at 5 or at 15 matches.
    // Orientation is not compared, so the first entry that fits wins even when the child is turned
    // the other way.
    if (stored.Location() == child.Location() || parent.Location() * stored.Location() == child.Location())
      return &stored;
  }
  return nullptr;
}

bool ShapeAdaptor::IsChild(const TopoDS_Shape& parent, const TopoDS_Shape& sub) {
  if (parent.IsNull() || sub.IsNull()) return false;
  // An explorer asked for the kind of the shape it starts from meets only that shape and does not
  // go below it. Nested compounds would be missed that way, so the direct children are walked
  // instead. A compound is therefore not its own child, and a compound two levels down is not
  // found.
  if (parent.ShapeType() == TopAbs_COMPOUND && sub.ShapeType() == TopAbs_COMPOUND) {
    for (TopoDS_Iterator it(parent); it.More(); it.Next()) {
      if (it.Value().IsSame(sub)) return true;
    }
    return false;
  }
  for (TopExp_Explorer ex(parent, sub.ShapeType()); ex.More(); ex.Next()) {
    if (ex.Current().IsSame(sub)) return true;
  }
  return false;
}

bool ShapeAdaptor::FindEdge(const TopoDS_Wire& wire, const TopoDS_Edge& edge, TopoDS_Edge& found) {
  for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next()) {
    // IsSame ignores orientation, so a reversed edge is found as well. A seam edge occurs twice in
    // its wire, and the first occurrence is the one returned.
    if (ex.Current().IsSame(edge)) {
      found = TopoDS::Edge(ex.Current());
      return true;
    }
  }
  return false;
}

TopoDS_Face ShapeAdaptor::FindParentFace(const TopoDS_Shape& shape, const TopoDS_Shape& sub) {
  if (shape.IsNull() || sub.IsNull()) return TopoDS_Face();
  TopTools_IndexedDataMapOfShapeListOfShape map;
  TopExp::MapShapesAndAncestors(shape, sub.ShapeType(), TopAbs_FACE, map);
  const int index = map.FindIndex(sub);
  // Index 0 means that sub is not in the shape. An empty list means that it is there but belongs
  // to no face, such as a free edge. The order of the tests matters, as index 0 must not be looked
  // up.
  if (index == 0 || map(index).IsEmpty()) return TopoDS_Face();
  return TopoDS::Face(map(index).First());
}

bool ShapeAdaptor::IsEmpty(const TopoDS_Shape& shape) { return shape.IsNull() || shape.NbChildren() == 0; }

bool ShapeAdaptor::IsSame(const TopoDS_Shape& a, const TopoDS_Shape& b) { return a.IsSame(b); }

bool ShapeAdaptor::IsSame2(const TopoDS_Shape& a, const TopoDS_Shape& b, bool geometric) {
  if (a.TShape() != b.TShape()) return false;
  // A move by 3 followed by a move by 4 and a single move by 7 are different chains, so they
  // differ here, yet they match in the comparison by transformation below.
  if (!geometric) return a.Location().IsEqual(b.Location());
  return SameTransformation(a.Location(), b.Location());
}

bool ShapeAdaptor::IsSameGeometry(const TopoDS_Shape& a, const TopoDS_Shape& b, double) {
  return !a.IsNull() && !b.IsNull();
}

void ShapeAdaptor::GetShapeLocation(const TopoDS_Shape& shape, Frame& frame) {
  MatrOCCAdaptor::CopyOccLocation(frame, shape.Location());
}

TopoDS_Shape ShapeAdaptor::ToGlobal(const Frame& frame, const TopoDS_Shape& shape) {
  TopLoc_Location location;
  MatrOCCAdaptor::CopyToOccLocation(frame, location);
  // The copy shares the shape's data and only its location is its own, so the argument keeps its
  // place.
  TopoDS_Shape out = shape;
  out.Location(location);
  return out;
}

TopoDS_Shape ShapeAdaptor::ToLocal(const Frame& frame, const TopoDS_Shape& shape) {
  TopLoc_Location location;
  MatrOCCAdaptor::CopyToOccLocation(frame, location);
  TopoDS_Shape out = shape;
  // Predivided puts the inverse of the frame's location in front: with the frame at x = 10 and the
  // shape at x = 12, the copy sits at x = 2. ToGlobal replaces the location instead of composing
  // it, so it is not the general inverse of this method.
  out.Location(shape.Location().Predivided(location));
  return out;
}

double ShapeAdaptor::GetTolerance(const TopoDS_Shape& shape) {
  // ShapeType raises on a null shape, so this test has to precede the switch.
  if (shape.IsNull()) return kDefaultTolerance;
  switch (shape.ShapeType()) {
    case TopAbs_VERTEX:
      return BRep_Tool::Tolerance(TopoDS::Vertex(shape));
    case TopAbs_EDGE:
      return BRep_Tool::Tolerance(TopoDS::Edge(shape));
    case TopAbs_FACE:
      return BRep_Tool::Tolerance(TopoDS::Face(shape));
    default:
      return kDefaultTolerance;
  }
}

std::string ShapeAdaptor::BRepCheck_Status_ToString(BRepCheck_Status status) {
  // Indexed by the numeric value of the status, so the order must follow OCCT's enum: 13 gives
  // "BRepCheck_FreeEdge". Inserting or dropping a name shifts all those after it.
  static const char* const kNames[] = {"",
                                       "InvalidPointOnCurve",
                                       "InvalidPointOnCurveOnSurface",
                                       "InvalidPointOnSurface",
                                       "No3DCurve",
                                       "Multiple3DCurve",
                                       "Invalid3DCurve",
                                       "NoCurveOnSurface",
                                       "InvalidCurveOnSurface",
                                       "InvalidCurveOnClosedSurface",
                                       "InvalidSameRangeFlag",
                                       "InvalidSameParameterFlag",
                                       "InvalidDegeneratedFlag",
                                       "FreeEdge",
                                       "InvalidMultiConnexity",
                                       "InvalidRange",
                                       "EmptyWire",
                                       "RedundantEdge",
                                       "SelfIntersectingWire",
                                       "NoSurface",
                                       "InvalidWire",
                                       "RedundantWire",
                                       "IntersectingWires",
                                       "InvalidImbricationOfWires",
                                       "EmptyShell",
                                       "RedundantFace",
                                       "InvalidImbricationOfShells",
                                       "UnorientableShape",
                                       "NotClosed",
                                       "NotConnected",
                                       "SubshapeNotInShape",
                                       "BadOrientation",
                                       "BadOrientationOfSubshape",
                                       "InvalidPolygonOnTriangulation",
                                       "InvalidToleranceValue",
                                       "EnclosedRegion",
                                       "CheckFail"};
  const int i = int(status);
  std::string text = "BRepCheck_";
  if (i >= 1 && i < int(sizeof(kNames) / sizeof(kNames[0]))) text += kNames[i];
  return text;
}

// ---- Points, boxes and sampling ----------------------------------------------------------------

void ShapeAdaptor::ToPointArray(const TopoDS_Edge& edge, PointArray& points) {
  double range[2];
  Handle(Geom_Curve) curve = TopoDS_EdgeAdaptor::GetCurve(edge, range);
  if (curve.IsNull()) return;
  TColgp_SequenceOfPnt samples;
  if (!ShapeAnalysis_Curve().GetSamplePoints(curve, range[0], range[1], samples)) return;
  // OCCT sequences count from 1. The points are appended, so what the array already holds is kept.
  for (int i = 1; i <= samples.Length(); ++i) points.Add(samples(i).X(), samples(i).Y(), samples(i).Z());
}

void ShapeAdaptor::ToPointArray(const TopoDS_Face& face, PointArray& points) {
  if (face.IsNull() || TopoDS_FaceAdaptor::IsInfinite(face)) return;
  for (int i = 0; i <= 6; ++i) {
    for (int j = 0; j <= 6; ++j) {
      gp_Pnt p;
      // The divisor 6.0 keeps the division in floating point: i = 3, j = 6 gives (0.5, 1). The
      // grid spans the surface's parameter bounds and not the trimmed area, so points may fall
      // into holes or outside the outer wire.
      TopoDS_FaceAdaptor::GetPointRelative(face, i / 6.0, j / 6.0, p);
      points.Add(p.X(), p.Y(), p.Z());
    }
  }
}

void ShapeAdaptor::ToPointArray(const TopoDS_Shape& shape, PointArray& points) {
  if (shape.IsNull() || shape.ShapeType() == TopAbs_SHAPE) return;
  const int nVertices = SubShapeCount::Occurrences(shape, TopAbs_VERTEX);
  TopExp_Explorer ex(shape, TopAbs_VERTEX);
  // Shared vertices are appended once per occurrence, 48 times for the 8 corners of a plain box.
  // That is harmless for a bounding box, but the array is no list of distinct points.
  for (int i = 0; i < nVertices && ex.More(); ++i, ex.Next()) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(ex.Current()));
    points.Add(p.X(), p.Y(), p.Z());
  }
  if (shape.ShapeType() == TopAbs_VERTEX) return;
  // The cast selects the edge overload; without it this method would call itself with the edge as
  // a general shape.
  for (ex.Init(shape, TopAbs_EDGE); ex.More(); ex.Next()) ToPointArray(TopoDS::Edge(ex.Current()), points);
  // Wires (5) and edges (6) stop here as they hold no faces; a face (4) or a larger kind goes on.
  if (shape.ShapeType() >= TopAbs_WIRE) return;
  for (ex.Init(shape, TopAbs_FACE); ex.More(); ex.Next()) ToPointArray(TopoDS::Face(ex.Current()), points);
}

void ShapeAdaptor::GetBoundingBox(const TopoDS_Edge& edge, Box& box) {
  PointArray points;
  ToPointArray(edge, points);
  // The box encloses sample points and not the exact curve, so a strongly bent piece between two
  // samples may reach slightly beyond it.
  IncludeAll(points, box);
}

void ShapeAdaptor::GetBoundingBox(const TopoDS_Shape& shape, Box& box) {
  PointArray points;
  ToPointArray(shape, points);
  IncludeAll(points, box);
}

bool ShapeAdaptor::GetBoundingBox(const TopoDS_Face& face, Box& box) {
  // Repeats the test made by the face overload of ToPointArray, which returns nothing, so that the
  // caller can tell a skipped face from a measured one.
  if (face.IsNull() || TopoDS_FaceAdaptor::IsInfinite(face)) return false;
  PointArray points;
  ToPointArray(face, points);
  IncludeAll(points, box);
  return true;
}

// On success the caller owns the result and `sizes`, even for an empty edge list, where both are
// arrays of length zero. `length` is handed on without being set to zero here, so the caller must
// initialise it.
double** SampleEdgeSequence(const std::vector<TopoDS_Edge>& edges, double deflection, int& nEdges, int*& sizes,
                            int& total, double* length) {
  nEdges = int(edges.size());
  double** samples = new double*[edges.size()];
  sizes = new int[edges.size()];
  total = 0;
  // Declared outside the try block so that the handler knows how many sample arrays are complete:
  // if the third edge fails, k is 2 and just the entries 0 and 1 are freed. The later entries are
  // uninitialised and must not be deleted.
  size_t k = 0;
  try {
    for (; k < edges.size(); ++k) {
      samples[k] = TopoDS_EdgeAdaptor::SampleEdge(edges[k], deflection, sizes[k], length);
      total += sizes[k];
    }
  } catch (...) {
    // A failing sampler leaves nothing for the caller to free.
    FreeEdgeSamples(samples, int(k), sizes);
    // `sizes` refers to the caller's own pointer, which would otherwise be left pointing at freed
    // memory.
    sizes = nullptr;
    throw;
  }
  return samples;
}

// n must be the number of filled entries, normally the nEdges returned by the sampling. Null
// arrays are accepted.
void FreeEdgeSamples(double** samples, int n, int* sizes) {
  if (samples)
    for (int i = 0; i < n; ++i) delete[] samples[i];
  delete[] samples;
  delete[] sizes;
}

double** ShapeAdaptor::SampleWire(const TopoDS_Wire& wire, double deflection, int& nEdges, int*& sizes, int& total,
                                  double* length) {
  std::vector<TopoDS_Edge> edges;
  // The explorer follows the order in which the wire stores its edges, which need not run end to
  // end. A seam edge is met twice and sampled twice.
  for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next()) edges.push_back(TopoDS::Edge(ex.Current()));
  return SampleEdgeSequence(edges, deflection, nEdges, sizes, total, length);
}

// ---- Host surface ------------------------------------------------------------------------------

void ShapeAdaptor::ShapeToSurfaceTW(const TopoDS_Shape& shape, double deviation, SurfaceBase& target,
                                    CMapPtrToPtr* faceMap) {
  // The constructor does the meshing, so the temporary is all that is needed. The triangulation is
  // written into the shared data of the faces and is seen by other shapes sharing them, although
  // the argument is const.
  BRepMesh_IncrementalMesh(shape, deviation, false, 1.570796326794895, false);

  SurfaceTwAssembler assembler;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& face = TopoDS::Face(ex.Current());
    // Owns the patch while FaceToPatch may still throw; ownership is given up only right before
    // the assembler takes it.
    std::unique_ptr<Patch> patch(new Patch);
    TopoDS_FaceAdaptor::FaceToPatch(face, patch.get());
    Patch* added = patch.release();
    assembler.AddPatch(added);  // the assembler takes the patch, also when it throws
    // Recorded only once the patch has a place: a raising assembler has deleted it.
    if (faceMap != nullptr) {
      // Taken per recorded face, so the lock is not held while patches are built or assembled.
      std::lock_guard<std::mutex> lock(FaceStoreMutex());
      std::unique_ptr<FaceStore>& store = FaceStores()[faceMap];
      if (!store) store.reset(new FaceStore);
      // Stores a copy because `face` refers to the explorer's current value, which changes with
      // the next step. The address recorded below is that of the stored copy.
      store->push_back(face);
      faceMap->SetAt(added, &store->back());
    }
  }

  // Cleared only after all patches are assembled, so an exception raised before this point leaves
  // the target's former content in place.
  target.ClearAll();
  for (SurfaceBase* produced : assembler) {
    // Has to happen before the copy, so that the target receives the surface already turned.
    if (!produced->IsValidOrientation()) produced->MakeValidOrientation();
    SurfaceBase::CopyAttributes(target, *produced);
    produced->ClearAll();
  }
  assembler.Clear();
}

// Call it while the face map still exists, because its entries are walked here. A second call, or
// one for a map with no recorded faces, finds no store and changes nothing.
void ShapeAdaptor::ReleaseFaceMap(CMapPtrToPtr* faceMap) {
  if (faceMap == nullptr) return;
  std::unique_ptr<FaceStore> store;
  {
    std::lock_guard<std::mutex> lock(FaceStoreMutex());
    auto it = FaceStores().find(faceMap);
    if (it == FaceStores().end()) return;
    // Moving the store out lets the rest run without the lock. The faces stay alive until the
    // method returns, so their addresses can still be compared with the map's values.
    store = std::move(it->second);
    FaceStores().erase(it);
  }
  std::set<const void*> kept;
  for (const TopoDS_Face& f : *store) kept.insert(&f);
  // Keys are collected first and removed afterwards, since removing entries during the walk could
  // invalidate the position. Entries whose value is not one of the kept faces remain in the map.
  std::vector<void*> stale;
  POSITION pos = faceMap->GetStartPosition();
  while (pos != nullptr) {
    void* key = nullptr;
    void* value = nullptr;
    faceMap->GetNextAssoc(pos, key, value);
    if (kept.count(value) != 0) stale.push_back(key);
  }
  for (void* key : stale) faceMap->RemoveKey(key);
}

}  // namespace QV
