#pragma once
// The context bridge of a host model: it binds an AIS interactive context (null without a viewer,
// as in stand-alone use), the model through its layer (ModelRV) and the model's OCAF document
// through a document adaptor. It is the one place where an OCCT shape becomes a host entity (a new
// Entity holding a new BRepGeometry), recorded in the document when there is a viewer. It also
// takes shapes out of the viewer when their entities are deleted, rebuilds the model from the
// shapes the viewer shows, binds entities again to the shapes the document stores, finds
// presentations by shape, label entry or position, and copies colours between two contexts.
//
// Not counted. It holds one reference on its layer and gives it back when destroyed; a layer and
// its context clear each other's pointer when one of them goes. A document adaptor that this
// object made for itself is owned; otherwise the document adaptor owns this object.
#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_Shape.hxx>
#include <Geom_Geometry.hxx>
#include <NCollection_List.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Shape.hxx>

#include "host/linalg/SMat.h"
#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"
#include "platform/com/Guid.h"

namespace QV {
class BRepGeometry;
class DocumentAdaptorRV;
class Entity;
class Model;
class ModelRV;
class ShapeQv;

class QV_API ContextAdaptor {
 public:
  // ---- Construction and binding --------------------------------------------------------------
  // Holds the AIS context; takes the model's existing layer or makes a new one for it; the
  // document adaptor is borrowed; then binds the layer to this object and registers its listener.
  ContextAdaptor(Handle(AIS_InteractiveContext) & context, Model* model, DocumentAdaptorRV* documentAdaptor);
  // No AIS context; always a new layer for the model; without a document adaptor a new empty one,
  // owned.
  ContextAdaptor(Model* model, DocumentAdaptorRV* documentAdaptor);
  // No AIS context, no document adaptor; a new layer attached to no model.
  ContextAdaptor();
  // The AIS context (shared), the layer (with a reference of its own) and the document adaptor;
  // a copy never owns the document adaptor. Assignment destroys an adaptor of its own that another
  // one replaces, and keeps owning one that it is handed back.
  ContextAdaptor(const ContextAdaptor& other);
  ContextAdaptor& operator=(const ContextAdaptor& other);
  // Takes itself out of its layer, gives the layer back; an owned document adaptor is destroyed
  // after its pointer to this object was cleared.
  ~ContextAdaptor();

  // Releases the AIS context and forgets the document adaptor (destroying one of its own).
  void Construct();
  // Replaces the AIS context and the document adaptor (an adaptor of its own that another one
  // replaces is destroyed; the new one is borrowed), makes a layer when there is none and
  // attaches it to the model.
  void Attach(Handle(AIS_InteractiveContext) context, Model* model, DocumentAdaptorRV* documentAdaptor);
  // Binds another model: its layer (made bare when missing) becomes this object's. The former
  // layer is not given back, but it forgets this object.
  void SetCurrentModel(Model* model);
  // The layer is being destroyed: forgotten, without a release, when it is the current one.
  void OnLayerGone(ModelRV* layer);
  // The layer's model; null without layer.
  Model* Mod() const;
  // The layer's answer; E_NOINTERFACE without layer.
  HRESULT QueryInterface(REFIID iid, void** out);

  const Handle(AIS_InteractiveContext) & GetAISContext() const { return m_context; }
  ModelRV* GetModelRV() const { return m_model; }
  DocumentAdaptorRV* GetDocumentAdaptor() const { return m_documentAdaptor; }
  bool OwnsDocumentAdaptor() const { return m_ownsDocumentAdaptor; }
  // The position that the text service resets after each build.
  SMat& GetPosition() { return m_position; }

  // ---- Adding --------------------------------------------------------------------------------
  // A new entity of the model for the shape (top level or under the parent), recorded in the
  // document when there is an AIS context; the caller receives one reference. Null without a
  // model, or with an AIS context but no document adaptor.
  Entity* AddShape(TopoDS_Shape& shape, Entity* parent, bool documentMode);
  // The same for an existing node: not recorded in the document, no reference for the caller.
  Entity* AddShapeQv(ShapeQv* node, Entity* parent, bool documentMode);
  // Inserts an existing entity (the passed reference taken over, one more for the caller),
  // recording a B-rep shape when there is an AIS context. An entity the model refuses (one that
  // has a place already) leaves the caller holding its one reference.
  void AddEntity(Entity* entity, Entity* parent, bool updateFrame);
  // Records the shape in the document (DocumentAdaptorRV::AddShape); always a null handle.
  Handle(AIS_Shape) AddShape(const TopoDS_Shape& shape);
  // A curve as a displayed document entry (with a model, a document adaptor and an AIS context);
  // always null: no entity is made.
  Entity* AddGeometry(Handle(Geom_Geometry) & geometry);
  // Records the geometry's shape; with an AIS context its label index becomes the number of
  // displayed objects minus one.
  void AddGeometry2(BRepGeometry* geometry);

  // ---- Rebuilding and binding again ----------------------------------------------------------
  // Replaces the model's B-rep entities by one entity per AIS_Shape that the context displays,
  // indexed from 0. False without model or AIS context.
  bool AddOCCShapes(bool clearAll);
  // Without a viewer (or one that displays nothing), every B-rep entity with a tag gets the shape
  // stored under it; with resetLocations their shapes' locations become the identity.
  void MapOCCShapes(bool resetLocations);
  // A tag recorded for another document is cleared, so that the shape is recorded in this one.
  void ResetImportedTags(BRepGeometry* geometry);

  // ---- Removing (with an AIS context) --------------------------------------------------------
  // The shape's presentation erased (a document presentation's display flag set to 0).
  void RemoveShape(const TopoDS_Shape& shape);
  // Every displayed shape erased, then everything.
  void RemoveAll();
  // For an entity that the model no longer holds: its children first, then its B-rep shape.
  void OnShapeDeleted(Entity* entity);

  // ---- Finding -------------------------------------------------------------------------------
  // The first displayed AIS_Shape that holds the shape (same TShape, location and orientation);
  // the walk ends at the first object that is not an AIS_Shape. Null without AIS context.
  Handle(AIS_Shape) FindShape(const TopoDS_Shape& shape);
  // The presentation among `objects` of the shape stored under the label entry.
  Handle(AIS_Shape) FindLabel(TCollection_AsciiString& entry, NCollection_List<Handle(AIS_InteractiveObject)>& objects);
  // The AIS_Shape at the 0-based position of the list; null otherwise.
  Handle(AIS_Shape) FindIndex(int index, NCollection_List<Handle(AIS_InteractiveObject)>& objects);
  // The shape stored under the label entry; an empty shape without document adaptor.
  TopoDS_Shape FindLabelTopol(TCollection_AsciiString& entry);

  // ---- Display -------------------------------------------------------------------------------
  // The presentation's display mode from bit 0 of the model's display style (0 wireframe,
  // 1 shaded).
  void UpdateDisplayMode(Handle(AIS_Shape) & shape);
  // The source context's colours set on the target's objects, side by side from the start.
  static void CopyColor(Handle(AIS_InteractiveContext) target, Handle(AIS_InteractiveContext) source);

 private:
  Handle(AIS_InteractiveContext) m_context;
  ModelRV* m_model = nullptr;  // the layer; one reference held
  DocumentAdaptorRV* m_documentAdaptor = nullptr;
  bool m_ownsDocumentAdaptor = false;
  SMat m_position;
};

}  // namespace QV
