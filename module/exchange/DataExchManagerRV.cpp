/*
 * Moves a model between a CAD file and the host, choosing the route by format. Persist is the main
 * entry: it finds the document adaptor, then calls Save or Load according to the mode in the
 * context. STEP and IGES go through XDE, which works on the model directly, while BREP goes
 * through CImportExport, with loaded shapes placed as labels in the OCAF document and turned into
 * entities by the context adaptor. Separately, UpdatePostResourceLoad connects appearances that
 * were waiting for their resources.
 */
#include "module/exchange/DataExchManagerRV.h"

#include <climits>
#include <string>

#include <BRepAlgo.hxx>
#include <Quantity_Color.hxx>
#include <TDF_Label.hxx>
#include <TDF_TagSource.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TPrsStd_AISPresentation.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/PC.h"
#include "host/basis/WXString.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/exchange/CImportExport.h"
#include "module/exchange/XDE.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

// Load, Save and Persist must agree on these formats, because their entities are handled by XDE
// and not by way of document labels.
bool IsXcafFormat(ECADFormat format) { return format == ECADFormat_STEP || format == ECADFormat_IGES; }

}  // namespace

ECADFormat DataExchManagerRV::DetectType(CString& path) {
  static const struct {
    const char* extension;
    ECADFormat format;
  } kExtensions[] = {{"iges", ECADFormat_IGES}, {"igs", ECADFormat_IGES},   {"stp", ECADFormat_STEP},
                     {"step", ECADFormat_STEP}, {"brep", ECADFormat_BREP},  {"rle", ECADFormat_BREP},
                     {"csf", ECADFormat_CSFDB}, {"csfdb", ECADFormat_CSFDB}};
  // Only the text after the last dot counts, so "part.v2.STEP" gives "step" and is taken as STEP.
  // Without a dot the extension is empty and matches nothing in the table.
  const int dot = path.ReverseFind('.');
  CString extension = dot < 0 ? CString() : path.Mid(dot + 1);
  // Mid returned a new string, so lowering the case here leaves the caller's path as it was.
  extension.MakeLower();
  for (const auto& known : kExtensions)
    if (extension.Compare(known.extension) == 0) return known.format;
  return ECADFormat_None;
}

bool DataExchManagerRV::IsOCC_CADFormat(ECADFormat format) {
  return format == ECADFormat_STEP || format == ECADFormat_IGES || format == ECADFormat_BREP ||
         format == ECADFormat_CSFDB;
}

bool DataExchManagerRV::IsOCC_CADFormat(CString& path) { return DetectType(path) != ECADFormat_None; }

bool DataExchManagerRV::IsOCC_CADFormat(PC& context) {
  // The detected format is stored in the context, so later steps see it too. A format that is
  // already set wins over the extension.
  if (context.format == ECADFormat_None) context.format = DetectType(context.modelPath);
  return IsOCC_CADFormat(ECADFormat(context.format));
}

Handle(TopTools_HSequenceOfShape) DataExchManagerRV::Load(PC& context, Handle(TDocStd_Document) & document) {
  if (context.format == ECADFormat_None) context.format = DetectType(context.modelPath);
  const auto format = ECADFormat(context.format);
  if (IsXcafFormat(format)) {
    if (!context.model) return {};
    XDE xde(context.model);
    const std::string path = WXString::CStringToStd(context.modelPath);
    const bool read = format == ECADFormat_STEP ? xde.LoadStep(path) : xde.LoadIges(path);
    // The shapes went into the model, so none are returned: an empty sequence means success and a
    // null handle failure. The BREP branch below differs, giving an empty sequence and a pushed
    // error when the file is not read.
    return read ? new TopTools_HSequenceOfShape : Handle(TopTools_HSequenceOfShape)();
  }
  Handle(TopTools_HSequenceOfShape) shapes = new TopTools_HSequenceOfShape;
  if (format == ECADFormat_BREP) {
    TopoDS_Shape shape;
    if (!CImportExport::ReadBREP(context.modelPath, shape)) {
      theState.PushError("The file was not read", false, false);
      return shapes;
    }
    // An invalid shape is reported but still loaded.
    if (!BRepAlgo::IsValid(shape)) theState.PushError("The shape is not valid", true, false);
    shapes->Append(shape);
  }
  AddShapes(document, shapes);
  return shapes;
}

void DataExchManagerRV::Save(PC& context, Model* model) {
  if (!model) return;
  // Face colours are brought into the document before the format is looked at, so this happens for
  // each kind of save.
  if (context.documentAdaptor && !context.documentAdaptor->Document().IsNull())
    UpdateExtendedData(context, model, context.documentAdaptor->Document());
  const auto format = ECADFormat(context.format);
  if (IsXcafFormat(format)) {
    XDE xde(model);
    const std::string path = WXString::CStringToStd(context.modelPath);
    if (format == ECADFormat_STEP)
      xde.SaveStep(path);
    else
      xde.SaveIges(path);
    return;
  }
  // The flat list takes in the entities without their hierarchy, which suits BREP, a format that
  // holds just shapes.
  EntityList entities;
  ModelRV::ListOccEntitiesFlat(model, entities);
  if (!entities.empty() && format == ECADFormat_BREP) CImportExport::SaveBREP(context.modelPath, entities);
}

bool DataExchManagerRV::Persist(PC& context) {
  Model* model = context.model;
  if (!model) return false;
  ModelRV* layer = ModelRV::GetEx(model, false);
  // A model without a module layer gets the stand-alone set-up, and the layer is then looked up a
  // second time. Only if that fails too does the call give up.
  if (!layer) {
    dynaModuleDerezizo.InitStandalone(model);
    layer = ModelRV::GetEx(model, false);
  }
  if (!layer) return false;
  DocumentAdaptorRV* adaptor = layer->GetDocumentAdaptor();
  if (!adaptor) return false;
  const auto format = ECADFormat(context.format);
  // This test stands before the reset below, so a format not handled here leaves the model's
  // content alone and still counts as success. The format is taken from the context as set, not
  // worked out from the path.
  if (!IsOCC_CADFormat(format)) return true;
  // Mode 0 empties the model, loads, and then goes on to the viewer step. Mode 1 saves. Another
  // value loads into the model as it stands and returns before the viewer step.
  if (context.mode == 0) model->Reset();
  if (context.mode == 1) {
    if (!context.documentAdaptor) context.documentAdaptor = adaptor;
    Save(context, model);
  } else {
    Load(context, adaptor->Document());
  }
  if (context.mode != 0) return true;
  ContextAdaptor* bridge = adaptor->GetContextAdaptor();
  if (!bridge) return false;
  // A STEP or IGES load has made the entities itself; rebuilding them from the viewer would
  // replace them.
  if (!IsXcafFormat(format)) bridge->AddOCCShapes(false);
  return true;
}

void DataExchManagerRV::Serialize(PC&, CArchive&, DocumentRV*) { QV_NOT_BUILT(); }

void DataExchManagerRV::AddShape(Handle(TDocStd_Document) & document, const TopoDS_Shape& shape) {
  if (document.IsNull()) return;
  // NewChild takes a fresh tag under Main, so each shape gets its own label and none is
  // overwritten.
  const TDF_Label label = TDF_TagSource::NewChild(document->Main());
  TDataStd_Name::Set(label, "New Entity");
  // The temporary builder stores the shape on the label as a named shape. This has to come before
  // the presentation, which is set up with the named shape's identifier and draws what it finds
  // there.
  TNaming_Builder(label).Generated(shape);
  TPrsStd_AISPresentation::Set(label, TNaming_NamedShape::GetID())->Display(true);
  TDataStd_Integer::Set(label, 1);
}

void DataExchManagerRV::AddShapes(Handle(TDocStd_Document) & document, Handle(TopTools_HSequenceOfShape) & shapes) {
  if (shapes.IsNull()) return;
  for (const TopoDS_Shape& shape : *shapes) AddShape(document, shape);
}

void DataExchManagerRV::UpdateExtendedData(PC&, Model* model, Handle(TDocStd_Document) & document) {
  // The colour table belongs to XCAF documents: on any other document the colour tool would make
  // labels of its own under Main, where the model's shapes live.
  if (document.IsNull() || !XCAFDoc_DocumentTool::IsXCAFDocument(document)) return;
  EntityList entities;
  ModelRV::ListOccEntitiesFlat(model, entities);
  if (!ModelRV::IsExtendedData(entities)) return;
  const Handle(XCAFDoc_ColorTool) colorTool = XCAFDoc_DocumentTool::ColorTool(document->Main());
  for (Entity* entity : entities) {
    auto* geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry());
    ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr;
    // Only geometries marked as carrying extended data are searched for coloured faces.
    if (!root || !root->Is("HaveExtendedData", nullptr)) continue;
    std::vector<FaceQv*> faces;
    root->ListFaces(faces);
    for (FaceQv* face : faces) {
      Appearance* appearance = face->GetAppearance(false);
      if (!appearance) continue;
      float rgba[4];
      appearance->GetColor(rgba);
      // The fourth component, alpha, is left out, because Quantity_Color holds three channels.
      const Quantity_Color color{double(rgba[0]), double(rgba[1]), double(rgba[2]), Quantity_TOC_RGB};
      colorTool->SetColor(face->Shape(), color, XCAFDoc_ColorSurf);
      // The colour table keeps one label per colour, so adding a colour that many faces share does
      // not create duplicates.
      colorTool->AddColor(color);
    }
  }
}

void DataExchManagerRV::UpdatePostResourceLoad(PCExBase& context) {
  Dictionary* dictionary = context.GetDocumentContext().dictionary;
  if (!dictionary) return;
  // The dictionary stores a bare pointer, so the cast relies on this key being used for no other
  // type.
  auto* geometries = static_cast<BRepGeometryPersistPriv::PendingGeometries*>(
      dictionary->GetPointer(BRepGeometryPersistPriv::kPendingGeometriesKey));
  if (!geometries) return;
  for (BRepGeometry* geometry : *geometries) {
    BRepGeometry::PendingAppearances* pending = geometry ? geometry->GetPendingAppearances(false) : nullptr;
    if (!pending) continue;
    for (auto& entry : *pending) {
      const int64_t id = entry.second.id;
      // The stored id has 64 bits but GetResource takes an int. Without this test an id such as
      // 4294967297 would be cut down to 1 and fetch the wrong resource.
      if (id < 0 || id > INT_MAX) continue;
      // An entry whose resource is not found keeps the appearance it had.
      if (Appearance* resource = context.GetResource(int(id))) entry.second.appearance = resource;
    }
  }
  // The key is removed before the list is deleted, so the dictionary does not keep a pointer to
  // freed memory. Only the list is freed here, not the geometries it names.
  dictionary->Remove(BRepGeometryPersistPriv::kPendingGeometriesKey);
  delete geometries;
}

}  // namespace QV
