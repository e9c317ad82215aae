#pragma once
// The shape model's way to the documents of the module layer above it. A B-rep geometry keeps the
// place of its shape in its model's OCAF document (its tag) and finds the shape there again, and
// its persistence record looks up the model's document; the documents, the model layer and the
// stand-alone application belong to the module layer, which the shape model may not call. The
// module layer sets its one link when it is loaded; without a link no tag is looked up and no
// shape is found.
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Shape.hxx>

#include "platform/com/Export.h"

namespace QV {
class DocumentAdaptorRV;
class Model;

class QV_API DocumentLink {
 public:
  virtual ~DocumentLink();

  // The document adaptor of the context bridge of the model's OCCT layer, without making a layer;
  // null when any of them is missing.
  virtual DocumentAdaptorRV* ModelDocument(Model* model) = 0;
  // The stand-alone application's document adaptor, once the application has been made sure of
  // for the model (DynaModuleDerezizo::InitStandalone); null when there is none.
  virtual DocumentAdaptorRV* StandaloneDocument(Model* model) = 0;
  // The entry of the document's label that stores the shape (DocumentAdaptorRV::FindShape).
  virtual TCollection_AsciiString FindShape(DocumentAdaptorRV* document, const TopoDS_Shape& shape) = 0;
  // Whether the document adaptor has a context bridge.
  virtual bool HasContext(DocumentAdaptorRV* document) = 0;
  // The shape stored under the entry, through the document's context bridge
  // (ContextAdaptor::FindLabelTopol); an empty shape without one.
  virtual TopoDS_Shape FindLabelTopol(DocumentAdaptorRV* document, TCollection_AsciiString& entry) = 0;

  // The module layer's link; null until one is set.
  static DocumentLink* Get();
  // Replaces the link (null clears it). The link is borrowed: it must live while it is set.
  static void Set(DocumentLink* link);
};

}  // namespace QV
