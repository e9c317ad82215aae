#pragma once
// What the XCAF loads and saves share (module-internal).
#include <string>

#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>

namespace QV {
class Model;
class ModelRV;

// The model's layer with its context bridge, made through the stand-alone application when the
// model has no layer or its layer no context (as ModelRV::AddShapeEx makes them), so that every
// entity of a load has a place; null for a null model.
ModelRV* LayerWithContext(Model* model);

// The label's name as UTF-8; false when it has no name or the name is no valid UTF-16 text.
bool LabelName(const TDF_Label& label, std::string& out);

// Closes an XCAF document in the XCAF application, then forgets its attributes: the layer graph
// of a read document holds itself in cycles that would outlive the document otherwise.
void CloseXcafDocument(const Handle(TDocStd_Document) & document);

// CloseXcafDocument when it goes out of scope.
class XcafDocumentScope {
 public:
  explicit XcafDocumentScope(const Handle(TDocStd_Document) & document) : m_document(document) {}
  XcafDocumentScope(const XcafDocumentScope&) = delete;
  XcafDocumentScope& operator=(const XcafDocumentScope&) = delete;
  ~XcafDocumentScope();

 private:
  Handle(TDocStd_Document) m_document;
};

}  // namespace QV
