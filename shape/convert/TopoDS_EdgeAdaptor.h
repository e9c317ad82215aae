#pragma once
// An edge's curve, range, ends, vertices and p-curves; making an edge from a curve; changing an
// edge's range and re-seating its vertices; sampling an edge; comparing edges geometrically.
//
// An edge end is a byte: 0 the start and any other value the end of the edge in its own
// direction (orientation taken into account) unless an operation says otherwise. The operations
// that pair a vertex with a range limit (GetVertex by index, the vertex parameters and the range
// and vertex updates) take end 0 as the start of the curve's range and end 1 as its end, the
// stored FORWARD and REVERSED vertices, whatever the edge's orientation. Changes go into the
// edge's shared data (its BRep_TEdge), so every edge sharing it sees them.
#include <BRep_GCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include "host/basis/Range.h"
#include "platform/com/Export.h"

namespace QV {

class SMat;

class QV_API TopoDS_EdgeAdaptor {
 public:
  TopoDS_EdgeAdaptor() {}
  TopoDS_EdgeAdaptor(const TopoDS_EdgeAdaptor&) {}
  TopoDS_EdgeAdaptor& operator=(const TopoDS_EdgeAdaptor&) { return *this; }
  ~TopoDS_EdgeAdaptor() {}

  // ---- Curve and range -----------------------------------------------------------------------
  // The 3D curve with the edge's location applied; null without a 3D curve.
  static Handle(Geom_Curve) GetCurve(const TopoDS_Edge& edge);
  // The same, with the curve's range written into range[0], range[1].
  static Handle(Geom_Curve) GetCurve(const TopoDS_Edge& edge, double range[2]);
  // The 3D curve as stored, without the edge's location.
  static Handle(Geom_Curve) GetCurveLocal(const TopoDS_Edge& edge);
  // The first 3D-curve representation of the edge's list. Without one: the last representation
  // examined when it has a parameter range (a curve on a surface, say), else null.
  static Handle(BRep_GCurve) Get3DCurve(const TopoDS_Edge& edge);
  // BRep_Tool::Range; an empty Range for a null edge.
  static Range GetRange(const TopoDS_Edge& edge);

  // ---- Points along the edge -----------------------------------------------------------------
  // The curve's point at the first parameter for the start of a FORWARD edge or the end of any
  // other, at the last parameter otherwise; nothing without a 3D curve.
  static void GetEnd(const TopoDS_Edge& edge, unsigned char end, gp_Pnt& p);
  // Point and first derivative at the same parameter; the derivative is the curve's, not turned
  // for a reversed edge. Nothing without a 3D curve.
  static void GetEndTangent(const TopoDS_Edge& edge, unsigned char end, gp_Pnt& p, gp_Vec& d1);
  // The point at curve parameter t; nothing without a 3D curve.
  static void GetPoint(const TopoDS_Edge& edge, double t, gp_Pnt& p);
  // The point at the relative position s of the edge's range (0.5 the middle).
  static void GetPointAt(const TopoDS_Edge& edge, double s, gp_Pnt& p);
  // Distance between the two ends; 0 without a 3D curve.
  static double GetChordLength(const TopoDS_Edge& edge);
  // The larger of the chord and the distance from the start to the curve's middle point (the
  // chord alone for an unbounded range).
  static double GetSizeEstim(const TopoDS_Edge& edge);

  // ---- Vertices ------------------------------------------------------------------------------
  // The first (end 0) or last vertex, orientation-aware (ShapeAnalysis_Edge).
  static TopoDS_Vertex GetVertex(const TopoDS_Edge& edge, unsigned char end);
  // The vertex stored FORWARD (index 0: at the start of the curve's range) or REVERSED (index 1:
  // at its end), with the edge's location, whatever the edge's orientation; v unchanged for
  // another index or when none matches.
  static void GetVertex(const TopoDS_Edge& edge, int index, TopoDS_Vertex& v);
  // The vertex stored in the edge's own sub-shape list with the stored orientation FORWARD
  // (end 0) or REVERSED (any other end), without the edge's location or orientation; null when
  // none. The pointer stays valid while the edge's shared data is not edited.
  static TopoDS_Vertex* GetVertexRef(const TopoDS_Edge& edge, unsigned char end);
  // The point of GetVertex(edge, end as index), end 0 at the start of the curve's range; p
  // unchanged when there is no such vertex.
  static void GetEndFromVertex(const TopoDS_Edge& edge, unsigned char end, SMat& p);
  // The parameter of the GetEndFromVertex point on the 3D curve; -1e307 without a 3D curve or
  // without that vertex. A vertex within its tolerance of the curve's point at the end's current
  // range limit gives that limit; otherwise the point takes a curve end's parameter only within
  // the vertex's tolerance (at most 0.01). Where the curve meets itself (a periodic curve's seam, the ends of
  // a curve that closes within that tolerance) the parameter nearest the end's range limit is
  // taken, on its side of the other limit and within one period of it.
  static double GetParamFromVertex(const TopoDS_Edge& edge, unsigned char end);
  // (GetParamFromVertex 0, GetParamFromVertex 1), the upper one placed after the lower one.
  static Range GetRangeFromVertices(const TopoDS_Edge& edge);

  // ---- P-curves ------------------------------------------------------------------------------
  // BRep_Tool::CurveOnSurface of the edge on the face; null when there is none.
  static Handle(Geom2d_Curve) GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face);
  static Handle(Geom2d_Curve) GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, double& first, double& last);
  static Handle(Geom2d_Curve) GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, double range[2]);
  // The representation whose first p-curve is c, or that lies on a closed surface and whose
  // second p-curve is c; null for a null c or when none.
  static Handle(BRep_GCurve) GetPCurveReperesentation(const TopoDS_Edge& edge, const Handle(Geom2d_Curve) & c);
  // A curve-on-surface representation with a first p-curve or, on a closed surface, a second.
  static bool HasPCurve(const TopoDS_Edge& edge);
  // ShapeAnalysis_Edge::HasPCurve on the face's stored surface and location.
  static bool HasPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face);
  // Index 0: a curve-on-surface representation with a first p-curve; 1: a closed-surface
  // representation with a second p-curve; false for any other index.
  static bool HasPCurve(const TopoDS_Edge& edge, int index);

  // ---- Tests ---------------------------------------------------------------------------------
  static bool IsDegenerated(const TopoDS_Edge& edge);
  // False for a closed edge: its shared data marked closed, or, while the edge is not
  // degenerated, one vertex at both ends or a range that runs once round its closed curve. Else
  // tol > GetChordLength.
  static bool IsZeroLength(const TopoDS_Edge& edge, double tol);
  // Same shared data at the same place (locations within 0.001), or: e1's start within tol of
  // one end of e2 and the middle points of the two ranges within tol.
  static bool IsSameGeometry(const TopoDS_Edge& e1, const TopoDS_Edge& e2, double tol);

  // ---- Adjacent faces ------------------------------------------------------------------------
  // The distinct faces of the shape that hold the edge (orientation ignored), at most two, in
  // the order OCCT lists them; the answer is their number.
  static int GetFaces(const TopoDS_Edge& edge, const TopoDS_Shape& shape, TopoDS_Face faces[2]);
  // GetFaces, and the UV of P on each face found.
  static int GetAdjacentFaceUV(const TopoDS_Edge& edge, gp_Pnt P, const TopoDS_Shape& shape, TopoDS_Face faces[2],
                               gp_Pnt2d uv[2]);
  // GetAdjacentFaceUV, and each face's normal there (D1U x D1V, not normalised, reversed for a
  // reversed face).
  static int GetAdjacentFaceNormals(const TopoDS_Edge& edge, gp_Pnt P, const TopoDS_Shape& shape, TopoDS_Face faces[2],
                                    gp_Vec normals[2]);

  // ---- Construction and changes --------------------------------------------------------------
  // Makes the edge on the curve, with a new FORWARD vertex at the first parameter and a new
  // REVERSED one at the last; a non-null edge keeps its shared data (and what it held) and gets
  // the curve and the two vertices added. A range beyond +-100000 is trimmed to it: a
  // trimmed curve is re-trimmed in place (the caller's curve object changes), any other curve
  // gets a new trimmed curve. Nothing for a null curve.
  static void MakeEdge(const Handle(Geom_Curve) & curve, TopoDS_Edge& edge);
  static void SetDegenerated(TopoDS_Edge& edge, bool degenerated);
  // Removes every 3D-curve representation; p-curves and other representations stay.
  static void Remove3DCurves(TopoDS_Edge& edge);
  // Removes the first curve-on-surface representation that holds c (as first p-curve, or as
  // second on a closed surface): the whole representation goes. Nothing for a null c.
  static void RemovePCurve(TopoDS_Edge& edge, const Handle(Geom2d_Curve) & c);
  // The representation of the face's p-curve gets the range; nothing for a null face or without
  // a p-curve on it.
  static void SetPCurveRange(const TopoDS_Edge& edge, const TopoDS_Face& face, double first, double last);
  // Moves one end of the edge's range (0 the lower, any other the upper limit) to curve parameter
  // t (on every representation) and, with moveVertex, that end's vertex to the curve's point there
  // (a vertex is made when the end has none). False for a null edge, without a 3D curve, or t
  // outside the own range of a curve that is not periodic.
  static bool SetLimit(TopoDS_Edge& edge, unsigned char end, double t, bool moveVertex);
  // SetLimit for end 0, then end 1; false, the edge unchanged, for a null edge, an invalid range,
  // without a 3D curve or when a limit lies outside the own range of a curve that is not periodic.
  static bool SetRange(TopoDS_Edge& edge, const Range& range, const bool moveVertex[2]);
  // The end's range limit moved to its vertex's parameter; false when that parameter is missing.
  static bool UpdateCurveLimit(TopoDS_Edge& edge, unsigned char end);
  // The range set from the vertices' parameters; false without a 3D curve or when that range
  // cannot be set (an end without vertex, vertices in the wrong order).
  static bool UpdateCurveRange(TopoDS_Edge& edge);
  // Each existing end vertex moved to the curve's point at its range limit (the vertex at the
  // start of the range to the lower limit); false for a null edge or without a 3D curve.
  static bool UpdateVertices(TopoDS_Edge& edge);
  // The edge sampled by GCPnts_QuasiUniformDeflection (continuity C1): n points as a new array
  // of 3n doubles (x, y, z each) that the caller frees with delete[]; null for no point. When
  // `length` is given, the polyline's length is added to the value it holds. A failing sampler
  // raises StdFail_NotDone.
  static double* SampleEdge(const TopoDS_Edge& edge, double deflection, int& n, double* length);
};

}  // namespace QV
