#pragma once
// The 3D line wrapper: one Geom_Line, the truth, and a cached gp_Lin, the working copy of the
// product interface, refreshed from the line before every read (UpdateGp) and pushed back after
// every change (UpdateGeom). Answers ILine_QV, IRV_Geom_Line, IRV_JetUnivar, IObject_QV and
// IRV_Standard_Object, through its base IGeometricObject_QV and IObjectOriented_QV, and
// ICurve_QV and IRV_Geom_Curve with a new Geom_CurveOI, IRV_Geom_Geometry with a new
// Geom_GeometryOI, both on its line. Its IRV_gp_Object part is answered for no identifier.
#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "host/linalg/Ray.h"
#include "interfaces/ILine_QV.h"
#include "interfaces/IRV_Geom_Line.h"
#include "interfaces/IRV_JetUnivar.h"
#include "interfaces/IRV_gp_Object.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

class QV_API Geom_LineOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "Geom_Line";
  static constexpr char kClassName[] = "Geom_LineOI";

  // The line through the origin along +Z, on a new Geom_Line.
  Geom_LineOI() : m_line(new Geom_Line(gp_Lin())) {}
  // The same, set to the ray's origin and direction.
  explicit Geom_LineOI(const Ray& ray) : Geom_LineOI() { CopyRay(ray); }
  // Shares the given line; the cache follows it on first use.
  explicit Geom_LineOI(const Handle(Geom_Line) & line) : m_line(line) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the line; null without a line.
  GeometricObjectOI* Clone() override;
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no line leaves the wrapper without one; the cache is not touched.
  void AttachGeometry(const Handle(Geom_Geometry) & geometry) override;

  Handle(Geom_Line) & Val() { return m_line; }
  const Handle(Geom_Line) & Val() const { return m_line; }

  // The cache becomes the line, and is pushed into the held line.
  void SetLin(const gp_Lin& line) {
    m_lin = line;
    UpdateGeom();
  }
  // The cache becomes the ray's origin and direction, and is pushed into the held line.
  void CopyRay(const Ray& ray) {
    gp_Lin line;
    MatrOCCAdaptor::CopyTo(ray, line);
    SetLin(line);
  }
  // The held line's origin and direction, through a refreshed cache.
  void GetRay(Ray& out) {
    UpdateGp();
    MatrOCCAdaptor::Copy(out, m_lin);
  }
  // Cache to line, and line to cache; nothing without a line.
  void UpdateGeom() {
    if (!m_line.IsNull()) m_line->SetLin(m_lin);
  }
  void UpdateGp() {
    if (!m_line.IsNull()) m_lin = m_line->Lin();
  }

  // The wrapper behind an ILine_QV pointer (only this class implements ILine_QV); no reference.
  static Geom_LineOI* GetInverse(ILine_QV* p) { return InverseOf<Geom_LineOI>(p); }

 private:
  static void* RefreshedSelf(Geom_LineOI* self);
  static HRESULT CurveView(Geom_LineOI* self, REFIID iid, void** out);

  StandardObjectPart<Geom_LineOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_gp_ObjectStubs<Geom_LineOI> m_xRV_gp_Object{this};
  IRV_JetUnivarStubs<Geom_LineOI> m_xRV_JetUnivar{this};
  IRV_Geom_LineStubs<Geom_LineOI> m_xRV_Geom_Line{this};
  ILine_QVStubs<Geom_LineOI> m_xLine_QV{this};
  ObjectPart<Geom_LineOI, kClassName> m_xObject_QV{this};
  Handle(Geom_Line) m_line;
  gp_Lin m_lin;
};

}  // namespace QV
