#include "shape/convert/TopoDS_FaceAdaptor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Vec2d.hxx>

#include "host/basis/Range.h"
#include "host/basis/ZGroup.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/LineVertexStrip.h"
#include "host/meshcore/LinkedEdge.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshEdged.h"
#include "host/meshcore/MeshGeom.h"
#include "host/meshcore/MeshHealer.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexList.h"
#include "host/meshcore/VertexStrip.h"
#include "host/model/Patch.h"
#include "host/planar/Range2D.h"
#include "host/planar/Rectangle.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/convert/SurfaceNormal.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"

namespace QV {

namespace {

// Seam edges and chain ends count as one within this distance; so do seam nodes.
constexpr double kWeldTol = 0.001;
constexpr double kNoUV = -1e307;
// Triangles of no more area are invalid; a vertex normal this far against the first triangle
// turns them all.
constexpr double kValidArea = 1e-7;
constexpr double kOrientationTol = -1e-8;
// Start points of the wires' edges match mesh boundary vertices within this distance.
constexpr double kBoundaryTol = 1e-4;
// Every fix-up of the healer but the orientation (bit 3).
constexpr uint32_t kHealFlags = 0xFFFFFFF7u;

bool HasCurve3D(const TopoDS_Edge& e) { return !TopoDS_EdgeAdaptor::GetCurve(e).IsNull(); }

// The face's stored surface and its location (the face's composed with the surface's); null for
// a null face or one without surface.
Handle(Geom_Surface) StoredSurface(const TopoDS_Face& face, TopLoc_Location& l) {
  if (face.IsNull()) return Handle(Geom_Surface)();
  return BRep_Tool::Surface(face, l);
}

// Whether the face closes on itself in U and in V: its surface, or the surface a trimmed surface
// is cut from, is closed in that direction (a full-period Geom_RectangularTrimmedSurface reports
// itself open), or one of its edges is a seam there. A seam's two p-curves lie a period apart in
// the direction the face closes in.
bool IsSurfaceClosed(const TopoDS_Face& face, bool& uClosed, bool& vClosed) {
  uClosed = vClosed = false;
  TopLoc_Location l;
  Handle(Geom_Surface) s = StoredSurface(face, l);
  if (s.IsNull()) return false;
  for (;;) {
    uClosed = uClosed || s->IsUClosed();
    vClosed = vClosed || s->IsVClosed();
    const Handle(Geom_RectangularTrimmedSurface) trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(s);
    if (trimmed.IsNull()) break;
    s = trimmed->BasisSurface();
  }
  for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More() && !(uClosed && vClosed); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    if (!BRep_Tool::IsClosed(e, face)) continue;
    double f1 = 0.0, l1 = 0.0, f2 = 0.0, l2 = 0.0;
    const Handle(Geom2d_Curve) c1 = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Oriented(TopAbs_FORWARD)), face, f1, l1);
    const Handle(Geom2d_Curve) c2 = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Oriented(TopAbs_REVERSED)), face, f2, l2);
    if (c1.IsNull() || c2.IsNull()) continue;
    const double t = 0.5 * (f1 + l1);
    const gp_Vec2d apart(c1->Value(t), c2->Value(t));
    if (std::fabs(apart.X()) >= std::fabs(apart.Y()))
      uClosed = true;
    else
      vClosed = true;
  }
  return uClosed || vClosed;
}

// The representative of a node (entries may still chain while welding).
int Representative(const int* map, int i) {
  while (map[i] != i) i = map[i];
  return i;
}

// Puts b's group under a's representative, so that nodes welded to b before stay with it.
void Weld(int* map, int a, int b) {
  const int ra = Representative(map, a);
  const int rb = Representative(map, b);
  if (ra != rb) map[rb] = ra;
}

// For each node i (1-based), the smallest j > i whose point lies within tol of node i's, 0 when
// none: what comparing every pair gives, found through a grid of cubes of side tol. Points within
// tol of each other lie in the same or neighbouring cubes, so only those are compared.
std::vector<int> FirstLaterNodesWithin(const Handle(Poly_Triangulation) & t, double tol) {
  struct Cell {
    int64_t x, y, z;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
  };
  struct CellHash {
    size_t operator()(const Cell& c) const {
      return std::hash<int64_t>()(c.x) ^ (std::hash<int64_t>()(c.y) * 31) ^ (std::hash<int64_t>()(c.z) * 1031);
    }
  };
  // Beyond +-2^62 cubes (coordinates of 4.6e15 at 0.001) the index is clamped: far points share
  // cubes, which costs comparisons but loses no pair.
  const auto index = [tol](double v) {
    const double c = std::floor(v / tol);
    constexpr double kMax = 4.6e18;
    if (std::isnan(c)) return int64_t(0);
    return int64_t(c < -kMax ? -kMax : (c > kMax ? kMax : c));
  };
  const int n = t->NbNodes();
  std::vector<Cell> cells(size_t(n) + 1);
  std::unordered_map<Cell, std::vector<int>, CellHash> grid;
  for (int i = 1; i <= n; ++i) {
    const gp_Pnt p = t->Node(i);
    cells[size_t(i)] = Cell{index(p.X()), index(p.Y()), index(p.Z())};
    grid[cells[size_t(i)]].push_back(i);  // ascending within each cube
  }
  std::vector<int> partner(size_t(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    const gp_Pnt p = t->Node(i);
    const Cell& c = cells[size_t(i)];
    int best = 0;
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int64_t dz = -1; dz <= 1; ++dz) {
          const auto it = grid.find(Cell{c.x + dx, c.y + dy, c.z + dz});
          if (it == grid.end()) continue;
          // The cube's nodes ascend: start after i, stop at the best found so far.
          const std::vector<int>& nodes = it->second;
          for (auto j = std::upper_bound(nodes.begin(), nodes.end(), i); j != nodes.end(); ++j) {
            if (best != 0 && *j >= best) break;
            if (!(p.Distance(t->Node(*j)) > tol)) best = *j;
          }
        }
    partner[size_t(i)] = best;
  }
  return partner;
}

// The parameter (s, t) ratios of the surface bounds as (u, v); false without surface.
bool RelativeToUV(const TopoDS_Face& face, double s, double t, double uv[2]) {
  TopLoc_Location l;
  const Handle(Geom_Surface) surface = StoredSurface(face, l);
  if (surface.IsNull()) return false;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  surface->Bounds(u1, u2, v1, v2);
  uv[0] = Range(u1, u2).GetPoint(s);
  uv[1] = Range(v1, v2).GetPoint(t);
  return true;
}

// Points of a parameter rectangle's border are found within this distance.
constexpr double kRectTol = 1e-7;

}  // namespace

// ---- XWire ---------------------------------------------------------------------------------

void TopoDS_FaceAdaptor::XWire::Copy(const XWire& other) {
  edges.RemoveAll();
  for (int i = 0; i < other.GetCount(); ++i) edges.Add(other[i]);
}

void TopoDS_FaceAdaptor::XWire::Append(const XWire& other) {
  if (&other == this) {
    const XWire copy(other);
    Append(copy);
    return;
  }
  for (int i = 0; i < other.GetCount(); ++i) edges.Add(other[i]);
}

void TopoDS_FaceAdaptor::XWire::InsertAt(int i, const TopoDS_Edge& e) {
  const int n = GetCount();
  if (i < 0 || i > n) AfxThrowInvalidArgException();
  edges.Add(e);
  for (int k = n; k > i; --k) edges[k] = edges[k - 1];
  edges[i] = e;
}

void TopoDS_FaceAdaptor::XWire::RemoveAt(int i) {
  const int n = GetCount();
  if (i < 0 || i >= n) AfxThrowInvalidArgException();
  for (int k = i; k + 1 < n; ++k) edges[k] = edges[k + 1];
  edges.SetSize(n - 1);
}

// ---- Face to patch -------------------------------------------------------------------------

namespace {

// What FaceToPatch made that the patch does not keep.
struct PatchWork {
  int* map = nullptr;
  MeshEdged* edged = nullptr;
  std::vector<VertexStrip*> boundary;

  ~PatchWork() {
    delete[] map;
    for (VertexStrip* s : boundary) delete s;
    if (edged) edged->Release();
  }
};

// Loop k: one edge along the whole boundary strip, starting at p.
bool FillSingleEdgeLoop(VertexStrip* strip, const SMat& p, Patch* patch, LinkedEdge& loop) {
  strip->MakePointStrip();
  const int head = strip->FindByVal(p, kBoundaryTol);
  if (head < 0) {
    delete strip;
    return false;
  }
  strip->SetHead(head);
  loop.SetVertex(0, strip->GetVertex(0));
  loop.SetEdge(0, new LineVertexStrip(strip, patch));
  return true;
}

// Loop k: the boundary strip cut at the edges' start points into open sections.
bool FillSectionLoop(const VertexStrip& strip, const PointArray& starts, Patch* patch, LinkedEdge& loop) {
  VertexList list(strip.GetVertices());
  const int head = list.FindByVal(starts[0], kBoundaryTol);
  if (head < 0) return false;
  list.SetHead(head);
  const std::vector<int> positions = VertexListBase::SortPoints(list, starts);
  const int m = int(positions.size());
  // An edge whose start lies off the strip has no section: the loop cannot be made.
  if (m < starts.GetSize()) return false;
  for (int s = 0; s < m; ++s) {
    VertexStrip* section = new VertexStrip;
    const int from = positions[size_t(s)];
    const int to = s + 1 < m ? positions[size_t(s + 1)] : list.GetCount() - 1;
    for (int i = from; i <= to; ++i) section->Add(list[i]);
    if (s + 1 == m) section->Add(list[0]);  // the last section closes the loop at the head
    loop.SetVertex(s, section->GetVertex(0));
    loop.SetEdge(s, new LineVertexStrip(section, patch));
  }
  return true;
}

}  // namespace

bool TopoDS_FaceAdaptor::FaceToPatch(const TopoDS_Face& face, Patch* patch) {
  TopLoc_Location location;
  if (face.IsNull() || !patch) return false;
  const Handle(Poly_Triangulation)& t = BRep_Tool::Triangulation(face, location, Poly_MeshPurpose_NONE);
  if (t.IsNull()) return false;
  PatchWork work;
  work.map = BuildNodeMap(face, t);
  if (t->NbTriangles() == 0) return false;
  const int* map = work.map;

  // The patch's mesh, new or emptied. Its old contents go nowhere else, so they are deleted.
  Mesh* mesh = patch->GetMesh();
  if (!mesh) {
    mesh = new Mesh;
    patch->SetMesh(mesh);
  } else {
    mesh->Clear(Mesh::ClearEverything);
  }

  // One vertex per representative node, with the surface normal there.
  const int n = t->NbNodes();
  const gp_Trsf& placement = location.Transformation();
  std::vector<Vertex*> vertices(size_t(n) + 1, nullptr);
  for (int i = 1; i <= n; ++i) {
    if (map[i] != i) continue;
    const gp_Pnt p = t->Node(i).Transformed(placement);
    Vertex* v = new Vertex(p.X(), p.Y(), p.Z());
    mesh->AddVertex(v, Mesh::AddAlways);
    vertices[size_t(i)] = v;
    bool normal = false;
    if (t->HasUVNodes()) {
      const gp_Pnt2d uvNode = t->UVNode(i);
      const double uv[2] = {uvNode.X(), uvNode.Y()};
      gp_Vec d;
      GetSurfaceNormal(face, uv, d);
      normal = v->SetNormal(0, d.X(), d.Y(), d.Z());
    }
    if (!normal) mesh->SetHealingNeeded(true);
  }

  Simplex* first = nullptr;
  for (int k = 1; k <= t->NbTriangles(); ++k) {
    int a = 0, b = 0, c = 0;
    t->Triangle(k).Get(a, b, c);
    Simplex* s = new Simplex(vertices[size_t(map[a])], vertices[size_t(map[b])], vertices[size_t(map[c])]);
    mesh->AddSimplex(s);
    if (!first) first = s;
    if (!s->IsValidGeom(kValidArea)) mesh->SetHealingNeeded(true);
  }

  // The normals follow the triangles' orientation.
  if (first->GetFaceNormal().Prod(first->GetVertex(0)->GetNormal(0)) < kOrientationTol)
    for (Vertex* v : vertices)
      if (v) v->GetNormal(0).Swap();
  if (face.Orientation() == TopAbs_REVERSED) mesh->SwapSides(false);

  work.edged = MeshEdged::Upgrade(*mesh, false);
  if (mesh->IsHealingNeeded()) MeshHealer(*mesh).Fixup(kHealFlags);
  MeshGeom::GetBoundary(*mesh, work.boundary);

  XWireArray wires;
  GetWires(face, wires);
  PrepareWires(face, wires);
  patch->SetLoopCount(int(wires.GetSize()));
  for (int k = 0; k < int(wires.GetSize()); ++k) {
    const XWire& w = wires[k];
    const int e = w.GetCount();
    if (e == 0) return false;
    PointArray starts;
    GetStartPoints(w, starts);
    const int index = FindBoundaryStrip(work.boundary, starts[0], kBoundaryTol);
    if (index < 0) return false;
    VertexStrip* strip = work.boundary[size_t(index)];
    work.boundary.erase(work.boundary.begin() + index);
    LinkedEdge& loop = patch->GetLoop(k);
    loop.SetSize(e);
    if (e == 1) {
      if (!FillSingleEdgeLoop(strip, starts[0], patch, loop)) return false;
    } else {
      const bool filled = FillSectionLoop(*strip, starts, patch, loop);
      delete strip;
      if (!filled) return false;
    }
  }
  return true;
}

// ---- Wires ---------------------------------------------------------------------------------

int TopoDS_FaceAdaptor::GetWireCount(const TopoDS_Face& face) {
  int n = 0;
  for (TopExp_Explorer ex(face, TopAbs_WIRE); ex.More(); ex.Next()) ++n;
  return n;
}

void TopoDS_FaceAdaptor::GetWires(const TopoDS_Face& face, XWireArray& wires) {
  wires.SetSize(0);
  wires.SetSize(GetWireCount(face));
  int k = 0;
  for (TopExp_Explorer ex(face, TopAbs_WIRE); ex.More(); ex.Next(), ++k) GetEdges(TopoDS::Wire(ex.Current()), wires[k]);
}

int TopoDS_FaceAdaptor::GetEdgeCount(const TopoDS_Wire& wire) {
  int n = 0;
  for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next()) ++n;
  return n;
}

void TopoDS_FaceAdaptor::GetEdges(const TopoDS_Wire& wire, XWire& out) {
  out.RemoveAll();
  for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next()) out.Add(TopoDS::Edge(ex.Current()));
}

bool TopoDS_FaceAdaptor::PrepareWires(const TopoDS_Face& face, XWireArray& wires) {
  bool uClosed = false, vClosed = false;
  if (IsSurfaceClosed(face, uClosed, vClosed)) SplitSeamWires(wires);
  bool removed = false;
  for (int k = 0; k < int(wires.GetSize()); ++k) {
    XWire& w = wires[k];
    for (int i = w.GetCount() - 1; i >= 0; --i) {
      if (HasCurve3D(w[i])) continue;
      w.RemoveAt(i);
      removed = true;
    }
  }
  return removed;
}

void TopoDS_FaceAdaptor::SplitSeamWires(XWireArray& wires) {
  for (int k = 0; k < int(wires.GetSize());) {
    XWire rest;
    const int before = wires[k].GetCount();
    if (SplitAtSeam(wires[k], rest) && !rest.IsEmpty()) wires.Add(rest);
    // A wire that lost a seam pair is examined again, cut or not: it may cross the seam more
    // than once.
    if (wires[k].GetCount() == before) ++k;
  }
}

bool TopoDS_FaceAdaptor::SplitAtSeam(XWire& w, XWire& rest) {
  const NPair pair = FindSeamPair(w);
  if (pair.first < 0) return false;
  w.RemoveAt(pair.second);
  w.RemoveAt(pair.first);
  if (w.IsEmpty()) return true;
  XWireList chains;
  SplitIntoChains(w, chains);
  if (chains.GetCount() < 2) return false;
  const XWire first(*chains.GetAt(0));
  rest = *chains.GetAt(chains.GetCount() - 1);
  w = first;
  return true;
}

NPair TopoDS_FaceAdaptor::FindSeamPair(const XWire& w) {
  const int n = w.GetCount();
  std::vector<char> curve(size_t(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i) curve[size_t(i)] = HasCurve3D(w[i]);
  for (int i = 0; i < n; ++i) {
    if (!curve[size_t(i)]) continue;
    for (int j = i + 1; j < n; ++j)
      if (curve[size_t(j)] && TopoDS_EdgeAdaptor::IsSameGeometry(w[i], w[j], kWeldTol)) return NPair(i, j);
  }
  return NPair();
}

void TopoDS_FaceAdaptor::SplitIntoChains(const XWire& w, XWireList& chains) {
  chains.RemoveAll();
  for (int i = 0; i < w.GetCount(); ++i) {
    const TopoDS_Edge& e = w[i];
    if (!HasCurve3D(e)) continue;
    gp_Pnt start, end;
    TopoDS_EdgeAdaptor::GetEnd(e, 0, start);
    TopoDS_EdgeAdaptor::GetEnd(e, 1, end);
    XWire* a = FindChainByEnd(start, 0, chains);
    XWire* b = FindChainByEnd(end, 1, chains);
    if (!a && !b) {
      XWire* chain = new XWire;
      chain->Add(e);
      chains.Add(chain);
    } else if (a) {
      a->Add(e);
      if (b && b != a) {
        a->Append(*b);
        chains.Remove(b);
      }
    } else {
      b->InsertAt(0, e);
    }
  }
}

TopoDS_FaceAdaptor::XWire* TopoDS_FaceAdaptor::FindChainByEnd(const gp_Pnt& p, int which, const XWireList& chains) {
  for (XWire* chain : chains) {
    if (!chain || chain->IsEmpty()) continue;
    gp_Pnt q;
    if (which == 0)
      TopoDS_EdgeAdaptor::GetEnd((*chain)[chain->GetCount() - 1], 1, q);
    else
      TopoDS_EdgeAdaptor::GetEnd((*chain)[0], 0, q);
    if (q.Distance(p) < kWeldTol) return chain;
  }
  return nullptr;
}

void TopoDS_FaceAdaptor::GetStartPoints(const XWire& w, PointArray& out) {
  out.SetSize(w.GetCount());
  for (int k = 0; k < w.GetCount(); ++k) {
    const TopoDS_Edge& e = w[k];
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) c = BRep_Tool::Curve(e, first, last);
    if (c.IsNull()) continue;
    const gp_Pnt p = c->Value(e.Orientation() == TopAbs_REVERSED ? last : first);
    MatrOCCAdaptor::CopyPoint(out[k], p);
  }
}

// ---- Triangulation -------------------------------------------------------------------------

int* TopoDS_FaceAdaptor::BuildNodeMap(const TopoDS_Face& face, const Handle(Poly_Triangulation) & t) {
  const int n = t.IsNull() ? 0 : t->NbNodes();
  int* map = new int[size_t(n) + 1];
  map[0] = -1;
  for (int i = 1; i <= n; ++i) map[i] = i;
  bool uClosed = false, vClosed = false;
  if (n > 0 && IsSurfaceClosed(face, uClosed, vClosed)) {
    SideNodes sides;
    CollectBoundaryNodes(face, t, nullptr, sides);
    if (uClosed) WeldSeamNodes(t, 0, sides, map);
    if (vClosed) WeldSeamNodes(t, 1, sides, map);
  }
  return map;
}

void TopoDS_FaceAdaptor::CollectBoundaryNodes(const TopoDS_Face& face, const Handle(Poly_Triangulation) & t,
                                              const bool* skip, SideNodes& sides) {
  for (int s = 0; s < 4; ++s) {
    sides.nodes[s].clear();
    sides.corner[s] = -1;
  }
  if (face.IsNull() || t.IsNull() || !t->HasUVNodes()) return;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  BRepTools::UVBounds(face, u1, u2, v1, v2);
  const Range2D bounds(u1, u2, v1, v2);
  std::vector<double> positions[4];
  for (int i = 1; i <= t->NbNodes(); ++i) {
    if (skip && skip[i]) continue;
    const gp_Pnt2d uv = t->UVNode(i);
    const PointRect at = Rectangle(bounds).GetPointLocation(Point2D(uv.X(), uv.Y()), kRectTol);
    if (at.side < 0) continue;
    const int index = InsertSorted(at.position, positions[at.side]);
    std::vector<int>& list = sides.nodes[at.side];
    list.insert(list.begin() + index, i);
    if (at.GetLocn() == PointRect::AtCorner) sides.corner[at.side] = i;
  }
  for (int s = 0; s < 4; ++s) {
    const int corner = sides.corner[ZGroup::Factorize(4, s + 1)];
    if (corner != -1) sides.nodes[s].push_back(corner);
  }
}

void TopoDS_FaceAdaptor::WeldSeamNodes(const Handle(Poly_Triangulation) & t, int d, const SideNodes& sides, int* map) {
  const std::vector<int>& a = sides.nodes[d ^ 1];
  const std::vector<int>& b = sides.nodes[(d ^ 1) + 2];
  const int n = int(a.size());
  if (n >= 2 && b.size() == a.size()) {
    for (int k = 0; k < n; ++k) {
      const int na = a[size_t(k)];
      const int nb = b[size_t(n - 1 - k)];
      if (t->Node(na).Distance(t->Node(nb)) > kWeldTol) break;
      Weld(map, na, nb);
    }
  } else {
    // Node i is welded to the first later node within the tolerance, i in order.
    const std::vector<int> partner = FirstLaterNodesWithin(t, kWeldTol);
    for (int i = 1; i <= t->NbNodes(); ++i)
      if (partner[size_t(i)] > 0) Weld(map, i, partner[size_t(i)]);
  }
  for (int i = 1; i <= t->NbNodes(); ++i) map[i] = Representative(map, i);
}

int TopoDS_FaceAdaptor::InsertSorted(double value, std::vector<double>& sorted) {
  const auto it = std::upper_bound(sorted.begin(), sorted.end(), value);
  const int index = int(it - sorted.begin());
  sorted.insert(it, value);
  return index;
}

int TopoDS_FaceAdaptor::FindBoundaryStrip(const std::vector<VertexStrip*>& strips, const SMat& p, double tol) {
  for (size_t i = 0; i < strips.size(); ++i)
    if (strips[i] && strips[i]->FindByVal(p, tol) >= 0) return int(i);
  return -1;
}

// ---- Face queries --------------------------------------------------------------------------

void TopoDS_FaceAdaptor::GetPoint(const TopoDS_Face& face, double u, double v, gp_Pnt& p) {
  TopLoc_Location l;
  const Handle(Geom_Surface) s = StoredSurface(face, l);
  if (s.IsNull()) return;
  s->D0(u, v, p);
  p.Transform(l.Transformation());
}

void TopoDS_FaceAdaptor::GetPointRelative(const TopoDS_Face& face, double s, double t, gp_Pnt& p) {
  double uv[2];
  if (RelativeToUV(face, s, t, uv)) GetPoint(face, uv[0], uv[1], p);
}

namespace {

// A surface point and normal as the face sees them: turned for a REVERSED face, located.
void ToFace(const TopoDS_Face& face, const TopLoc_Location& l, gp_Pnt& p, gp_Dir& n) {
  if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
  const gp_Trsf& tr = l.Transformation();
  p.Transform(tr);
  n.Transform(tr);
}

}  // namespace

bool FaceUnitNormal(const TopoDS_Face& face, const double uv[2], gp_Pnt& p, gp_Dir& n) {
  TopLoc_Location l;
  const Handle(Geom_Surface) s = StoredSurface(face, l);
  if (s.IsNull()) return false;
  gp_Pnt point;
  gp_Vec cross;
  gp_Dir normal;
  if (!SurfaceUnitNormal(s, uv[0], uv[1], point, cross, normal)) return false;
  ToFace(face, l, point, normal);
  p = point;
  n = normal;
  return true;
}

void TopoDS_FaceAdaptor::GetNormal(const TopoDS_Face& face, const double uv[2], gp_Pnt& p, gp_Dir& n) {
  TopLoc_Location l;
  const Handle(Geom_Surface) s = StoredSurface(face, l);
  if (s.IsNull()) return;
  SurfaceAdaptor::GetPointAndNormal(s, uv, p, n);
  ToFace(face, l, p, n);
}

void TopoDS_FaceAdaptor::GetNormalRelative(const TopoDS_Face& face, double s, double t, gp_Pnt& p, gp_Dir& n) {
  double uv[2];
  if (RelativeToUV(face, s, t, uv)) GetNormal(face, uv, p, n);
}

void TopoDS_FaceAdaptor::GetSurfaceNormal(const TopoDS_Face& face, const double uv[2], gp_Vec& n) {
  TopLoc_Location l;
  const Handle(Geom_Surface) s = StoredSurface(face, l);
  double d[3] = {0.0, 0.0, 0.0};
  SurfaceAdaptor::GetNormal(s, uv, d);
  n.SetCoord(d[0], d[1], d[2]);
  n.Transform(l.Transformation());
}

void TopoDS_FaceAdaptor::GetFaceNormal(const TopoDS_Face& face, const double uv[2], gp_Vec& n) {
  GetSurfaceNormal(face, uv, n);
  if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
}

gp_Pnt2d TopoDS_FaceAdaptor::GetPointUV(const TopoDS_Face& face, const gp_Pnt& p) {
  if (face.IsNull()) return gp_Pnt2d(kNoUV, kNoUV);
  const Handle(Geom_Surface) s = BRep_Tool::Surface(face);
  if (s.IsNull()) return gp_Pnt2d(kNoUV, kNoUV);
  ShapeAnalysis_Surface analysis(s);
  return analysis.ValueOfUV(p, 0.01);
}

// On the stored p-curve, taken as BRepGProp_Face takes it (the face forward, the edge as it lies in
// the face): BRepGProp_Face reverses that curve for a reversed edge, into a parameter of its own, and
// the edge parameter t would land elsewhere on the face.
gp_Pnt2d TopoDS_FaceAdaptor::GetEdgeUV(const TopoDS_Face& face, const TopoDS_Edge& edge, double t) {
  if (face.IsNull() || edge.IsNull()) return gp_Pnt2d(kNoUV, kNoUV);
  double first = 0.0, last = 0.0;
  const Handle(Geom2d_Curve) pcurve =
      BRep_Tool::CurveOnSurface(edge, TopoDS::Face(face.Oriented(TopAbs_FORWARD)), first, last);
  if (pcurve.IsNull()) return gp_Pnt2d(kNoUV, kNoUV);
  return pcurve->Value(t);
}

gp_Pnt2d TopoDS_FaceAdaptor::GetVertexUV(const TopoDS_Face& face, const TopoDS_Vertex& vertex) {
  double uv[2] = {kNoUV, kNoUV};
  if (face.IsNull() || vertex.IsNull()) return gp_Pnt2d(uv[0], uv[1]);
  const Handle(Geom_Surface) s = BRep_Tool::Surface(face);
  if (s.IsNull()) return gp_Pnt2d(uv[0], uv[1]);
  SMat p;
  MatrOCCAdaptor::CopyPoint(p, BRep_Tool::Pnt(vertex));
  SurfaceAdaptor::ProjectPoint(s, p, nullptr, uv);
  return gp_Pnt2d(uv[0], uv[1]);
}

int TopoDS_FaceAdaptor::FindWire(const TopoDS_Face& face, const TopoDS_Wire& wire) {
  int k = 0;
  for (TopExp_Explorer ex(face, TopAbs_WIRE); ex.More(); ex.Next(), ++k)
    if (ex.Current().IsSame(wire)) return k;
  return -1;
}

bool TopoDS_FaceAdaptor::IsInfinite(const TopoDS_Face& face) {
  if (face.IsNull()) return false;
  if (face.Infinite()) return true;
  const Handle(Geom_Surface) s = BRep_Tool::Surface(face);
  return !s.IsNull() && SurfaceAdaptor::IsInfinite(s);
}

bool TopoDS_FaceAdaptor::IsVertexOnSurface(const TopoDS_Face& face, const TopoDS_Vertex& vertex) {
  const Handle(BRep_TFace) tf = Handle(BRep_TFace)::DownCast(face.TShape());
  const Handle(BRep_TVertex) tv = Handle(BRep_TVertex)::DownCast(vertex.TShape());
  if (tf.IsNull() || tv.IsNull()) return false;
  const TopLoc_Location l = face.Location() * tf->Location();
  const TopLoc_Location rel = l.Predivided(vertex.Location());
  const Handle(Geom_Surface)& s = tf->Surface();
  const double tol = std::max(BRep_Tool::Tolerance(vertex), BRep_Tool::Tolerance(face));
  for (BRep_ListIteratorOfListOfPointRepresentation it(tv->Points()); it.More(); it.Next()) {
    const Handle(BRep_PointRepresentation)& pr = it.Value();
    if (!pr->IsPointOnSurface(s, rel)) continue;
    gp_Pnt p = s->Value(pr->Parameter(), pr->Parameter2());
    p.Transform(rel.Transformation());
    if (p.Distance(tv->Pnt()) > tol) return false;
  }
  return true;
}

void TopoDS_FaceAdaptor::MakeDumpMesh(const TopoDS_Face& face, Mesh& out) {
  if (face.IsNull()) return;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  BRepTools::UVBounds(face, u1, u2, v1, v2);
  SurfaceAdaptor::MakeMesh(BRep_Tool::Surface(face), Range2D(u1, u2, v1, v2), out);
}

TopoDS_Face TopoDS_FaceAdaptor::MakeConicalFace(const gp_Cone& cone) {
  TopoDS_Face face;
  BRep_Builder().MakeFace(face, new Geom_ConicalSurface(cone), 1e-7);
  return face;
}

TopoDS_Face TopoDS_FaceAdaptor::MakeCylindricalFace(const gp_Cylinder& cylinder) {
  TopoDS_Face face;
  BRep_Builder().MakeFace(face, new Geom_CylindricalSurface(cylinder), 1e-7);
  return face;
}

TopoDS_Face TopoDS_FaceAdaptor::MakeToroidalFace(const gp_Torus& torus) {
  TopoDS_Face face;
  BRep_Builder().MakeFace(face, new Geom_ToroidalSurface(torus), 1e-7);
  return face;
}

}  // namespace QV
