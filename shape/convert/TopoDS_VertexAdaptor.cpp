/*
 * Reads an OCCT vertex's point into an SMat and compares such points. Both comparisons go through
 * ToPt, so they see placed positions: vertices sharing data under different locations can differ
 * there, though ToPtNoTransform gives one point.
 */
#include "shape/convert/TopoDS_VertexAdaptor.h"

#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Standard_NullObject.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

void TopoDS_VertexAdaptor::ToPt(const TopoDS_Vertex& v, SMat& out) {
  MatrOCCAdaptor::CopyPoint(out, BRep_Tool::Pnt(v));
}

void TopoDS_VertexAdaptor::ToPtNoTransform(const TopoDS_Vertex& v, SMat& out) {
  Handle(BRep_TVertex) tv = Handle(BRep_TVertex)::DownCast(v.TShape());
  // DownCast turns a null TShape into a null handle, so test before reading Pnt.
  if (tv.IsNull()) throw Standard_NullObject("BRep_Tool:: TopoDS_Vertex hasn't gp_Pnt");
  MatrOCCAdaptor::CopyPoint(out, tv->Pnt());
}

bool TopoDS_VertexAdaptor::Is(const TopoDS_Vertex& v, const SMat& p, double tol) {
  SMat q;
  ToPt(v, q);
  return SMat::IsSame(p, q, tol, false);
}

bool TopoDS_VertexAdaptor::IsSame(const TopoDS_Vertex& a, const TopoDS_Vertex& b, double tol) {
  SMat pa, pb;
  ToPt(a, pa);
  ToPt(b, pb);
  return SMat::IsSame(pa, pb, tol, false);
}

}  // namespace QV
