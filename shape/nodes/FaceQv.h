#pragma once
// The node of a TopoDS_Face. It lists the face's wires (one reference on each; no designated outer
// wire, and a face without wire nodes stands for its surface's natural restriction), is listed by
// up to two shells (borrowed pointers), and shares the vertices and edges of its wires through its
// assembly shell. It builds a face from a wire or a surface, adds wires, gives a face on a closed
// surface its seam (and apex) edges in the OCCT face while its wire nodes work without them,
// replaces its surface, checks itself, dumps itself, answers "CreateFiniteClone" and
// "AddNaturalWires", and answers the geometric questions of its surface and parameter plane.
//
// The face's surface is always BRep_Tool::Surface(face) in its one-argument form (the surface
// placed by the face's location); geometry registered on the face (p-curves) goes on the stored
// surface with the face's location.
#include <cstdint>
#include <map>
#include <vector>

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include "host/basis/ETri.h"
#include "host/basis/NPair.h"
#include "host/planar/Range2D.h"
#include "host/planar/XYRecord.h"
#include "interfaces/IBRepFace_QV.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/SurfaceQv.h"

class CPtrList;

namespace QV {

class BoxOriented;
class PointArray2D;
class Ray;
class SimplIntersInfoEx;

// OCCT wire number (TopExp_Explorer order) to wire node.
using WireIndexMapQv = std::map<int16_t, WireQv*>;

class QV_API FaceQv : public ShapeQv {
 public:
  FaceQv();
  // With false the count starts at 0 instead of holding the creation reference.
  explicit FaceQv(bool keepCreationReference);
  // Built from a wire object (IBRepWire_QV) or a surface object (IUVSurface_QV); empty for null
  // or for an object that answers neither.
  explicit FaceQv(IUnknown* source);
  // The copy lists the same wires (its own reference on each) with its own copy of the wire
  // index map; the shell pointers are copied.
  FaceQv(const FaceQv& other);
  FaceQv& operator=(const FaceQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~FaceQv() override;                                       // 3: Clear, then the base
  // 7: "CreateFiniteClone", "AddNaturalWires"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  // 10: "NeedNaturalWires" only; every other keyword answers false.
  bool Is(const char* keyword, Dictionary* dict) override;
  void CopyAttributesTo(TopoDS_Shape& shape) override;                         // 11
  Entity* CreateDump() override;                                               // 13
  bool IsEmpty() const override;                                               // 14
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15
  void AttachEntity(Entity* entity) override;                                  // 16
  uint64_t UpdateModifiedTime() override;                                      // 17
  bool IsInitOK() override;                                                    // 18
  bool IsSameGeometricaly(const ShapeQv* other, double tol) const override;    // 19
  bool IsValidEx(bool checkSurface) const override;                            // 22
  void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) override;  // 23
  // 24: answers InitShapeRebuilt when the OCCT face was rebuilt with a seam.
  EInitResult Init(ShapeQv* parent) override;
  void Copy(const TopoDS_Shape& shape, ShapeQv* parent) override;  // 25
  void CopyAttributes(const TopoDS_Shape& shape) override;         // 26
  // 27: gives back every wire, empties the list, deletes the wire index map.
  void Clear() override;

  // ---- Shape access --------------------------------------------------------------------------
  // The shape as a face ("TopoDS::Face" for another kind; a null shape passes).
  const TopoDS_Face& FaceOc() const;
  TopoDS_Face& FaceOc2();
  static FaceQv* GetInverse(IBRepFace_QV* p);
  static const TopoDS_Face& Oc(IBRepFace_QV* p);

  // ---- Building ------------------------------------------------------------------------------
  void Init(const TopoDS_Wire& wire);
  void Init(Handle(Geom_Surface) & surface);
  using ShapeQv::Init;

  // ---- Wires ---------------------------------------------------------------------------------
  const std::vector<WireQv*>& GetWires() const { return m_wires; }
  int GetWireCount() const { return int(m_wires.size()); }
  // Raises std::out_of_range for an index outside the list.
  WireQv* GetWire(int i) const;
  int FindWire(const ShapeQv* wire) const;
  int FindWire(const TopoDS_Wire& wire) const;
  WireQv* FindWire2(const TopoDS_Wire& wire, bool sameTShapeOnly) const;
  // The wire that lists the edge; null.
  WireQv* FindWire(const EdgeQv* edge) const;
  // The operations that put wires into the OCCT face raise Standard_NullObject for a face node
  // without shape; a wire node without shape is not added.
  bool AddWire(WireQv* wire);
  WireQv* AddWire(TopoDS_Wire& wire);
  WireQv* AddWire(PointArray2D& points);
  WireQv* CreateWire();
  bool RemoveWire(WireQv* wire);
  void UpdateWireShape(WireQv* wire, bool remove);
  const WireIndexMapQv* GetWireIndexMap() const { return m_wireIndexMap; }

  // ---- Positions (wire index, index in that wire) --------------------------------------------
  NPair FindEdge(const EdgeQv* edge) const;
  NPair FindEdge(const TopoDS_Edge& edge) const;
  NPair FindVertex(const VertexQv* vertex) const;
  NPair FindVertexByVal(SMat& point, double tol) const;
  int GetTotalEdgeIndex(NPair& position) const;
  ETri IsEdgeReversed(const EdgeQv* edge) const;

  // ---- Topology upkeep -----------------------------------------------------------------------
  void ReplaceEdge(EdgeQv* old, EdgeQv* replacement);
  void ReplaceVertex(VertexQv* old, VertexQv* replacement);
  void SwapExternalSide();
  // Fills the first empty shell slot, else the second; answers whether it went to the second.
  bool AttachShell(ShellQv* shell);
  ShellQv* GetShell(int i) const { return i == 0 ? m_firstShell : i == 1 ? m_secondShell : nullptr; }
  ShellQv* GetShellUpdate();
  // The shape the face has in its second shell (set by a composite solid that shares the face).
  const TopoDS_Shape& GetSecondOccurrence() const { return m_secondOccurrence; }
  void SetSecondOccurrence(const TopoDS_Shape& shape) { m_secondOccurrence = shape; }

  // ---- Seams ---------------------------------------------------------------------------------
  bool AddOccSeam();
  void RemoveSeamEdges();
  bool RemoveNaturalSeamWires();

  // ---- Copying -------------------------------------------------------------------------------
  void BuildMap();
  void BuildMap(FaceQv* other, std::map<ShapeQv*, ShapeQv*>& nodeMap);
  void CopyOcShapes(FaceQv* other);

  // ---- Other members -------------------------------------------------------------------------
  void SetSurface(Handle(Geom_Surface) & surface);
  VertexQv* CreateVertex(double u, double v);
  bool CreateOffset(double distance, CompoundQv* out);
  bool ListAncestors(ShapeQv* of, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;

  // ---- Geometry ------------------------------------------------------------------------------
  Handle(Geom_Surface) GetSurface() const;
  SurfaceQv GetSurfaceQv() const;
  bool IsSurface() const;
  // The face's parameter bounds; empty for a face without surface.
  void GetParamRangeOc(Range2D& out) const;
  Range2D GetRanges() const;
  Range2D GetSurfaceRange(bool clamp) const;
  void RatiosToParams(double ru, double rv, double out[2]) const;
  void GetPoint(double u, double v, SMat& out) const;
  double GetPointUV(const SMat& p, double uv[2]) const;
  // The surface point and unit normal at (u, v), the face's orientation ignored: D1U x D1V, or where
  // that vanishes the normal the surface defines there (none at a cone's apex: the direction is
  // left). Answers whether D1U x D1V itself gave the normal (the surface is smooth there).
  bool GetNormalSurface(double u, double v, Ray& out) const;
  // The same with the face's orientation applied. These answer whether a normal was written;
  // where the surface defines none, the normal is left as it was.
  bool GetNormal(double u, double v, Ray& out) const;
  void GetNormal(double u, double v, SMat& out) const;
  bool GetNormalAt(const SMat& p, SMat& n, double tol) const;
  bool GetNormalSurfaceRatios(double ru, double rv, Ray& out) const;
  bool GetNormalRatios(double ru, double rv, Ray& out) const;
  // Standard_NullObject for null; OCCT's Standard_NoSuchObject for a vertex without parameters on
  // the face.
  QV2D GetVertexUV(VertexQv* v) const;
  void GetVertexNormal(VertexQv* v, SMat& out) const;
  // The edge's p-curve on the face at a ratio of its range taken in the edge's direction (a
  // reversed edge runs it backwards), or at the p-curve's own parameter, which the edge's 3D curve
  // shares; (0, 0) for null; Standard_NoSuchObject when the edge has no p-curve on the face.
  QV2D GetEdgeUV(EdgeQv* e, double ratio) const;
  QV2D GetEdgeUVparam(EdgeQv* e, double t) const;
  bool GetEdgeNormalRatio(EdgeQv* e, double ratio, Ray& out) const;
  // Appends an array of six floats (origin, direction; the caller frees them with delete[]) for
  // each point of the n x n grid of ratios where the surface defines a normal.
  void GetNormals(int n, CPtrList& list) const;
  using ShapeQv::IsClosed;
  bool IsClosed(ETri dir) const;
  bool IsClosedBoth() const;
  int FindClosedParameter() const;
  bool IsFinite(ETri dir) const;
  bool IsSmoothSurfaceAt(const QV2D& uv) const;
  bool IsSmoothSurfaceAt(VertexQv* v) const;
  bool IsNaturalEdgeDegenerated(bool isU, bool upper) const;
  // The ray parameter of the first hit (ascending line parameter, possibly behind the origin);
  // 1e307 and the record untouched when nothing is hit.
  double GetRayIntersection(Ray& ray, double tol, SimplIntersInfoEx* info);
  double GetInfPrizmIntersectionEstimation(BoxOriented& box, SimplIntersInfoEx* info);
  bool IsVisible(BoxOriented& box);

 protected:
  bool addSeamCore();

 private:
  // The commands of Execute.
  bool CreateFiniteClone(Dictionary* dict);
  bool AddNaturalWires(Dictionary* dict);

  // IBRepFace_QV: the face's operations for clients; surface, point-array and node arguments are
  // read through their own interfaces (FaceInterface.cpp).
  struct XBRepFace_QV : IBRepFace_QVStubs<FaceQv> {
    using IBRepFace_QVStubs::IBRepFace_QVStubs;
    HRESULT GetSurface(IUVSurface_QV** out) override;
    HRESULT SetSurface(IUVSurface_QV* surface) override;
    HRESULT IsReversed(VARIANT_BOOL* out) override;
    HRESULT SwapExternalSide() override;
    HRESULT GetWireCount(int* out) override;
    HRESULT GetWire(int i, IBRepWire_QV** out) override;
    HRESULT AddWire(IBRepWire_QV* wire) override;
    HRESULT AddWireUV(I2DPointArray_QV* points, IBRepWire_QV** out) override;
    HRESULT CreateWire(IBRepWire_QV** out) override;
    HRESULT RemoveWire(IBRepWire_QV* wire) override;
    HRESULT ListWires(IShapeArray_QV** out) override;
    HRESULT ListEdges(IShapeArray_QV** out) override;
    HRESULT ListVertices(IShapeArray_QV** out) override;
    HRESULT IsTrimmed(VARIANT_BOOL* out) override;
    HRESULT GetRange(VARIANT_BOOL isU, double* min, double* max) override;
    HRESULT GetRanges(double ranges[4]) override;
    HRESULT GetPoint(const double uv[2], double out[3]) override;
    HRESULT GetNormal(const double uv[2], double out[3]) override;
    HRESULT ParamsToRatios(const double uv[2], double out[2]) override;
    HRESULT RatiosToParams(const double ratios[2], double out[2]) override;
    HRESULT GetPointAtRatios(const double ratios[2], double out[3]) override;
    HRESULT GetNormalAtRatios(const double ratios[2], double out[3]) override;
    HRESULT GetVertexUV(IBRepVertex_QV* vertex, double out[2]) override;
    HRESULT GetEdgeUV(IBRepEdge_QV* edge, double ratio, double out[2]) override;
    HRESULT FindWire(IBRepWire_QV* wire, int* index) override;
    HRESULT FindEdge(IBRepEdge_QV* edge, int* indexInWire, int* wireIndex) override;
    HRESULT FindVertex(IBRepVertex_QV* vertex, int* indexInWire, int* wireIndex) override;
  };

  XBRepFace_QV m_xBRepFace_QV{this};
  std::vector<WireQv*> m_wires;
  WireIndexMapQv* m_wireIndexMap = nullptr;
  ShellQv* m_firstShell = nullptr;
  ShellQv* m_secondShell = nullptr;
  TopoDS_Shape m_secondOccurrence;
};

}  // namespace QV
