// The model layer's interfaces, string commands, change listener and presentation entities.
#include "host/basis/IObject_QV.h"
#include "host/model/Model.h"
#include "host/model/ModelNotice.h"
#include "module/document/ContextAdaptor.h"
#include "module/model/ModelRV.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

HRESULT ModelRV::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

ETri ModelRV::Is(const char*, Dictionary*) { QV_NOT_BUILT(); }

bool ModelRV::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }

Entity* ModelRV::CreatePresentationEntity(IObject_QV*, Dictionary*) { QV_NOT_BUILT(); }

Entity* ModelRV::CreateCurvePresentationEntity(Handle(Geom_Curve) &, Dictionary*) { QV_NOT_BUILT(); }

Entity* ModelRV::Create2dCurvePresentationEntity(Handle(Geom2d_Curve) &, Dictionary*) { QV_NOT_BUILT(); }

Entity* ModelRV::CreateSurfacePresentationEntity(Handle(Geom_Surface) &, Frame*, Dictionary*) { QV_NOT_BUILT(); }

// ---- The change listener --------------------------------------------------------------------------

HRESULT ModelRV::XNotify::QueryInterface(REFIID, void** out) {
  if (out) *out = nullptr;
  return E_NOINTERFACE;
}

ULONG ModelRV::XNotify::AddRef() { return 1; }

ULONG ModelRV::XNotify::Release() { return 1; }

HRESULT ModelRV::XNotify::Notify(ModelNotice* notice) {
  ContextAdaptor* context = m_outer->m_context;
  if (!notice || !context) return S_OK;
  // A deletion: an entity taken out of the model, or every entity (null).
  if (notice->code != kNoticeDeleted || notice->code2 != 1 || notice->code3 != 4 || notice->code4 != 2) return S_OK;
  if (notice->entity)
    context->OnShapeDeleted(notice->entity);
  else
    context->RemoveAll();
  return S_OK;
}

// ---- IRV_Model -----------------------------------------------------------------------------------

HRESULT ModelRV::XRV_Model::QueryInterface(REFIID iid, void** out) {
  Model* model = m_outer->Mod();
  return model ? model->QueryInterface(iid, out) : m_outer->QueryInterface(iid, out);
}

ULONG ModelRV::XRV_Model::AddRef() {
  Model* model = m_outer->Mod();
  return model ? model->AddRef() : m_outer->AddRef();
}

ULONG ModelRV::XRV_Model::Release() {
  Model* model = m_outer->Mod();
  return model ? model->Release() : m_outer->Release();
}

HRESULT ModelRV::XRV_Model::AddShape(IUnknown*, IUnknown**) { QV_NOT_BUILT(); }

HRESULT ModelRV::XRV_Model::AddGeometry(IUnknown*, IUnknown**) { QV_NOT_BUILT(); }

HRESULT ModelRV::XRV_Model::Reserved5() { QV_NOT_BUILT(); }

}  // namespace QV
