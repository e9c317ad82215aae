// XCAF exchange: reading STEP and IGES files into a model.
#include "module/exchange/XDE.h"

#include <set>
#include <stdexcept>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/planar/Appearance.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/exchange/ModelEntityAdaptorRV.h"
#include "module/exchange/XDESupport.h"
#include "module/model/ModelRV.h"
#include "platform/win/fs/NativePath.h"
#include "shape/convert/CollectionsAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

// ---- Shared ------------------------------------------------------------------------------------

ModelRV* LayerWithContext(Model* model) {
  if (!model) return nullptr;
  ModelRV* layer = ModelRV::GetEx(model, false);
  if (!layer || !layer->GetContextAdaptor()) {
    // A layer that is absent or has no context adaptor is set up here and then fetched again. The
    // second fetch may still bring no context, so a caller that needs one tests GetContextAdaptor
    // itself.
    dynaModuleDerezizo.InitStandalone(model);
    layer = ModelRV::GetEx(model, false);
  }
  return layer;
}

bool LabelName(const TDF_Label& label, std::string& out) {
  Handle(TDataStd_Name) name;
  if (label.IsNull() || !label.FindAttribute(TDataStd_Name::GetID(), name)) return false;
  try {
    // The conversion can throw on a name it cannot express. That counts as having no name, and out
    // then keeps the value the caller gave it.
    out = CollectionsAdaptor::ExtendedStringtoStdString(name->Get());
  } catch (const std::range_error&) {
    return false;
  }
  return true;
}

void CloseXcafDocument(const Handle(TDocStd_Document) & document) {
  if (document.IsNull()) return;
  XCAFApp_Application::GetApplication()->Close(document);
  // Closing ends the application's hold on the document. Clearing the attributes from the root
  // down, children included, also drops the shapes and colours stored on its labels, even while
  // someone still has a handle to it.
  document->GetData()->Root().ForgetAllAttributes(true);
}

XcafDocumentScope::~XcafDocumentScope() {
  try {
    CloseXcafDocument(m_document);
  } catch (...) {
    // A destructor does not throw; the document is dropped with its handle.
  }
}

namespace {

// Reads the file (OCCT gets the native form of the path) and transfers it into the document.
template <class Reader>
bool ReadInto(Reader& reader, const std::string& path, Handle(TDocStd_Document) & document) {
  const std::string native = ToNativePath(path);
  if (native.empty() || reader.ReadFile(native.c_str()) != IFSelect_RetDone) return false;
  reader.Transfer(document);
  return true;
}

}  // namespace

// ---- XDE ---------------------------------------------------------------------------------------

XDE::XDE() = default;

XDE::XDE(Model* model) : m_model(model) {}

XDE::XDE(const XDE& other) = default;

XDE& XDE::operator=(const XDE& other) = default;

XDE::~XDE() = default;

bool XDE::LoadStep(const std::string& path) {
  if (!m_model) return false;
  // Called for its effect only: the model should have its layer and context before the first
  // entity is added.
  LayerWithContext(m_model);
  Handle(TDocStd_Document) document;
  XCAFApp_Application::GetApplication()->NewDocument("MDTV.XCAF", document);
  // Declared before the reader, so the reader is destroyed first and the document is closed
  // afterwards, whether the load succeeds, fails or throws.
  XcafDocumentScope scope(document);
  STEPCAFControl_Reader reader;
  reader.SetColorMode(true);
  return ReadInto(reader, path, document) && LoadDocument(document);
}

bool XDE::LoadIges(const std::string& path) {
  if (!m_model) return false;
  LayerWithContext(m_model);
  Handle(TDocStd_Document) document;
  XCAFApp_Application::GetApplication()->NewDocument("MDTV.XCAF", document);
  XcafDocumentScope scope(document);
  IGESCAFControl_Reader reader;
  reader.SetColorMode(true);
  reader.SetNameMode(true);
  reader.SetLayerMode(true);
  return ReadInto(reader, path, document) && LoadDocument(document);
}

bool XDE::LoadDocument(Handle(TDocStd_Document) & document) {
  if (!m_model || document.IsNull()) return false;
  const Handle(XCAFDoc_ShapeTool) shapeTool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  // One map serves the whole document, so a part used in two different assemblies still gets a
  // single geometry.
  GeometrySharingMap map;
  TDF_LabelSequence labels;
  // Free shapes are those that no other label refers to, so a part used inside an assembly does
  // not turn up a second time at top level.
  shapeTool->GetFreeShapes(labels);
  for (const TDF_Label& label : labels) {
    // The entities' model and parents hold them; the reference each answer adds for its caller
    // is kept.
    Entity* entity = nullptr;
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
      ModelEntityAdaptorRV top(m_model);
      entity = LoadAssembly(label, top, map);
    } else {
      entity = ModelRV::AddShapeEx(m_model, XCAFDoc_ShapeTool::GetShape(label));
    }
    if (entity) entity->MarkKept();
  }
  // Has to follow the loop: it walks the entities already in the model and finds each one's label
  // by its shape.
  TransferExtendedDataFromXdeToModel(m_model, document);
  m_model->Notify(2, nullptr);
  return true;
}

Entity* XDE::LoadAssembly(const TDF_Label& label, ModelEntityAdaptorRV& adaptor, GeometrySharingMap& map) {
  if (!m_model) return nullptr;
  ModelRV* layer = LayerWithContext(m_model);
  // Without a context no entity of the assembly would find its place.
  if (!layer || !layer->GetContextAdaptor()) return nullptr;
  // Counts direct components only; deeper levels are reached by recursion. Testing before
  // AddNewAssembly means that an assembly without components leaves no empty entity behind.
  if (XCAFDoc_ShapeTool::NbComponents(label, false) < 1) return nullptr;
  Entity* assembly = adaptor.AddNewAssembly(label);
  if (!assembly) return nullptr;

  TDF_LabelSequence components;
  XCAFDoc_ShapeTool::GetComponents(label, components, false);
  for (const TDF_Label& component : components) {
    Frame frame;
    // The location is relative to this assembly, so nested frames are not multiplied together
    // here; each entity keeps the frame that places it in its parent.
    MatrOCCAdaptor::CopyOccLocation(frame, XCAFDoc_ShapeTool::GetLocation(component));
    TDF_Label referred;
    const bool isReference =
        XCAFDoc_ShapeTool::IsReference(component) && XCAFDoc_ShapeTool::GetReferredShape(component, referred);
    const bool isAssembly = XCAFDoc_ShapeTool::IsAssembly(component);
    // An assembly that is referred to several times is built anew for each reference, with the
    // same map passed down. A wheel assembly of one tyre placed four times gives four wheel
    // entities and four tyre entities, but one tyre geometry.
    if (isAssembly || (isReference && XCAFDoc_ShapeTool::IsAssembly(referred))) {
      ModelEntityAdaptorRV below(m_model, assembly);
      if (Entity* sub = LoadAssembly(isAssembly ? component : referred, below, map)) {
        sub->SetFrameCore(frame, false);
        sub->MarkKept();  // the reference AddEntity added for the caller
      }
    } else if (isReference) {
      // An instance of a part: every instance of one part shares the part's geometry.
      const TopoDS_Shape part = XCAFDoc_ShapeTool::GetShape(referred);
      if (part.IsNull()) continue;
      // The TShape is the part without location or orientation, which makes it the identity that
      // instances have in common. Indexing the map creates a null slot for a new part, and the
      // reference lets the first instance fill it for the later ones.
      BRepGeometry*& geometry = map[part.TShape().get()];
      if (!geometry) geometry = new BRepGeometry(part);
      auto* entity = new Entity(geometry);
      entity->GetFrame() = frame;
      layer->AddEntity(entity, assembly, false);
      entity->MarkKept();  // the reference AddEntity added for the caller
    } else if (Entity* entity = adaptor.AddShape(XCAFDoc_ShapeTool::GetShape(component))) {
      entity->SetFrame(frame);
      entity->MarkKept();  // the reference AddShape added for the caller
    }
  }
  return assembly;
}

void XDE::TransferExtendedDataFromXdeToModel(Model* model, Handle(TDocStd_Document) & document) {
  if (!model || document.IsNull()) return;
  EntityList entities;
  ModelRV::ListOccEntitiesFlat(model, entities);
  const Handle(XCAFDoc_ColorTool) colorTool = XCAFDoc_DocumentTool::ColorTool(document->Main());
  const Handle(XCAFDoc_ShapeTool) shapeTool = colorTool->ShapeTool();
  // The instances of a part share its node tree: its faces are coloured once.
  std::set<ShapeQv*> facesDone;
  for (Entity* entity : entities) {
    auto* geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry());
    ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr;
    if (!root) continue;
    TDF_Label label;
    // With the last argument false the search ignores the shape's location, so each instance finds
    // the label of its part. Entities whose shapes are not in this document find nothing and stay
    // unchanged.
    if (!shapeTool->FindShape(root->Shape(), label, false)) continue;

    std::string name;
    if (LabelName(label, name)) entity->SetName(name);
    Quantity_Color color;
    // A surface colour is preferred and the generic one is the fallback; with neither, the entity
    // keeps its colour.
    if (colorTool->GetColor(label, XCAFDoc_ColorSurf, color) || colorTool->GetColor(label, XCAFDoc_ColorGen, color))
      entity->SetColor("Surface", float(color.Red()), float(color.Green()), float(color.Blue()), 1.0f);

    // The name and colour above belong to the entity and are set for each instance; the face
    // colours below belong to the shared tree, so a later instance stops here.
    if (!facesDone.insert(root).second) continue;
    std::vector<FaceQv*> faces;
    root->ListFaces(faces);
    for (FaceQv* face : faces) {
      TDF_Label sub;
      // A face is coloured only when the document has a sub-shape label for it with a surface
      // colour of its own.
      if (!shapeTool->FindSubShape(label, face->Shape(), sub) || !colorTool->IsSet(sub, XCAFDoc_ColorSurf)) continue;
      colorTool->GetColor(sub, XCAFDoc_ColorSurf, color);
      face->GetAppearance(true)->SetColor(float(color.Red()), float(color.Green()), float(color.Blue()), 1.0f);
    }
  }
}

void XDE::ColorToQuantityColor(const Color& color, Quantity_Color& target) {
  target = Quantity_Color();
  target.SetValues(double(color.GetRed()), double(color.GetGreen()), double(color.GetBlue()), Quantity_TOC_RGB);
}

}  // namespace QV
