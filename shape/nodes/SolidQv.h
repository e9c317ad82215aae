#pragma once
// The node of a TopoDS_Solid: its shells in the solid's order (the first is the outer shell; one
// reference on each). It classifies points against the solid, projects a ray's origin onto it
// ("GetRayProjection"), turns its outer shell outward ("EnsureExternalNormals"), and checks and
// compares solids.
#include <vector>

#include <TopoDS_Solid.hxx>

#include "host/model/PointVsSurfaceLocation_QV.h"
#include "interfaces/IBRepShell_QV.h"
#include "interfaces/IBRepSolid_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class Ray;

class QV_API SolidQv : public ShapeQv {
 public:
  SolidQv();
  // The copy lists the same shells, taking its own reference on each.
  SolidQv(const SolidQv& other);
  SolidQv& operator=(const SolidQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~SolidQv() override;                                      // 3: Clear, then the base
  // 7: "EnsureExternalNormals", "GetRayProjection"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  void UpdateOcAttributes() override;                                          // 12
  bool IsEmpty() const override;                                               // 14: no shell
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15: a shell only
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
  // 27: gives back every shell, empties the list, marks modified.
  void Clear() override;

  const std::vector<ShellQv*>& GetShells() const { return m_shells; }
  // The first shell, null when none.
  ShellQv* GetOuterShell() const { return m_shells.empty() ? nullptr : m_shells.front(); }
  int GetShellsCount() const { return int(m_shells.size()); }
  // The index in the list, -1 when absent.
  int FindShell(const ShapeQv* shell) const;
  // The shape as a solid ("TopoDS::Solid" for another kind).
  const TopoDS_Solid& SolidOc() const;
  static const TopoDS_Solid& Oc(IBRepSolid_QV* p);
  static SolidQv* GetInverse(IBRepSolid_QV* p);

  // BRepClass3d_SolidClassifier: inside 2, outside 3, on 4, unknown 0; 0 without shape.
  PointVsSurfaceLocation_QV GetPointLocation(const SMat& point, double tol);
  // Moves the ray's origin to the nearest point and makes its direction orthogonal to the normal
  // there (written to `normal` when given); false, the ray unchanged, without a nearest point.
  bool GetRayProjection(Ray& ray, SMat* normal);
  // Whether the node lies in this solid, appending the ancestors of the type inside it.
  bool ListAncestors(ShapeQv* node, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;

 private:
  struct XBRepSolid_QV : IBRepSolid_QVStubs<SolidQv> {
    using IBRepSolid_QVStubs::IBRepSolid_QVStubs;
    HRESULT GetOuterShell(VARIANT_BOOL create, IBRepShell_QV** out) override;
    HRESULT SetOuterShell(IBRepShell_QV* shell) override;
    HRESULT GetInnerShellCount(int* out) override;
    HRESULT GetInnerShell(int i, IBRepShell_QV** out) override;
    HRESULT AddInnerShell(IBRepShell_QV* shell) override;
    HRESULT AddNewInnerShell(IBRepShell_QV** out) override;
    HRESULT RemoveShell(IBRepShell_QV* shell) override;
    // Slots 3 and 8: a new empty shell in the OCCT solid and its node, appended.
    HRESULT HandOutNewShell(IBRepShell_QV** out);
  };

  XBRepSolid_QV m_xBRepSolid_QV{this};
  std::vector<ShellQv*> m_shells;
};

}  // namespace QV
