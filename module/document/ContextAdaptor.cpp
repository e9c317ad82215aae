// The context bridge: construction and binding, adding shapes and entities, binding entities again
// to the document's shapes.
#include "module/document/ContextAdaptor.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

ContextAdaptor::ContextAdaptor(Handle(AIS_InteractiveContext) &, Model*, DocumentAdaptorRV*) { QV_NOT_BUILT(); }

ContextAdaptor::ContextAdaptor(Model*, DocumentAdaptorRV*) { QV_NOT_BUILT(); }

ContextAdaptor::ContextAdaptor() { QV_NOT_BUILT(); }

ContextAdaptor::ContextAdaptor(const ContextAdaptor&) { QV_NOT_BUILT(); }

ContextAdaptor& ContextAdaptor::operator=(const ContextAdaptor&) { QV_NOT_BUILT(); }

ContextAdaptor::~ContextAdaptor() { QV_NOT_BUILT_DESTRUCTOR(); }

void ContextAdaptor::Construct() { QV_NOT_BUILT(); }

void ContextAdaptor::Attach(Handle(AIS_InteractiveContext), Model*, DocumentAdaptorRV*) { QV_NOT_BUILT(); }

void ContextAdaptor::SetCurrentModel(Model*) { QV_NOT_BUILT(); }

void ContextAdaptor::OnLayerGone(ModelRV*) { QV_NOT_BUILT(); }

Model* ContextAdaptor::Mod() const { QV_NOT_BUILT(); }

HRESULT ContextAdaptor::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

Entity* ContextAdaptor::AddShape(TopoDS_Shape&, Entity*, bool) { QV_NOT_BUILT(); }

Entity* ContextAdaptor::AddShapeQv(ShapeQv*, Entity*, bool) { QV_NOT_BUILT(); }

void ContextAdaptor::AddEntity(Entity*, Entity*, bool) { QV_NOT_BUILT(); }

Handle(AIS_Shape) ContextAdaptor::AddShape(const TopoDS_Shape&) { QV_NOT_BUILT(); }

void ContextAdaptor::MapOCCShapes(bool) { QV_NOT_BUILT(); }

void ContextAdaptor::ResetImportedTags(BRepGeometry*) { QV_NOT_BUILT(); }

TopoDS_Shape ContextAdaptor::FindLabelTopol(TCollection_AsciiString&) { QV_NOT_BUILT(); }

}  // namespace QV
