#pragma once
// Operations on OCCT faces: the conversion of a face's stored triangulation into a host mesh
// patch (welded seams, boundary loops matched to the face's wires), the wire preparation it
// needs, and face queries (points, normals and UVs, vertex UVs, wire index, infinity, vertex on
// surface) plus faces made on elementary surfaces.
//
// Every query takes the face with its location into account; on a null face, or one without
// surface, the point and normal queries write nothing (GetSurfaceNormal gives zero) and the UV
// queries answer (-1e307, -1e307). OCCT's exceptions pass to the caller.
#include <vector>

#include <Poly_Triangulation.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>

#include "host/basis/NPair.h"
#include "host/basis/WXPtrListBase2.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CArray.h"

namespace QV {

class Mesh;
class Patch;
class PointArray;
class SMat;
class VertexStrip;

class QV_API TopoDS_FaceAdaptor {
 public:
  // One boundary loop of a face: its edges in order, each with its shared data, location and
  // orientation.
  class QV_API XWire {
   public:
    XWire() = default;
    XWire(const XWire& other) { Copy(other); }
    XWire& operator=(const XWire& other) {
      if (this != &other) Copy(other);
      return *this;
    }

    int GetCount() const { return int(edges.GetSize()); }
    bool IsEmpty() const { return edges.GetSize() == 0; }
    TopoDS_Edge& operator[](int i) { return edges[i]; }
    const TopoDS_Edge& operator[](int i) const { return edges[i]; }
    void Add(const TopoDS_Edge& e) { edges.Add(e); }
    // Appends the other wire's edges in their order.
    void Append(const XWire& other);
    void InsertAt(int i, const TopoDS_Edge& e);
    void RemoveAt(int i);
    void RemoveAll() { edges.RemoveAll(); }

    CArray<TopoDS_Edge> edges;

   private:
    void Copy(const XWire& other);
  };
  using XWireArray = CArray<XWire>;
  using XWireList = WXPtrListBase2<XWire>;  // owns its wires

  // Node lists of the four sides of a face's UV rectangle (sides numbered as Range2D::GetSide:
  // 0 bottom, 1 right, 2 top, 3 left, each running counter-clockwise), ordered along the side,
  // and the node at the corner where each side starts (-1 when none).
  struct SideNodes {
    std::vector<int> nodes[4];
    int corner[4] = {-1, -1, -1, -1};
  };

  // ---- Face to patch -------------------------------------------------------------------------
  // Fills the patch (a new mesh, or its emptied mesh) from the face's stored triangulation: one
  // vertex per welded node with the surface normal, one triangle per triangulation triangle, and
  // one loop per prepared wire whose edges run along the mesh boundary. False when the face has
  // no triangulation or no triangle, or a loop has no edge or cannot be placed on the boundary
  // (its start, or the start of any of its edges, is not on a boundary strip);
  // the patch then holds what was made so far (untouched when there is no triangulation). The
  // old contents of a reused patch mesh are deleted.
  static bool FaceToPatch(const TopoDS_Face& face, Patch* patch);

  // ---- Wires ---------------------------------------------------------------------------------
  static int GetWireCount(const TopoDS_Face& face);
  // The array sized to the wire count, wire k holding the edges of the k-th explored wire.
  static void GetWires(const TopoDS_Face& face, XWireArray& wires);
  static int GetEdgeCount(const TopoDS_Wire& wire);
  // The wire's edges in exploration order (not connection order) with their orientation.
  static void GetEdges(const TopoDS_Wire& wire, XWire& out);
  // On a surface closed in U or V the wires are split at their seams (SplitSeamWires); then every
  // edge without a 3D curve is removed from every wire. True when such an edge was removed.
  static bool PrepareWires(const TopoDS_Face& face, XWireArray& wires);
  // Each wire is split at its seam pairs; every non-empty part cut off becomes a new wire at the
  // end of the array, and a wire that lost a seam pair is examined again.
  static void SplitSeamWires(XWireArray& wires);
  // Removes the first seam pair of w. False when there is none. An emptied w gives true;
  // otherwise w is split into chains: with two or more, w becomes the first and `rest` the last
  // (chains between them are dropped) and the answer is true; with fewer, false.
  static bool SplitAtSeam(XWire& w, XWire& rest);
  // The first pair i < j of edges that both have a 3D curve and the same geometry within 0.001;
  // (-1, -1) when none.
  static NPair FindSeamPair(const XWire& w);
  // The chains of connected edges of w (edges without a 3D curve skipped); the list is emptied
  // first. An edge joins the chain ending at its start or starting at its end (within 0.001) and
  // links two chains when it closes the gap between them.
  static void SplitIntoChains(const XWire& w, XWireList& chains);
  // The first chain whose last edge ends (which 0) or whose first edge starts (which 1) closer
  // than 0.001 to p; null when none.
  static XWire* FindChainByEnd(const gp_Pnt& p, int which, const XWireList& chains);
  // The start of each edge in its own direction (the curve's first point, its last for a REVERSED
  // edge); zero for an edge without a 3D curve.
  static void GetStartPoints(const XWire& w, PointArray& out);

  // ---- Triangulation -------------------------------------------------------------------------
  // A new array of NbNodes + 1 entries (entry 0 is -1) naming for each node (1-based) the node
  // that stands for it; on a face closed in U or V the seam nodes are welded. A face is closed in a
  // direction when its surface, or the basis of its trimmed surface, is, or when one of its edges
  // is a seam in that direction. The caller frees it with delete[].
  static int* BuildNodeMap(const TopoDS_Face& face, const Handle(Poly_Triangulation) & t);
  // Nodes lying on the sides of the face's UV bounds. skip, when given, is indexed by node
  // (1-based, NbNodes + 1 entries); a node whose flag is set is left out. Each side ends with the
  // corner node of the next side when there is one, so a side holds both its end corners.
  static void CollectBoundaryNodes(const TopoDS_Face& face, const Handle(Poly_Triangulation) & t, const bool* skip,
                                   SideNodes& sides);
  // Welds the nodes of the two sides opposite across the seam of direction d (0 U: sides 1 and 3,
  // 1 V: sides 0 and 2) pairwise, stopping at the first pair farther apart than 0.001. When the
  // sides cannot be paired (fewer than 2 nodes or different counts) every node is welded to the
  // first later node within 0.001 instead, nodes in order; a grid of 0.001 cubes finds those
  // partners in about linear time. Afterwards every entry of the map names a node that stands for
  // itself.
  static void WeldSeamNodes(const Handle(Poly_Triangulation) & t, int d, const SideNodes& sides, int* map);
  // Inserts the value before the first larger element (after equal ones); answers its index.
  static int InsertSorted(double value, std::vector<double>& sorted);
  // The index of the first strip holding a vertex within tol of p; -1 when none.
  static int FindBoundaryStrip(const std::vector<VertexStrip*>& strips, const SMat& p, double tol);

  // ---- Face queries --------------------------------------------------------------------------
  static void GetPoint(const TopoDS_Face& face, double u, double v, gp_Pnt& p);
  // GetPoint at the ratios (s, t) of the surface's parameter bounds.
  static void GetPointRelative(const TopoDS_Face& face, double s, double t, gp_Pnt& p);
  // Point and unit normal at uv (SurfaceAdaptor::GetPointAndNormal); the normal is reversed for a
  // REVERSED face. Where the surface has no normal at all, Standard_ConstructionError is raised.
  static void GetNormal(const TopoDS_Face& face, const double uv[2], gp_Pnt& p, gp_Dir& n);
  static void GetNormalRelative(const TopoDS_Face& face, double s, double t, gp_Pnt& p, gp_Dir& n);
  // The surface's unit normal at uv (not turned for a REVERSED face); zero or short where the
  // surface has no normal.
  static void GetSurfaceNormal(const TopoDS_Face& face, const double uv[2], gp_Vec& n);
  // The same, reversed for a REVERSED face.
  static void GetFaceNormal(const TopoDS_Face& face, const double uv[2], gp_Vec& n);
  // The UV of a 3D point on the face's surface (precision 0.01).
  static gp_Pnt2d GetPointUV(const TopoDS_Face& face, const gp_Pnt& p);
  // The value at the edge parameter t of the edge's p-curve on the face: the UV of the edge's point
  // at t, whichever way the edge lies; (-1e307, -1e307) when the edge has no p-curve there.
  static gp_Pnt2d GetEdgeUV(const TopoDS_Face& face, const TopoDS_Edge& edge, double t);
  // The UV of the vertex's point projected onto the face's surface; (-1e307, -1e307) for a null
  // face or vertex, a face without surface or a failed projection.
  static gp_Pnt2d GetVertexUV(const TopoDS_Face& face, const TopoDS_Vertex& vertex);
  // The index of the wire among the face's wires (same shared data and location, orientation
  // ignored); -1 when none.
  static int FindWire(const TopoDS_Face& face, const TopoDS_Wire& wire);
  // Flagged infinite, or on a surface with a bound beyond 1e10; false without surface.
  static bool IsInfinite(const TopoDS_Face& face);
  // Every point representation of the vertex on the face's surface lies within the larger of the
  // two tolerances of the vertex's point.
  static bool IsVertexOnSurface(const TopoDS_Face& face, const TopoDS_Vertex& vertex);
  // A coarse mesh of the face's surface over the face's UV bounds.
  static void MakeDumpMesh(const TopoDS_Face& face, Mesh& out);
  // Faces without wires on the whole surface (tolerance 1e-7).
  static TopoDS_Face MakeConicalFace(const gp_Cone& cone);
  static TopoDS_Face MakeCylindricalFace(const gp_Cylinder& cylinder);
  static TopoDS_Face MakeToroidalFace(const gp_Torus& torus);
};

}  // namespace QV
