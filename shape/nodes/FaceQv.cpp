/*
 * Keeps a face in two forms, an OCCT face and a list of wire nodes, and answers geometric queries
 * mostly from the first and topological ones from the second. Copy makes the nodes from the OCCT
 * wires and then strips the seam edges from them, so the two forms can differ in wire count;
 * m_wireIndexMap then leads from OCCT wire numbers to nodes. Init goes the other way: it completes
 * a missing seam in the OCCT face and carries the new shapes back to the nodes. An edit has to
 * reach both forms, and some methods change just one.
 */
#include "shape/nodes/FaceQv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Lin.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/SetR1.h"
#include "host/basis/ZGroup.h"
#include "host/bounds/Box.h"
#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/SimplIntersInfoEx.h"
#include "host/planar/PointArray2D.h"
#include "interfaces/IBRepFace_QV.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/convert/SurfaceNormal.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NodeMap.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

// These two serve the apex edge in AddOccSeam, which takes the closed direction of the surface to
// be one turn of 2 pi.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// The surface point at (u, v) and its unit normal: D1U x D1V, or where that product vanishes (the
// poles of a sphere, the apex of a cone) the normal that the surface's properties define there.
// Answers whether a normal was written; `smooth` tells whether D1U x D1V itself gave it.
bool SurfaceNormal(const Handle(Geom_Surface) & surface, double u, double v, Ray& out, bool& smooth) {
  gp_Pnt p;
  gp_Vec cross;
  gp_Dir n;
  const bool defined = SurfaceUnitNormal(surface, u, v, p, cross, n);
  smooth = cross.Magnitude() > SMat::kCrossTol;
  // The point is written whether or not a normal exists there; the direction keeps its former
  // value when none does.
  MatrOCCAdaptor::CopyPoint(out.origin, p);
  if (defined) MatrOCCAdaptor::CopyDirection(out.direction, n);
  return defined;
}

[[noreturn]] void NoPCurve() { throw Standard_NoSuchObject("FaceQv: the edge has no p-curve on the face"); }

// The face loaded with the edge's p-curve on it, run in the edge's direction; raises
// Standard_NoSuchObject when the edge has none there (also for a face without surface).
void LoadEdgeOnFace(const FaceQv& face, const EdgeQv& edge, BRepGProp_Face& loaded) {
  bool found = false;
  if (face.IsSurface()) {
    // The face has to be loaded first, since loading the edge looks up its p-curve on the face
    // already loaded and answers false when there is none.
    loaded.Load(face.FaceOc());
    found = loaded.Load(edge.EdgeOc2());
  }
  if (!found) NoPCurve();
}

// The p-curve that LoadEdgeOnFace loads, as it is stored: in the parameter that the edge's 3D
// curve shares, whichever way the edge runs.
Handle(Geom2d_Curve) StoredPCurve(const FaceQv& face, const EdgeQv& edge) {
  Handle(Geom2d_Curve) pcurve;
  if (face.IsSurface()) {
    double first = 0.0, last = 0.0;
    // The face is taken as FORWARD because CurveOnSurface turns the edge round for a reversed
    // face. On a seam, where an edge has two p-curves, that would pick the other one.
    pcurve =
        BRep_Tool::CurveOnSurface(edge.EdgeOc2(), TopoDS::Face(face.FaceOc().Oriented(TopAbs_FORWARD)), first, last);
  }
  if (pcurve.IsNull()) NoPCurve();
  return pcurve;
}

// The face's shape with its free flag set, for TopoDS_Builder edits (which do not check for null
// shapes themselves); a face without shape raises Standard_NullObject.
TopoDS_Shape& Editable(TopoDS_Shape& face) {
  if (face.TShape().IsNull()) throw Standard_NullObject("FaceQv: the node holds no face");
  // TopoDS_Builder raises TopoDS_FrozenShape for a shape that is not free. The flag and the edit
  // that follows belong to the shared TShape, so they show in every TopoDS_Shape that refers to
  // it.
  face.TShape()->Free(true);
  return face;
}

}  // namespace

FaceQv::FaceQv() : ShapeQv(ShapeType_Face) {}

FaceQv::FaceQv(bool keepCreationReference) : ShapeQv(ShapeType_Face) {
  if (!keepCreationReference) RemoveRef();
}

// The wires are shared, not cloned: each gets one more reference, and the copied index map points
// to the same nodes. The edges' sides are not changed, so they do not name the copy as their face.
FaceQv::FaceQv(const FaceQv& other)
    : ShapeQv(other),
      m_wires(other.m_wires),
      m_wireIndexMap(other.m_wireIndexMap ? new WireIndexMapQv(*other.m_wireIndexMap) : nullptr),
      m_firstShell(other.m_firstShell),
      m_secondShell(other.m_secondShell),
      m_secondOccurrence(other.m_secondOccurrence) {
  for (WireQv* w : m_wires) w->AddRef();
}

FaceQv& FaceQv::operator=(const FaceQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  // The new wires are referenced before the old ones are released. A wire in both lists whose last
  // reference is this face's would otherwise be destroyed before it is taken over.
  for (WireQv* w : other.m_wires) w->AddRef();
  ReleaseAll(m_wires);
  m_wires = other.m_wires;
  delete m_wireIndexMap;
  m_wireIndexMap = other.m_wireIndexMap ? new WireIndexMapQv(*other.m_wireIndexMap) : nullptr;
  m_firstShell = other.m_firstShell;
  m_secondShell = other.m_secondShell;
  m_secondOccurrence = other.m_secondOccurrence;
  return *this;
}

// The edges' sides are emptied before Clear, since Clear releases the wires through which the
// edges are reached. FindFace is asked again after each removal because an edge can have this face
// on both sides.
FaceQv::~FaceQv() {
  BeginDestruction();
  // The edges may outlive the face (the shell lists them, a neighbour bounds them): none keeps it
  // on a side.
  for (WireQv* w : m_wires)
    for (EdgeQv* e : w->GetEdges())
      for (int side = e->FindFace(this); side >= 0; side = e->FindFace(this)) e->SetFace((unsigned char)side, nullptr);
  FaceQv::Clear();
}

// The index map goes with the wires because it holds plain pointers to them. The OCCT face and the
// shell pointers stay.
void FaceQv::Clear() {
  ReleaseAll(m_wires);
  delete m_wireIndexMap;
  m_wireIndexMap = nullptr;
}

// A null shape passes the TopoDS::Face cast and only a shape of another kind raises, so a caller
// that needs a real face still has to test for one.
const TopoDS_Face& FaceQv::FaceOc() const { return TopoDS::Face(Shape()); }
TopoDS_Face& FaceQv::FaceOc2() { return TopoDS::Face(Shape()); }

WireQv* FaceQv::GetWire(int i) const {
  if (i < 0 || size_t(i) >= m_wires.size()) throw std::out_of_range("invalid vector subscript");
  return m_wires[size_t(i)];
}

int FaceQv::FindWire(const ShapeQv* wire) const { return wire ? FindNodeIndex(m_wires, wire) : -1; }

// ---- Node virtual operations -------------------------------------------------------------------

bool FaceQv::Execute(const char* command, Dictionary* dict) {
  if (command) {
    const std::string c = command;
    if (c == "CreateFiniteClone") return CreateFiniteClone(dict);
    if (c == "AddNaturalWires") return AddNaturalWires(dict);
  }
  return ShapeQv::Execute(command, dict);
}

// True for a bare face on an open surface, such as a plane, which has nothing to bound it. A face
// with a wire, without surface, or on a surface that closes on itself needs no natural wires.
bool FaceQv::Is(const char* keyword, Dictionary*) {
  if (!keyword || std::string(keyword) != "NeedNaturalWires") return false;
  if (!m_wires.empty()) return false;
  const SurfaceQv surface = GetSurfaceQv();
  return !surface.IsNull() && !surface.IsGeometricallyClosed();
}

void FaceQv::CopyAttributesTo(TopoDS_Shape& shape) { shape = Shape(); }

// Faces make no debug dump of their own yet (the base's null).
bool FaceQv::IsEmpty() const {
  // A listed wire is enough to make the face non-empty, even while it has no surface. Without
  // wires it takes a surface, so a bare sphere is not empty either.
  if (!m_wires.empty()) return false;
  return IsNull() || !IsSurface();
}

bool FaceQv::RemoveSubShape(ShapeQv* sub) {
  auto* wire = dynamic_cast<WireQv*>(sub);
  if (!wire) return false;
  const int i = FindWire(wire);
  if (i < 0) return false;
  // The face's reference on the wire is kept, as the other kinds' removals keep theirs.
  ForgetAt(m_wires, size_t(i));
  return ShapeQv::RemoveSubShape(sub);
}

void FaceQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (WireQv* w : m_wires) w->AttachEntity(entity);
}

uint64_t FaceQv::UpdateModifiedTime() {
  for (WireQv* w : m_wires) UpdateModified(w->UpdateModifiedTime());
  return GetTimeModified();
}

// False only for an OCCT face that has sub-shapes while no wire node is listed yet. Init takes
// that as the sign to build the nodes through Copy.
bool FaceQv::IsInitOK() {
  if (!m_wires.empty() || IsNull()) return true;
  return ShapeAdaptor::IsEmpty(Shape());
}

bool FaceQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  const auto* face = dynamic_cast<const FaceQv*>(other);
  if (!face) return false;
  if (face == this || IsSame(other)) return true;
  if (face->m_wires.size() != m_wires.size()) return false;
  // Wires are compared by position in the list, so two faces that list the same wires in a
  // different order do not match.
  for (size_t i = 0; i < m_wires.size(); ++i)
    if (!m_wires[i]->IsSameGeometricaly(face->m_wires[i], tol)) return false;
  return true;
}

bool FaceQv::IsValidEx(bool checkSurface) const {
  if (m_wires.empty()) {
    // A closed surface bounds itself: closed both ways (a torus), or one way with its other
    // natural edges collapsed (a sphere, whose seam and poles the wire nodes leave out).
    if (checkSurface && !IsClosedBoth() && !GetSurfaceQv().IsGeometricallyClosed()) {
      PushError("Face without wires has surface, which is not closed");
      return false;
    }
    return ShapeQv::IsValidEx(checkSurface);
  }
  for (size_t i = 0; i < m_wires.size(); ++i) {
    const WireQv* w = m_wires[i];
    const std::string n = std::to_string(i);
    if (w->IsNull()) {
      PushError(("Null shape in wire " + n).c_str());
      return false;
    }
    // An apex wire collapses to one point of the surface, so the tests for membership, validity
    // and closure below are not put to it.
    if (w->IsApex()) continue;
    // A wire split off at a seam has no wire of its own in the OCCT face, so it is excused from
    // the child test.
    if (!w->GetSplitLink() && !ShapeAdaptor::IsChild(Shape(), w->Shape())) {
      PushError(("Cant find shape of wire " + n).c_str());
      return false;
    }
    if (!w->IsValid()) {
      PushError(("Invalid wire " + n).c_str());
      return false;
    }
    if (!w->IsClosed() && !w->IsDegenerated()) {
      PushError(("non-closed wire " + n).c_str());
      return false;
    }
    if (w->IsEmpty()) {
      PushError(("Empty wire " + n).c_str());
      return false;
    }
  }
  return ShapeQv::IsValidEx(checkSurface);
}

void FaceQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  // The type numbers rise from containers to parts (5 is a wire, 6 an edge), so a smaller number
  // than the face's names something a face cannot contain.
  if (type < ShapeType_Face || type > ShapeType_All) return;
  if (type == ShapeType_Face || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_Face) return;
  for (WireQv* w : m_wires) w->ListSubShapes(type, out);
}

ShapeQv::EInitResult FaceQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) {
    // A copy, because Copy attaches a new shape to this node while it still reads its argument.
    const TopoDS_Shape own = Shape();
    Copy(own, parent);
  }
  if (IsUpToDate()) return InitDone;
  // The wires come first: AddOccSeam asks them whether they are closed and which way they run
  // round the surface. The result tells the caller when the OCCT face was replaced, as a parent's
  // shape may still contain the old one.
  for (WireQv* w : m_wires) w->Init(this);
  const bool rebuilt = AddOccSeam();
  ShapeQv::Init(parent);
  return rebuilt ? InitShapeRebuilt : InitDone;
}

void FaceQv::Copy(const TopoDS_Shape& shape, ShapeQv*) {
  Clear();
  CheckAssemblyStandalone();
  for (TopExp_Explorer ex(shape, TopAbs_WIRE); ex.More(); ex.Next()) {
    // The list takes over the reference that Create's node comes with, so there is no AddRef here,
    // unlike in AddWire.
    if (auto* w = static_cast<WireQv*>(Create(ex.Current(), GetAssembly(), this))) m_wires.push_back(w);
  }
  if (OwnsAssembly()) {
    if (auto* shell = dynamic_cast<ShellQv*>(GetAssembly())) shell->AddFace(this);
  }
  AttachShape(shape);
  // Last, because it may call BuildMap, which walks the shape attached just above.
  RemoveSeamEdges();
}

void FaceQv::CopyAttributes(const TopoDS_Shape& shape) {
  AttachShape(shape);
  if (GetEntity()) AttachEntity(GetEntity());
  std::vector<bool> reached(m_wires.size(), false);
  size_t n = 0;
  for (TopExp_Explorer ex(shape, TopAbs_WIRE); ex.More(); ex.Next(), ++n) {
    const TopoDS_Wire& wire = TopoDS::Wire(ex.Current());
    WireQv* w = nullptr;
    // Without a map, OCCT wire n belongs to m_wires[n]. With one, a number that is missing stands
    // for an OCCT wire that has no node, and it is passed over without shifting the wires after
    // it.
    if (!m_wireIndexMap) {
      if (n >= m_wires.size()) break;
      w = m_wires[n];
    } else {
      const auto it = m_wireIndexMap->find(int16_t(n));
      if (it != m_wireIndexMap->end()) w = it->second;
    }
    if (!w) continue;
    w->CopyAttributes(wire);
    const int at = FindWire(w);
    if (at >= 0) reached[size_t(at)] = true;
  }
  // The listed wires that the walk did not reach share an OCCT wire with one it reached: a wire
  // split off at a seam takes the placed wire it came from (its edge numbers count that wire's
  // edges); any other wire past the OCCT ones takes the last OCCT one, so that no wire keeps the
  // old placement.
  for (size_t i = 0; i < m_wires.size(); ++i) {
    if (reached[i]) continue;
    // This runs after the walk so that the wire a split came from already has its new placement.
    // If the walk ended at n = 1 with three wires listed, wires 1 and 2, when they have no link,
    // take the shape of wire 0.
    const WireSplitLink* link = m_wires[i]->GetSplitLink();
    if (link && link->from)
      m_wires[i]->CopyAttributes(link->from->Shape());
    else if (n > 0 && i >= n)
      m_wires[i]->CopyAttributes(m_wires[n - 1]->Shape());
  }
}

// ---- Building ----------------------------------------------------------------------------------

void FaceQv::Init(const TopoDS_Wire& wire) {
  // The second argument lets OCCT look for other surfaces than planes through the wire. Face()
  // raises StdFail_NotDone when none was found.
  AttachShape(BRepBuilderAPI_MakeFace(wire, false).Face());
  Init(nullptr);
}

void FaceQv::Init(Handle(Geom_Surface) & surface) {
  TopoDS_Face face;
  // The builder makes a face with no wires, so IsInitOK holds and the Init below has no nodes to
  // build.
  BRep_Builder().MakeFace(face, surface, 1e-7);
  AttachShape(face);
  Init(nullptr);
}

// ---- Wires -------------------------------------------------------------------------------------

int FaceQv::FindWire(const TopoDS_Wire& wire) const {
  for (size_t i = 0; i < m_wires.size(); ++i)
    if (m_wires[i]->IsSame(wire)) return int(i);
  return -1;
}

WireQv* FaceQv::FindWire2(const TopoDS_Wire& wire, bool sameTShapeOnly) const {
  // IsSame wants the same TShape at the same location; IsPartner also accepts the same wire placed
  // elsewhere.
  for (WireQv* w : m_wires)
    if (sameTShapeOnly ? w->IsPartner(wire) : w->IsSame(wire)) return w;
  return nullptr;
}

WireQv* FaceQv::FindWire(const EdgeQv* edge) const {
  if (!edge) return nullptr;
  for (WireQv* w : m_wires)
    if (w->FindEdge(static_cast<const ShapeQv*>(edge)) >= 0) return w;
  return nullptr;
}

bool FaceQv::AddWire(WireQv* wire) {
  if (!wire || wire->IsNull() || FindWire(wire) >= 0) return false;
  // A caller may have put the wire into the OCCT face already, as AddWire(TopoDS_Wire&) does; then
  // only the node is listed. The natural-restriction flag is cleared because a wire now bounds the
  // face.
  if (TopoDS_FaceAdaptor::FindWire(FaceOc(), wire->WireOc()) < 0) {
    TopoDS_Builder().Add(Editable(Shape()), wire->Shape());
    BRep_Builder().NaturalRestriction(FaceOc2(), false);
  }
  m_wires.push_back(wire);
  wire->AddRef();
  if (GetEntity()) wire->AttachEntity(GetEntity());

  ShellQv* wireShell = wire->GetShellUpdate();
  ShellQv* faceShell = GetAssemblyShell(true);
  if (!wireShell) {
    wire->AtachAssembly(faceShell);
  } else if (wireShell != faceShell) {
    // The wire brings its own shell: its vertices and edges join the face's shell, an edge whose
    // two ends the face's shell already joins by an edge merging into that edge.
    wireShell->SwapVertices(faceShell);
    // Copies of the shell's lists are walked, here and for the vertices, since joining and listing
    // can change the lists themselves.
    const std::vector<EdgeQv*> edges = wireShell->GetEdges();
    for (EdgeQv* e : edges) {
      // Take a wire edge from A to B where the face's shell already has an edge joining A and B:
      // the shell's edge takes its place in the wire, so neighbouring faces share one edge node
      // instead of two that coincide.
      EdgeQv* same = faceShell->FindEdge(e->GetVertex(0), e->GetVertex(1));
      if (same == e) continue;
      if (same) {
        same->Join(e);
        wire->ReplaceEdge(e, same);
      } else {
        faceShell->ListEdge(e, true);
      }
    }
    const std::vector<VertexQv*> vertices = wireShell->GetVertices();
    for (VertexQv* v : vertices) faceShell->ListVertex(v, true);
    wireShell->AtachAssembly(this);
    wire->AtachAssembly(faceShell);
  }
  // Attached only now, when the wire lists its final edges; done earlier, the face would be on the
  // sides of edges that the loop above replaces.
  wire->AttachFace(this);
  SetModifiedNow();
  return true;
}

WireQv* FaceQv::AddWire(TopoDS_Wire& wire) {
  if (wire.IsNull() || FindWire(wire) >= 0) return nullptr;
  // The wire goes into the OCCT face before its node is made, so the AddWire call below finds it
  // there and only lists the node and joins it to the shell.
  TopoDS_Builder().Add(Editable(Shape()), wire);
  BRep_Builder().NaturalRestriction(FaceOc2(), false);
  auto* node = static_cast<WireQv*>(Create(wire, GetAssemblyShell(true), this));
  if (!node) return nullptr;
  AddWire(node);
  node->Release();  // the face holds the node's only reference
  return node;
}

WireQv* FaceQv::AddWire(PointArray2D& points) {
  const int n = points.GetSize();
  if (n < 1) return nullptr;
  // The edges go on the stored surface; moved by the face's location, their p-curves are found on
  // the face wherever it is placed.
  TopLoc_Location location;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(TopoDS::Face(Editable(Shape())), location);
  BRepBuilderAPI_MakeWire maker;
  for (int i = 0; i < n; ++i) {
    // The index wraps round, which closes the polygon: with n = 4 the edges run 0-1, 1-2, 2-3 and
    // 3-0. The caller must not repeat the first point at the end.
    const int j = ZGroup::Factorize(n, i + 1);
    const gp_Pnt2d from(points[i][0], points[i][1]);
    const gp_Pnt2d to(points[j][0], points[j][1]);
    // gp_Dir2d makes the direction a unit vector, so the line's parameter is a length in the
    // parameter plane and the edge runs from 0 to the distance. Two equal neighbouring points have
    // no direction, and gp_Dir2d raises Standard_ConstructionError.
    const Handle(Geom2d_Line) line = new Geom2d_Line(from, gp_Dir2d(gp_Vec2d(from, to)));
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(line, surface, 0.0, from.Distance(to)).Edge();
    maker.Add(TopoDS::Edge(edge.Moved(location)));
  }
  TopoDS_Wire wire = maker.Wire();
  // The edges so far have only p-curves. Their 3D curves are built before the wire gets its node,
  // so that the edge nodes start out with them.
  BRepLib::BuildCurves3d(wire, 1e-5, GeomAbs_C1, 14, 0);
  WireQv* node = AddWire(wire);
  SetModifiedNow();
  return node;
}

WireQv* FaceQv::CreateWire() {
  CheckAssemblyStandalone();
  if (IsNull()) return nullptr;
  if (BRep_Tool::NaturalRestriction(FaceOc()) && IsClosed(ETri_Undetermined)) {
    // With no wire listed, sub-shapes the OCCT face still has, such as the natural bounds of a
    // closed surface, have no nodes. They are taken out so that they do not bound the face beside
    // the new wire.
    if (m_wires.empty()) ShapeAdaptor::RemoveAllSubShapes(Shape());
    BRep_Builder().NaturalRestriction(FaceOc2(), false);
  }
  auto* wire = static_cast<WireQv*>(AddNewChild());
  if (!wire) return nullptr;
  wire->AttachFace(this);
  m_wires.push_back(wire);
  SetModifiedNow();
  return wire;
}

// Changes the node list only. A caller that wants the wire out of the OCCT face as well calls
// UpdateWireShape with remove set.
bool FaceQv::RemoveWire(WireQv* wire) {
  const int i = FindWire(wire);
  if (i < 0) return false;
  ForgetAt(m_wires, size_t(i));
  SetModifiedNow();
  return true;
}

// The counterpart of RemoveWire: it changes the OCCT face only and leaves the node list and the
// natural-restriction flag to the caller.
void FaceQv::UpdateWireShape(WireQv* wire, bool remove) {
  if (!wire || wire->IsNull()) return;
  if (remove)
    TopoDS_Builder().Remove(Editable(Shape()), wire->Shape());
  else
    TopoDS_Builder().Add(Editable(Shape()), wire->Shape());
  SetModifiedNow();
}

// ---- Positions ---------------------------------------------------------------------------------

NPair FaceQv::FindEdge(const EdgeQv* edge) const {
  for (size_t w = 0; w < m_wires.size(); ++w) {
    const int i = m_wires[w]->FindEdge(static_cast<const ShapeQv*>(edge));
    if (i >= 0) return NPair(int32_t(w), i);
  }
  return NPair();
}

NPair FaceQv::FindEdge(const TopoDS_Edge& edge) const {
  for (size_t w = 0; w < m_wires.size(); ++w) {
    const int i = m_wires[w]->FindEdge(edge);
    if (i >= 0) return NPair(int32_t(w), i);
  }
  return NPair();
}

NPair FaceQv::FindVertex(const VertexQv* vertex) const {
  for (size_t w = 0; w < m_wires.size(); ++w) {
    const int i = m_wires[w]->FindVertex(vertex);
    if (i >= 0) return NPair(int32_t(w), i);
  }
  return NPair();
}

// Wires are searched in list order and the first that has a vertex within tol wins, even if a
// later wire has a nearer one.
NPair FaceQv::FindVertexByVal(SMat& point, double tol) const {
  for (size_t w = 0; w < m_wires.size(); ++w) {
    const int i = m_wires[w]->FindVertexByVal(point, tol);
    if (i >= 0) return NPair(int32_t(w), i);
  }
  return NPair();
}

// Numbers the edges of all wires in one run: with wires of 4 and 3 edges, position (1, 2) becomes
// 4 + 2 = 6. GetRayIntersection uses the same count for a vertex position.
int FaceQv::GetTotalEdgeIndex(NPair& position) const {
  int total = position.second;
  for (int w = 0; w < position.first && size_t(w) < m_wires.size(); ++w) total += m_wires[size_t(w)]->GetEdgeCount();
  return total;
}

ETri FaceQv::IsEdgeReversed(const EdgeQv* edge) const {
  if (!edge) return ETri_Undetermined;
  const NPair at = FindEdge(edge);
  if (at.first < 0) return ETri_Undetermined;
  return m_wires[size_t(at.first)]->IsEdgeReversed(at.second);
}

// ---- Topology upkeep ---------------------------------------------------------------------------

void FaceQv::ReplaceEdge(EdgeQv* old, EdgeQv* replacement) {
  for (WireQv* w : m_wires) w->ReplaceEdge(old, replacement);
  SetModifiedNow();
}

void FaceQv::ReplaceVertex(VertexQv* old, VertexQv* replacement) {
  for (WireQv* w : m_wires) w->ReplaceVertex(old, replacement);
  SetModifiedNow();
}

// Only the orientation flag changes; surface and wires stay as they are. GetNormal reads the flag
// on each call, so its results turn at once.
void FaceQv::SwapExternalSide() {
  Shape().Orientation(Shape().Orientation() == TopAbs_REVERSED ? TopAbs_FORWARD : TopAbs_REVERSED);
  SetModifiedNow();
}

// The first shell fills the first slot and any later one the second, so a third call replaces the
// second shell. The answer tells whether the face already had a shell.
bool FaceQv::AttachShell(ShellQv* shell) {
  const bool second = m_firstShell != nullptr;
  (second ? m_secondShell : m_firstShell) = shell;
  SetModifiedNow();
  return second;
}

ShellQv* FaceQv::GetShellUpdate() {
  ShellQv* shell = GetAssemblyShell(false);
  if (shell && shell->IsEmpty()) shell->AddFaceMin(this);
  return shell;
}

// ---- Seams -------------------------------------------------------------------------------------

bool FaceQv::AddOccSeam() {
  if (!IsClosed(ETri_Undetermined)) return false;
  const size_t count = m_wires.size();
  // The nodes have to match the OCCT wires in number, because the repaired shapes are later handed
  // back to them by position.
  if (count < 1 || count > 2 || ShapeAdaptor::GetCount(Shape(), TopAbs_WIRE) != int(count)) return false;
  for (WireQv* w : m_wires) {
    if (w->IsDegenerated() || !w->IsClosed()) return false;
    const ETri direction = w->FindDirectionRangeRectangleCrossedIn(nullptr);
    // A wire that does not go round a closed direction, such as one around a window in a cylinder,
    // rules the seam out.
    if (direction == ETri_Undetermined || !IsClosed(direction)) return false;
  }
  if (addSeamCore()) return true;
  if (count != 1 || IsClosedBoth()) return false;

  // A face of one wire closed one way may meet a singular point of its surface (a cone's apex, a
  // sphere's pole) where two iso curves along the open direction cross: an apex edge closes it.
  const bool closedU = IsClosed(ETri_True);
  const Range2D bounds = GetSurfaceRange(true);
  const Range& closed = closedU ? bounds.u : bounds.v;
  const Handle(Geom_Surface) surface = GetSurface();
  Handle(Geom_Curve) first, second;
  // The two curves lie half a turn apart, a quarter and three quarters of the way round. On a cone
  // they are opposite rulings, and where they meet is the apex.
  SurfaceAdaptor::GetIsoCurve(first, surface, closedU, closed.GetPoint(0.25));
  SurfaceAdaptor::GetIsoCurve(second, surface, closedU, closed.GetPoint(0.75));
  SetR1 onFirst;
  if (!CurveAdaptor::GetIntersection(first, second, 1e-4, &onFirst, nullptr, nullptr)) return false;
  // Exactly one crossing at a single parameter is accepted; several crossings, or a stretch where
  // the curves coincide, do not name one apex.
  if (onFirst.GetCount() != 1 || onFirst.GetRange(0).lower != onFirst.GetRange(0).upper) return false;
  // An iso curve of the closed direction runs in the parameter of the open one, so p is the apex's
  // position along the open direction.
  const double p = onFirst.GetRange(0).lower;
  const QV2D probe = closedU ? QV2D{0.25, p} : QV2D{p, 0.25};
  // At a real apex the whole line across the closed direction falls into one point, so any value
  // along it serves as a probe. A smooth surface there means the curves merely cross, and no apex
  // edge belongs at that place.
  if (IsSmoothSurfaceAt(probe)) return false;

  const QV2D at = closedU ? QV2D{kPi, p} : QV2D{p, kPi};
  SMat point;
  GetPoint(at.x, at.y, point);
  gp_Pnt apex;
  MatrOCCAdaptor::PointTo(point, apex);
  BRep_Builder builder;
  TopoDS_Vertex vertex;
  builder.MakeVertex(vertex);
  builder.UpdateVertex(vertex, apex, 0.01);
  builder.UpdateVertex(vertex, at.x, at.y, FaceOc(), 0.01);
  TopoDS_Edge edge;
  builder.MakeEdge(edge);
  // One vertex is both ends of the edge, since the edge goes once round the closed direction and
  // comes back to the same point.
  builder.Add(edge, vertex.Oriented(TopAbs_FORWARD));
  builder.Add(edge, vertex.Oriented(TopAbs_REVERSED));
  TopLoc_Location location;
  const Handle(Geom_Surface)& stored = BRep_Tool::Surface(FaceOc(), location);
  // The p-curve starts at pi and the range set below is 2 pi long. For a surface closed in U with
  // its apex at v = p it thus runs from (pi, p) to (3 pi, p), one full turn.
  const Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(at.x, at.y), closedU ? gp_Dir2d(1, 0) : gp_Dir2d(0, 1));
  builder.UpdateEdge(edge, line, stored, location, 0.01);
  builder.Range(edge, 0.0, kTwoPi, false);
  // In space the edge is a single point and has no 3D curve, which OCCT allows only for an edge
  // marked as degenerated.
  TopoDS_EdgeAdaptor::SetDegenerated(edge, true);
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  builder.Add(wire, edge);
  // The face now has two wires round the closed direction, so the seam can be tried again as
  // between the two circles of a cylinder.
  AddWire(wire);
  return addSeamCore();
}

bool FaceQv::addSeamCore() {
  ShapeFix_Face fix(FaceOc());
  if (!fix.FixMissingSeam()) return false;
  // The fixed face is the fixer's result; a result of several faces counts as no seam added.
  const TopoDS_Shape fixed = fix.Result();
  if (fixed.IsNull() || fixed.ShapeType() != TopAbs_FACE) return false;
  // The repaired face gets a node tree of its own, from which Copy strips the seam again. Its
  // wires then correspond to this face's, and CopyOcShapes moves the OCCT shapes across while the
  // nodes that others point to stay the same.
  auto* temporary = static_cast<FaceQv*>(Create(fixed, nullptr, nullptr));
  if (!temporary) return false;
  try {
    CopyOcShapes(temporary);
  } catch (...) {
    // Nothing else holds the temporary node, so its reference is given back here too before the
    // exception goes on.
    temporary->Release();
    throw;
  }
  temporary->Release();
  return true;
}

// Only the wires listed at the start are visited; wires split off meanwhile go to the end of the
// list. When a wire is dropped the next one moves into its place, so i stays: with wires A and B
// and A made of seam edges only, B is visited at index 0.
void FaceQv::RemoveSeamEdges() {
  delete m_wireIndexMap;
  m_wireIndexMap = nullptr;
  bool removed = false, changed = false;
  size_t i = 0;
  for (size_t pending = m_wires.size(); pending > 0; --pending) {
    WireQv* w = m_wires[i];
    std::vector<WireQv*> split;
    if (w->RemoveSeamEdges(split)) {
      m_wires.insert(m_wires.end(), split.begin(), split.end());
      changed = changed || !split.empty();
      ++i;
    } else {
      // The wire kept no edge; the face's reference on it stays with it.
      ForgetAt(m_wires, i);
      removed = changed = true;
    }
  }
  // A map is needed only after a removal. Split wires are appended at the end, so without a
  // removal OCCT wire n is still m_wires[n].
  if (removed) BuildMap();
  if (changed) SetModifiedNow();
}

bool FaceQv::RemoveNaturalSeamWires() {
  const TopoDS_Face& face = FaceOc();
  if (face.IsNull() || !BRep_Tool::NaturalRestriction(face)) return false;
  const Handle(Geom_Surface) surface = GetSurface();
  if (surface.IsNull() || !(surface->IsUClosed() || surface->IsVClosed())) return false;
  if (m_wires.size() != 2 && m_wires.size() != 4) return false;
  bool removed = false;
  // The pairs are taken from the back so that erasing one does not move those still to come: of
  // four wires, 2 and 3 are tested first, then 0 and 1.
  for (size_t pair = m_wires.size() / 2; pair-- > 0;) {
    WireQv* a = m_wires[2 * pair];
    WireQv* b = m_wires[2 * pair + 1];
    if (!a->IsSeamWire(b)) continue;
    m_wires.erase(m_wires.begin() + std::ptrdiff_t(2 * pair), m_wires.begin() + std::ptrdiff_t(2 * pair + 2));
    // Unlike RemoveWire, this gives the face's references back, and only after the list has let go
    // of the pointers.
    a->Release();
    b->Release();
    removed = true;
  }
  if (removed) SetModifiedNow();
  return removed;
}

// ---- Copying -----------------------------------------------------------------------------------

void FaceQv::BuildMap() {
  if (m_wireIndexMap)
    m_wireIndexMap->clear();
  else
    m_wireIndexMap = new WireIndexMapQv;
  // k counts every OCCT wire, also one without a node, which leaves a gap: if the middle one of
  // three has none, the keys are 0 and 2.
  int16_t k = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_WIRE); ex.More(); ex.Next(), ++k)
    if (WireQv* w = FindWire2(TopoDS::Wire(ex.Current()), false)) (*m_wireIndexMap)[k] = w;
}

void FaceQv::BuildMap(FaceQv* other, std::map<ShapeQv*, ShapeQv*>& nodeMap) {
  if (!other) return;
  // Nodes are paired by position, the other face's as key and this face's as value, and each wire
  // then adds its own parts. The other face needs at least as many wires as this one, or GetWire
  // raises std::out_of_range.
  for (size_t i = 0; i < m_wires.size(); ++i) {
    WireQv* source = other->GetWire(int(i));
    nodeMap[source] = m_wires[i];
    m_wires[i]->BuildMap(source, nodeMap);
  }
}

void FaceQv::CopyOcShapes(FaceQv* other) {
  if (!other) return;
  std::map<ShapeQv*, ShapeQv*> nodeMap;
  BuildMap(other, nodeMap);
  AssignShape(other->Shape());
  const size_t common = std::min(m_wires.size(), other->m_wires.size());
  for (size_t i = 0; i < common; ++i) m_wires[i]->CopyOcShapes(other->m_wires[i], nodeMap);
  if (other->m_wireIndexMap) {
    // The other map names the other face's wires, so each entry is translated to this face's node.
    // The result is built aside and swapped in whole, so a failure on the way leaves the old map
    // untouched.
    WireIndexMapQv copied;
    for (const auto& entry : *other->m_wireIndexMap)
      copied[entry.first] = static_cast<WireQv*>(NodeMapAt(nodeMap, entry.second));
    if (!m_wireIndexMap) m_wireIndexMap = new WireIndexMapQv;
    m_wireIndexMap->swap(copied);
  } else {
    delete m_wireIndexMap;
    m_wireIndexMap = nullptr;
  }
  SetModifiedNow();
}

// ---- Other members -----------------------------------------------------------------------------

void FaceQv::SetSurface(Handle(Geom_Surface) & surface) {
  const TopoDS_Face& face = FaceOc();
  if (face.IsNull()) throw Standard_NullObject("FaceQv: the node holds no face");
  // The identity location says that the surface is given where the face finally lies; UpdateFace
  // itself takes the face's own location into account.
  BRep_Builder().UpdateFace(face, surface, TopLoc_Location(), 1e-4);
  if (m_wires.empty() && !surface.IsNull() && (surface->IsUClosed() || surface->IsVClosed())) {
    ShapeFix_Face fix(face);
    // A closed surface without wires gets its natural edges, seam included, in the OCCT face
    // alone. The node list stays empty, as it does for a bare closed surface elsewhere.
    if (fix.FixAddNaturalBound()) {
      // The node takes the bounded face also when no parent holds it.
      const TopoDS_Face bounded = fix.Face();
      if (GetPrimaryOcShape())
        UpdatePrimaryOcShape(bounded);
      else
        AssignShape(bounded);
    }
  }
  SetModifiedNow();
}

// The vertex joins the face's shell at the surface point, but no wire or edge of the face uses it
// yet.
VertexQv* FaceQv::CreateVertex(double u, double v) {
  SMat point;
  GetPoint(u, v, point);
  ShellQv* shell = GetAssemblyShell(true);
  if (!shell) return nullptr;
  VertexQv* vertex = shell->CreateVertex(point[0], point[1], point[2]);
  if (vertex && GetEntity()) vertex->AttachEntity(GetEntity());
  return vertex;
}

bool FaceQv::CreateOffset(double distance, CompoundQv* out) {
  if (!out) return false;
  BRepOffsetAPI_MakeOffsetShape maker;
  maker.PerformBySimple(FaceOc(), distance);
  // Shape() raises StdFail_NotDone when the offset could not be made, so a failed offset reaches
  // the caller as an exception rather than as false.
  ShapeQv* node = Create(maker.Shape(), nullptr, nullptr);
  if (!node) return false;
  out->Add(node);
  node->Release();  // the compound holds its own reference
  return true;
}

// The answer tells whether the given node is part of this face, whether or not anything was added
// to the list.
bool FaceQv::ListAncestors(ShapeQv* of, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!of) return false;
  switch (of->GetType()) {
    case ShapeType_Wire:
      if (FindWire(of) < 0) return false;
      if (type == ShapeType_Face) AddUnique(out, this);
      return true;
    case ShapeType_Edge:
    case ShapeType_Vertex: {
      bool found = false;
      for (WireQv* w : m_wires) {
        if (!w->ListAncestors(of, type, out)) continue;
        found = true;
        // For the face itself or anything above it the first wire settles the matter. For wires
        // and edges the search goes on, since a vertex or edge can be in several wires.
        if (type <= ShapeType_Face) {
          if (type == ShapeType_Face) AddUnique(out, this);
          return true;
        }
      }
      return found;
    }
    default:
      return false;
  }
}

// ---- Geometry ----------------------------------------------------------------------------------

Handle(Geom_Surface) FaceQv::GetSurface() const {
  if (Shape().TShape().IsNull()) return Handle(Geom_Surface)();
  // This overload applies the face's location, so for a moved face it returns a transformed copy
  // and not the stored handle. IsSurface uses the overload with a location, which spares that
  // copy.
  return BRep_Tool::Surface(FaceOc());
}

SurfaceQv FaceQv::GetSurfaceQv() const { return SurfaceQv(GetSurface()); }

bool FaceQv::IsSurface() const {
  if (Shape().TShape().IsNull()) return false;
  TopLoc_Location location;
  return !BRep_Tool::Surface(FaceOc(), location).IsNull();
}

void FaceQv::GetParamRangeOc(Range2D& out) const {
  // A face without surface has no bounds: the empty rectangle.
  out = Range2D();
  if (!IsSurface()) return;
  const BRepGProp_Face face(FaceOc());
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  face.Bounds(u1, u2, v1, v2);
  out.u.Set(u1, u2);
  out.v.Set(v1, v2);
}

Range2D FaceQv::GetRanges() const {
  Range2D out;
  GetParamRangeOc(out);
  return out;
}

// The range of the whole surface, whatever the wires cut out of it; GetRanges gives the face's own
// bounds.
Range2D FaceQv::GetSurfaceRange(bool clamp) const {
  Range2D out;
  const Handle(Geom_Surface) surface = GetSurface();
  if (surface.IsNull()) return out;
  SurfaceAdaptor::GetUVRange(out, surface);
  if (clamp) {
    // Brings unlimited bounds to a usable size: OCCT's infinite value of 2e100 becomes 1e7 and
    // -2e100 becomes -1e7, while a bound of 5e9 is kept.
    for (double* bound : {&out.u.lower, &out.u.upper, &out.v.lower, &out.v.upper})
      if (std::fabs(*bound) > 1e10) *bound = *bound < 0.0 ? -1e7 : 1e7;
  }
  return out;
}

void FaceQv::RatiosToParams(double ru, double rv, double out[2]) const {
  const Range2D bounds = GetRanges();
  out[0] = bounds.u.GetPoint(ru);
  out[1] = bounds.v.GetPoint(rv);
}

void FaceQv::GetPoint(double u, double v, SMat& out) const {
  const Handle(Geom_Surface) surface = GetSurface();
  if (!surface.IsNull()) MatrOCCAdaptor::CopyPoint(out, surface->Value(u, v));
}

double FaceQv::GetPointUV(const SMat& p, double uv[2]) const { return GetSurfaceQv().GetPointUV(p, uv); }

bool FaceQv::GetNormalSurface(double u, double v, Ray& out) const {
  const Handle(Geom_Surface) surface = GetSurface();
  if (surface.IsNull()) return false;
  bool smooth = false;
  SurfaceNormal(surface, u, v, out, smooth);
  // Answers smoothness, not success: at a sphere's pole a normal may be written and the answer is
  // still false. The direction is the surface's own, whatever the face's orientation.
  return smooth;
}

bool FaceQv::GetNormal(double u, double v, Ray& out) const {
  const Handle(Geom_Surface) surface = GetSurface();
  if (surface.IsNull()) return false;
  bool smooth = false;
  // Here a pole counts as having a normal, in contrast to GetNormalSurface, and a reversed face
  // turns the direction. The point in the ray is written even when the answer is false.
  if (!SurfaceNormal(surface, u, v, out, smooth)) return false;
  if (Shape().Orientation() == TopAbs_REVERSED) out.direction.SwapDirection();
  return true;
}

void FaceQv::GetNormal(double u, double v, SMat& out) const {
  Ray ray;
  if (GetNormal(u, v, ray)) out = ray.direction;
}

bool FaceQv::GetNormalAt(const SMat& p, SMat& n, double tol) const {
  double uv[2] = {0.0, 0.0};
  const double distance = GetPointUV(p, uv);
  // A negative distance marks a point for which no parameters were found. In each case that
  // answers false, n keeps its value.
  if (distance < 0.0 || distance > tol) return false;
  Ray ray;
  if (!GetNormal(uv[0], uv[1], ray)) return false;
  n = ray.direction;
  return true;
}

bool FaceQv::GetNormalSurfaceRatios(double ru, double rv, Ray& out) const {
  double uv[2];
  RatiosToParams(ru, rv, uv);
  // Goes through GetNormal, so in spite of its name the result follows the face's orientation.
  return GetNormal(uv[0], uv[1], out);
}

bool FaceQv::GetNormalRatios(double ru, double rv, Ray& out) const { return GetNormalSurfaceRatios(ru, rv, out); }

QV2D FaceQv::GetVertexUV(VertexQv* v) const {
  if (!v) throw Standard_NullObject("FaceQv::GetVertexUV: no vertex");
  // Raises Standard_NoSuchObject when OCCT knows no parameters of the vertex on this face;
  // IsSmoothSurfaceAt turns that into false.
  const gp_Pnt2d uv = BRep_Tool::Parameters(v->VertexOc(), FaceOc());
  return QV2D{uv.X(), uv.Y()};
}

void FaceQv::GetVertexNormal(VertexQv* v, SMat& out) const {
  const QV2D uv = GetVertexUV(v);
  GetNormal(uv.x, uv.y, out);
}

QV2D FaceQv::GetEdgeUV(EdgeQv* e, double ratio) const {
  if (!e) return QV2D{0.0, 0.0};
  BRepGProp_Face face;
  LoadEdgeOnFace(*this, *e, face);
  gp_Pnt2d p;
  gp_Vec2d d;
  // The loaded curve runs in the edge's direction, so ratio 0 of a reversed edge lands where its
  // 3D curve ends. The derivative is wanted only by the call.
  face.D12d(Range::GetPoint(ratio, face.FirstParameter(), face.LastParameter()), p, d);
  return QV2D{p.X(), p.Y()};
}

// On the stored p-curve: the one BRepGProp_Face loads for a reversed edge runs the other way in a
// parameter of its own, and t would land elsewhere on the face.
QV2D FaceQv::GetEdgeUVparam(EdgeQv* e, double t) const {
  if (!e) return QV2D{0.0, 0.0};
  const gp_Pnt2d p = StoredPCurve(*this, *e)->Value(t);
  return QV2D{p.X(), p.Y()};
}

bool FaceQv::GetEdgeNormalRatio(EdgeQv* e, double ratio, Ray& out) const {
  const QV2D uv = GetEdgeUV(e, ratio);
  return GetNormal(uv.x, uv.y, out);
}

void FaceQv::GetNormals(int n, CPtrList& list) const {
  // Fewer than two samples a side would divide by zero below. With n = 3 the step is 0.5 and up to
  // nine points are listed.
  if (n < 2) return;
  const double step = 1.0 / (n - 1);
  double ru = 0.0;
  for (int i = 0; i < n; ++i, ru += step) {
    double rv = 0.0;
    for (int j = 0; j < n; ++j, rv += step) {
      Ray ray;
      // A point where the surface defines no normal is left out.
      if (!GetNormalRatios(ru, rv, ray)) continue;
      // Six floats, the point and then its normal. The list holds plain pointers to them, so
      // whoever takes the list has to delete[] each entry.
      auto* values = new float[6];
      for (int k = 0; k < 3; ++k) {
        values[k] = float(ray.origin[k]);
        values[3 + k] = float(ray.direction[k]);
      }
      list.AddTail(values);
    }
  }
}

bool FaceQv::IsClosed(ETri dir) const {
  if (!IsSurface()) return false;
  // The adaptor is limited to the face's bounds, so half a cylinder is not closed although its
  // surface is. An undetermined direction asks whether either one is closed.
  const BRepAdaptor_Surface surface(FaceOc());
  if (dir == ETri_True) return surface.IsUClosed();
  if (dir == ETri_False) return surface.IsVClosed();
  return surface.IsUClosed() || surface.IsVClosed();
}

bool FaceQv::IsClosedBoth() const { return IsClosed(ETri_True) && IsClosed(ETri_False); }

// Answers 0 for U and 1 for V; a face closed both ways gives 0.
int FaceQv::FindClosedParameter() const {
  if (IsClosed(ETri_True)) return 0;
  if (IsClosed(ETri_False)) return 1;
  return -1;
}

bool FaceQv::IsFinite(ETri dir) const { return GetRanges().IsFinite(dir); }

bool FaceQv::IsSmoothSurfaceAt(const QV2D& uv) const {
  try {
    Ray ray;
    return GetNormalSurface(uv.x, uv.y, ray);
  } catch (...) {
    return false;
  }
}

bool FaceQv::IsSmoothSurfaceAt(VertexQv* v) const {
  try {
    return IsSmoothSurfaceAt(GetVertexUV(v));
  } catch (...) {
    return false;
  }
}

bool FaceQv::IsNaturalEdgeDegenerated(bool isU, bool upper) const {
  const Handle(Geom_Surface) surface = GetSurface();
  return !surface.IsNull() && SurfaceAdaptor::IsNaturalEdgeDegenerated(surface, isU, upper);
}

// Answers the smallest line parameter of a hit, or 1e307 for none. The line is searched both ways,
// so a hit behind the ray's origin has a negative parameter and comes before one in front.
double FaceQv::GetRayIntersection(Ray& ray, double tol, SimplIntersInfoEx* info) {
  gp_Lin line;
  MatrOCCAdaptor::RayToOc(ray, line);
  IntCurvesFace_ShapeIntersector intersector;
  intersector.Load(FaceOc(), tol);
  // Both ways along the line; the points come sorted by line parameter.
  intersector.Perform(line, -1.7976931348623157e308, 1.7976931348623157e308);
  if (!intersector.IsDone() || intersector.NbPnt() < 1) return 1e307;
  const double t = intersector.WParameter(1);
  if (!info) return t;
  info->object = this;
  info->hit = true;
  info->t = t;
  MatrOCCAdaptor::CopyPoint(info->point, intersector.Pnt(1));
  info->u = intersector.UParameter(1);
  info->v = intersector.VParameter(1);
  if (intersector.State(1) != TopAbs_ON) return t;
  // Vertices are asked before edges and with five times the tolerance, because a hit near a corner
  // lies on an edge as well and would be reported as that edge.
  NPair at = FindVertexByVal(info->point, 5.0 * tol);
  if (at.first >= 0) {
    info->SetVertex(m_wires[size_t(at.first)]->GetVertex(at.second));
    info->elementNumber = GetTotalEdgeIndex(at);
    return t;
  }
  // The intersector tells only that the hit is on the boundary; classifying the point again names
  // the edge. For an edge without a node, such as a seam, the hit stays one on the face.
  const BRepClass_FaceClassifier classifier(FaceOc(), gp_Pnt2d(info->u, info->v), tol, false, 0.1);
  at = FindEdge(classifier.Edge().Edge());
  if (at.first >= 0) {
    info->element = m_wires[size_t(at.first)]->GetEdge(at.second);
    info->elementKind = SimplIntersInfoEx::EdgeElement;
    info->elementNumber = GetTotalEdgeIndex(at);
  }
  return t;
}

double FaceQv::GetInfPrizmIntersectionEstimation(BoxOriented& box, SimplIntersInfoEx* info) {
  // The tolerance follows the size of the box, 5 percent of its cross diagonal. The rays start at
  // the middle and the four corners of the box's side at depth ratio 0 and run against its third
  // axis.
  const double tol = 0.05 * box.GetBox().GetCrossDiagonal();
  SMat down = box.GetFrame().GetAxis(2);
  down.SwapDirection();
  static const double kRatios[5][2] = {{0.5, 0.5}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
  for (const auto& r : kRatios) {
    Ray ray(box.GetPointRatios(r[0], r[1], 0.0), down);
    // A local record is filled even when the caller wants none, since the normal test needs the
    // hit's u and v.
    SimplIntersInfoEx hit;
    const double t = GetRayIntersection(ray, tol, &hit);
    if (t > 1e306) continue;
    // A hit counts where the face does not turn away from the box's viewer; a point without
    // normal is passed over.
    Ray normal;
    // A normal facing the viewer gives a product near -1 and one turned away near 1, so the limit
    // of 0.1 still admits a face seen edge-on. The first ray that passes decides, even if a later
    // one would hit nearer.
    if (!GetNormal(hit.u, hit.v, normal) || normal.direction.Prod(down) > 0.1) continue;
    if (info) info->Copy(hit);
    return t;
  }
  return 1e307;
}

bool FaceQv::IsVisible(BoxOriented& box) {
  if (GetInfPrizmIntersectionEstimation(box, nullptr) < 1e306) return true;
  const SMat& z = box.GetFrame().GetAxis(2);
  static const double kRatios[9][2] = {{0.5, 0.5},   {0.0, 0.0},   {1.0, 0.0},   {1.0, 1.0},  {0.0, 1.0},
                                       {0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
  // A small face can slip between the five rays, so points of the face itself are tried: one that
  // lies in the box with its normal towards the viewer is enough. The product is taken with the
  // axis itself here, not its opposite, so a positive value means facing.
  for (const auto& r : kRatios) {
    Ray normal;
    if (!GetNormalRatios(r[0], r[1], normal)) continue;
    if (box.IsIn(normal.origin, true, 1e-10) && z.Prod(normal.direction) > 1e-8) return true;
  }
  return false;
}

}  // namespace QV
