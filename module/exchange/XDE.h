#pragma once
// The model's exchange with OCCT's extended data framework (XCAF documents). Loads read a STEP or
// IGES file into a new XCAF document ("MDTV.XCAF") and turn it into entities: assemblies become
// entity trees, components' locations entity frames, labels' names entity names, and the
// document's colours entity and per-face colours; the instances of one part share one
// BRepGeometry. Saves build an XCAF document ("MDTV-XCAF") from the model's shapes with their
// names and colours and hand it to OCCT's CAF writers. An XDE lives for one call, on the stack
// around the model it works on.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <Quantity_Color.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include "host/basis/Color.h"
#include "platform/com/Export.h"

class TopoDS_TShape;

namespace QV {
class BRepGeometry;
class Entity;
class FaceQv;
class Model;
class ModelEntityAdaptorRV;

class QV_API XDE {
 public:
  // The geometry made for each part's shape while one document is loaded, by the shape's TShape,
  // so that every instance of the part gets an entity of its own on one geometry (borrowed: the
  // entities hold the geometries).
  using GeometrySharingMap = std::map<const TopoDS_TShape*, BRepGeometry*>;

  // No model.
  XDE();
  // The model it works on (borrowed; may be null).
  explicit XDE(Model* model);
  XDE(const XDE& other);
  XDE& operator=(const XDE& other);
  virtual ~XDE();

  // ---- Files ---------------------------------------------------------------------------------
  // Reads the file with OCCT's STEP reader in colour mode into a new XCAF document and loads it
  // into the model; false without model or when the file is not read.
  bool LoadStep(const std::string& path);
  // The same with OCCT's IGES reader, colour, name and layer modes on.
  bool LoadIges(const std::string& path);
  // The model's shapes, names and colours through OCCT's STEP writer in colour mode: written to a
  // new file in the target's folder that replaces the target only when the writer succeeded. The
  // writer's answer; false without a model layer or shapes, the target then untouched.
  bool SaveStep(const std::string& path);
  // The same through OCCT's IGES writer in colour mode; the writer's answer.
  bool SaveIges(const std::string& path);

  // ---- Loading -------------------------------------------------------------------------------
  // The document's free shapes into the model (assemblies as entity trees, other shapes through
  // ModelRV::AddShapeEx), then the names and colours; the model is notified once (code 2).
  bool LoadDocument(Handle(TDocStd_Document) & document);
  // The assembly at the label as a new entity under the adaptor's parent, with its components as
  // child entities placed by their locations; null without model or components.
  Entity* LoadAssembly(const TDF_Label& label, ModelEntityAdaptorRV& adaptor, GeometrySharingMap& map);
  // The names, entity colours and face colours of the document's labels, onto the model's B-rep
  // entities whose shapes the document holds.
  static void TransferExtendedDataFromXdeToModel(Model* model, Handle(TDocStd_Document) & document);

  // ---- Saving --------------------------------------------------------------------------------
  // A new XCAF document of the model's top-level total shapes (compounds as assemblies) with the
  // entities' names and colours; a null handle without a model layer or shapes.
  Handle(TDocStd_Document) BuldDocument();
  // Each surface entity's material colour as the generic colour of its shape's label.
  void SetPerEntityColors(const TDF_Label& main, Handle(XCAFDoc_ShapeTool) & shapeTool);
  // The face colours of the entities with per-face data, solid by solid.
  void SetPerFaceColors(const TDF_Label& main, Handle(XCAFDoc_ShapeTool) & shapeTool);
  // The node tree's face colours as generic colours of sub-shape labels of the solid's label.
  void SetPerFaceColorsSolid(const TopoDS_Shape& solid, BRepGeometry* geometry, const TDF_Label& main,
                             Handle(XCAFDoc_ShapeTool) & shapeTool);

  // ---- Exporting a host entity tree (exported, not called by the module) ---------------------
  // The model's B-rep entities and the entities that have one below them.
  void FlagPersistentEntities(std::set<Entity*>& set);
  // The entity's shape and its leaf children's shapes as a component of the label, with their
  // face colours; its other children as a sub-assembly. The component label.
  TDF_Label AddParentEntity(Entity* entity, std::set<Entity*>& set, TopoDS_Compound& compound, const TDF_Label& label,
                            Handle(XCAFDoc_ShapeTool) & shapeTool, Handle(XCAFDoc_ColorTool) & colorTool);
  // Colour i of the list as the generic colour of a sub-shape label of the i-th face.
  void AddPerFaceColors(const TDF_Label& label, const TopoDS_Shape& shape, Handle(XCAFDoc_ShapeTool) & shapeTool,
                        Handle(XCAFDoc_ColorTool) & colorTool, std::vector<Color>& colors);
  // Appends findColor of each face of the shape, in explorer order.
  void listColors(const TopoDS_Shape& shape, std::vector<FaceQv*>& faces, std::vector<Color>& colors);
  // The colour of the first face node with the face's TShape and location that has an
  // appearance (orientation not compared); a default Color when none.
  Color findColor(std::vector<FaceQv*>& faces, const TopoDS_Face& face);

  // A host colour as an OCCT colour of linear RGB (alpha dropped); the target is OCCT's default
  // colour first.
  static void ColorToQuantityColor(const Color& color, Quantity_Color& target);

  Model* GetModel() const { return m_model; }

 private:
  Model* m_model = nullptr;
};

}  // namespace QV
