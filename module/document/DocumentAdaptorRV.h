#pragma once
// The document side of a host model: the OCAF document that stores the model's OCCT shapes, and
// the context bridge that binds the document to the model and to the AIS context. It records
// shapes under labels of the document, turns a shape into its label entry (the tag a
// BRepGeometry keeps and persists) and back, adds curves as displayed presentations, keeps the
// tags of a model's B-rep entities up to date and checks them, copies a model's shapes into a
// document, and closes the document. Each owner of a document embeds one: the control's back end,
// the MFC document and the stand-alone application; a context bridge made without one makes one.
//
// The document's layout:
// - Format "XmlOcaf". Shapes live under the Main label (0:1), one child label each, made with
//   TDF_TagSource::NewChild (0:1:1, 0:1:2 ... in order of recording), carrying a
//   TNaming_NamedShape written with TNaming_Builder::Generated. A replaced shape is updated on its
//   label with TNaming_Builder::Modify; label and entry stay.
// - A curve presentation's label carries, in order, a TDataStd_Name "New Entity", the named shape
//   of its edge, a TPrsStd_AISPresentation on the named-shape driver and a TDataStd_Integer, the
//   display flag: 1 while displayed, 0 once removed.
// - The viewer's AIS context is the document's TPrsStd_AISViewer attribute, found from Main (a
//   stand-alone document has none).
// - A shape's tag is the entry of its label (TDF_Tool::Entry); a label is found by entry with
//   TDF_Tool::Label without creating one. A shape's label is found depth-first from Main: a label
//   whose named shape's current shape has the shape's TShape, the label itself before its
//   children, the children in ascending tag order, each whole before the next.
//
// Not counted. Owns the context bridge that Init makes; a copy shares the document and the context
// bridge but does not own the bridge.
#include <AIS_Shape.hxx>
#include <Geom_Geometry.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"
#include "platform/com/Guid.h"

class CDocument;

namespace QV {
class BRepGeometry;
class ContextAdaptor;
class DerezizoCtrlModule;
class Model;

class QV_API DocumentAdaptorRV {
 public:
  // No document, no context bridge, no MFC document.
  DocumentAdaptorRV();
  // The document (shared), the context bridge (not owned by the copy) and the MFC document.
  DocumentAdaptorRV(const DocumentAdaptorRV& other);
  DocumentAdaptorRV& operator=(const DocumentAdaptorRV& other);
  // Destroys an owned context bridge; releases the document.
  ~DocumentAdaptorRV();

  // ---- Binding -------------------------------------------------------------------------------
  // Binds the model: the first call makes the context bridge (with the document's AIS context,
  // when it has one), later calls switch its model; then the model's tags are brought up to date.
  // Nothing for a null model, nor without a document on the first call.
  void Init(Model* model);
  // The document adaptor of the model's layer's context bridge; null when any is missing.
  static DocumentAdaptorRV* GetDocAdaptor(Model* model);
  // IRV_Model and IModel_QV: the context bridge's answer; E_NOINTERFACE otherwise or without it.
  HRESULT QueryInterface(REFIID iid, void** out);

  // The owner creates or opens the document into this handle; null after OnCloseDocument.
  Handle(TDocStd_Document) & Document() { return m_document; }
  const Handle(TDocStd_Document) & Document() const { return m_document; }
  ContextAdaptor* GetContextAdaptor() const { return m_contextAdaptor; }
  // The MFC document that owns this adaptor; null for the control and the stand-alone application.
  CDocument* GetMFCDocument() const { return m_mfcDocument; }
  void SetMFCDocument(CDocument* document) { m_mfcDocument = document; }

  // ---- Recording shapes ----------------------------------------------------------------------
  // Records the shape under a new label unless it is stored already; always a null handle.
  Handle(AIS_Shape) AddShape(const TopoDS_Shape& shape);
  // Records the geometry's shape and copies its entry into the geometry's tag.
  void AddShape(BRepGeometry* geometry);
  // A new label under Main with the shape, whether or not it is stored already.
  TDF_Label AddShapeTopol(const TopoDS_Shape& shape);
  // A curve as a new displayed presentation label; the presentation, or null for anything but a
  // curve.
  Handle(AIS_Shape) AddGeometry(Handle(Geom_Geometry) & geometry);

  // ---- Finding -------------------------------------------------------------------------------
  // The label under Main that stores the shape's TShape; a null label when none.
  TDF_Label FindLabel(const TopoDS_Shape& shape);
  TDF_Label FindLabel(Handle(AIS_Shape) shape);
  // The depth-first walk from `label`.
  TDF_Label FindDescendantLabel(const TopoDS_Shape& shape, TDF_Label label);
  // Whether the label's named shape has the shape's TShape.
  bool HasShape(const TDF_Label& label, const TopoDS_Shape& shape);
  // The entry of the label that stores the shape; empty when none.
  TCollection_AsciiString FindShape(const TopoDS_Shape& shape);
  TCollection_AsciiString FindShape(const TopoDS_Shape& shape, TDF_Label label);
  TCollection_AsciiString FindShape(Handle(AIS_Shape) shape);
  // The current shape of the named shape at the entry; an empty shape when there is none. No
  // label is created.
  TopoDS_Shape FindLabelTopol(TCollection_AsciiString& entry);
  // The same, with the label found.
  TopoDS_Shape FindLabelTopol2(TCollection_AsciiString& entry, TDF_Label& label);

  // ---- The model's shapes --------------------------------------------------------------------
  // Every B-rep entity records this document and gets its tag, its shape recorded when it is not
  // stored yet.
  void UpdateOccData(Model* model);
  // Empties Main (RemoveAll), then records the shape of every B-rep entity with its tag.
  void UpdateDocument(Model* model);
  // Records the shapes of the model's B-rep entities in this document and updates their tags.
  void ImportEntities(Model& model, DocumentAdaptorRV* source);
  // Whether every B-rep entity's tag is the entry of its shape's label; false for another model.
  bool IsValid(Model* model);
  bool IsValid();
  // Forgets every attribute of Main and of its descendants.
  void RemoveAll();
  // Closes the document through the control module's OCAF application and forgets it.
  void OnCloseDocument(DerezizoCtrlModule* module);

 private:
  Handle(TDocStd_Document) m_document;
  ContextAdaptor* m_contextAdaptor = nullptr;
  CDocument* m_mfcDocument = nullptr;  // borrowed
  bool m_ownsContextAdaptor = true;    // false in a copy
};

}  // namespace QV
