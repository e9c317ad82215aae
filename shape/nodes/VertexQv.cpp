/*
 * Reads, moves and compares the point of one OCCT vertex and averages the normals of the faces
 * that meet there. No coordinates are cached: each read goes through VertexOc to BRep_Tool::Pnt. A
 * vertex has no child nodes, so Copy just attaches the shape and IsInitOK has nothing to wait for.
 */
#include "shape/nodes/VertexQv.h"

#include <string>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/SMat.h"
#include "interfaces/IBRepVertex_QV.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/TopoDS_VertexAdaptor.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"

namespace QV {

VertexQv::VertexQv() : ShapeQv(ShapeType_Vertex) {}

VertexQv::VertexQv(const VertexQv& other) : ShapeQv(other), m_attributeCopyMark(other.m_attributeCopyMark) {}

VertexQv& VertexQv::operator=(const VertexQv& other) {
  ShapeQv::operator=(other);
  m_attributeCopyMark = other.m_attributeCopyMark;
  return *this;
}

VertexQv::~VertexQv() { BeginDestruction(); }

bool VertexQv::Execute(const char* command, Dictionary* dict) {
  if (command && std::string(command) == "VertexToSmat") {
    auto* out = dict ? static_cast<SMat*>(dict->GetPointer("SMat*")) : nullptr;
    if (!out) return false;
    TopoDS_VertexAdaptor::ToPt(VertexOc(), *out);
    return true;
  }
  return ShapeQv::Execute(command, dict);
}

bool VertexQv::IsEmpty() const { return false; }

bool VertexQv::IsInitOK() { return true; }

bool VertexQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  auto* vertex = dynamic_cast<const VertexQv*>(other);
  if (!vertex) return false;
  if (vertex == this || IsSame(vertex)) return true;
  return IsSamePosition(vertex, tol);
}

void VertexQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (type == ShapeType_Vertex || type == ShapeType_All) AddUnique(out, this);
}

void VertexQv::Copy(const TopoDS_Shape& shape, ShapeQv*) {
  Clear();
  AttachShape(shape);
}

void VertexQv::Get(SMat& out) const {
  if (IsNull()) return;
  MatrOCCAdaptor::CopyPoint(out, BRep_Tool::Pnt(VertexOc()));
}

void VertexQv::Set(double x, double y, double z) {
  MakeOcShape();
  // The point is stored in the underlying vertex that OCCT shapes share, so edges using it see the
  // move as well. UpdateVertex only raises a tolerance, so one above 0.01 stays.
  BRep_Builder().UpdateVertex(VertexOc(), gp_Pnt(x, y, z), 0.01);
  SetModifiedNow();
}

double VertexQv::GetDist(const VertexQv* other) const {
  if (!other) return 1e307;
  return BRep_Tool::Pnt(VertexOc()).Distance(BRep_Tool::Pnt(other->VertexOc()));
}

// A distance of 0.005 passes with tol 0.01, but with tol 0 even coinciding points differ. The
// 1e307 for null fails any ordinary tolerance.
bool VertexQv::IsSamePosition(const VertexQv* other, double tol) const { return tol > GetDist(other); }

bool VertexQv::Is(const SMat& p, double tol) const {
  // A vertex without shape has no point to compare.
  if (IsNull()) return false;
  SMat point;
  Get(point);
  return SMat::IsSame(point, p, tol, false);
}

bool VertexQv::GetAverageNormal(SMat& out) {
  if (IsNull()) return false;
  ShellQv* shell = GetAssemblyShell(false);
  if (!shell) return false;
  std::vector<ShapeQv*> faces;
  shell->ListAncestors(this, ShapeType_Face, faces);
  return GetAverageNormal(faces, out);
}

// Each face adds its normal once, unweighted: (1,0,0), (0,1,0) and (0,0,1) give about (0.577,
// 0.577, 0.577). Opposite normals cancel and give false, with `out` already overwritten.
bool VertexQv::GetAverageNormal(const std::vector<ShapeQv*>& faces, SMat& out) {
  if (IsNull()) return false;
  SMat sum;
  for (ShapeQv* node : faces) {
    auto* face = dynamic_cast<FaceQv*>(node);
    if (!face) continue;
    SMat n;
    face->GetVertexNormal(this, n);
    sum += n;
  }
  out = sum;
  return out.Normalize(1e-10);
}

const TopoDS_Vertex& VertexQv::VertexOc() const { return TopoDS::Vertex(Shape()); }

}  // namespace QV
