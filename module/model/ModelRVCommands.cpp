// The model layer's interfaces, string commands, change listener and presentation entities.
#include "host/basis/IObject_QV.h"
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

HRESULT ModelRV::XNotify::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

ULONG ModelRV::XNotify::AddRef() { QV_NOT_BUILT(); }

ULONG ModelRV::XNotify::Release() { QV_NOT_BUILT(); }

HRESULT ModelRV::XNotify::Notify(ModelNotice*) { QV_NOT_BUILT(); }

HRESULT ModelRV::XRV_Model::AddShape(IUnknown*, IUnknown**) { QV_NOT_BUILT(); }

HRESULT ModelRV::XRV_Model::AddGeometry(IUnknown*, IUnknown**) { QV_NOT_BUILT(); }

HRESULT ModelRV::XRV_Model::Reserved5() { QV_NOT_BUILT(); }

}  // namespace QV
