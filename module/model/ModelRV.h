#pragma once
// The OCCT layer of one host model, attached to the model as its extension layer
// (Model::AttachExLayerRV, found again with Model::GetModelRV) and registered as a listener of its
// changes. Through its context bridge (ContextAdaptor) OCCT shapes become entities of the model
// and enter its OCAF document. It loads CAD files into the model, makes presentation entities of
// OCCT curves and surfaces, lists the model's B-rep entities, answers the model's string commands
// (Model::Execute), IRV_Model and the change notices (INotify).
//
// Counting: a counted host object (creation reference 1). The model holds its layer without a
// count and ends it when the model is destroyed; the context bridge holds one reference on its
// layer and gives it back when destroyed. A layer and its context clear each other's pointer when
// one of them goes, so neither reaches the other after that. The layer keeps no list of the
// entities it makes: they belong to the model.
#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Shape.hxx>

#include "host/basis/ETri.h"
#include "host/basis/ObjectEx.h"
#include "host/model/EntityList.h"
#include "host/model/INotify.h"
#include "interfaces/IRV_Model.h"
#include "platform/mfc/core/CObArray.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/core/CTypedPtrArray.h"

struct IObject_QV;

namespace QV {
class ContextAdaptor;
class Dictionary;
class DocumentAdaptorRV;
class Entity;
class Frame;
class Model;
class ShapeQv;

class QV_API ModelRV : public ObjectEx {
 public:
  // ---- Construction and binding --------------------------------------------------------------
  // No model, no context, both flags false.
  ModelRV();
  // Not attached to a model; the context set, not owned: the layer a context bridge makes.
  explicit ModelRV(ContextAdaptor* context);
  // Attach(model); no context.
  explicit ModelRV(Model* model);
  // Attach(model), then a new ContextAdaptor(model, documentAdaptor) attached and owned. That
  // context makes a layer of its own, which becomes the model's layer in place of this one.
  ModelRV(Model* model, DocumentAdaptorRV* documentAdaptor);
  // The ObjectEx members, the context and the registered flag; a copy never owns the context.
  // Assignment first takes this layer out of its own model.
  ModelRV(const ModelRV& other);
  ModelRV& operator=(const ModelRV& other);
  // Unregisters from its model and detaches from it when still its layer; takes itself out of
  // every bridge that holds it and destroys an owned context. A copy names the model and the
  // context but is known to neither, so its end reaches neither of them.
  ~ModelRV() override;

  // The context null, the registered flag false.
  void Construct();
  // Becomes the model's layer (nothing when already its owner), then Init. The layer leaves a
  // former model first, and a layer the model had leaves it (LeaveModel).
  void Attach(Model* model);
  // Registers the change listener with the owner (mask 3), once.
  void Init();
  // Nothing for the current context; else an owned current context is destroyed, the new one
  // stored and the owns-context flag cleared.
  void AttachContext(ContextAdaptor* context);
  // The owner model; null while not attached.
  Model* Mod() const;
  ContextAdaptor* GetContextAdaptor() const { return m_context; }
  // The context's document adaptor; null without context.
  DocumentAdaptorRV* GetDocumentAdaptor() const;
  bool IsRegistered() const { return m_registered; }
  // A context bridge holds a reference on this layer (its own or a copy's): it is told when the
  // layer goes, since the model ends its layer whatever its count.
  void OnContextBound(ContextAdaptor* context);
  // The context no longer holds this layer (it is destroyed or bound elsewhere): the layer
  // forgets it, and clears its context when it is the current one.
  void OnContextGone(ContextAdaptor* context);
  bool OwnsContext() const { return m_ownsContext; }
  // The model's layer; with `create`, made through the stand-alone application when missing
  // (DynaModuleDerezizo::InitStandalone). Null for a null model or when none results.
  static ModelRV* GetEx(Model* model, bool create);
  // As GetEx, but with `create` a missing layer is made directly: a new ModelRV(model), without
  // document or context.
  static ModelRV* GetEx2(Model* model, bool create);

  // ---- Adding shapes (each entity holds a BRepGeometry; shapes are taken by value) -----------
  // ContextAdaptor::AddEntity; nothing for a null entity or without context.
  void AddEntity(Entity* entity, Entity* parent, bool updateFrame);
  // A new top-level entity for the shape (the caller receives one reference); the model's layer
  // and context are made through the stand-alone application when missing; null without them.
  static Entity* AddShape(Model* model, TopoDS_Shape shape);
  // A new child entity of the parent; null without context.
  Entity* AddChildShape(Entity* parent, TopoDS_Shape shape);
  // As AddShape and AddChildShape, but a compound's direct shells are taken out of it (the
  // caller's compound loses them too) and become children "Shell0", "Shell1" ... of the entity of
  // what remains, or of a plain "Assembly" entity when nothing remains. Null for a null shape.
  static Entity* AddShapeEx(Model* model, TopoDS_Shape shape);
  Entity* AddChildShapeEx(Entity* parent, TopoDS_Shape shape);
  // The node, initialised as a root, as a new entity; null without context or node.
  Entity* AddShapeQv(ShapeQv* node, Entity* parent);
  // The entity's shape replaced in the document label that holds it and in the entity.
  void ReplaceShape(Entity* entity, const TopoDS_Shape& newShape);
  // Reads the CAD file at the path into the model: STEP and IGES (without sew) through XCAF,
  // others through the data-exchange manager. False without model, context, document adaptor or
  // document; the XCAF reader's answer for STEP and IGES; true otherwise.
  bool Load(CString& path, bool sew);
  // The total shape of each top-level entity (EntityOccEx::BuildTotalShape), the null ones left
  // out; for the XCAF writer.
  std::vector<TopoDS_Shape> BuildXDEShapes();

  // ---- Presentation entities (new, in no model; also stored under "Entity" of the dictionary) --
  // From a wrapper object by its "GetOiType": a 2D B-spline or 3D curve edge, else the face of
  // the object's surface placed by its frame; null when any step yields nothing.
  static Entity* CreatePresentationEntity(IObject_QV* object, Dictionary* dict);
  static Entity* CreateCurvePresentationEntity(Handle(Geom_Curve) & curve, Dictionary* dict);
  // The edge of the curve on the plane z = 0, with 3D curves built.
  static Entity* Create2dCurvePresentationEntity(Handle(Geom2d_Curve) & curve, Dictionary* dict);
  static Entity* CreateSurfacePresentationEntity(Handle(Geom_Surface) & surface, Frame* frame, Dictionary* dict);

  // ---- Listings and queries ------------------------------------------------------------------
  // The entities of the model, depth-first, whose geometry type name is "BRep", appended.
  static void ListOccEntitiesFlat(Model* model, EntityList& out);
  // The same walk, taking the entities whose geometry is a BRepGeometry; the array is resized.
  static void ListOccEntitiesFlat(Model* model, CTypedPtrArray<CObArray, Entity*>& out);
  // Whether a geometry of the model answers the B-rep query (object context 27 with 26).
  static bool IsModelHaveOCCEntities(Model* model);
  // Whether the root node of some entity's BRepGeometry has per-face data ("HaveExtendedData").
  static bool IsExtendedData(EntityList& entities);

  // ---- ObjectEx ------------------------------------------------------------------------------
  // Null out: DISP_E_PARAMNOTOPTIONAL. IRV_Model and IUnknown: the IRV_Model part. IStdShape_QV,
  // IStdShapeRef_QV, IStdShape and IRV_BRepBuilderAPI_MakePolygon: a new primitive-shape service
  // or polygon maker on the context (E_NOINTERFACE without context). The implementation pointer:
  // this layer, without a reference. Otherwise null and E_NOINTERFACE.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  // "HaveBRepGeometries": IsModelHaveOCCEntities of the owner; anything else -1.
  ETri Is(const char* query, Dictionary* dict) override;
  using ObjectEx::Execute;
  // The model's string commands "Get", "AddToContext", "RemoveFromContext", "AddShape",
  // "AddNewShape" and "TopoDS_Shape_To_ShapeQv"; false for any other.
  bool Execute(const char* command, Dictionary* dict) override;

 private:
  // The change listener: never handed out by query, not counted.
  struct XNotify : INotifyStubs<ModelRV> {
    using INotifyStubs::INotifyStubs;
    HRESULT QueryInterface(REFIID iid, void** out) override;  // E_NOINTERFACE for every identifier
    ULONG AddRef() override;                                  // 1
    ULONG Release() override;                                 // 1
    // A deletion notice (17, 1, 4, 2): the entity's shapes leave the viewer, or all of them for
    // a null entity. 0.
    HRESULT Notify(ModelNotice* notice) override;
  };
  // Slots 0 to 2 go to the owner model, so that a client holding the interface holds the model;
  // a layer without a model answers them itself. When the owner changes, the references the
  // clients hold move to the new one (ChangeOwner).
  struct XRV_Model : IRV_ModelStubs<ModelRV> {
    using IRV_ModelStubs::IRV_ModelStubs;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT AddShape(IUnknown* shape, IUnknown** out) override;
    HRESULT AddGeometry(IUnknown* geometry, IUnknown** out) override;
    HRESULT Reserved5() override;
  };

  // Unregisters from the owner, detaches from it when still its layer, and forgets it: a layer
  // that another one has replaced as the model's layer is never ended by the model, so it must
  // not reach the model later.
  void LeaveModel();
  // The owner becomes `owner`; the references of the IRV_Model part's clients move with it.
  void ChangeOwner(Model* owner);

  XNotify m_xNotify{this};
  XRV_Model m_xRV_Model{this};
  ContextAdaptor* m_context = nullptr;
  std::vector<ContextAdaptor*> m_holders;  // the bridges holding a reference, told when it goes
  bool m_registered = false;               // the listener is registered with the model
  bool m_ownsContext = false;              // the layer destroys the context
  bool m_inModel = false;                  // attached or registered by this layer: it must leave
  // References held by clients of the IRV_Model part: counted on the owner model, or on the
  // layer while it has none, as the part's Release gives them back.
  int32_t m_partRefs = 0;
};

}  // namespace QV
