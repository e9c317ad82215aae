#pragma once
// The base of every topology node. A node mirrors one OCCT shape of a B-rep entity: it holds the
// shape, the entity it belongs to (borrowed), the assembly node whose lists hold the vertices and
// edges shared between faces, an optional appearance (one reference) and a modification stamp.
// The kinds (vertex, edge, wire, face, shell, solid, composite solid, compound) derive from it and
// keep their children in lists of their own.
//
// Counting: a node made with new carries one creation reference, owned by whoever made it (a
// parent's list, the B-rep geometry holding the root, a factory's caller). Containers hold one
// reference per listed child. An attached assembly is borrowed; an assembly that the node made
// for itself (CheckAssemblyStandalone) is owned. The entity pointer is never counted.
//
// A node's shape is replaced only through AssignShape, AttachShape (SetShape), CopyShapeQv,
// DetachShape, MakeShape and MakeOcShape. Edits inside the shape's TShape (adding and removing
// children, orientation, location) may go through Shape() or the kinds' typed accessors, but the
// TShape itself is never replaced there: the shell's shape indexes follow TShape changes through
// AssignShape only.
//
// Virtual operations keep the order that every kind shares: 0 to 9 are the host's (RefObj,
// ObjectQV), 10 to 27 the node's own; the slot number stands beside each.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "host/basis/Color.h"
#include "host/basis/ModifiableBasic.h"
#include "host/basis/ObjectQV.h"
#include "host/basis/Updatable.h"
#include "host/model/EDim.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IObject_QV.h"
#include "interfaces/ShapeType_QV.h"
#include "platform/com/Export.h"

class TopoDS_TShape;

namespace QV {

class Appearance;
class Box;
class CompositeSolidQv;
class CompoundQv;
class Dictionary;
class EdgeQv;
class Entity;
class FaceQv;
class Frame;
class MultiIndex;
class NodeShapeIndex;
class ShellQv;
class SMat;
class SolidQv;
class VertexQv;
class WireQv;

// An ordered list of edge nodes that holds each edge once, with one reference (see NodeLists.h).
using EdgeListQv = std::vector<EdgeQv*>;

class QV_API ShapeQv : public ObjectQV, public ModifiableBasic {
 public:
  // What Init answers: initialised with the shape unchanged, or (faces) the OCCT face was rebuilt.
  enum EInitResult : int32_t { InitDone = 1, InitShapeRebuilt = 2 };
  // How an edge compares vertices: by node, by OCCT vertex (TShape and location), by position.
  enum ESearchType : int32_t { SearchByNode = 0, SearchByShape = 1, SearchByPosition = 2 };

  // An empty node of no kind (GetType 9): null shape, identity location, orientation EXTERNAL.
  ShapeQv();
  // A copy shares the shape's handles, the entity and the appearance (taking its own reference)
  // and borrows the source's assembly; it owns nothing the source owns and is listed nowhere.
  ShapeQv(const ShapeQv& other);
  ShapeQv& operator=(const ShapeQv& other);

  // ---- Virtual operations in the shared order ------------------------------------------------
  // 0: IBRepShape_QV and IUnknown, IObject_QV, the implementation pointer, IGeometricObject_QV
  // (a new view on the node), then the host's answer. The kinds answer their product interface,
  // IUnknown and the implementation pointer first, then this.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  // 1, 2: Release, AddRef (host).
  // 3: gives back the owned assembly, the appearance and the shape's handles, in that order.
  ~ShapeQv() override;
  // 4 Get, 5 IsSame(ObjectQV*, Dictionary*), 6 Execute(OpC&): host.
  using ObjectQV::Execute;
  using ObjectQV::IsSame;
  // 7: the base commands "BuldMultiIndexMap", "SwapSides", "GetEntity", "GetType",
  // "GetDimension", "IsSameFace"; any other command answers false.
  bool Execute(const char* command, Dictionary* dict) override;
  // 8 Copy(ObjectQV*, Dictionary*): host.
  using ObjectQV::Copy;
  // 9: a new node tree over a deep copy of the shape, count 0 (Create(copy, false)).
  ShapeQv* Clone() override;
  // 10: the keywords "NeedNaturalWires", "HaveExtendedData", "CompoundQv".
  virtual bool Is(const char* keyword, Dictionary* dict);
  // 11: copies per-sub-shape attributes into the given shape; nothing here.
  virtual void CopyAttributesTo(TopoDS_Shape& shape);
  // 12: passes attributes down into the OCCT shape; nothing here.
  virtual void UpdateOcAttributes();
  // 13: a debug entity of the node (the caller's); null here.
  virtual Entity* CreateDump();
  // 14: whether the node has no content; true here.
  virtual bool IsEmpty() const;
  // 15: removes the sub-node's shape from the node's shape (the free flag set first).
  virtual bool RemoveSubShape(ShapeQv* sub);
  // 16: stores the entity; a new, different, non-null entity marks the node modified first.
  virtual void AttachEntity(Entity* entity);
  // 17: the node's modification stamp; containers merge their children's first.
  virtual uint64_t UpdateModifiedTime();
  // 18: whether the children are built; false here.
  virtual bool IsInitOK();
  // 19: geometric sameness within tol; false here.
  virtual bool IsSameGeometricaly(const ShapeQv* other, double tol) const;
  // 20: the assembly when it is a shell; with `create` a node without assembly gets one first.
  virtual ShellQv* GetAssemblyShell(bool create);
  // 21: IsValidEx(false) here; the kinds add their own checks.
  virtual bool IsValid() const;
  // 22: the OCCT check of the shape; messages go to the host error state (PushError).
  virtual bool IsValidEx(bool flag) const;
  // 23: appends the nodes of the type found at and below this node; nothing here.
  virtual void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out);
  // 24: attaches the parent's entity and stamps the node as updated; answers InitDone.
  virtual EInitResult Init(ShapeQv* parent);
  // 25: takes the shape and builds the children; here only AttachShape.
  virtual void Copy(const TopoDS_Shape& shape, ShapeQv* parent);
  // 26: takes the shape in a new placement (or a copy of it) and passes it down; here AttachShape.
  virtual void CopyAttributes(const TopoDS_Shape& shape);
  // 27: forgets the children; nothing here.
  virtual void Clear();

  // The ModifiableBasic operation: marks the entity modified (Entity::SetModifiedEx), then stamps
  // the node. Every "marks modified" of the nodes means this call.
  void SetModifiedNow() override;

  // ---- Factories -----------------------------------------------------------------------------
  static ShapeType_QV GetChildType(ShapeType_QV type);
  static ShapeType_QV GetParentType(ShapeType_QV type);
  // The dimension of an OCCT kind: compound 4, wire and edge 1, vertex 0, anything else 2. The
  // B-rep geometry's OccShapeTypeToDimension is this function.
  static EDim OccShapeTypeToDimension(TopAbs_ShapeEnum type);
  // A new empty node of the kind (0 to 7) with its creation reference; null for another value.
  static ShapeQv* Create(ShapeType_QV type);
  // Create(type) holding a new empty OCCT shape of that type; null for an unknown type.
  static ShapeQv* CreateShape(ShapeType_QV type);
  // The node tree of a shape, with its creation reference; null for a null shape or an unknown
  // type.
  static ShapeQv* Create(const TopoDS_Shape& shape, ShapeQv* assembly, ShapeQv* parent);
  // Create(shape, null, null); without `keep` the creation reference is given up without
  // destroying the node (count 0, the first holder's AddRef owns it).
  static ShapeQv* Create(const TopoDS_Shape& shape, bool keep);
  // The root node of an entity whose geometry is a "BRep" geometry; null otherwise.
  static ShapeQv* GetShapeQv(Entity* entity);
  // The node behind a node interface; no reference added; null for null or a foreign object (one
  // that does not answer IBRepShape_QV with a node).
  static ShapeQv* GetInverse(IBRepShape_QV* p);
  static ShapeQv* GetInverse(IObject_QV* p);
  // The shape of the node behind the interface, and setting it (AttachShape); a pointer that is
  // no node raises Standard_NullObject.
  static const TopoDS_Shape& Oc(IBRepShape_QV* p);
  static void AttachShape(IBRepShape_QV* p, const TopoDS_Shape& shape);
  // Appends the node when it is not in the vector yet.
  static void AddUnique(std::vector<ShapeQv*>& v, ShapeQv* node);

  // While one lives, AddUnique into its vector looks the nodes up in a set beside the vector
  // instead of searching it, so that listing the sub-shapes of a large shape takes linear time.
  // A scope for a vector that already has one does nothing; nodes appended to the vector by
  // other means are taken into the set at the next AddUnique.
  class QV_API UniqueListing {
   public:
    explicit UniqueListing(std::vector<ShapeQv*>& out);
    ~UniqueListing();
    UniqueListing(const UniqueListing&) = delete;
    UniqueListing& operator=(const UniqueListing&) = delete;

   private:
    friend class ShapeQv;
    void Add(ShapeQv* node);

    std::vector<ShapeQv*>* m_out = nullptr;  // null when an outer scope serves the vector
    UniqueListing* m_outer = nullptr;
    size_t m_known = 0;  // the vector's first m_known nodes are in the set
    std::unordered_set<ShapeQv*> m_listed;
  };

  // ---- The shape -----------------------------------------------------------------------------
  const TopoDS_Shape& Shape() const { return m_shape; }
  // For edits inside the TShape only (see the header comment).
  TopoDS_Shape& Shape() { return m_shape; }
  Entity* GetEntity() const { return m_entity; }
  bool IsNull() const { return m_shape.IsNull(); }
  // The lower 32 bits of the TShape's address as a signed number; 0 for a node without shape.
  int32_t GetHash() const;
  // The TShape's type; for a node without shape its own kind (9 for a plain node).
  ShapeType_QV GetType() const;
  // The kind this node was made as, whatever shape it holds.
  ShapeType_QV GetKind() const { return m_kind; }
  // Same TShape and equal locations; orientation ignored. False for a null node.
  bool IsSame(const TopoDS_Shape& shape) const;
  bool IsSame(const ShapeQv* other) const;
  // Same TShape only. False for a null node.
  bool IsPartner(const TopoDS_Shape& shape) const;
  bool IsPartner(const ShapeQv* other) const;
  // The TShape's closed flag; false without shape.
  bool IsClosed() const;

  // Replaces the shape (handles shared, orientation copied) without a stamp.
  void AssignShape(const TopoDS_Shape& shape);
  // AssignShape, then marks modified.
  void AttachShape(const TopoDS_Shape& shape);
  // The name the kinds' Parts use for AttachShape.
  void SetShape(const TopoDS_Shape& shape) { AttachShape(shape); }
  // The other's shape and its assembly (borrowed); marks modified.
  void CopyShapeQv(const ShapeQv& other);
  // Drops TShape and location, orientation EXTERNAL; marks modified.
  void DetachShape();
  // Without shape: an empty OCCT shape of the node's kind; marks modified.
  void MakeOcShape();
  // A new empty OCCT shape of the type replaces the held one; marks modified.
  void MakeShape(TopAbs_ShapeEnum type);
  // Reverses the orientation, nothing else.
  void ReverseOcShape();

  // AttachEntity(&entity), then SetLocation(the entity's frame).
  void SetEntity(Entity& entity);
  // Places the shape by the frame (identity within 1e-10: the empty location) and passes the new
  // placement down (CopyAttributes). A scaled or mirrored frame raises Standard_DomainError and
  // leaves the shape unchanged. Nothing for a node without shape.
  void SetLocation(const Frame& frame);

  // ---- Navigation ----------------------------------------------------------------------------
  // The first ancestor of the parent kind; null when the kind has none.
  ShapeQv* GetParent();
  // The root node of the entity's geometry; null without entity or B-rep geometry.
  ShapeQv* GetTopShape() const;
  // The entry inside the parent's OCCT shape that is this node's shape; null without parent.
  TopoDS_Shape* GetPrimaryOcShape();
  // Writes the shape into the parent's entry (when there is one) and into the node; no stamp.
  void UpdatePrimaryOcShape(const TopoDS_Shape& shape);
  // A new empty child of the child kind in the node's shape and its node (creation reference,
  // the node's entity attached); null without shape. The caller files it in the right list.
  ShapeQv* AddNewChild();
  // ListSubShapes(GetChildType(GetType())).
  void ListChildren(std::vector<ShapeQv*>& out);
  // Appends every face node found by ListSubShapes(4).
  void ListFaces(std::vector<FaceQv*>& out);
  // Adds every edge node found by ListSubShapes(6), once each with a reference.
  void ListEdges(EdgeListQv& out);
  // The nodes of a higher kind above this one: for a shell or below through the assembly shell,
  // for a solid or composite solid the entity's root node; nothing for a compound.
  void ListAncestors(ShapeType_QV type, std::vector<ShapeQv*>& out);
  // This node when it IsSame as s; else an edge or vertex node found through the assembly shell.
  ShapeQv* FindDescendent(const TopoDS_Shape& s, bool partner);
  // The first face node with the face's TShape and an equal location.
  FaceQv* FindFace(const TopoDS_Face& face);
  // With `geometric` the first face node whose shape ShapeAdaptor::IsSame2(.., true) as the face.
  FaceQv* FindFaceEx(const TopoDS_Face& face, bool geometric);
  // The colour of that face node's appearance; Color(false) without one.
  Color FindFaceColor(const TopoDS_Face& face);
  // A new vertex node: from the assembly shell's list when there is one, else a plain one; with
  // `makeShape` it holds an empty OCCT vertex.
  VertexQv* CreateNewVertex(bool makeShape);
  // The node at a path of child numbers below this node (ShapeNode order); null when none.
  ShapeQv* GetSubShape(const MultiIndex& path);
  // The distance from the point to the node's shape, with the nearest point and the normal there
  // (each written only when given and found); -1 unless exactly one nearest solution exists.
  double GetDist(const SMat& point, SMat* nearest, SMat* normal);

  // ---- Assemblies ----------------------------------------------------------------------------
  // False when the node has an assembly. A shell becomes its own assembly (not owned); a
  // compound, composite solid or solid gets a new owned CompositeSolidQv, any other node a new
  // owned ShellQv. Marks modified; true.
  bool CheckAssemblyStandalone();
  // Passes the assembly to every child first, then gives back an owned old assembly and borrows
  // the new one. Nothing when it already is the node's assembly.
  void AtachAssembly(ShapeQv* assembly);
  ShapeQv* GetAssembly() const { return m_assembly; }
  bool OwnsAssembly() const { return m_ownsAssembly; }

  // ---- State ---------------------------------------------------------------------------------
  // IsInitOK false, or the update stamp older than the (refreshed) modification stamp.
  bool IsOutOfDate();
  bool IsUpToDate() { return !IsOutOfDate(); }
  // The node's box; empty when anything fails on the way.
  void GetDims(Box& out) const;
  // The dimension of the shape (a compound by its members); 4 without shape.
  EDim GetDimension() const;
  // Pushes text + ". " (for a non-empty text) + the kind word + " hash: " + GetHash().
  void PushError(const char* text) const;
  // Hands CreateDump's entity to the host's debug dumper.
  void Dp();

  // ---- Appearance ----------------------------------------------------------------------------
  // With `create` a default appearance is made first when there is none.
  Appearance* GetAppearance(bool create);
  // Keeps the new appearance with a reference and gives back the old one; a different one marks
  // the node modified. Null detaches.
  void AttachAppearance(Appearance* appearance);
  // Gives back and forgets the appearance without a stamp.
  void DetachAppearance();
  // Only without appearance, by GetDimension: a point style (0), a line style (1), the host's
  // default surface material (2, owned by this node); none otherwise.
  void CreateDefaultAppearence();

 protected:
  // An empty node of the given kind; the kinds' constructors pass theirs.
  explicit ShapeQv(ShapeType_QV kind);

  // The update stamp, bound to the node's own modification stamp.
  Updatable& UpdateStamp() { return m_updated; }
  // Run first by every kind's destructor: the entity (borrowed, possibly being destroyed itself)
  // is forgotten, so that clearing the lists on the way out marks no entity modified.
  void BeginDestruction() { m_entity = nullptr; }

 private:
  friend class NodeShapeIndex;

  // The shape indexes that list this node (one entry per index).
  void AddWatcher(NodeShapeIndex* index);
  void RemoveWatcher(NodeShapeIndex* index);
  ShapeQv* GetSubShapeAt(const MultiIndex& path, int level);
  bool BuildMultiIndexMap(Dictionary* dict);

  struct XBRepShape_QV : IBRepShape_QVStubs<ShapeQv> {
    using IBRepShape_QVStubs::IBRepShape_QVStubs;
    HRESULT GetType(int* out) override;
    HRESULT GetLocation(IFrame** out) override;
    HRESULT ListSubShapes(int type, IShapeArray_QV** out) override;
    HRESULT ListAncestors(int type, IShapeArray_QV** out) override;
    HRESULT IsPartner(IBRepShape_QV* other, VARIANT_BOOL* out) override;
    HRESULT IsSame(IBRepShape_QV* other, VARIANT_BOOL* out) override;
    HRESULT IsSameObject(IUnknown* other, VARIANT_BOOL* out) override;
    HRESULT GetHash(int* out) override;
    HRESULT GetTolerance(double* out) override;
    HRESULT IsValid(VARIANT_BOOL* out) override;
    HRESULT RemoveSubShape(IBRepShape_QV* sub) override;
    HRESULT GetDimension(int* out) override;
    HRESULT GetColor(float rgba[4]) override;
    HRESULT SetColor(const float rgba[4]) override;
    HRESULT GetAppearance(VARIANT_BOOL create, IUnknown** out) override;
    HRESULT DetachAppearance() override;
  };
  struct XObject_QV : IObject_QVStubs<ShapeQv> {
    using IObject_QVStubs::IObject_QVStubs;
    HRESULT IsSame(IUnknown* other, VARIANT_BOOL* result) override;
    HRESULT IsEqual(IUnknown* other, IDictionary_QV* params, int* result) override;
    HRESULT GetHash(unsigned int* out) override;
    HRESULT CopyFrom(IUnknown* other) override;
    HRESULT Clone(IUnknown** out) override;
    HRESULT Execute(const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) override;
  };

  XBRepShape_QV m_xBRepShape_QV{this};
  XObject_QV m_xObject_QV{this};
  TopoDS_Shape m_shape;
  // Points the node at an assembly (or none), keeping the assemblies' borrower sets in step.
  void SetAssemblyPointer(ShapeQv* assembly);

  ShapeQv* m_assembly = nullptr;
  bool m_ownsAssembly = false;
  // The nodes whose m_assembly is this one; they forget it when this node is destroyed (vertex
  // nodes outlive their shell, as the counting rules keep them).
  std::unique_ptr<std::unordered_set<ShapeQv*>> m_borrowers;
  Entity* m_entity = nullptr;
  Updatable m_updated;
  Appearance* m_appearance = nullptr;
  ShapeType_QV m_kind;
  std::vector<NodeShapeIndex*> m_watchers;
};

}  // namespace QV
