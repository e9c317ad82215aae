// The model layer: construction and binding, adding shapes, file load and listings.
#include "module/model/ModelRV.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

ModelRV::ModelRV() = default;

ModelRV::ModelRV(ContextAdaptor* context) : m_context(context) {}

ModelRV::ModelRV(Model*) { QV_NOT_BUILT(); }

ModelRV::ModelRV(Model*, DocumentAdaptorRV*) { QV_NOT_BUILT(); }

ModelRV::ModelRV(const ModelRV& other) : ObjectEx(other) { QV_NOT_BUILT(); }

ModelRV& ModelRV::operator=(const ModelRV&) { QV_NOT_BUILT(); }

ModelRV::~ModelRV() { QV_NOT_BUILT_DESTRUCTOR(); }

void ModelRV::Construct() { QV_NOT_BUILT(); }

void ModelRV::Attach(Model*) { QV_NOT_BUILT(); }

void ModelRV::Init() { QV_NOT_BUILT(); }

void ModelRV::AttachContext(ContextAdaptor*) { QV_NOT_BUILT(); }

void ModelRV::OnContextGone(ContextAdaptor*) { QV_NOT_BUILT(); }

Model* ModelRV::Mod() const { QV_NOT_BUILT(); }

DocumentAdaptorRV* ModelRV::GetDocumentAdaptor() const { QV_NOT_BUILT(); }

ModelRV* ModelRV::GetEx(Model*, bool) { QV_NOT_BUILT(); }

ModelRV* ModelRV::GetEx2(Model*, bool) { QV_NOT_BUILT(); }

void ModelRV::AddEntity(Entity*, Entity*, bool) { QV_NOT_BUILT(); }

Entity* ModelRV::AddShape(Model*, TopoDS_Shape) { QV_NOT_BUILT(); }

Entity* ModelRV::AddChildShape(Entity*, TopoDS_Shape) { QV_NOT_BUILT(); }

Entity* ModelRV::AddShapeEx(Model*, TopoDS_Shape) { QV_NOT_BUILT(); }

Entity* ModelRV::AddChildShapeEx(Entity*, TopoDS_Shape) { QV_NOT_BUILT(); }

Entity* ModelRV::AddShapeQv(ShapeQv*, Entity*) { QV_NOT_BUILT(); }

void ModelRV::ReplaceShape(Entity*, const TopoDS_Shape&) { QV_NOT_BUILT(); }

bool ModelRV::Load(CString&, bool) { QV_NOT_BUILT(); }

std::vector<TopoDS_Shape> ModelRV::BuildXDEShapes() { QV_NOT_BUILT(); }

void ModelRV::ListOccEntitiesFlat(Model*, EntityList&) { QV_NOT_BUILT(); }

void ModelRV::ListOccEntitiesFlat(Model*, CTypedPtrArray<CObArray, Entity*>&) { QV_NOT_BUILT(); }

bool ModelRV::IsModelHaveOCCEntities(Model*) { QV_NOT_BUILT(); }

bool ModelRV::IsExtendedData(EntityList&) { QV_NOT_BUILT(); }

}  // namespace QV
