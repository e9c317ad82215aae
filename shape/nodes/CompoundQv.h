#pragma once
// The node of a TopoDS_Compound: its direct members of any kind (nested compounds not expanded),
// one reference on each. It answers the B-rep geometry's "GetRayProjection" by asking its
// children and keeping the nearest result.
#include <vector>

#include <TopoDS_Compound.hxx>

#include "host/model/EDim.h"
#include "interfaces/IBRepCompound_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class QV_API CompoundQv : public ShapeQv {
 public:
  CompoundQv();
  // The copy lists the same children, taking its own reference on each.
  CompoundQv(const CompoundQv& other);
  CompoundQv& operator=(const CompoundQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~CompoundQv() override;                                   // 3: Clear, then the base
  // 7: "GetRayProjection"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  void UpdateOcAttributes() override;                                          // 12
  bool IsEmpty() const override;                                               // 14: no child
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15: a wire child only
  void AttachEntity(Entity* entity) override;                                  // 16
  uint64_t UpdateModifiedTime() override;                                      // 17
  bool IsInitOK() override;                                                    // 18
  bool IsSameGeometricaly(const ShapeQv* other, double tol) const override;    // 19
  ShellQv* GetAssemblyShell(bool create) override;                             // 20
  bool IsValid() const override;                                               // 21
  void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) override;  // 23
  EInitResult Init(ShapeQv* parent) override;                                  // 24
  void Copy(const TopoDS_Shape& shape, ShapeQv* parent) override;              // 25
  void CopyAttributes(const TopoDS_Shape& shape) override;                     // 26
  // 27: gives back every child, empties the list, marks modified.
  void Clear() override;

  static CompoundQv* GetInverse(IBRepCompound_QV* p);
  static TopoDS_Compound& Oc(IBRepCompound_QV* p);
  // The shape as a compound ("TopoDS::Compound" for another kind).
  TopoDS_Compound& CompoundOc();

  const std::vector<ShapeQv*>& GetChildren() const { return m_children; }
  // Adds the node's shape to the OCCT compound (free flag first) and the node with a reference;
  // duplicates are not refused.
  void Add(ShapeQv* node);
  bool Remove(ShapeQv* node);
  int FindChild(const ShapeQv* node) const;
  ShapeQv* GetFirstShape() const { return m_children.empty() ? nullptr : m_children.front(); }
  int GetShapeCount() const { return int(m_children.size()); }
  bool IsTopSubShape(ShapeType_QV type) const;
  bool IsTopSubShapeDim(EDim dim) const;
  void ListTopSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out);
  void ListTopSubShapesDim(EDim dim, std::vector<ShapeQv*>& out);
  bool ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;

 private:
  struct XBRepCompound_QV : IBRepCompound_QVStubs<CompoundQv> {
    using IBRepCompound_QVStubs::IBRepCompound_QVStubs;
    HRESULT GetCount(int* out) override;
    HRESULT Get(int i, IUnknown** out) override;
    HRESULT Add(IUnknown* shape) override;
    HRESULT AddNew(int type, IUnknown** out) override;
    HRESULT Remove(IUnknown* shape) override;
  };

  XBRepCompound_QV m_xBRepCompound_QV{this};
  std::vector<ShapeQv*> m_children;
};

}  // namespace QV
