#pragma once
// The stand-alone application: the OCAF application and its one "XmlOcaf" document through which
// the module serves models when no control has bound an application. The module object makes it
// once, on first need; it lives to the end of the process. Every stand-alone model is bound to
// its one document in turn (DocumentAdaptorRV::Init).
#include "host/basis/DynaModule.h"
#include "module/core/TOcaf_Application.h"
#include "module/document/DocumentAdaptorRV.h"

namespace QV {
struct PC;

class QV_API DynaModuleRVApp : public DynaModule {
 public:
  // No application; an empty document adaptor.
  DynaModuleRVApp();
  DynaModuleRVApp(const DynaModuleRVApp&) = delete;
  DynaModuleRVApp& operator=(const DynaModuleRVApp&) = delete;
  // Destroys the document adaptor, then releases the application.
  ~DynaModuleRVApp() override;

  // Only while no application is held: a new TOcaf_Application with the XML and standard
  // storage formats, and a new "XmlOcaf" document in the document adaptor. No undo limit is set.
  void InitInstance();
  // The model's document stored beside the model file (the context's external path), or opened
  // from there with the model's B-rep entities bound again to their shapes by tag. False when the
  // model, the context adaptor or the path is missing, or the document cannot be opened.
  bool Persist(PC& context);

  const Handle(TOcaf_Application) & GetApplication() const { return m_application; }
  DocumentAdaptorRV& GetDocumentAdaptor() { return m_documentAdaptor; }

 private:
  Handle(TOcaf_Application) m_application;
  DocumentAdaptorRV m_documentAdaptor;
};

}  // namespace QV
