#include "module/model/EntityOccEx.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

EntityOccEx::EntityOccEx() = default;

EntityOccEx::EntityOccEx(Entity* entity) : EntityEx(entity) {}

EntityOccEx::EntityOccEx(const EntityOccEx& other) = default;

EntityOccEx& EntityOccEx::operator=(const EntityOccEx& other) = default;

EntityOccEx::~EntityOccEx() = default;

HRESULT EntityOccEx::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

double EntityOccEx::Dist(const SMat&, SurfacePointQv&, bool*) { QV_NOT_BUILT(); }

double EntityOccEx::Dist(SMat&, SurfacePoint&) { QV_NOT_BUILT(); }

double EntityOccEx::Dist(Entity*, SMat*, SMat*) { QV_NOT_BUILT(); }

double EntityOccEx::Dist(Entity*, BiNearVertexSet&) { QV_NOT_BUILT(); }

Vertex* EntityOccEx::GetVertex(unsigned char, int, BRepExtrema_DistShapeShape&, const TopoDS_Shape&) { QV_NOT_BUILT(); }

bool EntityOccEx::Execute(QC&) { QV_NOT_BUILT(); }

TopoDS_Shape EntityOccEx::BuildTotalShape(Entity*) { QV_NOT_BUILT(); }

}  // namespace QV
