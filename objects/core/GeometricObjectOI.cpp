#include "objects/core/GeometricObjectOI.h"

#include "objects/core/InverseOf.h"
#include "platform/com/QiTable.h"

namespace QV {

namespace {

// Nodes and B-rep geometries are RefObj-first classes: the object starts with its RefObj part, so
// their QueryInterface is reached through that base by address, without their own headers.
template <class T>
RefObj* RefObjOf(T* p) {
  return reinterpret_cast<RefObj*>(p);
}

HRESULT AskNode(GeometricObjectOI* o, REFIID iid, void** out) {
  return o->GetNode() ? RefObjOf(o->GetNode())->QueryInterface(iid, out) : E_NOINTERFACE;
}

HRESULT AskBRepGeometry(GeometricObjectOI* o, REFIID iid, void** out) {
  return o->GetBRepGeometry() ? RefObjOf(o->GetBRepGeometry())->QueryInterface(iid, out) : E_NOINTERFACE;
}

// The frame companion is not available yet: the identifier is refused here, where its answer
// belongs, and goes no further.
HRESULT NoFrameCompanion(GeometricObjectOI*, REFIID, void** out) {
  *out = nullptr;
  return E_NOINTERFACE;
}

}  // namespace

GeometricObjectOI::GeometricObjectOI() { Construct(); }

GeometricObjectOI::GeometricObjectOI(BRepGeometry* geometry) : m_geometry(geometry) { Construct(); }

GeometricObjectOI::GeometricObjectOI(ShapeQv* node) : m_node(node) { Construct(); }

GeometricObjectOI::GeometricObjectOI(const GeometricObjectOI* other) {
  if (other) CopyOI(*other);
  Construct();
}

GeometricObjectOI::GeometricObjectOI(const GeometricObjectOI& other)
    : RefObj(other), m_geometry(other.m_geometry), m_node(other.m_node) {
  Construct();
}

GeometricObjectOI& GeometricObjectOI::operator=(const GeometricObjectOI& other) {
  RefObj::operator=(other);
  CopyOI(other);
  return *this;
}

GeometricObjectOI::~GeometricObjectOI() = default;

HRESULT GeometricObjectOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<GeometricObjectOI> table{
      QiPart<GeometricObjectOI, &GeometricObjectOI::m_xGeometricObject_QV>(IID_IGeometricObject_QV),
      QiPart<GeometricObjectOI, &GeometricObjectOI::m_xGeometricObject_QV>(IID_IUnknown),
      QiSelf<GeometricObjectOI>(),
      QiTearOff<GeometricObjectOI>(IID_IObjectOriented_QV, &NoFrameCompanion),
      QiDelegate<GeometricObjectOI>(&AskNode),
      QiDelegate<GeometricObjectOI>(&AskBRepGeometry),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* GeometricObjectOI::Clone() {
  if (m_geometry || m_node) return nullptr;
  return new GeometricObjectOI;
}

Handle(Geom_Geometry) GeometricObjectOI::GetH() { return {}; }

void GeometricObjectOI::AttachGeometry(const Handle(Geom_Geometry)&) {}

GeometricObjectOI* GeometricObjectOI::GetInverse(IGeometricObject_QV* p) { return InverseOf<GeometricObjectOI>(p); }

bool GeometricObjectOI::IsValid() { return m_geometry || m_node || !GetH().IsNull(); }

void GeometricObjectOI::CopyOI(const GeometricObjectOI& other) {
  m_geometry = other.m_geometry;
  m_node = other.m_node;
}

// Not available yet.
HRESULT GeometricObjectOI::XGeometricObject_QV::IsSameGeometricaly(IGeometricObject_QV*, double, VARIANT_BOOL*) {
  return E_NOTIMPL;
}
HRESULT GeometricObjectOI::XGeometricObject_QV::IsSame(IGeometricObject_QV*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::CopyFrom(IGeometricObject_QV*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Clone(IUnknown**) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Translate(const double*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Translate(double, double, double) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Rotate(double, const double*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Rotate(double, double, double, double) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::RotateAboutAxis(double, const double*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::RotateAboutAxis(double, double, double, double, double, double,
                                                                double) {
  return E_NOTIMPL;
}
HRESULT GeometricObjectOI::XGeometricObject_QV::Scale(const double*, double) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::ScaleNonUniform(const double*, double, double, double) {
  return E_NOTIMPL;
}
HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByFrame(IFrame_QV*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByInverseFrame(IFrame_QV*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::TransformFrameToFrame(IFrame_QV*, IFrame_QV*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByFrame_18(IFrame_QV*) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::MirrorCoordinatePlane(int, double) { return E_NOTIMPL; }
HRESULT GeometricObjectOI::XGeometricObject_QV::Mirror(const Plane_QV*) { return E_NOTIMPL; }

}  // namespace QV
