// The link is set when the module file loads once these are built (DocumentLink::Set on a static
// DocumentLinkRV); until then the shape model finds no document.
#include "module/document/DocumentLinkRV.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

DocumentAdaptorRV* DocumentLinkRV::ModelDocument(Model*) { QV_NOT_BUILT(); }

DocumentAdaptorRV* DocumentLinkRV::StandaloneDocument(Model*) { QV_NOT_BUILT(); }

TCollection_AsciiString DocumentLinkRV::FindShape(DocumentAdaptorRV*, const TopoDS_Shape&) { QV_NOT_BUILT(); }

bool DocumentLinkRV::HasContext(DocumentAdaptorRV*) { QV_NOT_BUILT(); }

TopoDS_Shape DocumentLinkRV::FindLabelTopol(DocumentAdaptorRV*, TCollection_AsciiString&) { QV_NOT_BUILT(); }

}  // namespace QV
