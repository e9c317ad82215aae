// XCAF exchange: writing a model's shapes with their names and colours.
#include <utility>

#include <BRep_Builder.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include "host/basis/Dictionary.h"
#include "host/model/Entity.h"
#include "host/model/MaterialBase.h"
#include "host/model/Model.h"
#include "host/planar/Appearance.h"
#include "module/exchange/FileReplace.h"
#include "module/exchange/XDE.h"
#include "module/exchange/XDESupport.h"
#include "module/model/ModelRV.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

// Null stands both for no entity and for geometry of another kind, and the helpers below turn it
// into an empty shape, an empty list or false.
BRepGeometry* BRepOf(Entity* entity) { return entity ? dynamic_cast<BRepGeometry*>(entity->GetGeometry()) : nullptr; }

// The entity's own shape; an empty shape without a B-rep geometry.
TopoDS_Shape ShapeOf(Entity* entity) {
  BRepGeometry* geometry = BRepOf(entity);
  return geometry ? geometry->TDS() : TopoDS_Shape();
}

// A copy of the entity's shape placed by the entity's frame.
TopoDS_Shape LocatedShapeOf(Entity* entity) {
  TopoDS_Shape shape = ShapeOf(entity);
  // A TopoDS_Shape is a small value that shares its TShape, so placing this local copy leaves the
  // geometry's own shape where it is.
  if (!shape.IsNull()) ShapeAdaptor::SetShapeLocation(entity->GetFrame(), shape);
  return shape;
}

// The label itself, or the label it refers to.
TDF_Label TargetOf(const TDF_Label& label) {
  // A component label only refers to the label that holds the shape. Colours set on the result
  // therefore apply to the part itself, and so to its other instances too. One reference is
  // followed, not a chain.
  TDF_Label referred;
  if (XCAFDoc_ShapeTool::IsReference(label) && XCAFDoc_ShapeTool::GetReferredShape(label, referred)) return referred;
  return label;
}

bool HasExtendedData(Entity* entity) {
  BRepGeometry* geometry = BRepOf(entity);
  ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr;
  return root && root->Is("HaveExtendedData", nullptr);
}

std::vector<FaceQv*> FacesOf(Entity* entity) {
  std::vector<FaceQv*> faces;
  BRepGeometry* geometry = BRepOf(entity);
  if (ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr) root->ListFaces(faces);
  return faces;
}

// Exploring the compound meets the same faces in the same order as exploring the shape, which
// AddPerFaceColors relies on when it matches colours by position. The shape must not be null.
TopoDS_Compound CompoundOf(const TopoDS_Shape& shape) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  builder.Add(compound, shape);
  return compound;
}

// Hands the model's document to the writer: the writer writes a new file that takes the target's
// place only when it succeeded.
template <class Writer>
bool WriteDocument(Writer& writer, Handle(TDocStd_Document) & document, const std::string& path) {
  // Takes over the document from BuldDocument and closes it once the file has been written, has
  // failed or the writer has thrown.
  XcafDocumentScope scope(document);
  return WriteReplacing(path, [&](const std::string& file) { return bool(writer.Perform(document, file.c_str())); });
}

}  // namespace

bool XDE::SaveStep(const std::string& path) {
  // Built before any file is made, so a model with nothing to write ends here without touching the
  // disk.
  Handle(TDocStd_Document) document = BuldDocument();
  if (document.IsNull()) return false;
  STEPCAFControl_Writer writer;
  writer.SetColorMode(true);
  return WriteDocument(writer, document, path);
}

bool XDE::SaveIges(const std::string& path) {
  Handle(TDocStd_Document) document = BuldDocument();
  if (document.IsNull()) return false;
  IGESCAFControl_Writer writer;
  writer.SetColorMode(true);
  return WriteDocument(writer, document, path);
}

Handle(TDocStd_Document) XDE::BuldDocument() {
  // Unlike a load, a save does not set up a missing layer: a model without one has no shapes to
  // offer.
  ModelRV* layer = ModelRV::GetEx(m_model, false);
  if (!layer) return {};
  const std::vector<TopoDS_Shape> shapes = layer->BuildXDEShapes();
  if (shapes.empty()) return {};
  Handle(TDocStd_Document) document;
  XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
  // No scope guards the document until it is returned, so an exception has to close it here; on
  // success the caller's WriteDocument does so.
  try {
    TDF_Label main = document->Main();
    Handle(XCAFDoc_ShapeTool) shapeTool = XCAFDoc_DocumentTool::ShapeTool(main);
    // The first flag turns compounds into assemblies with components. This comes first because the
    // names and colours below are attached to labels found by shape, which do not exist until the
    // shapes are added.
    for (const TopoDS_Shape& shape : shapes) shapeTool->AddShape(shape, true, true);
    for (Entity* entity : m_model->ListGeometryType("BRep", true)) {
      const TopoDS_Shape shape = ShapeOf(entity);
      TDF_Label label;
      // The search ignores location, so entities on one shape find one label and the last in the
      // list names it: with "Bolt 1" and then "Bolt 2" on the same shape, the label ends up as
      // "Bolt 2".
      if (shape.IsNull() || !shapeTool->FindShape(shape, label, false) || entity->GetName().empty()) continue;
      // The flag makes OCCT decode the name as UTF-8 instead of taking each byte as a character.
      TDataStd_Name::Set(label, TCollection_ExtendedString(entity->GetName().c_str(), true));
    }
    SetPerEntityColors(main, shapeTool);
    SetPerFaceColors(main, shapeTool);
  } catch (...) {
    CloseXcafDocument(document);
    throw;
  }
  return document;
}

void XDE::SetPerEntityColors(const TDF_Label& main, Handle(XCAFDoc_ShapeTool) & shapeTool) {
  if (!m_model || shapeTool.IsNull()) return;
  const EntityList entities = m_model->ListGeometryType("BRep", true);
  if (entities.empty()) return;
  const Handle(XCAFDoc_ColorTool) colorTool = XCAFDoc_DocumentTool::ColorTool(main);
  for (Entity* entity : entities) {
    Geometry* geometry = entity->GetGeometry();
    if (!geometry || geometry->GetDimension() != EDim_Surfaces) continue;
    // An appearance that is not a material is dropped by the cast, and the label then gets no
    // colour at all rather than a default one.
    auto* material = dynamic_cast<MaterialBase*>(entity->GetAppearenceDim(2, false));
    const TopoDS_Shape shape = ShapeOf(entity);
    TDF_Label label;
    if (!material || shape.IsNull() || !shapeTool->FindShape(shape, label, false)) continue;
    Quantity_Color color;
    ColorToQuantityColor(material->GetDefaultColor(), color);
    colorTool->SetColor(TargetOf(label), color, XCAFDoc_ColorGen);
  }
}

void XDE::SetPerFaceColors(const TDF_Label& main, Handle(XCAFDoc_ShapeTool) & shapeTool) {
  if (!m_model || shapeTool.IsNull()) return;
  for (Entity* entity : m_model->GetEntityList().List("HaveExtendedData", true)) {
    BRepGeometry* geometry = BRepOf(entity);
    const TopoDS_Shape shape = ShapeOf(entity);
    if (!geometry || shape.IsNull()) continue;
    // Colours are written solid by solid. A shape of another kind, such as a lone shell, is passed
    // over, and so are faces of a compound that lie outside its solids. Each solid of a compound
    // is given the same geometry, whose node tree covers them all.
    if (shape.ShapeType() == TopAbs_SOLID) {
      SetPerFaceColorsSolid(shape, geometry, main, shapeTool);
    } else if (shape.ShapeType() == TopAbs_COMPOUND) {
      for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next())
        SetPerFaceColorsSolid(solids.Current(), geometry, main, shapeTool);
    }
  }
}

void XDE::SetPerFaceColorsSolid(const TopoDS_Shape& solid, BRepGeometry* geometry, const TDF_Label& main,
                                Handle(XCAFDoc_ShapeTool) & shapeTool) {
  TDF_Label label;
  // A solid without a label of its own in the document is skipped, since there is nothing to hang
  // sub-shape labels on.
  if (!geometry || shapeTool.IsNull() || !shapeTool->FindShape(solid, label, false)) return;
  const TDF_Label target = TargetOf(label);
  ShapeQv* root = geometry->GetShapeQv();
  if (!root) return;
  const Handle(XCAFDoc_ColorTool) colorTool = XCAFDoc_DocumentTool::ColorTool(main);
  for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face& face = TopoDS::Face(faces.Current());
    // Looked up with the face as explored, location included; the location is dropped only for the
    // label below.
    const Color color = root->FindFaceColor(face);
    if (!color.IsValid()) continue;
    // A face explored from a placed solid carries the solid's location, while the label holds the
    // solid unplaced. For a solid moved by 10 along x, the explored face sits at 10 and the
    // label's face at 0, so the location is removed to make the two match.
    const TDF_Label sub = shapeTool->AddSubShape(target, face.Located(TopLoc_Location()));
    // The label is null when the face is not part of the target's shape.
    if (sub.IsNull()) continue;
    Quantity_Color occ;
    ColorToQuantityColor(color, occ);
    colorTool->SetColor(sub, occ, XCAFDoc_ColorGen);
  }
}

// ---- Exporting a host entity tree --------------------------------------------------------------

void XDE::FlagPersistentEntities(std::set<Entity*>& set) {
  if (!m_model) return;
  EntityList all;
  m_model->ListEntitiesFlat(all);
  Dictionary query;
  // The query matches entities with B-rep geometry and serves to look below each entity. In a
  // group that holds a group that holds a B-rep part, all three are put in the set; a group with
  // no B-rep beneath it stays out, and AddParentEntity then skips that branch.
  query.SetBool("GeomType", true);
  query.SetString("GeometryType", "BRep");
  for (Entity* entity : all)
    if (entity->GetGeometryType() == "BRep" || entity->FindEntity(&query)) set.insert(entity);
}

// Works from the top down: the flagged leaf children are gathered into the compound, the compound
// becomes a component of the label, and children that have children of their own are handled by
// recursion with that component as their label. The set has to be filled by FlagPersistentEntities
// first, as children missing from it are left out. A null compound is created here.
TDF_Label XDE::AddParentEntity(Entity* entity, std::set<Entity*>& set, TopoDS_Compound& compound,
                               const TDF_Label& label, Handle(XCAFDoc_ShapeTool) & shapeTool,
                               Handle(XCAFDoc_ColorTool) & colorTool) {
  if (!entity || shapeTool.IsNull() || colorTool.IsNull()) return {};
  BRep_Builder builder;
  if (compound.IsNull()) builder.MakeCompound(compound);
  const TDF_Label first = shapeTool->NewShape();
  if (entity->GetGeometryType() == "BRep") {
    const TopoDS_Shape shape = LocatedShapeOf(entity);
    if (HasExtendedData(entity)) {
      std::vector<FaceQv*> faces = FacesOf(entity);
      std::vector<Color> colors;
      listColors(shape, faces, colors);
      const TopoDS_Compound holder = CompoundOf(shape);
      const TDF_Label own = shapeTool->NewShape();
      shapeTool->SetShape(own, holder);
      AddPerFaceColors(own, holder, shapeTool, colorTool, colors);
    } else if (!shape.IsNull()) {
      builder.Add(compound, shape);
      shapeTool->SetShape(first, shape);
    }
  }

  // The leaf children go into the compound; those with face colours get them on a label of
  // their own once the compound is a component.
  Dictionary leaves;
  leaves.SetBool("Top", true);
  leaves.SetThreeState("Leaf", ETri_True);
  std::vector<std::pair<TopoDS_Shape, std::vector<Color>>> coloured;
  for (Entity* child : entity->ListEntities(false, &leaves)) {
    // The set also holds entities that are there only for what lies below them, so the child's own
    // geometry type is tested as well.
    if (!set.count(child) || child->GetGeometryType() != "BRep") continue;
    const TopoDS_Shape shape = LocatedShapeOf(child);
    if (shape.IsNull()) continue;
    if (HasExtendedData(child)) {
      std::vector<FaceQv*> faces = FacesOf(child);
      std::vector<Color> colors;
      listColors(shape, faces, colors);
      coloured.emplace_back(shape, std::move(colors));
    }
    // A child with face colours joins the compound like the others; the label made for it after
    // the loop is an addition that carries its colours.
    builder.Add(compound, shape);
    shapeTool->SetShape(shapeTool->NewShape(), shape);
  }
  // The last argument expands the compound into an assembly made of the shapes it holds at this
  // moment, so the leaf children must all be in it by now.
  const TDF_Label component = shapeTool->AddComponent(label, compound, true);
  for (auto& [shape, colors] : coloured) {
    const TopoDS_Compound holder = CompoundOf(shape);
    const TDF_Label own = shapeTool->NewShape();
    shapeTool->SetShape(own, holder);
    AddPerFaceColors(own, holder, shapeTool, colorTool, colors);
  }
  if (!component.IsNull()) colorTool->SetColor(component, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);

  Dictionary inner;
  inner.SetBool("Top", true);
  inner.SetThreeState("Leaf", ETri_False);
  // Listed before the compound below is made, so an entity with only leaf children adds no empty
  // shape to the document.
  const EntityList parents = entity->ListEntities(false, &inner);
  if (!parents.empty()) {
    TopoDS_Compound below;
    builder.MakeCompound(below);
    shapeTool->AddShape(below, true, true);
    for (Entity* child : parents)
      if (set.count(child)) AddParentEntity(child, set, below, component, shapeTool, colorTool);
  }
  return component;
}

void XDE::AddPerFaceColors(const TDF_Label& label, const TopoDS_Shape& shape, Handle(XCAFDoc_ShapeTool) & shapeTool,
                           Handle(XCAFDoc_ColorTool) & colorTool, std::vector<Color>& colors) {
  if (label.IsNull() || shape.IsNull() || shapeTool.IsNull() || colorTool.IsNull()) return;
  size_t i = 0;
  // Colour i goes to the i-th face explored, with no other check, so the list must come from a
  // shape with the same face order. A skipped face still advances both. With 6 faces and 4
  // colours, faces 0 to 3 are considered and the last two stay uncoloured.
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More() && i < colors.size(); faces.Next(), ++i) {
    // A colour without its valid flag stands for a face without a colour of its own.
    if (!colors[i].IsValid()) continue;
    const TDF_Label sub = shapeTool->AddSubShape(label, faces.Current());
    if (sub.IsNull()) continue;
    Quantity_Color color;
    ColorToQuantityColor(colors[i], color);
    colorTool->SetColor(sub, color, XCAFDoc_ColorGen);
  }
}

void XDE::listColors(const TopoDS_Shape& shape, std::vector<FaceQv*>& faces, std::vector<Color>& colors) {
  if (shape.IsNull()) return;
  // A face without a colour still adds an entry, a default Color, so that entry i stays with face
  // i. Entries are appended, so the caller starts with an empty list.
  for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
    colors.push_back(findColor(faces, TopoDS::Face(explorer.Current())));
}

Color XDE::findColor(std::vector<FaceQv*>& faces, const TopoDS_Face& face) {
  for (FaceQv* node : faces) {
    // One TShape can occur at several places, for example the same face at x 0 and at x 50, so the
    // location is needed to tell the nodes apart.
    if (!node || node->Shape().TShape() != face.TShape() || !node->Shape().Location().IsEqual(face.Location()))
      continue;
    // A matching node without an appearance does not end the search; a later node for the same
    // face may still supply the colour.
    if (Appearance* appearance = node->GetAppearance(false)) {
      float rgba[4];
      appearance->GetColor(rgba);
      return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
  }
  return Color();
}

}  // namespace QV
