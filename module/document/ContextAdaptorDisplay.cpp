// The context bridge's side of the viewer: presentations of curves, the model rebuilt from the
// displayed shapes, shapes taken out of the viewer, presentations found, display modes and colours.
//
// The displayed objects come in the order of AIS_InteractiveContext::DisplayedObjects, which is
// the order of the context's own object map.
#include <vector>

#include <TDataStd_Integer.hxx>
#include <TPrsStd_AISPresentation.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/ObjectContext.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "shape/geometry/BRepGeometry.h"

namespace QV {

namespace {

// The first object of the list that is an AIS_Shape holding the shape (same TShape, location and
// orientation). The walk ends with null at the first object that is not an AIS_Shape.
Handle(AIS_Shape) FirstShowing(const AIS_ListOfInteractive& objects, const TopoDS_Shape& shape) {
  for (const Handle(AIS_InteractiveObject) & object : objects) {
    const Handle(AIS_Shape) ais = Handle(AIS_Shape)::DownCast(object);
    if (ais.IsNull()) break;
    if (ais->Shape().IsEqual(shape)) return ais;
  }
  return {};
}

AIS_ListOfInteractive DisplayedObjects(const Handle(AIS_InteractiveContext) & context) {
  AIS_ListOfInteractive objects;
  context->DisplayedObjects(objects);
  return objects;
}

// A document presentation's display flag goes to 0 and the presentation is removed from the
// viewer.
void RemovePresentation(const Handle(TPrsStd_AISPresentation) & presentation) {
  TDataStd_Integer::Set(presentation->Label(), 0);
  presentation->Erase(true);
}

}  // namespace

// ---- Adding ------------------------------------------------------------------------------------

Entity* ContextAdaptor::AddGeometry(Handle(Geom_Geometry) & geometry) {
  if (Mod() && m_documentAdaptor && !m_context.IsNull()) m_documentAdaptor->AddGeometry(geometry);
  return nullptr;
}

void ContextAdaptor::AddGeometry2(BRepGeometry* geometry) {
  if (!geometry || !Mod() || !m_documentAdaptor) return;
  m_documentAdaptor->AddShape(geometry->TDS());
  if (!m_context.IsNull()) geometry->SetLabelIndex(DisplayedObjects(m_context).Size() - 1);
}

// ---- Rebuilding --------------------------------------------------------------------------------

bool ContextAdaptor::AddOCCShapes(bool clearAll) {
  Model* model = Mod();
  if (!model || m_context.IsNull()) return false;
  if (clearAll) {
    model->ClearAll();
  } else {
    ObjectContext breps(26);
    model->RemoveEntities2(breps);
  }

  std::vector<std::pair<BRepGeometry*, Entity*>> made;
  int32_t n = 0;
  for (const Handle(AIS_InteractiveObject) & object : DisplayedObjects(m_context)) {
    const Handle(AIS_Shape) ais = Handle(AIS_Shape)::DownCast(object);
    if (ais.IsNull()) continue;
    auto* geometry = new BRepGeometry();
    geometry->AttachShape(ais->Shape());
    geometry->SetLabelIndex(n++);
    auto* entity = new Entity(geometry);
    model->AddEntity(entity, -1);
    // The reference added for the caller is never given back by anyone: kept.
    entity->AddRef();
    entity->MarkKept();
    made.emplace_back(geometry, entity);
  }
  for (auto& [geometry, entity] : made) geometry->UpdateTWFrame(entity);
  return true;
}

// ---- Removing ----------------------------------------------------------------------------------

void ContextAdaptor::RemoveShape(const TopoDS_Shape& shape) {
  if (m_context.IsNull()) return;
  const Handle(AIS_Shape) ais = FindShape(shape);
  if (ais.IsNull()) return;
  const Handle(TPrsStd_AISPresentation) presentation = Handle(TPrsStd_AISPresentation)::DownCast(ais->GetOwner());
  if (m_context->DisplayStatus(ais) == PrsMgr_DisplayStatus_Displayed && !presentation.IsNull())
    RemovePresentation(presentation);
  else
    m_context->Erase(ais, false);
}

void ContextAdaptor::RemoveAll() {
  if (m_context.IsNull()) return;
  for (const Handle(AIS_InteractiveObject) & object : DisplayedObjects(m_context)) {
    if (Handle(AIS_Shape)::DownCast(object).IsNull()) continue;
    m_context->ClearPrs(object, 1, false);  // the public form of ClearGlobalPrs
    const Handle(TPrsStd_AISPresentation) presentation = Handle(TPrsStd_AISPresentation)::DownCast(object->GetOwner());
    if (!presentation.IsNull()) RemovePresentation(presentation);
  }
  m_context->EraseAll(false);
}

void ContextAdaptor::OnShapeDeleted(Entity* entity) {
  Model* model = Mod();
  if (!entity || !model || model->FindEntity(entity, true) >= 0) return;
  for (int i = entity->GetChildCount(false) - 1; i >= 0; --i) OnShapeDeleted(entity->GetChild(i));
  BRepGeometry* geometry = nullptr;
  try {
    if (entity->GetGeometryType() == "BRep") geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry());
  } catch (...) {
    return;
  }
  if (geometry) RemoveShape(geometry->TDS());
}

// ---- Finding -----------------------------------------------------------------------------------

Handle(AIS_Shape) ContextAdaptor::FindShape(const TopoDS_Shape& shape) {
  if (m_context.IsNull()) return {};
  return FirstShowing(DisplayedObjects(m_context), shape);
}

Handle(AIS_Shape) ContextAdaptor::FindLabel(TCollection_AsciiString& entry,
                                            NCollection_List<Handle(AIS_InteractiveObject)>& objects) {
  if (m_context.IsNull()) return {};
  const TopoDS_Shape stored = FindLabelTopol(entry);
  if (stored.IsNull()) return {};
  return FirstShowing(objects, stored);
}

Handle(AIS_Shape) ContextAdaptor::FindIndex(int index, NCollection_List<Handle(AIS_InteractiveObject)>& objects) {
  if (m_context.IsNull() || index < 0) return {};
  int i = 0;
  for (const Handle(AIS_InteractiveObject) & object : objects)
    if (i++ == index) return Handle(AIS_Shape)::DownCast(object);
  return {};
}

// ---- Display -----------------------------------------------------------------------------------

void ContextAdaptor::UpdateDisplayMode(Handle(AIS_Shape) & shape) {
  Model* model = Mod();
  if (!model || m_context.IsNull() || shape.IsNull()) return;
  m_context->SetDisplayMode(shape, model->GetDisplayStyle() & 1, false);
}

void ContextAdaptor::CopyColor(Handle(AIS_InteractiveContext) target, Handle(AIS_InteractiveContext) source) {
  if (target.IsNull() || source.IsNull()) return;
  const AIS_ListOfInteractive targets = DisplayedObjects(target);
  const AIS_ListOfInteractive sources = DisplayedObjects(source);
  AIS_ListOfInteractive::Iterator t(targets), s(sources);
  for (; t.More() && s.More(); t.Next(), s.Next()) {
    if (Handle(AIS_Shape)::DownCast(t.Value()).IsNull()) break;
    Quantity_Color color;
    source->Color(s.Value(), color);
    target->SetColor(t.Value(), color, false);
  }
}

}  // namespace QV
