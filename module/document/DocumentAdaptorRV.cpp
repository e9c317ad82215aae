/*
 * Stores shapes as named shapes on labels of an OCAF document and translates between a shape and
 * its label entry, the string kept as a geometry's tag. Init ties document, context bridge and
 * model together and then fills in missing tags; recording looks a shape up before it makes a
 * label, so entities that share a TShape share a tag. Lookups go from shape to label by a
 * recursive walk, and from entry to shape through TDF_Tool. With no document, lookups come back
 * empty and recording does nothing.
 */
#include "module/document/DocumentAdaptorRV.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_Curve.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_TagSource.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TPrsStd_AISPresentation.hxx>
#include <TPrsStd_AISViewer.hxx>
#include <TopoDS_Edge.hxx>

#include "host/model/Entity.h"
#include "host/model/EntityList.h"
#include "host/model/Model.h"
#include "interfaces/Identifiers.h"
#include "module/document/ContextAdaptor.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

namespace {

BRepGeometry* BRepOf(Entity* entity) { return entity ? dynamic_cast<BRepGeometry*>(entity->GetGeometry()) : nullptr; }

// An empty string stands for "no label", so callers test the result with IsEmpty instead of
// handling a null label.
TCollection_AsciiString EntryOf(const TDF_Label& label) {
  TCollection_AsciiString entry;
  if (!label.IsNull()) TDF_Tool::Entry(label, entry);
  return entry;
}

}  // namespace

DocumentAdaptorRV::DocumentAdaptorRV() = default;

DocumentAdaptorRV::DocumentAdaptorRV(const DocumentAdaptorRV& other)
    : m_document(other.m_document),
      m_contextAdaptor(other.m_contextAdaptor),
      m_mfcDocument(other.m_mfcDocument),
      m_ownsContextAdaptor(false) {}

DocumentAdaptorRV& DocumentAdaptorRV::operator=(const DocumentAdaptorRV& other) {
  if (&other == this) return *this;
  // When both sides already hold the same bridge, the ownership flag stays as it is. Assigning a
  // copy back to the adaptor it was made from therefore leaves the owner owning, and the bridge is
  // still destroyed once.
  if (other.m_contextAdaptor != m_contextAdaptor) {
    // The bridge this adaptor owns goes like in the destructor; the other's is only shared.
    if (m_ownsContextAdaptor) delete m_contextAdaptor;
    m_contextAdaptor = other.m_contextAdaptor;
    m_ownsContextAdaptor = false;
  }
  m_document = other.m_document;
  m_mfcDocument = other.m_mfcDocument;
  return *this;
}

DocumentAdaptorRV::~DocumentAdaptorRV() {
  if (m_ownsContextAdaptor) delete m_contextAdaptor;
}

// ---- Binding -----------------------------------------------------------------------------------

void DocumentAdaptorRV::Init(Model* model) {
  if (!model) return;
  if (m_contextAdaptor) {
    if (m_contextAdaptor->Mod() != model) m_contextAdaptor->SetCurrentModel(model);
  } else {
    if (m_document.IsNull()) return;
    Handle(TPrsStd_AISViewer) viewer;
    Handle(AIS_InteractiveContext) context;
    // Without a viewer attribute the context stays null, and the bridge is made for use without a
    // viewer.
    if (TPrsStd_AISViewer::Find(m_document->Main(), viewer)) context = viewer->GetInteractiveContext();
    m_contextAdaptor = new ContextAdaptor(context, model, this);
    // Set here because a copy starts with the flag false, even when there was no bridge to share;
    // a bridge it then makes itself must be deleted by it.
    m_ownsContextAdaptor = true;
  }
  UpdateOccData(model);
}

DocumentAdaptorRV* DocumentAdaptorRV::GetDocAdaptor(Model* model) {
  auto* layer = model ? dynamic_cast<ModelRV*>(model->GetModelRV()) : nullptr;
  ContextAdaptor* context = layer ? layer->GetContextAdaptor() : nullptr;
  return context ? context->GetDocumentAdaptor() : nullptr;
}

HRESULT DocumentAdaptorRV::QueryInterface(REFIID iid, void** out) {
  if (!m_contextAdaptor) return E_NOINTERFACE;
  if (iid == IID_IRV_Model || iid == IID_IModel_QV) return m_contextAdaptor->QueryInterface(iid, out);
  return E_NOINTERFACE;
}

// ---- Recording shapes --------------------------------------------------------------------------

Handle(AIS_Shape) DocumentAdaptorRV::AddShape(const TopoDS_Shape& shape) {
  if (shape.IsNull() || m_document.IsNull()) return {};
  // The lookup compares TShapes alone. If a box is stored at 0:1:1 and the same box comes again
  // moved by 10, its entry is found, no label is added and the stored location stays that of the
  // first.
  if (FindShape(shape).IsEmpty()) AddShapeTopol(shape);
  return {};
}

void DocumentAdaptorRV::AddShape(BRepGeometry* geometry) {
  if (!geometry) return;
  AddShape(geometry->TDS());
  // Looked up again because recording returns a null handle in either case; this finds the entry
  // whether the label is new or old. An empty result leaves the former tag in place.
  const TCollection_AsciiString entry = FindShape(geometry->TDS());
  if (!entry.IsEmpty()) geometry->SetTag(entry);
}

TDF_Label DocumentAdaptorRV::AddShapeTopol(const TopoDS_Shape& shape) {
  if (m_document.IsNull()) return {};
  // NewChild counts with an attribute kept on Main, so the numbering starts again at 0:1:1 after
  // RemoveAll has forgotten that attribute.
  const TDF_Label label = TDF_TagSource::NewChild(m_document->Main());
  TNaming_Builder(label).Generated(shape);
  return label;
}

Handle(AIS_Shape) DocumentAdaptorRV::AddGeometry(Handle(Geom_Geometry) & geometry) {
  const Handle(Geom_Curve) curve = Handle(Geom_Curve)::DownCast(geometry);
  if (curve.IsNull() || m_document.IsNull()) return {};
  BRepBuilderAPI_MakeEdge maker(curve);
  if (!maker.IsDone()) return {};
  const TopoDS_Edge edge = maker.Edge();
  if (edge.IsNull()) return {};

  const TDF_Label label = TDF_TagSource::NewChild(m_document->Main());
  TDataStd_Name::Set(label, "New Entity");
  TNaming_Builder(label).Generated(edge);
  // The driver builds the presentation from the label's named shape, so the edge must be stored
  // before Display; GetAIS is read after Display, when the presentation has been built.
  const Handle(TPrsStd_AISPresentation) presentation = TPrsStd_AISPresentation::Set(label, TNaming_NamedShape::GetID());
  presentation->Display(true);
  TDataStd_Integer::Set(label, 1);
  return Handle(AIS_Shape)::DownCast(presentation->GetAIS());
}

// ---- Finding -----------------------------------------------------------------------------------

TDF_Label DocumentAdaptorRV::FindLabel(const TopoDS_Shape& shape) {
  if (shape.IsNull() || m_document.IsNull()) return {};
  return FindDescendantLabel(shape, m_document->Main());
}

TDF_Label DocumentAdaptorRV::FindLabel(Handle(AIS_Shape) shape) {
  if (shape.IsNull()) return {};
  return FindLabel(shape->Shape());
}

TDF_Label DocumentAdaptorRV::FindDescendantLabel(const TopoDS_Shape& shape, TDF_Label label) {
  if (label.IsNull()) return {};
  if (HasShape(label, shape)) return label;
  // Every existing child in ascending tag order, each whole before the next: a gap in the tags
  // does not end the walk.
  for (TDF_ChildIterator child(label, false); child.More(); child.Next()) {
    const TDF_Label found = FindDescendantLabel(shape, child.Value());
    if (!found.IsNull()) return found;
  }
  return {};
}

bool DocumentAdaptorRV::HasShape(const TDF_Label& label, const TopoDS_Shape& shape) {
  // A null shape is stored nowhere, also not on a label whose named shape has become empty.
  if (label.IsNull() || shape.IsNull()) return false;
  Handle(TNaming_NamedShape) named;
  if (!label.FindAttribute(TNaming_NamedShape::GetID(), named)) return false;
  // Location and orientation are ignored, so a moved or reversed instance still matches the label
  // of its TShape.
  return named->Get().TShape() == shape.TShape();
}

TCollection_AsciiString DocumentAdaptorRV::FindShape(const TopoDS_Shape& shape) { return EntryOf(FindLabel(shape)); }

TCollection_AsciiString DocumentAdaptorRV::FindShape(const TopoDS_Shape& shape, TDF_Label label) {
  if (shape.IsNull()) return {};
  return EntryOf(FindDescendantLabel(shape, label));
}

TCollection_AsciiString DocumentAdaptorRV::FindShape(Handle(AIS_Shape) shape) {
  if (shape.IsNull()) return {};
  return FindShape(shape->Shape());
}

TopoDS_Shape DocumentAdaptorRV::FindLabelTopol(TCollection_AsciiString& entry) {
  TDF_Label label;
  return FindLabelTopol2(entry, label);
}

TopoDS_Shape DocumentAdaptorRV::FindLabelTopol2(TCollection_AsciiString& entry, TDF_Label& label) {
  // Cleared first so that an early return never hands back the caller's old label. A label that
  // exists without a named shape is still returned, together with an empty shape.
  label.Nullify();
  if (m_document.IsNull() || entry.IsEmpty()) return {};
  TDF_Tool::Label(m_document->GetData(), entry, label, false);
  Handle(TNaming_NamedShape) named;
  if (label.IsNull() || !label.FindAttribute(TNaming_NamedShape::GetID(), named)) return {};
  return named->Get();
}

// ---- The model's shapes ------------------------------------------------------------------------

void DocumentAdaptorRV::UpdateOccData(Model* model) {
  if (!model) return;
  EntityList entities;
  model->ListEntitiesFlat(entities);
  for (Entity* entity : entities) {
    BRepGeometry* geometry = BRepOf(entity);
    if (!geometry) continue;
    // A geometry that already names a document keeps it, even if that is another one.
    if (!geometry->GetDocument()) geometry->SetDocument(this);
    // An existing tag is taken as it stands, without a lookup; IsValid is what compares tags with
    // the document.
    if (!geometry->GetTag().IsEmpty() || geometry->IsNull() || geometry->TDS().IsNull()) continue;
    // Searching before adding gives two entities with one TShape the same tag: the first creates,
    // say, 0:1:3 and the second finds it.
    TCollection_AsciiString tag = FindShape(geometry->TDS());
    if (tag.IsEmpty()) tag = EntryOf(AddShapeTopol(geometry->TDS()));
    geometry->SetTag(tag);
  }
}

void DocumentAdaptorRV::UpdateDocument(Model* model) {
  if (!model) return;
  // Must come before recording: otherwise the lookup would find the old labels and keep their
  // entries. Afterwards tags are overwritten with the new entries.
  RemoveAll();
  for (Entity* entity : model->ListGeometryType("BRep", true)) AddShape(BRepOf(entity));
}

void DocumentAdaptorRV::ImportEntities(Model& model, DocumentAdaptorRV* source) {
  // The source serves as a precondition alone; the shapes are read from the model.
  if (!source || !source->GetContextAdaptor()) return;
  EntityList entities;
  model.ListEntitiesFlat(entities);
  for (Entity* entity : entities) {
    BRepGeometry* geometry = BRepOf(entity);
    if (!geometry || geometry->TDS().IsNull()) continue;
    // Recorded before the tag update, so the shape already has a label in this document by then.
    AddShape(geometry->TDS());
    geometry->UpdateTagList(this, true, &model);
  }
}

bool DocumentAdaptorRV::IsValid(Model* model) {
  if (!model) return false;
  if (m_contextAdaptor && m_contextAdaptor->Mod() != model) return false;
  for (Entity* entity : model->ListGeometryType("BRep", true)) {
    BRepGeometry* geometry = BRepOf(entity);
    if (!geometry) continue;
    const TCollection_AsciiString entry = FindShape(geometry->TDS());
    // A B-rep entity with a null shape has no entry and makes the model invalid; a model without
    // B-rep entities passes.
    if (entry.IsEmpty() || entry != geometry->GetTag()) return false;
  }
  return true;
}

bool DocumentAdaptorRV::IsValid() { return m_contextAdaptor ? IsValid(m_contextAdaptor->Mod()) : false; }

void DocumentAdaptorRV::RemoveAll() {
  // Attributes go but the labels remain, so a former entry can still resolve to a label, now
  // without a shape.
  if (!m_document.IsNull()) m_document->Main().ForgetAllAttributes(true);
}

void DocumentAdaptorRV::OnCloseDocument(DerezizoCtrlModule*) { QV_NOT_BUILT(); }

}  // namespace QV
