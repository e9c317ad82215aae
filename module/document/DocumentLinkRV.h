#pragma once
// The module layer's side of the shape model's document link: the model layer, the document
// adaptors and the stand-alone application as the B-rep geometry and its persistence record need
// them. The module sets one instance as the link when it is loaded.
#include "shape/services/DocumentLink.h"

namespace QV {

class QV_API DocumentLinkRV final : public DocumentLink {
 public:
  DocumentAdaptorRV* ModelDocument(Model* model) override;
  DocumentAdaptorRV* StandaloneDocument(Model* model) override;
  TCollection_AsciiString FindShape(DocumentAdaptorRV* document, const TopoDS_Shape& shape) override;
  bool HasContext(DocumentAdaptorRV* document) override;
  TopoDS_Shape FindLabelTopol(DocumentAdaptorRV* document, TCollection_AsciiString& entry) override;
};

}  // namespace QV
