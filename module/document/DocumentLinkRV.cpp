// The module's document link, set when the module file loads.
#include "module/document/DocumentLinkRV.h"

#include "host/model/Model.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"

namespace QV {

DocumentAdaptorRV* DocumentLinkRV::ModelDocument(Model* model) { return DocumentAdaptorRV::GetDocAdaptor(model); }

DocumentAdaptorRV* DocumentLinkRV::StandaloneDocument(Model* model) {
  // This call has to come first, because the private part and its application are looked up right
  // after it. Either can still be null, and the caller then gets null instead of a document.
  dynaModuleDerezizo.InitStandalone(model);
  DynaModuleDerezizoPriv* priv = dynaModuleDerezizo.GetPriv();
  DynaModuleRVApp* app = priv ? priv->GetStandalone() : nullptr;
  return app ? &app->GetDocumentAdaptor() : nullptr;
}

TCollection_AsciiString DocumentLinkRV::FindShape(DocumentAdaptorRV* document, const TopoDS_Shape& shape) {
  return document ? document->FindShape(shape) : TCollection_AsciiString();
}

bool DocumentLinkRV::HasContext(DocumentAdaptorRV* document) {
  return document && document->GetContextAdaptor() != nullptr;
}

TopoDS_Shape DocumentLinkRV::FindLabelTopol(DocumentAdaptorRV* document, TCollection_AsciiString& entry) {
  // A null document and a document without a context adaptor are treated alike: both give a null
  // shape.
  ContextAdaptor* context = document ? document->GetContextAdaptor() : nullptr;
  return context ? context->FindLabelTopol(entry) : TopoDS_Shape();
}

namespace {
// The link object stands before the flag because statics in one source file are initialised in
// order, so it is constructed before its address is handed over.
DocumentLinkRV theLink;
const bool kLinked = (DocumentLink::Set(&theLink), true);
}  // namespace

}  // namespace QV
