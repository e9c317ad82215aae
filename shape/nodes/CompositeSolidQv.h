#pragma once
// The node of a TopoDS_CompSolid: its solids (one reference on each). It is also the assembly
// that a compound, composite solid or solid without one makes for itself. The shared-face list
// holds no references.
#include <vector>

#include <TopoDS_CompSolid.hxx>

#include "interfaces/IBRepCompositeSolid_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class QV_API CompositeSolidQv : public ShapeQv {
 public:
  CompositeSolidQv();
  // The copy lists the same solids (its own reference on each) and the same shared faces.
  CompositeSolidQv(const CompositeSolidQv& other);
  CompositeSolidQv& operator=(const CompositeSolidQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;                     // 0
  ~CompositeSolidQv() override;                                                // 3
  void UpdateOcAttributes() override;                                          // 12
  bool IsEmpty() const override;                                               // 14: no solid
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15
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
  // 27: gives back every solid, empties both lists, marks modified.
  void Clear() override;

  static CompositeSolidQv* GetInverse(IBRepCompositeSolid_QV* p);
  // The shape as a composite solid ("TopoDS::CompSolid" for another kind).
  TopoDS_CompSolid& CompSolidOc();

  const std::vector<SolidQv*>& GetSolids() const { return m_solids; }
  const std::vector<FaceQv*>& GetSharedFaces() const { return m_sharedFaces; }
  void AddSolid(SolidQv* s);
  void RemoveSolid(SolidQv* s);
  // The shared face node with the face's TShape and location, else a new node.
  FaceQv* FindOrCreateSharedFace(const TopoDS_Shape& face, ShellQv* shell);
  int FindFaceIndex(const FaceQv* f) const;
  bool ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;

 private:
  struct XBRepCompositeSolid_QV : IBRepCompositeSolid_QVStubs<CompositeSolidQv> {
    using IBRepCompositeSolid_QVStubs::IBRepCompositeSolid_QVStubs;
    HRESULT GetCount(int* out) override;
    HRESULT Get(int i, IUnknown** out) override;
    HRESULT Add(IUnknown* solid) override;
    HRESULT AddNew(IUnknown** out) override;
    HRESULT Remove(IUnknown* solid) override;
  };

  XBRepCompositeSolid_QV m_xBRepCompositeSolid_QV{this};
  std::vector<SolidQv*> m_solids;
  std::vector<FaceQv*> m_sharedFaces;
};

}  // namespace QV
