// The model layer's interfaces, string commands, change listener and presentation entities.
#include <cstring>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Edge.hxx>
#include <gp.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/IObject_QV.h"
#include "host/linalg/Frame.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/ModelNotice.h"
#include "interfaces/Identifiers.h"
#include "module/document/ContextAdaptor.h"
#include "module/model/ModelRV.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjOrientOccOI.h"
#include "objects/geometry/Geom2d_BSplineCurveOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_GeometryOI.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/StdShapeOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/ImplCast.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// A null first argument matches nothing, and the comparison is exact and case-sensitive. Member
// functions must write QV::Is, because inside the class the unqualified name finds ModelRV::Is.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

// A new service wrapper of class T on the context, handed out for iid.
template <class T>
HRESULT HandOutOnContext(ContextAdaptor* context, REFIID iid, void** out) {
  T* fresh = NewWrapper<T>();
  if (fresh) fresh->Val() = context;
  return HandOutWrapper(fresh, iid, out);
}

// A new B-rep entity (in no model) holding the shape; stored under "Entity" when a dictionary is
// given.
Entity* PresentationEntity(const TopoDS_Shape& shape, Dictionary* dict) {
  // The entity is built on the still empty geometry, which then receives the shape. With a null
  // dictionary the returned pointer is all the caller gets.
  auto* geometry = new BRepGeometry;
  auto* entity = new Entity(geometry);
  geometry->AttachShape(shape);
  if (dict) dict->SetPointer("Entity", entity);
  return entity;
}

// The entity's IRV_Standard_Object into out; 0x8000FFFF without entity.
HRESULT HandOutEntity(Entity* entity, IUnknown** out) {
  // A null entity leaves out unwritten, so the caller's pointer keeps its former value in that
  // case.
  if (!entity) return E_UNEXPECTED;
  return entity->QueryInterface(IID_IRV_Standard_Object, reinterpret_cast<void**>(out));
}

}  // namespace

// ---- ObjectEx ------------------------------------------------------------------------------------

HRESULT ModelRV::QueryInterface(REFIID iid, void** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = nullptr;
  // Both identifiers give the same pointer. While the layer has a model, a further query through
  // that pointer goes to the model (XRV_Model::QueryInterface) and no longer reaches this table.
  if (iid == IID_IRV_Model || iid == IID_IUnknown) {
    // Counted through the part, so that the reference lands where the part's Release gives it
    // back (the owner model).
    m_xRV_Model.AddRef();
    *out = static_cast<IRV_Model*>(&m_xRV_Model);
    return S_OK;
  }
  // Each successful query makes a separate service object, so two queries for the same identifier
  // don't give the same pointer.
  if (iid == IID_IStdShape_QV || iid == IID_IStdShapeRef_QV || iid == IID_IStdShape)
    return m_context ? HandOutOnContext<StdShapeOI>(m_context, iid, out) : E_NOINTERFACE;
  if (iid == IID_IRV_BRepBuilderAPI_MakePolygon)
    return m_context ? HandOutOnContext<BRepBuilderAPI_MakePolygonOI>(m_context, iid, out) : E_NOINTERFACE;
  // Unlike the IRV_Model branch this one counts nothing, so the receiver must not release the
  // pointer.
  if (iid == IID_ImplPointer) {
    *out = this;
    return S_OK;
  }
  return E_NOINTERFACE;
}

ETri ModelRV::Is(const char* query, Dictionary*) {
  if (QV::Is(query, "HaveBRepGeometries")) return IsModelHaveOCCEntities(Mod()) ? ETri_True : ETri_False;
  return ETri_Undetermined;
}

// ---- String commands -----------------------------------------------------------------------------

namespace {

// The B-rep geometry of the "Entity" of an "AddToContext" or "RemoveFromContext"; null when the
// entity is missing or is no B-rep entity.
BRepGeometry* ContextEntityGeometry(Dictionary* dict, Entity*& entity) {
  // The entity is written out before it is checked, so it can be non-null although the answer is
  // null; callers must test the returned geometry. The type name alone doesn't decide: the cast
  // still gives null for a geometry of another class.
  entity = static_cast<Entity*>(dict->GetPointer("Entity"));
  if (!entity || !entity->GetGeometry() || entity->GetGeometryType() != "BRep") return nullptr;
  return dynamic_cast<BRepGeometry*>(entity->GetGeometry());
}

// The first node of the model's B-rep entities that holds the shape (same TShape and location):
// each root, then the nodes of its sub-shapes in list order.
ShapeQv* FindNode(Model* model, const TopoDS_Shape& shape) {
  EntityList entities;
  ModelRV::ListOccEntitiesFlat(model, entities);
  for (Entity* e : entities) {
    ShapeQv* root = ShapeQv::GetShapeQv(e);
    if (!root) continue;
    // IsSame in OCCT ignores orientation, so a reversed face finds the node that holds it forward.
    // The root is tested before its sub-shapes are listed, which spares the listing when the root
    // itself matches.
    if (root->IsSame(shape)) return root;
    std::vector<ShapeQv*> nodes;
    root->ListSubShapes(ShapeType_QV(8), nodes);
    for (ShapeQv* node : nodes)
      if (node && node->IsSame(shape)) return node;
  }
  return nullptr;
}

}  // namespace

// Results come back through the dictionary. False means an unknown command, a null dictionary or a
// failed step; true doesn't promise a result, since several branches return it after finding
// nothing to store.
bool ModelRV::Execute(const char* command, Dictionary* dict) {
  if (QV::Is(command, "Get")) {
    if (!dict) return false;
    // Another "What", or a layer without context, still answers true and stores nothing, so the
    // caller has to look for the key itself.
    if (dict->GetString("What") == "DocumentAdaptorRV" && m_context)
      dict->SetPointer("DocumentAdaptorRV", GetDocumentAdaptor());
    return true;
  }
  if (QV::Is(command, "AddToContext") || QV::Is(command, "RemoveFromContext")) {
    if (!dict || !m_context) return false;
    Entity* entity = nullptr;
    BRepGeometry* geometry = ContextEntityGeometry(dict, entity);
    if (!geometry) return false;
    if (QV::Is(command, "RemoveFromContext")) {
      m_context->OnShapeDeleted(entity);
      return true;
    }
    // The tag is read only after the reset, so the order matters. A geometry that still has a tag
    // then counts as done, and its shape isn't passed to the context.
    m_context->ResetImportedTags(geometry);
    if (!geometry->GetTag().IsEmpty()) return true;
    if (ShapeQv* root = ShapeQv::GetShapeQv(entity)) m_context->AddShape(root->Shape());
    return true;
  }
  if (QV::Is(command, "AddShape")) {
    if (!dict) return false;
    IUnknown* shape = dict->GetInterface("IBRepShape_QV");
    // No shape at all counts as handled, without an "Entity" in the dictionary; a shape behind
    // which no ShapeQv stands is a failure.
    if (!shape) return true;
    ComPtr<IUnknown> keep;
    ShapeQv* node = ImplCast<ShapeQv>(shape, IID_IBRepShape_QV, keep);
    if (!node) return false;
    Entity* entity = AddShapeQv(node, static_cast<Entity*>(dict->GetPointer("Parent")));
    if (!entity) return false;
    dict->SetPointer("Entity", entity);
    return true;
  }
  if (QV::Is(command, "AddNewShape")) {
    if (!dict) return false;
    auto* parent = static_cast<Entity*>(dict->GetPointer("Parent"));
    const auto type = ShapeType_QV(dict->GetInt("ShapeType_QV"));
    ShapeQv* node = nullptr;
    // "Standalone" counts only without a parent; with one, the node comes from CreateShape below.
    if (!parent && dict->GetBool("Standalone")) {
      TopoDS_Shape empty;
      // The range test guards the cast to OCCT's enumeration. A type outside it leaves the shape
      // null, and the node is then created on that null shape.
      if (type >= ShapeType_Compound && type <= ShapeType_Vertex)
        ShapeAdaptor::MakeShape(TopAbs_ShapeEnum(type), empty);
      node = ShapeQv::Create(empty, nullptr, nullptr);
      if (node) node->CheckAssemblyStandalone();
    }
    // Reached by the ordinary case and also when the standalone creation gave no node.
    if (!node) node = ShapeQv::CreateShape(type);
    // A null node yields a null entity, so both failures end at the same check. The node is
    // released before that check, so a failed insertion gives the reference back too.
    Entity* entity = AddShapeQv(node, parent);
    if (node) node->Release();  // the geometry holds its own reference
    if (!entity) return false;
    dict->SetPointer("Entity", entity);
    if (Geometry* geometry = entity->GetGeometry()) geometry->Reset();
    return true;
  }
  if (QV::Is(command, "TopoDS_Shape_To_ShapeQv")) {
    if (!dict) return false;
    if (auto* shape = static_cast<TopoDS_Shape*>(dict->GetPointer("TopoDS_Shape")))
      if (ShapeQv* node = FindNode(Mod(), *shape)) dict->SetPointer("ShapeQv", node);
    return true;
  }
  return false;
}

// ---- Presentation entities ------------------------------------------------------------------------

Entity* ModelRV::CreatePresentationEntity(IObject_QV* object, Dictionary* dict) {
  if (!object) return nullptr;
  Dictionary answer;
  VARIANT_BOOL handled = VARIANT_FALSE;
  // Both answers are needed: the call must succeed and the object must report the command as
  // handled. VARIANT_TRUE is -1, so a handler that sets 1 is taken as not handling it.
  if (object->Execute("GetOiType", answer.Interface(), &handled) != S_OK || handled != VARIANT_TRUE) return nullptr;
  const std::string type = answer.GetString("OiType");
  if (type.empty()) return nullptr;

  ComPtr<IUnknown> keep;
  if (type == Geom2d_BSplineCurveOI::kClassName) {
    auto* wrapper = WrapperCast<Geom2d_BSplineCurveOI>(object, IID_IBSplineCurve2d_QV, keep);
    if (!wrapper) return nullptr;
    // The named handle is needed because the callee takes a non-const reference to a Geom2d_Curve
    // handle, to which a temporary can't bind.
    Handle(Geom2d_Curve) curve = wrapper->Val();
    return Create2dCurvePresentationEntity(curve, dict);
  }
  if (type == Geom_CurveOI::kClassName) {
    auto* wrapper = WrapperCast<Geom_CurveOI>(object, IID_IRV_Geom_Curve, keep);
    if (!wrapper) return nullptr;
    return CreateCurvePresentationEntity(wrapper->Val(), dict);
  }
  // Every other type name ends here and is judged by its geometry: the down-cast gives a null
  // handle for anything but a surface. keep must outlive the last call, which receives the address
  // of the wrapper's own frame.
  auto* oriented = WrapperCast<ObjOrientOccOI>(object, IID_IObjectOriented_QV, keep);
  GeometricObjectOI* owner = oriented ? oriented->GetOwner() : nullptr;
  if (!owner) return nullptr;
  Handle(Geom_Surface) surface = Handle(Geom_Surface)::DownCast(owner->GetH());
  if (surface.IsNull()) return nullptr;
  return CreateSurfacePresentationEntity(surface, &oriented->Val(), dict);
}

Entity* ModelRV::CreateCurvePresentationEntity(Handle(Geom_Curve) & curve, Dictionary* dict) {
  if (curve.IsNull()) return nullptr;
  // Edge() raises StdFail_NotDone when OCCT can't build the edge. That happens before the entity
  // is allocated, and the exception passes to the caller.
  return PresentationEntity(BRepBuilderAPI_MakeEdge(curve).Edge(), dict);
}

Entity* ModelRV::Create2dCurvePresentationEntity(Handle(Geom2d_Curve) & curve, Dictionary* dict) {
  if (curve.IsNull()) return nullptr;
  // The curve's 2D coordinates become X and Y of the world: the point (3, 4) lies at (3, 4, 0).
  Handle(Geom_Plane) plane = new Geom_Plane(gp::XOY());
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve, plane).Edge();
  // Built from a 2D curve and a plane, the edge has only a parametric curve; this step adds the 3D
  // one, with tolerance 1e-5, continuity C1 and degree at most 14.
  BRepLib::BuildCurves3d(edge, 1e-5, GeomAbs_C1, 14, 0);
  return PresentationEntity(edge, dict);
}

Entity* ModelRV::CreateSurfacePresentationEntity(Handle(Geom_Surface) & surface, Frame* frame, Dictionary* dict) {
  if (surface.IsNull()) return nullptr;
  // The face takes the surface's natural bounds; 0.001 is the tolerance for recognising
  // degenerated edges. The frame is set on the entity, so the surface's own coordinates stay
  // unchanged.
  Entity* entity = PresentationEntity(BRepBuilderAPI_MakeFace(surface, 0.001).Face(), dict);
  if (frame) entity->SetFrame(*frame);
  return entity;
}

// ---- The change listener --------------------------------------------------------------------------

HRESULT ModelRV::XNotify::QueryInterface(REFIID, void** out) {
  if (out) *out = nullptr;
  return E_NOINTERFACE;
}

// The listener is a member of the layer and lives exactly as long, so the constant count never
// ends it.
ULONG ModelRV::XNotify::AddRef() { return 1; }

ULONG ModelRV::XNotify::Release() { return 1; }

// Notices that don't concern the layer, and those arriving while it has no context, are also
// answered with S_OK.
HRESULT ModelRV::XNotify::Notify(ModelNotice* notice) {
  ContextAdaptor* context = m_outer->m_context;
  if (!notice || !context) return S_OK;
  // A deletion: an entity taken out of the model, or every entity (null).
  if (notice->code != kNoticeDeleted || notice->code2 != 1 || notice->code3 != 4 || notice->code4 != 2) return S_OK;
  if (notice->entity)
    context->OnShapeDeleted(notice->entity);
  else
    context->RemoveAll();
  return S_OK;
}

// ---- IRV_Model -----------------------------------------------------------------------------------

HRESULT ModelRV::XRV_Model::QueryInterface(REFIID iid, void** out) {
  Model* model = m_outer->Mod();
  return model ? model->QueryInterface(iid, out) : m_outer->QueryInterface(iid, out);
}

ULONG ModelRV::XRV_Model::AddRef() {
  ModelRV* layer = m_outer;
  // m_partRefs mirrors the references taken through this part: after three AddRef calls it is 3,
  // and the owner carries those three. That number tells how many must move when the owner
  // changes.
  ++layer->m_partRefs;
  Model* model = layer->Mod();
  return model ? model->AddRef() : layer->RefObj::AddRef();
}

ULONG ModelRV::XRV_Model::Release() {
  // Counted down first: the release may end the model and with it this layer.
  ModelRV* layer = m_outer;
  // The counter stops at 0. After the release below no member may be touched, as the layer may be
  // gone.
  if (layer->m_partRefs > 0) --layer->m_partRefs;
  Model* model = layer->Mod();
  return model ? model->Release() : layer->RefObj::Release();
}

HRESULT ModelRV::XRV_Model::AddShape(IUnknown* shape, IUnknown** out) {
  if (!shape) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  TopoDS_ShapeOI* wrapper = WrapperCast<TopoDS_ShapeOI>(shape, IID_IRV_TopoDS_Shape, keep);
  ContextAdaptor* context = m_outer->m_context;
  if (!wrapper || !context) return E_UNEXPECTED;
  TopoDS_Shape value = wrapper->Val();
  Entity* entity = context->AddShape(value, nullptr, false);
  // The entity stays in the model; the reference the bridge handed to this caller is not kept.
  if (entity) entity->MarkKept();
  // Without out the answer is S_OK even when the context made no entity; with out the same case
  // gives E_UNEXPECTED.
  if (!out) return S_OK;
  return HandOutEntity(entity, out);
}

HRESULT ModelRV::XRV_Model::AddGeometry(IUnknown* geometry, IUnknown** out) {
  if (!geometry) return DISP_E_PARAMNOTOPTIONAL;
  // Unlike AddShape, a null out ends the call before anything is added to the model.
  if (!out) return S_OK;
  ComPtr<IUnknown> keep;
  Geom_GeometryOI* wrapper = WrapperCast<Geom_GeometryOI>(geometry, IID_IRV_Geom_Geometry, keep);
  ContextAdaptor* context = m_outer->m_context;
  if (!wrapper || !context) return E_UNEXPECTED;
  Handle(Geom_Geometry) value = wrapper->Val();
  return HandOutEntity(context->AddGeometry(value), out);
}

HRESULT ModelRV::XRV_Model::Reserved5() { return E_NOTIMPL; }

}  // namespace QV
