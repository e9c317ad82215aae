// The module object's interfaces by identifier and by name, its technology interface and the
// stand-alone application.
#include <cstring>

#include <gp_Lin.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/QC.h"
#include "host/basis/WXString.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/Plane.h"
#include "host/linalg/Ray.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/StateGeom.h"
#include "interfaces/IBRepBuilder_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/ICurve_QV.h"
#include "interfaces/IEngrave_QV.h"
#include "interfaces/ILine_QV.h"
#include "interfaces/IPlane_QV.h"
#include "interfaces/IRV_Model.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "objects/geometry/Geom_LineOI.h"
#include "objects/geometry/Geom_PlaneOI.h"
#include "objects/topology/BRep_BuilderOI.h"
#include "objects/topology/EngraveAlg.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

bool Is(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

Geom_PlaneOI* NewPlaneWrapper(const Plane& plane) {
  Geom_PlaneOI* wrapper = NewWrapper<Geom_PlaneOI>();
  if (wrapper) wrapper->SetPlane(plane);
  return wrapper;
}

// The context bridge made for a model without a layer when no stand-alone bridge serves it (the
// stand-alone document adaptor has none, or a control's application is there): nothing owns it,
// not the layer it makes, so it lives to the end of the process.
ContextAdaptor* NewUnownedContext(Model* model, DocumentAdaptorRV* documentAdaptor) {
  return new ContextAdaptor(model, documentAdaptor);
}

}  // namespace

// ---- Interfaces by identifier ------------------------------------------------------------------

HRESULT DynaModuleDerezizo::GetInterface(QC& context) {
  Init();
  if (!context.requestedIid) return E_NOINTERFACE;
  const GUID& iid = *context.requestedIid;

  if (iid == IID_IRV_Model) {
    if (!context.subject || context.subjectKind != 2) return E_NOINTERFACE;
    auto* model = static_cast<Model*>(context.subject);
    if (auto* layer = dynamic_cast<ModelRV*>(model->GetModelRV())) return layer->QueryInterface(iid, &context.result);
    if (m_priv->ControlApplication().IsNull() && !m_priv->GetStandalone()) InitStandalone(model);
    DynaModuleRVApp* standalone = m_priv->GetStandalone();
    DocumentAdaptorRV* documentAdaptor = standalone ? &standalone->GetDocumentAdaptor() : nullptr;
    ContextAdaptor* contextAdaptor = documentAdaptor ? documentAdaptor->GetContextAdaptor() : nullptr;
    // The stand-alone context serves one model at a time; it never answers for another model with
    // the layer of the one it serves. Without a control application the model is bound to the
    // stand-alone document in its turn (InitStandalone); with one it gets a context of its own.
    if (contextAdaptor && contextAdaptor->Mod() != model) {
      if (m_priv->ControlApplication().IsNull()) {
        InitStandalone(model);
        contextAdaptor = documentAdaptor->GetContextAdaptor();
      } else {
        contextAdaptor = nullptr;
        documentAdaptor = nullptr;
      }
    }
    if (!contextAdaptor) contextAdaptor = NewUnownedContext(model, documentAdaptor);
    ModelRV* layer = contextAdaptor->GetModelRV();
    if (!layer) return S_OK;
    DocumentAdaptorRV* own = contextAdaptor->GetDocumentAdaptor();
    if (contextAdaptor->OwnsDocumentAdaptor() && own && own->Document().IsNull()) {
      Handle(TDocStd_Application) application = m_priv->ControlApplication();
      if (application.IsNull() && standalone) application = standalone->GetApplication();
      if (!application.IsNull()) application->NewDocument("XmlOcaf", own->Document());
    }
    return layer->QueryInterface(iid, &context.result);
  }
  if (iid == IID_IPlane_QV) {
    if (!context.subject || context.subjectKind != 47) return E_NOINTERFACE;
    return HandOutWrapper(NewPlaneWrapper(*static_cast<Plane*>(context.subject)), iid, &context.result);
  }
  if (iid == IID_ICurve_QV) {
    if (!context.subject || context.subjectKind != 35) return E_NOINTERFACE;
    Geom_LineOI* line = NewWrapper<Geom_LineOI>();
    if (line) line->CopyRay(*static_cast<Ray*>(context.subject));
    return HandOutWrapper(line, iid, &context.result);
  }
  if (iid == IID_IBRepBuilder_QV) return HandOutWrapper(NewWrapper<BRep_BuilderOI>(), iid, &context.result);
  if (iid == IID_IModuleInterface) return DynaModule::GetInterface(context);
  if (iid == IID_IEngrave_QV) {
    EngraveAlg* engrave = NewWrapper<EngraveAlg>();
    if (engrave) engrave->Val() = static_cast<Entity*>(context.subject);
    return HandOutWrapper(engrave, iid, &context.result);
  }
  return E_NOINTERFACE;
}

// ---- Interfaces by name for a host line --------------------------------------------------------

IUnknown* DynaModuleDerezizo::GetInterface(const char* name, void* object, const char* objectType) {
  if (!object || !Is(objectType, "Line_QV")) return nullptr;
  const auto& line = *static_cast<const Line_QV*>(object);
  IUnknown* result = nullptr;
  if (Is(name, "ILine_QV")) {
    Geom_LineOI* wrapper = NewWrapper<Geom_LineOI>();
    if (!wrapper) return nullptr;
    gp_Lin lin;
    MatrOCCAdaptor::CopyTo(line, lin);
    wrapper->SetLin(lin);
    HandOut(wrapper, IID_ILine_QV, reinterpret_cast<void**>(&result));
  } else if (Is(name, "IPlane_QV")) {
    Plane plane;
    plane.Copy(line);
    HandOutWrapper(NewPlaneWrapper(plane), IID_IPlane_QV, reinterpret_cast<void**>(&result));
  }
  return result;
}

// ---- The stand-alone application ---------------------------------------------------------------

void DynaModuleDerezizo::InitStandalone(Model* model) {
  InitStandaloneInstanceSafe();
  if (DynaModuleRVApp* standalone = m_priv->GetStandalone()) standalone->GetDocumentAdaptor().Init(model);
}

void DynaModuleDerezizo::InitStandaloneInstanceSafe() {
  if (m_priv->GetStandalone()) return;
  auto* standalone = new DynaModuleRVApp;
  m_priv->SetStandalone(standalone);
  standalone->InitInstance();
}

void DynaModuleDerezizo::ResetStandalone() {
  DynaModuleRVApp* standalone = m_priv->GetStandalone();
  if (!standalone) return;
  m_priv->SetStandalone(nullptr);
  // The application and its documents hold each other, and so do a presentation and its object
  // until the presentation is forgotten: emptying Main and closing each document lets all go.
  if (const Handle(TOcaf_Application)& application = standalone->GetApplication(); !application.IsNull()) {
    for (int n = application->NbDocuments(); n > 0; --n) {
      Handle(TDocStd_Document) document;
      application->GetDocument(1, document);
      document->Main().ForgetAllAttributes(true);
      application->Close(document);
    }
  }
  delete standalone;
}

// ---- The technology interface "OCCT" -----------------------------------------------------------

HRESULT DynaModuleDerezizo::XTechnology_QV::GetName(BSTR* out) {
  if (out) *out = WXString::CStringToBSTR("OCCT");
  return S_OK;
}

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved4() { return S_OK; }

HRESULT DynaModuleDerezizo::XTechnology_QV::GetInterface(IUnknown* object, const char* name, const char* occtType,
                                                         void** out) {
  if (!out) return S_OK;
  if (!object || !occtType) return DISP_E_PARAMNOTOPTIONAL;
  *out = nullptr;
  theState.ClearErrors();
  // "IView" needs the control, which this module does not offer yet: no control ever answers, so
  // the answer is S_OK with nothing written.
  if (Is(name, "IEntity_QV") || Is(name, "ISection")) {
    ComPtr<IUnknown> keep;
    Entity* entity = HostCast<Entity>(object, IID_IEntity_QV, keep);
    if (!entity) return S_OK;
    if (auto* geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry())) {
      if (Is(occtType, "TopoDS_Shape")) *out = const_cast<TopoDS_Shape*>(&geometry->TDS());
    } else {
      theState.PushError("The object has no OCCT data. Incorrect type", false, false);
    }
  }
  return S_OK;
}

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved6() { return E_NOTIMPL; }

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved7(void* p) { return p ? E_NOTIMPL : DISP_E_PARAMNOTOPTIONAL; }

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved8(void* p) { return p ? E_NOTIMPL : DISP_E_PARAMNOTOPTIONAL; }

HRESULT DynaModuleDerezizo::XTechnology_QV::GetInterface2(void* occtObject, const char* occtType, IUnknown* context,
                                                          const char* iface, void** out) {
  if (!occtObject || !occtType) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  *out = nullptr;
  theState.ClearErrors();
  if (!context) {
    theState.PushError("context must not be null in Technology_QV.GetInterface2()", false, false);
    return S_OK;
  }
  if (!Is(occtType, "TopoDS_Shape") || !Is(iface, "IBRepShape_QV")) return S_OK;
  ComPtr<IModel_QV> modelInterface;
  if (context->QueryInterface(IID_IModel_QV, modelInterface.Out()) != S_OK || !modelInterface) {
    theState.PushError("context must be IModel_QV in Technology_QV.GetInterface2()", false, false);
    return S_OK;
  }
  auto* model = static_cast<Model*>(ImplPointerOf(modelInterface.Get()));
  if (!model) return DISP_E_PARAMNOTOPTIONAL;
  Dictionary* args = new Dictionary;
  args->SetPointer("TopoDS_Shape", occtObject);
  HRESULT answer = S_OK;
  if (model->Execute("TopoDS_Shape_To_ShapeQv", args))
    if (auto* node = static_cast<ShapeQv*>(args->GetPointer("ShapeQv")))
      answer = node->QueryInterface(IID_IBRepShape_QV, out);
  args->Release();
  return answer;
}

}  // namespace QV
