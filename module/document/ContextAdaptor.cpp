// The context bridge: construction and binding, adding shapes and entities, binding entities again
// to the document's shapes.
#include "module/document/ContextAdaptor.h"

#include "host/model/Entity.h"
#include "host/model/EntityList.h"
#include "host/model/Model.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

BRepGeometry* BRepOf(Entity* entity) { return entity ? dynamic_cast<BRepGeometry*>(entity->GetGeometry()) : nullptr; }

// The number of objects the AIS context displays, minus one: the label index of the shape just
// recorded.
int32_t LastDisplayedIndex(const Handle(AIS_InteractiveContext) & context) {
  AIS_ListOfInteractive objects;
  context->DisplayedObjects(objects);
  return objects.Size() - 1;
}

}  // namespace

// ---- Construction and binding ------------------------------------------------------------------

ContextAdaptor::ContextAdaptor(Handle(AIS_InteractiveContext) & context, Model* model,
                               DocumentAdaptorRV* documentAdaptor)
    : m_context(context), m_documentAdaptor(documentAdaptor) {
  if (auto* existing = model ? dynamic_cast<ModelRV*>(model->GetModelRV()) : nullptr) {
    m_model = existing;
    m_model->AddRef();
  } else {
    m_model = new ModelRV(this);
    m_model->Attach(model);
  }
  m_model->OnContextBound(this);
  m_model->AttachContext(this);
  m_model->Init();
}

ContextAdaptor::ContextAdaptor(Model* model, DocumentAdaptorRV* documentAdaptor)
    : m_model(new ModelRV(this)), m_documentAdaptor(documentAdaptor) {
  m_model->OnContextBound(this);
  m_model->Attach(model);
  if (!m_documentAdaptor) {
    m_documentAdaptor = new DocumentAdaptorRV;
    m_ownsDocumentAdaptor = true;
  }
}

ContextAdaptor::ContextAdaptor() : m_model(new ModelRV(this)) { m_model->OnContextBound(this); }

ContextAdaptor::ContextAdaptor(const ContextAdaptor& other)
    : m_context(other.m_context),
      m_model(other.m_model),
      m_documentAdaptor(other.m_documentAdaptor),
      m_position(other.m_position) {
  if (m_model) {
    m_model->AddRef();
    m_model->OnContextBound(this);
  }
}

ContextAdaptor& ContextAdaptor::operator=(const ContextAdaptor& other) {
  if (this == &other) return *this;
  if (other.m_model != m_model) {
    if (other.m_model) other.m_model->AddRef();
    if (ModelRV* former = m_model) {
      m_model = nullptr;
      former->OnContextGone(this);
      former->Release();
    }
    m_model = other.m_model;
    if (m_model) m_model->OnContextBound(this);
  }
  // An adaptor of this object's own goes when another one replaces it; assigned the adaptor it
  // owns (from one of its copies), this object keeps owning it.
  if (other.m_documentAdaptor != m_documentAdaptor) {
    if (m_ownsDocumentAdaptor) delete m_documentAdaptor;
    m_documentAdaptor = other.m_documentAdaptor;
    m_ownsDocumentAdaptor = false;
  }
  m_context = other.m_context;
  m_position = other.m_position;
  return *this;
}

ContextAdaptor::~ContextAdaptor() {
  if (ModelRV* layer = m_model) {
    m_model = nullptr;
    // The layer forgets this context first, so that it never reaches it again.
    layer->OnContextGone(this);
    layer->Release();
  }
  // An adaptor made here never names this object as its bridge (only its own Init sets that), so
  // there is no back pointer to clear before it goes.
  if (m_ownsDocumentAdaptor) delete m_documentAdaptor;
}

void ContextAdaptor::Construct() {
  m_context.Nullify();
  if (m_ownsDocumentAdaptor) delete m_documentAdaptor;
  m_documentAdaptor = nullptr;
  m_ownsDocumentAdaptor = false;
}

void ContextAdaptor::Attach(Handle(AIS_InteractiveContext) context, Model* model, DocumentAdaptorRV* documentAdaptor) {
  m_context = context;
  // An adaptor of this object's own that another one replaces is destroyed here; the new one is
  // borrowed, so the destructor must not destroy it.
  if (documentAdaptor != m_documentAdaptor && m_ownsDocumentAdaptor) {
    delete m_documentAdaptor;
    m_ownsDocumentAdaptor = false;
  }
  m_documentAdaptor = documentAdaptor;
  if (!m_model) {
    m_model = new ModelRV(this);
    m_model->OnContextBound(this);
  }
  m_model->Attach(model);
}

void ContextAdaptor::SetCurrentModel(Model* model) {
  if (m_model && m_model->Mod() == model) return;
  ModelRV* existing = model ? dynamic_cast<ModelRV*>(model->GetModelRV()) : nullptr;
  ModelRV* layer = ModelRV::GetEx2(model, true);
  // A layer made here holds its creation reference for this object; an existing one gets one.
  if (layer && layer == existing) layer->AddRef();
  // The former layer keeps its reference (it is not given back) but forgets this object, so that
  // it never reaches it once this object is gone.
  if (m_model && m_model != layer) m_model->OnContextGone(this);
  m_model = layer;
  if (!m_model) return;
  m_model->OnContextBound(this);
  m_model->AttachContext(this);
}

void ContextAdaptor::OnLayerGone(ModelRV* layer) {
  if (layer && layer == m_model) m_model = nullptr;
}

Model* ContextAdaptor::Mod() const { return m_model ? m_model->Mod() : nullptr; }

HRESULT ContextAdaptor::QueryInterface(REFIID iid, void** out) {
  if (!m_model) return E_NOINTERFACE;
  return m_model->QueryInterface(iid, out);
}

// ---- Adding ------------------------------------------------------------------------------------

namespace {

// The entity of a new geometry: default appearances, the geometry's entity and the model.
Entity* MakeEntity(BRepGeometry* geometry, Model* model) {
  auto* entity = new Entity(geometry);
  entity->CreateDefaultAppearence();
  geometry->AttachEntity(entity);
  entity->AttachModel(model);
  return entity;
}

// Inserts the entity (its passed reference taken over) at top level or under the parent, with
// the parent's frame copied first; a top-level entity takes the shape's placement as its frame.
// False when the model refused it (the refusal gave the reference back).
bool InsertEntity(Model* model, Entity* entity, Entity* parent, BRepGeometry* geometry, bool updateFrame) {
  if (parent) entity->GetFrame().Copy(parent->GetFrame());
  if (!model->AddEntityEx(entity, parent, true)) return false;
  if (!parent && updateFrame && geometry) geometry->UpdateTWFrame(entity);
  return true;
}

}  // namespace

Entity* ContextAdaptor::AddShape(TopoDS_Shape& shape, Entity* parent, bool /*documentMode*/) {
  Model* model = Mod();
  if (!model) return nullptr;
  auto* geometry = new BRepGeometry(shape);
  if (!m_context.IsNull()) {
    if (!m_documentAdaptor) {
      delete geometry;  // count 0: nobody holds it yet
      return nullptr;
    }
    m_documentAdaptor->AddShape(shape);
  }
  // Document mode needs an owning MFC document of the module's document class, which no owner
  // has yet, so the plain insertion always applies.
  Entity* entity = MakeEntity(geometry, model);
  if (!InsertEntity(model, entity, parent, geometry, true)) return nullptr;
  entity->AddRef();
  return entity;
}

Entity* ContextAdaptor::AddShapeQv(ShapeQv* node, Entity* parent, bool /*documentMode*/) {
  Model* model = Mod();
  if (!node || !model) return nullptr;
  auto* geometry = new BRepGeometry(node);
  auto* entity = new Entity(geometry);
  entity->CreateDefaultAppearence();
  node->AttachEntity(entity);
  entity->AttachModel(model);
  return InsertEntity(model, entity, parent, geometry, true) ? entity : nullptr;
}

void ContextAdaptor::AddEntity(Entity* entity, Entity* parent, bool updateFrame) {
  Model* model = Mod();
  if (!entity || !model) return;
  BRepGeometry* geometry = BRepOf(entity);
  if (geometry && !m_context.IsNull()) {
    if (!m_documentAdaptor) return;
    m_documentAdaptor->AddShape(geometry);
    geometry->SetLabelIndex(LastDisplayedIndex(m_context));
  }
  // The caller's reference is added before the insertion: a refused entity gets its passed
  // reference back from the model, so the caller still holds exactly one, as after an insertion.
  entity->AddRef();
  if (!model->AddEntityEx(entity, parent, true)) return;
  if (updateFrame && geometry) geometry->UpdateTWFrame(entity);
}

Handle(AIS_Shape) ContextAdaptor::AddShape(const TopoDS_Shape& shape) {
  return m_documentAdaptor ? m_documentAdaptor->AddShape(shape) : Handle(AIS_Shape)();
}

// ---- Rebuilding and binding again --------------------------------------------------------------

void ContextAdaptor::MapOCCShapes(bool resetLocations) {
  Model* model = Mod();
  if (!model) return;
  const EntityList entities = model->ListGeometryType("BRep", true);
  if (entities.empty()) return;
  AIS_ListOfInteractive displayed;
  if (!m_context.IsNull()) m_context->DisplayedObjects(displayed);
  if (displayed.IsEmpty()) {
    for (Entity* e : entities) {
      BRepGeometry* geometry = BRepOf(e);
      if (!geometry || geometry->GetTag().IsEmpty()) continue;
      TCollection_AsciiString tag = geometry->GetTag();
      const TopoDS_Shape stored = FindLabelTopol(tag);
      if (!stored.IsNull()) geometry->AttachShapeEnt(stored, e);
    }
  }
  if (!resetLocations) return;
  for (Entity* e : entities)
    if (BRepGeometry* geometry = BRepOf(e)) geometry->ResetShapeLocation();
}

void ContextAdaptor::ResetImportedTags(BRepGeometry* geometry) {
  if (!geometry || geometry->GetTag().IsEmpty() || !m_documentAdaptor) return;
  DocumentAdaptorRV* recorded = geometry->GetDocument();
  if (!recorded || recorded == m_documentAdaptor) return;
  geometry->SetTag(TCollection_AsciiString());
  geometry->SetDocument(nullptr);
}

TopoDS_Shape ContextAdaptor::FindLabelTopol(TCollection_AsciiString& entry) {
  return m_documentAdaptor ? m_documentAdaptor->FindLabelTopol(entry) : TopoDS_Shape();
}

}  // namespace QV
