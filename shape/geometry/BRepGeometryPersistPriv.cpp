#include "shape/geometry/BRepGeometryPersistPriv.h"

#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

BRepGeometryPersistPriv::BRepGeometryPersistPriv() = default;

BRepGeometryPersistPriv::BRepGeometryPersistPriv(Geometry* geometry, Model* model)
    : m_geometry(geometry), m_model(model) {}

void BRepGeometryPersistPriv::Persist(PCExBase&, bool) { QV_NOT_BUILT(); }

void BRepGeometryPersistPriv::PersistXMLDerived(PCExBase&) { QV_NOT_BUILT(); }

void BRepGeometryPersistPriv::PersistPerShapeData(PCExBase&) { QV_NOT_BUILT(); }

void BRepGeometryPersistPriv::UpdateTagList(PC&) { QV_NOT_BUILT(); }

}  // namespace QV
