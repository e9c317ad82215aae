// The model layer: construction and binding, adding shapes, file load and listings.
#include "module/model/ModelRV.h"

#include <algorithm>

#include <BRepBuilderAPI_Sewing.hxx>
#include <TNaming_Builder.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/basis/PC.h"
#include "host/basis/WXString.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/ObjectContext.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/exchange/DataExchManagerRV.h"
#include "module/exchange/XDE.h"
#include "module/model/EntityOccEx.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {
namespace {

// The entities of the model, depth-first, that `take` accepts, in the model's order.
template <class Take>
EntityList ListEntities(Model* model, Take take) {
  EntityList out;
  if (!model) return out;
  EntityList all;
  model->ListEntitiesFlat(all);
  for (Entity* e : all)
    if (take(e)) out.push_back(e);
  return out;
}

// A compound's direct shells, taken out of it (its TShape is shared: every holder loses them).
Handle(TopTools_HSequenceOfShape) TakeShells(TopoDS_Shape& compound) {
  Handle(TopTools_HSequenceOfShape) shells = new TopTools_HSequenceOfShape;
  compound.Free(true);
  for (TopoDS_Iterator it(compound); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_SHELL) shells->Append(it.Value());
  for (int i = 1; i <= shells->Length(); ++i) ShapeAdaptor::RemoveSubShape(compound, shells->Value(i));
  return shells;
}

// The entity of a compound split into an assembly: what remains of the compound after its shells
// are taken out, or a plain "Assembly" entity when nothing remains; then one child "Shell<i>" per
// shell. `addShape` adds a shape where the entity goes, `addAssembly` inserts the plain entity
// there; both hand the caller one reference. The shells' entities are left to the model.
template <class AddShape, class AddAssembly>
Entity* AddSplit(ModelRV& layer, TopoDS_Shape shape, AddShape addShape, AddAssembly addAssembly) {
  if (shape.ShapeType() != TopAbs_COMPOUND) return addShape(shape);
  Handle(TopTools_HSequenceOfShape) shells = TakeShells(shape);
  Entity* entity = nullptr;
  if (ShapeAdaptor::IsEmpty(shape)) {
    entity = new Entity;
    entity->SetName("Assembly");
    addAssembly(entity);
  } else {
    entity = addShape(shape);
  }
  if (!entity) return nullptr;
  for (int i = 1; i <= shells->Length(); ++i) {
    if (Entity* shell = layer.AddChildShape(entity, shells->Value(i))) {
      shell->SetName(WXString::Format("Shell%d", i - 1));
      shell->MarkKept();  // the reference handed to this caller is never given back
    }
  }
  return entity;
}

}  // namespace

// ---- Construction and binding ------------------------------------------------------------------

ModelRV::ModelRV() = default;

ModelRV::ModelRV(ContextAdaptor* context) : m_context(context) {}

ModelRV::ModelRV(Model* model) { Attach(model); }

ModelRV::ModelRV(Model* model, DocumentAdaptorRV* documentAdaptor) {
  Attach(model);
  AttachContext(new ContextAdaptor(model, documentAdaptor));
  m_ownsContext = true;
}

ModelRV::ModelRV(const ModelRV& other)
    : ObjectEx(other), m_context(other.m_context), m_registered(other.m_registered), m_ownsContext(false) {}

ModelRV& ModelRV::operator=(const ModelRV& other) {
  if (this == &other) return *this;
  // The owner pointer is about to name the other's model: this layer leaves its own first, so
  // that model never reaches it again.
  LeaveModel();
  Model* owner = other.Mod();
  ObjectEx::operator=(other);
  SetOwner(nullptr);
  ChangeOwner(owner);
  AttachContext(other.m_context);  // an owned context is destroyed when another one replaces it
  m_registered = other.m_registered;
  return *this;
}

ModelRV::~ModelRV() {
  LeaveModel();
  // Every bridge that holds this layer forgets it first, so that none releases it again.
  std::vector<ContextAdaptor*> holders;
  holders.swap(m_holders);
  for (ContextAdaptor* holder : holders) holder->OnLayerGone(this);
  // The context is reached only when owned: a context that holds this layer is among the
  // holders, and a copy's context may be gone already.
  ContextAdaptor* context = m_context;
  m_context = nullptr;
  if (m_ownsContext) delete context;
}

void ModelRV::LeaveModel() {
  // A copy names its original's model without being known to it, and may outlive it: only a
  // layer that attached or registered itself reaches its model here.
  if (!GetOwner()) return;
  if (m_inModel) {
    Model* model = Mod();
    model->RegisterClient(&m_xNotify, 0);
    if (model->GetModelRV() == this) model->AttachExLayerRV(nullptr);
    m_inModel = false;
  }
  ChangeOwner(nullptr);
  m_registered = false;
}

void ModelRV::ChangeOwner(Model* owner) {
  if (owner == GetOwner()) return;
  if (m_partRefs == 0) return SetOwner(owner);
  // A client's Release through the part goes to the owner of that moment, so each reference it
  // holds is taken on the new owner and given up on the former one (which these references keep
  // alive). The former one is never ended here (the caller may still use it); one that only such
  // references kept alive stays.
  Model* former = Mod();
  for (int32_t i = 0; i < m_partRefs; ++i) owner ? owner->AddRef() : RefObj::AddRef();
  SetOwner(owner);
  for (int32_t i = 0; i < m_partRefs; ++i) former ? former->RemoveRef() : RefObj::RemoveRef();
}

void ModelRV::Construct() {
  m_context = nullptr;
  m_registered = false;
}

void ModelRV::Attach(Model* model) {
  if (model == Mod()) return;
  if (model) {
    LeaveModel();
    if (auto* former = dynamic_cast<ModelRV*>(model->GetModelRV()); former && former != this) former->LeaveModel();
    ChangeOwner(model);
    model->AttachExLayerRV(this);
    m_inModel = true;
  }
  if (Mod()) Init();
}

void ModelRV::Init() {
  if (m_registered || !Mod()) return;
  Mod()->RegisterClient(&m_xNotify, Model::kEntityChanges | Model::kModelChanges);
  m_registered = true;
  m_inModel = true;
}

void ModelRV::AttachContext(ContextAdaptor* context) {
  if (context == m_context) return;
  if (m_ownsContext && m_context) {
    ContextAdaptor* owned = m_context;
    m_context = nullptr;
    owned->OnLayerGone(this);
    delete owned;
  }
  m_context = context;
  m_ownsContext = false;
}

void ModelRV::OnContextBound(ContextAdaptor* context) {
  if (context && std::find(m_holders.begin(), m_holders.end(), context) == m_holders.end())
    m_holders.push_back(context);
}

void ModelRV::OnContextGone(ContextAdaptor* context) {
  if (!context) return;
  m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), context), m_holders.end());
  if (context != m_context) return;
  m_context = nullptr;
  m_ownsContext = false;
}

Model* ModelRV::Mod() const { return static_cast<Model*>(GetOwner()); }

DocumentAdaptorRV* ModelRV::GetDocumentAdaptor() const { return m_context ? m_context->GetDocumentAdaptor() : nullptr; }

ModelRV* ModelRV::GetEx(Model* model, bool create) {
  if (!model) return nullptr;
  auto* layer = dynamic_cast<ModelRV*>(model->GetModelRV());
  if (!layer && create) {
    dynaModuleDerezizo.InitStandalone(model);
    layer = dynamic_cast<ModelRV*>(model->GetModelRV());
  }
  return layer;
}

ModelRV* ModelRV::GetEx2(Model* model, bool create) {
  if (!model) return nullptr;
  auto* layer = dynamic_cast<ModelRV*>(model->GetModelRV());
  if (!layer && create) layer = new ModelRV(model);
  return layer;
}

// ---- Adding shapes -----------------------------------------------------------------------------

void ModelRV::AddEntity(Entity* entity, Entity* parent, bool updateFrame) {
  if (!entity || !m_context) return;
  m_context->AddEntity(entity, parent, updateFrame);
}

namespace {
// The model's layer with a context, made through the stand-alone application when missing; null
// when there is still none.
ModelRV* BoundLayer(Model* model) {
  if (!model) return nullptr;
  ModelRV* layer = ModelRV::GetEx(model, false);
  if (!layer || !layer->GetContextAdaptor()) {
    dynaModuleDerezizo.InitStandalone(model);
    layer = ModelRV::GetEx(model, false);
  }
  return layer && layer->GetContextAdaptor() ? layer : nullptr;
}
}  // namespace

Entity* ModelRV::AddShape(Model* model, TopoDS_Shape shape) {
  ModelRV* layer = BoundLayer(model);
  return layer ? layer->m_context->AddShape(shape, nullptr, false) : nullptr;
}

Entity* ModelRV::AddChildShape(Entity* parent, TopoDS_Shape shape) {
  return m_context ? m_context->AddShape(shape, parent, false) : nullptr;
}

Entity* ModelRV::AddShapeEx(Model* model, TopoDS_Shape shape) {
  if (shape.IsNull()) return nullptr;
  ModelRV* layer = BoundLayer(model);
  if (!layer) return nullptr;
  ContextAdaptor* context = layer->m_context;
  return AddSplit(
      *layer, shape, [context](TopoDS_Shape& s) { return context->AddShape(s, nullptr, false); },
      [layer](Entity* assembly) { layer->AddEntity(assembly, nullptr, false); });
}

Entity* ModelRV::AddChildShapeEx(Entity* parent, TopoDS_Shape shape) {
  // Without a context nothing can be added, so the caller's compound is left whole.
  if (shape.IsNull() || !m_context) return nullptr;
  return AddSplit(
      *this, shape, [this, parent](TopoDS_Shape& s) { return AddChildShape(parent, s); },
      [this, parent](Entity* assembly) {
        if (!parent) return AddEntity(assembly, nullptr, false);
        // The caller receives one reference, as from every other branch.
        assembly->AddRef();
        parent->AddChild(assembly, -1, true);
      });
}

Entity* ModelRV::AddShapeQv(ShapeQv* node, Entity* parent) {
  if (!m_context || !node) return nullptr;
  node->Init(nullptr);
  return m_context->AddShapeQv(node, parent, false);
}

void ModelRV::ReplaceShape(Entity* entity, const TopoDS_Shape& newShape) {
  DocumentAdaptorRV* document = GetDocumentAdaptor();
  auto* geometry = entity ? dynamic_cast<BRepGeometry*>(entity->GetGeometry()) : nullptr;
  if (!m_context || !document || !geometry) return;
  const TopoDS_Shape old = geometry->TDS();
  TDF_Label label = document->FindLabel(old);
  if (!label.IsNull()) TNaming_Builder(label).Modify(old, newShape);
  m_context->RemoveShape(old);
  geometry->AttachShapeEnt(newShape, entity);
  m_context->AddGeometry2(geometry);
  geometry->UpdateTagList(document, true, Mod());
}

// ---- Loading a file ----------------------------------------------------------------------------

bool ModelRV::Load(CString& path, bool sew) {
  DocumentAdaptorRV* document = GetDocumentAdaptor();
  if (!m_context || !document || document->Document().IsNull()) return false;
  PC context;
  context.modelPath = path;
  const ECADFormat format = DataExchManagerRV::DetectType(path);
  context.format = format;
  if (format == ECADFormat_STEP || (format == ECADFormat_IGES && !sew)) {
    if (!Mod()) return false;
    XDE xde(Mod());
    const std::string file = WXString::CStringToStd(path);
    return format == ECADFormat_STEP ? xde.LoadStep(file) : xde.LoadIges(file);
  }
  Handle(TopTools_HSequenceOfShape) shapes = DataExchManagerRV::Load(context, document->Document());
  if (shapes.IsNull()) shapes = new TopTools_HSequenceOfShape;
  // Every entity made here stays with the model: the reference handed back is never given back.
  auto add = [this](TopoDS_Shape shape) {
    if (Entity* e = m_context->AddShape(shape, nullptr, false)) e->MarkKept();
  };
  if (format == ECADFormat_IGES) {
    if (shapes->IsEmpty()) return true;
    BRepBuilderAPI_Sewing sewing(1e-6, true, true, true, false);
    for (int i = 1; i <= shapes->Length(); ++i) sewing.Add(shapes->Value(i));
    sewing.Perform();
    TopoDS_Shape sewn = sewing.SewedShape();
    if (sewn.IsNull()) return true;
    if (sewn.ShapeType() == TopAbs_SHELL) {
      TopoDS_Shape solid;
      ShapeAdaptor::MakeShape(TopAbs_SOLID, solid);
      ShapeAdaptor::AddChild(solid, sewn);
      sewn = solid;
    }
    add(sewn);
    return true;
  }
  for (int i = 1; i <= shapes->Length(); ++i) add(shapes->Value(i));
  return true;
}

std::vector<TopoDS_Shape> ModelRV::BuildXDEShapes() {
  std::vector<TopoDS_Shape> shapes;
  if (!Mod()) return shapes;
  for (Entity* e : Mod()->GetEntityList()) {
    TopoDS_Shape total = EntityOccEx::BuildTotalShape(e);
    if (!total.IsNull()) shapes.push_back(total);
  }
  return shapes;
}

// ---- Listings and queries ----------------------------------------------------------------------

void ModelRV::ListOccEntitiesFlat(Model* model, EntityList& out) {
  for (Entity* e : ListEntities(model, [](Entity* e) { return e->GetGeometryType() == "BRep"; })) out.push_back(e);
}

void ModelRV::ListOccEntitiesFlat(Model* model, CTypedPtrArray<CObArray, Entity*>& out) {
  const EntityList found =
      ListEntities(model, [](Entity* e) { return dynamic_cast<BRepGeometry*>(e->GetGeometry()) != nullptr; });
  out.SetSize(int(found.size()));
  for (size_t i = 0; i < found.size(); ++i) out.SetAt(int(i), found[i]);
}

bool ModelRV::IsModelHaveOCCEntities(Model* model) {
  if (!model) return false;
  ObjectContext context(27, 26);
  return model->GetContext(context) && context.handled && context.result != 0;
}

bool ModelRV::IsExtendedData(EntityList& entities) {
  for (Entity* e : entities) {
    auto* geometry = e ? dynamic_cast<BRepGeometry*>(e->GetGeometry()) : nullptr;
    ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr;
    if (root && root->Is("HaveExtendedData", nullptr)) return true;
  }
  return false;
}

}  // namespace QV
