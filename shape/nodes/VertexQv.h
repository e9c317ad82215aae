#pragma once
// The node of a TopoDS_Vertex: a point with a tolerance. Edges and faces reach shared vertices
// through the assembly shell's vertex list.
#include <TopoDS_Vertex.hxx>

#include "interfaces/IBRepVertex_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class SMat;

class QV_API VertexQv : public ShapeQv {
 public:
  VertexQv();
  // Copies the base and the attribute-copy mark.
  VertexQv(const VertexQv& other);
  VertexQv& operator=(const VertexQv& other);

  // 0: IBRepVertex_QV and IUnknown, the implementation pointer, then the base's.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  ~VertexQv() override;
  // 7: "VertexToSmat" (pointer "SMat*": the point into it; false without dictionary or
  // pointer); other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  using ShapeQv::GetDist;
  using ShapeQv::Is;
  // 14: false.
  bool IsEmpty() const override;
  // 18: true.
  bool IsInitOK() override;
  // 19: another vertex node that is this one, IsSame, or IsSamePosition within tol.
  bool IsSameGeometricaly(const ShapeQv* other, double tol) const override;
  // 23: the vertex itself (AddUnique) for 7 and 8, nothing otherwise.
  void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) override;
  // 25: Clear (nothing for a vertex), then AttachShape.
  void Copy(const TopoDS_Shape& shape, ShapeQv* parent) override;

  // The point (BRep_Tool::Pnt); nothing without shape.
  void Get(SMat& out) const;
  // MakeOcShape first, then the point with tolerance 0.01; marks modified.
  void Set(double x, double y, double z);
  // The distance between the two points; 1e307 for null.
  double GetDist(const VertexQv* other) const;
  // tol > GetDist(other), strictly.
  bool IsSamePosition(const VertexQv* other, double tol) const;
  // SMat::IsSame(point, p, tol, false).
  bool Is(const SMat& p, double tol) const;
  // The normalised sum of the normals of the faces around the vertex (through the assembly
  // shell); false without shape, shell or faces, or for a zero sum.
  bool GetAverageNormal(SMat& out);
  // The same with the faces around the vertex given (as the assembly shell lists them).
  bool GetAverageNormal(const std::vector<ShapeQv*>& faces, SMat& out);
  // The shape as a vertex; "TopoDS::Vertex" for another kind.
  const TopoDS_Vertex& VertexOc() const;
  static const TopoDS_Vertex& Oc(IBRepVertex_QV* p);
  static VertexQv* GetInverse(IBRepVertex_QV* p);

  // The attribute-copy mark: cleared by the shell before a pass of CopyAttributes, set by the
  // edge when it first passes attributes to the vertex in that pass.
  bool GetAttributeCopyMark() const { return m_attributeCopyMark; }
  void SetAttributeCopyMark(bool on) { m_attributeCopyMark = on; }

 private:
  struct XBRepVertex_QV : IBRepVertex_QVStubs<VertexQv> {
    using IBRepVertex_QVStubs::IBRepVertex_QVStubs;
    HRESULT GetPoint(double* x, double* y, double* z) override;
    HRESULT GetPointV(double xyz[3]) override;
    HRESULT SetPoint(double x, double y, double z) override;
    HRESULT SetPointV(const double xyz[3]) override;
  };

  XBRepVertex_QV m_xBRepVertex_QV{this};
  bool m_attributeCopyMark = false;
};

}  // namespace QV
