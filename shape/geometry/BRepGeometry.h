#pragma once
// The module's geometry kind for the host model (type name "BRep"): an OCCT shape held as the root
// of a tree of topology nodes. It answers the host's geometry protocol (dimension, box, point
// location, sameness, validity, initialisation, side swap, clone, copy from and conversion into
// other kinds, context queries), the B-rep string commands and keywords, and hands out the root
// node and wrappers of its shape through its interfaces.
//
// Counting: like every host geometry it starts at count 0 and lives as long as its holders (the
// entity) keep it. It holds one reference on its root node and gives it up whenever the root is
// replaced, cleared or the geometry destroyed. Geometries that share a root (Copy with sharing)
// hold one reference each; only the geometry whose owner entity is the root's entity detaches the
// root from that entity when it goes.
//
// Where the shape is kept in the model's OCAF document (the label index, the tag and the document)
// is filled in by the model layer; until it is, the tag stays empty and nothing is looked up.
#include <cstdint>
#include <map>
#include <string>

#include <TCollection_AsciiString.hxx>
#include <TopoDS_Shape.hxx>

#include "host/basis/MultiIndex.h"
#include "host/model/Geometry.h"
#include "interfaces/IBRepGeometry_QV.h"
#include "interfaces/IRV_Standard_Object.h"
#include "interfaces/ShapeType_QV.h"

namespace QV {

class Appearance;
class DocumentAdaptorRV;
class Entity;
class MeshGeometry;
class Model;
class ShapeQv;
class TopoDS_ShapeOI;

class QV_API BRepGeometry : public Geometry {
 public:
  // A per-sub-shape appearance waiting for the next AttachShapeEnt. It holds the reference id of
  // a persisted appearance until the host has loaded its resources and the entry is resolved to
  // the appearance itself; only resolved entries are applied.
  struct PendingAppearance {
    int64_t id = -1;
    Appearance* appearance = nullptr;  // borrowed; set once resolved
    bool IsResolved() const { return appearance != nullptr; }
  };
  using PendingAppearances = std::map<MultiIndex, PendingAppearance>;

  // ---- Construction --------------------------------------------------------------------------
  // Count 0, no root.
  BRepGeometry();
  // The root is a new node tree over the shape (AttachShape).
  explicit BRepGeometry(const TopoDS_Shape& shape);
  // For the host's geometry factory: the pointer "Entity" of the dictionary, when set, becomes
  // the owner entity.
  explicit BRepGeometry(Dictionary* params);
  // The node becomes the root with a new reference.
  explicit BRepGeometry(ShapeQv* root);
  // The root holds an empty shape of the type (CreateOccShape).
  explicit BRepGeometry(ShapeType_QV type);
  // The copy shares the root (with a reference of its own), the label index, the tag and the
  // document; it takes a copy of the pending map.
  BRepGeometry(const BRepGeometry& other);
  BRepGeometry& operator=(const BRepGeometry& other);
  // Detaches the root from its entity when that entity is the owner, then gives the root back.
  ~BRepGeometry() override;

  // ---- Geometry, in the host's order ---------------------------------------------------------
  // 0: the host's, IBRepGeometry_QV, then (with a root) IGeometricObject_QV, IRV_Standard_Object,
  // IRV_TopoDS_Shape, the root's own answers (its node interfaces and the implementation
  // pointer), IRV_Geom_Curve of an edge root and IRV_TopExp_Explorer.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  // 4: false for null, another kind or a false host answer; else IsSameGeometricaly.
  bool IsSame(const Geometry* other, double tol) const override;
  // 5: a solid root's location of the point; 0 otherwise.
  PointVsSurfaceLocation_QV GetPointLocation(const SMat& point, double tol) override;
  // 6: re-runs the root's Init when the tree is out of date (or when forced); an exception of the
  // node tree answers false.
  bool Init(bool force) override;
  using Geometry::Init;
  // 11: the root's entity, then the host's owner.
  void AttachEntity(Entity* entity) override;
  // 13: the root's dimension; 4 without root.
  EDim GetDimension() override;
  // 15: the root's "SwapSides" and the geometry marked modified; nothing without root.
  void SwapSides() override;
  // 16: true without root or shape, else the root's IsEmpty.
  bool IsEmpty() override;
  // 17: Clear.
  void Empty() override;
  using Geometry::Execute;
  // 21: the B-rep string commands; unknown ones go to the host.
  bool Execute(const char* command, Dictionary* params) override;
  // 23: true.
  bool InitGeometry(EntityInfoEx* info) override;
  // 25: a new geometry (count 0, the caller's); with the bool "ConstructOnly" true it is empty,
  // otherwise it holds a deep copy of the shape.
  Geometry* Clone(Dictionary* params) override;
  // 28: the root's IsValid; false without root.
  bool IsValid() override;
  // 29: the host's, then the extended-initialisation flag.
  bool InitEx() override;
  // 30: the root's box, cached until the geometry is modified; empty without shape.
  void GetDims(Box& out) override;
  // 32: "Mesh", "TWBRep", "PointArray": a new geometry owned by the caller; null otherwise.
  Geometry* SetType(std::string& type, bool flag, Dictionary* params) override;
  // 33: from "BRep" (sharing the root or a deep copy), "PointArray" (a compound of vertices) and
  // "SegmentStrip" (a compound of polyline wires); after the host's copy.
  bool Copy(Geometry* source, bool share, Dictionary* params) override;
  // 34: the context kinds 26, 27, 28, 38 and 40; others go to the host.
  void GetContext(ObjectContext& context) override;
  // 35: "NeedNaturalWires", "CompoundQv", "HaveExtendedData"; others go to the host.
  bool Is(const char* keyword, Dictionary* params) override;

  // ---- Root and shape ------------------------------------------------------------------------
  ShapeQv* GetShapeQv() const { return m_root.Get(); }
  bool IsNull() const { return !m_root; }
  // The root's type; 9 without root.
  ShapeType_QV GetShapeType() const;
  // 0 for null, else the host section type of the entity's geometry.
  static int GetEntityType(Entity* entity);
  // The root's shape, or an empty shape that lives as long as the geometry.
  const TopoDS_Shape& TDS() const;

  // AttachShapeEnt(shape, null).
  void AttachShape(const TopoDS_Shape& shape);
  // A new node tree over the shape becomes the root, given the owner entity; the resolved
  // pending appearances are applied to the nodes at their paths (with the entity's surface
  // material textured per face), then the pending map is dropped; marks the geometry modified.
  void AttachShapeEnt(const TopoDS_Shape& shape, Entity* entity);
  // A new node tree over the shape becomes the root: no entity, no pending appearances, no stamp.
  void AttachShapeEx(const TopoDS_Shape& shape);
  // The node becomes the root with a new reference; null leaves no root.
  void AttachShape(ShapeQv* node);
  // A new node tree over the wrapper's shape (no entity); nothing for null.
  void AttachShape(TopoDS_ShapeOI* wrapper);
  // Gives the root back and forgets it.
  void Clear();
  // The root drops its shape; the geometry is marked modified.
  void DetachShape();
  // Clear, then a root holding an empty shape of the type, given the owner entity; an unknown
  // type leaves no root.
  void CreateOccShape(ShapeType_QV type);
  // The host's copy and a deep copy of the source's shape as root (no entity); nothing for a
  // null source, this geometry or a source without root.
  void CopyOcc(BRepGeometry* source);
  // With a root, a "PointArray" target receives the shape's points; other targets are left alone.
  void CopyTo(Geometry* target);
  // The roots' geometric sameness within 1e-6; false when either has no root.
  bool IsSameGeometricaly(const BRepGeometry* other) const;
  // The root's location becomes the identity.
  void ResetShapeLocation();
  // The whole placement of the shape becomes the entity's frame, and the shape's location the
  // identity.
  void UpdateTWFrame(Entity* entity);

  // ---- The shape's place in the OCAF document (completed with the model layer) --------------
  // The tag from the document's label of the shape (or the stand-alone document's).
  void UpdateTagList(DocumentAdaptorRV* document, bool force, Model* model);
  // Without root and with a tag, the shape found at the tag becomes the root.
  void InitFromTags();
  const TCollection_AsciiString& GetTag() const { return m_tag; }
  void SetTag(const TCollection_AsciiString& tag) { m_tag = tag; }
  int32_t GetLabelIndex() const { return m_labelIndex; }
  void SetLabelIndex(int32_t index) { m_labelIndex = index; }
  // The document that holds the shape (borrowed); null when unknown.
  DocumentAdaptorRV* GetDocument() const { return m_document; }
  void SetDocument(DocumentAdaptorRV* document) { m_document = document; }

  // The pending appearances; with `create` an empty map is made when there is none.
  PendingAppearances* GetPendingAppearances(bool create);

  // ---- Conversions ---------------------------------------------------------------------------
  // A new host B-rep geometry holding the shape's faces as patches, at the dictionary's double
  // "Deviation" (or the host's default for the geometry's size), with the optional face map
  // "TwPatchToOccFaceMap". A std::exception of the conversion starts up to five retries, each at
  // a fifth of the deviation before; then std::runtime_error "CantMesh". Other exceptions pass.
  Geometry* ToTWBRepGeometry(bool flag, Dictionary* params);

  static EDim OccShapeTypeToDimension(TopAbs_ShapeEnum type);

 private:
  struct XRV_Standard_Object : IRV_Standard_ObjectStubs<BRepGeometry> {
    using IRV_Standard_ObjectStubs::IRV_Standard_ObjectStubs;
    HRESULT GetTypeName(BSTR* out) override;
  };
  struct XBRepGeometry_QV : IBRepGeometry_QVStubs<BRepGeometry> {
    using IBRepGeometry_QVStubs::IBRepGeometry_QVStubs;
    HRESULT GetShape(IBRepShape_QV** out) override;
    HRESULT SetShape(IBRepShape_QV* shape) override;
    HRESULT CreateShape(int type, IBRepShape_QV** out) override;
    HRESULT Clear() override;
  };

  // Runs by every constructor: type name "BRep", label index -1, no tag, document or pending map.
  void Construct();
  // The root becomes `node`; the previous one is given back. A new root clears the box cache and
  // the initialised flag.
  void ReplaceRoot(RefPtr<ShapeQv> node);
  // A new mesh geometry whose mesh the shape is meshed into directly (the fallback of "Mesh").
  MeshGeometry* MeshDirectly();

  // The string commands of Execute and their helpers (BRepGeometryCommands.cpp).
  bool ListUnique(Dictionary* d);
  bool ListSubShapes(Dictionary* d);
  bool Intersection(Dictionary* d);
  bool CreatePresentationEntity(Dictionary* d);
  bool CreateFiniteClone(Dictionary* d);
  bool AddNaturalWires(Dictionary* d);
  bool CreateDefaultAppearenceCommand(Dictionary* d);

  XRV_Standard_Object m_xRV_Standard_Object{this};
  XBRepGeometry_QV m_xBRepGeometry_QV{this};
  RefPtr<ShapeQv> m_root;
  int32_t m_labelIndex = -1;
  TCollection_AsciiString m_tag;
  DocumentAdaptorRV* m_document = nullptr;
  PendingAppearances* m_pending = nullptr;
};

}  // namespace QV
