// Where the B-rep geometry's shape is kept in the model's OCAF document. The documents belong to
// the module layer, reached through its document link (shape/services/DocumentLink.h); without a
// link no tag is looked up and no shape is found.
#include "host/model/Entity.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/services/DocumentLink.h"

namespace QV {

void BRepGeometry::UpdateTagList(DocumentAdaptorRV* document, bool force, Model* model) {
  if (!force && !m_tag.IsEmpty()) return;
  DocumentLink* link = DocumentLink::Get();
  if (!link) return;
  if (document && m_root) {
    m_tag = link->FindShape(document, TDS());
    m_document = document;
  }
  if (!m_tag.IsEmpty() || !model) return;
  if (DocumentAdaptorRV* standalone = link->StandaloneDocument(model)) {
    m_tag = link->FindShape(standalone, TDS());
    m_document = standalone;
  }
}

void BRepGeometry::InitFromTags() {
  if (m_root || m_tag.IsEmpty()) return;
  DocumentLink* link = DocumentLink::Get();
  if (!link) return;
  DocumentAdaptorRV* document = m_document;
  if (!link->HasContext(document)) {
    Entity* entity = GetOwner();
    Model* model = entity ? entity->GetModel() : nullptr;
    if (!model) return;
    document = link->StandaloneDocument(model);
    m_document = document;
  }
  TCollection_AsciiString tag = m_tag;
  const TopoDS_Shape shape = link->FindLabelTopol(document, tag);
  if (!shape.IsNull()) AttachShapeEx(shape);
}

}  // namespace QV
