// XCAF exchange: STEP and IGES files into entity trees with names and colours, and the model's
// shapes out through OCCT's CAF writers.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/planar/Appearance.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/exchange/ModelEntityAdaptorRV.h"
#include "module/exchange/XDE.h"
#include "module/model/EntityOccEx.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/module/exchange/ExchangeTestSupport.h"

namespace {

using QV::Entity;
using QV::EntityList;
using QV::Model;
using QV::ModelEntityAdaptorRV;
using QV::ModelRV;
using QV::XDE;
using qvtest::BoundModel;
using qvtest::NoticeRecorder;
using qvtest::TestFolder;

std::vector<QV::FaceQv*> FacesOf(Entity* e) {
  std::vector<QV::FaceQv*> faces;
  if (auto* g = qvtest::BRepOf(e); g && g->GetShapeQv()) g->GetShapeQv()->ListFaces(faces);
  return faces;
}

// The surface colour of the entity as red, green, blue; (-1, -1, -1) without one.
std::array<float, 3> SurfaceColour(Entity* e) {
  float rgba[4] = {-1, -1, -1, -1};
  if (QV::Appearance* a = e->GetAppearenceDim(2, false)) a->GetColor(rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

std::vector<std::string> ChildNames(Entity* e) {
  std::vector<std::string> names;
  for (int i = 0; i < e->GetChildCount(); ++i) names.push_back(e->GetChild(i)->GetName());
  return names;
}

bool Load(BoundModel& bound, const std::string& path) {
  CString p(path.c_str());
  return bound.Layer()->Load(p, false);
}

// ---- Loads ---------------------------------------------------------------------------------------

// The CAx-IF assembly as1-tu-203: the entity tree of its assemblies with their names, the five
// part colours, the instances of each part on one shared geometry placed by their components'
// locations, one notice, and the import document closed again.
TEST(XDE_Load, SampleAssemblyGivesItsTreeNamesColoursAndSharedParts) {
#ifndef QV_SAMPLE_ASSEMBLY
  GTEST_SKIP() << "gmsh-doc's as1-tu-203.stp.gz is not installed";
#else
  BoundModel bound;
  NoticeRecorder notices;
  bound.model->RegisterClient(&notices, Model::kModelChanges);
  const int documents = XCAFApp_Application::GetApplication()->NbDocuments();
  ASSERT_TRUE(Load(bound, QV_SAMPLE_ASSEMBLY));
  EXPECT_EQ(XCAFApp_Application::GetApplication()->NbDocuments(), documents);
  EXPECT_EQ(notices.Count(2), 1);
  bound.model->RegisterClient(&notices, 0);

  ASSERT_EQ(bound.TopCount(), 1);
  Entity* top = bound.model->GetEntityList()[0];
  EXPECT_EQ(top->GetName(), "as1");
  EXPECT_EQ(top->GetGeometry(), nullptr);
  EXPECT_EQ(ChildNames(top),
            (std::vector<std::string>{"rod-assembly", "l-bracket-assembly", "plate", "l-bracket-assembly"}));
  EXPECT_EQ(bound.FlatCount(), 28);
  Entity* rods = top->GetChild(0);
  EXPECT_EQ(ChildNames(rods), (std::vector<std::string>{"nut", "nut", "rod"}));
  const QV::SMat& at = rods->GetFrame().GetOrigin();
  EXPECT_NEAR(at[0], -10, 1e-9);
  EXPECT_NEAR(at[1], 75, 1e-9);
  EXPECT_NEAR(at[2], 60, 1e-9);

  // Parts: one geometry per part name, the same colour on every instance.
  EntityList flat;
  bound.model->ListEntitiesFlat(flat);
  std::map<std::string, std::set<QV::Geometry*> > geometries;
  std::map<std::string, int> instances;
  std::set<std::array<float, 3> > colours;
  for (Entity* e : flat) {
    if (!e->GetGeometry()) continue;
    geometries[e->GetName()].insert(e->GetGeometry());
    ++instances[e->GetName()];
    colours.insert(SurfaceColour(e));
  }
  EXPECT_EQ(instances,
            (std::map<std::string, int>{{"bolt", 6}, {"l-bracket", 2}, {"nut", 8}, {"plate", 1}, {"rod", 1}}));
  for (const auto& [name, set] : geometries) EXPECT_EQ(set.size(), 1u) << name;
  EXPECT_EQ(colours.size(), 5u);
  EXPECT_EQ(SurfaceColour(rods->GetChild(0)), (std::array<float, 3>{1, 0, 0}));
  // Instances of one part sit at their own places.
  EXPECT_FALSE(rods->GetChild(0)->GetFrame().GetOrigin()[2] == rods->GetChild(1)->GetFrame().GetOrigin()[2]);
#endif
}

// OCCT's data files: one entity each with the faces OCCT's own reader finds.
TEST(XDE_Load, DataFilesKeepOcctsFaceCounts) {
  for (const char* file : {"step/screw.step", "step/linkrods.step", "iges/hammer.iges", "iges/bearing.iges"}) {
    BoundModel bound;
    const std::string path = qvtest::OcctData(file);
    ASSERT_TRUE(Load(bound, path)) << file;
    EntityList flat;
    bound.model->ListEntitiesFlat(flat);
    int faces = 0;
    for (Entity* e : flat)
      if (auto* g = qvtest::BRepOf(e)) faces += qvtest::FaceCount(g->TDS());
    EXPECT_EQ(faces, qvtest::OcctFaceCount(path)) << file;
    EXPECT_GT(faces, 0) << file;
  }
}

// A part with a surface colour and one face of its own colour: the entity's "Surface" colour and
// the face's appearance, both opaque; the other faces get none.
TEST(XDE_Load, PartAndFaceColoursComeFromTheFile) {
  TestFolder folder;
  const TopoDS_Shape box = qvtest::Box();
  TopExp_Explorer faces(box, TopAbs_FACE);
  const TopoDS_Shape coloured = faces.Current();
  {
    qvtest::XcafDocument xcaf;
    const TDF_Label part = xcaf.Shapes()->AddShape(box, false, false);
    TDataStd_Name::Set(part, "Frame");
    xcaf.Colors()->SetColor(part, Quantity_Color(0.5, 0.25, 0.0, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    const TDF_Label face = xcaf.Shapes()->AddSubShape(part, coloured);
    xcaf.Colors()->SetColor(face, Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    ASSERT_TRUE(xcaf.WriteStep(folder.Native("part.step")));
  }
  BoundModel bound;
  NoticeRecorder notices;
  bound.model->RegisterClient(&notices, Model::kModelChanges);
  ASSERT_TRUE(Load(bound, folder.Native("part.step")));
  EXPECT_EQ(notices.Count(2), 1);
  bound.model->RegisterClient(&notices, 0);
  ASSERT_EQ(bound.FlatCount(), 1);
  Entity* entity = bound.model->GetEntityList()[0];
  EXPECT_EQ(entity->GetName(), "Frame");
  float rgba[4];
  entity->GetAppearenceDim(2, false)->GetColor(rgba);
  EXPECT_NEAR(rgba[0], 0.5, 1e-6);
  EXPECT_NEAR(rgba[1], 0.25, 1e-6);
  EXPECT_NEAR(rgba[2], 0.0, 1e-6);
  EXPECT_EQ(rgba[3], 1.0f);
  int withColour = 0;
  for (QV::FaceQv* face : FacesOf(entity)) {
    QV::Appearance* a = face->GetAppearance(false);
    if (!a) continue;
    ++withColour;
    a->GetColor(rgba);
    EXPECT_EQ((std::array<float, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}), (std::array<float, 4>{0, 0, 1, 1}));
  }
  EXPECT_EQ(withColour, 1);
}

// A file that cannot be read answers false and leaves the model as it was; without a model
// every load answers false.
TEST(XDE_Load, UnreadFileLeavesTheModelUntouched) {
  TestFolder folder;
  BoundModel bound;
  NoticeRecorder notices;
  bound.model->RegisterClient(&notices, Model::kModelChanges);
  XDE xde(bound.model);
  EXPECT_FALSE(xde.LoadStep(folder.Native("missing.step")));
  EXPECT_FALSE(xde.LoadIges(folder.Native("missing.igs")));
  EXPECT_EQ(bound.FlatCount(), 0);
  EXPECT_TRUE(notices.codes.empty());
  bound.model->RegisterClient(&notices, 0);
  XDE none;
  EXPECT_FALSE(none.LoadStep(qvtest::OcctData("step/screw.step")));
  EXPECT_FALSE(none.LoadIges(qvtest::OcctData("iges/hammer.iges")));
}

// A model whose layer has no context gets one (through the stand-alone application) before the
// entities are made, so an assembly's entities are not dropped.
TEST(XDE_Load, ModelWithoutContextGetsOneFirst) {
#ifndef QV_SAMPLE_ASSEMBLY
  GTEST_SKIP() << "gmsh-doc's as1-tu-203.stp.gz is not installed";
#else
  qvtest::RegisterBRep();
  auto* model = new Model;
  ModelRV* bare = ModelRV::GetEx2(model, true);
  ASSERT_NE(bare, nullptr);
  ASSERT_EQ(bare->GetContextAdaptor(), nullptr);
  EXPECT_TRUE(XDE(model).LoadStep(QV_SAMPLE_ASSEMBLY));
  EntityList flat;
  model->ListEntitiesFlat(flat);
  EXPECT_EQ(flat.size(), 28u);
  ASSERT_NE(ModelRV::GetEx(model, false), nullptr);
  EXPECT_NE(ModelRV::GetEx(model, false)->GetContextAdaptor(), nullptr);
  model->Release();
  QV::dynaModuleDerezizo.ResetStandalone();
#endif
}

// ---- The adaptor of an assembly's entities -------------------------------------------------------

// The assembly entity is named after its label, "Assembly" when the label has no name or an empty
// one, and goes under the adaptor's parent; the caller receives one reference.
TEST(ModelEntityAdaptorRV_AddNewAssembly, NamedAfterTheLabelUnderTheParent) {
  BoundModel bound;
  qvtest::XcafDocument xcaf;
  const TDF_Label named = xcaf.Shapes()->NewShape();
  TDataStd_Name::Set(named, "Frame");
  const TDF_Label empty = xcaf.Shapes()->NewShape();
  TDataStd_Name::Set(empty, "");
  const struct {
    TDF_Label label;
    const char* name;
  } cases[] = {
      {named, "Frame"}, {empty, "Assembly"}, {xcaf.Shapes()->NewShape(), "Assembly"}, {TDF_Label(), "Assembly"}};
  ModelEntityAdaptorRV top(bound.model);
  Entity* parent = top.AddNewAssembly(named);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->GetRefCount(), 2);
  ModelEntityAdaptorRV below(bound.model, parent);
  EXPECT_EQ(below.GetEntity(), parent);
  for (const auto& c : cases) {
    Entity* e = below.AddNewAssembly(c.label);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetName(), c.name);
    EXPECT_EQ(e->GetParent(), parent);
    EXPECT_EQ(e->GetGeometry(), nullptr);
    e->Release();
  }
  EXPECT_EQ(bound.TopCount(), 1);
  EXPECT_EQ(parent->GetChildCount(), 4);
  parent->Release();
  EXPECT_EQ(ModelEntityAdaptorRV(nullptr).AddNewAssembly(named), nullptr);
}

// A shape at top level goes through AddShapeEx (a compound's shells become children), under a
// parent it becomes a child.
TEST(ModelEntityAdaptorRV_AddShape, TopLevelOrUnderTheParent) {
  BoundModel bound;
  ModelEntityAdaptorRV top(bound.model);
  TopoDS_Compound shells;
  BRep_Builder builder;
  builder.MakeCompound(shells);
  for (const TopoDS_Shape& box : {qvtest::Box(), qvtest::BoxAt(gp_Pnt(50, 0, 0), 5)})
    for (TopExp_Explorer ex(box, TopAbs_SHELL); ex.More(); ex.Next()) builder.Add(shells, ex.Current());
  Entity* assembly = top.AddShape(shells);
  ASSERT_NE(assembly, nullptr);
  EXPECT_EQ(assembly->GetName(), "Assembly");
  EXPECT_EQ(ChildNames(assembly), (std::vector<std::string>{"Shell0", "Shell1"}));
  ModelEntityAdaptorRV below(bound.model, assembly);
  Entity* child = below.AddShape(qvtest::Cylinder());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetParent(), assembly);
  EXPECT_EQ(bound.TopCount(), 1);
  child->Release();
  assembly->Release();
}

// ---- Saves ---------------------------------------------------------------------------------------

// Two named boxes written as STEP read back with both names.
TEST(XDE_Save, TwoNamedBoxesReadBackWithTheirNames) {
  TestFolder folder;
  const std::string path = folder.Native("boxes.step");
  {
    BoundModel bound;
    qvtest::AddBRep(*bound.model, qvtest::Box())->SetName("Left");
    qvtest::AddBRep(*bound.model, qvtest::BoxAt(gp_Pnt(50, 0, 0), 5))->SetName("Right");
    QV_SKIP_UNLESS_BUILT(EXPECT_TRUE(XDE(bound.model).SaveStep(path)), "EntityOccEx::BuildTotalShape");
  }
  BoundModel back;
  ASSERT_TRUE(Load(back, path));
  EntityList flat;
  back.model->ListEntitiesFlat(flat);
  std::multiset<std::string> names;
  for (Entity* e : flat)
    if (e->GetGeometry()) names.insert(e->GetName());
  EXPECT_EQ(names, (std::multiset<std::string>{"Left", "Right"}));
  EXPECT_EQ(qvtest::OcctFaceCount(path), 12);
}

// IGES of a box and a cylinder holds their faces; a face colour goes out and comes back on the
// same face.
TEST(XDE_Save, IgesHoldsTheFacesAndFaceColours) {
  TestFolder folder;
  const std::string path = folder.Native("parts.igs");
  BoundModel bound;
  Entity* box = qvtest::AddBRep(*bound.model, qvtest::Box());
  qvtest::AddBRep(*bound.model, qvtest::Cylinder());
  FacesOf(box).front()->GetAppearance(true)->SetColor(0.0f, 1.0f, 0.0f, 1.0f);
  QV_SKIP_UNLESS_BUILT(EXPECT_TRUE(XDE(bound.model).SaveIges(path)), "EntityOccEx::BuildTotalShape");
  EXPECT_EQ(qvtest::OcctFaceCount(path), 6 + 3);
  EXPECT_EQ(qvtest::FolderNames(folder.Native()), std::vector<std::string>{"parts.igs"});

  const std::string step = folder.Native("parts.step");
  ASSERT_TRUE(XDE(bound.model).SaveStep(step));
  BoundModel back;
  ASSERT_TRUE(Load(back, step));
  int green = 0;
  EntityList flat;
  back.model->ListEntitiesFlat(flat);
  for (Entity* e : flat)
    for (QV::FaceQv* f : FacesOf(e))
      if (QV::Appearance* a = f->GetAppearance(false)) {
        float rgba[4];
        a->GetColor(rgba);
        green += rgba[0] == 0 && rgba[1] == 1 && rgba[2] == 0;
      }
  EXPECT_EQ(green, 1);
}

// A save that cannot be made answers false and leaves the existing file as it was: a model without
// B-rep entities, a target that is a folder; a successful save replaces the old file.
TEST(XDE_Save, FailedSaveKeepsTheExistingFile) {
  TestFolder folder;
  const std::string path = folder.Native("model.step");
  TestFolder::Write(path, "old content");
  {
    BoundModel empty;
    EXPECT_FALSE(XDE(empty.model).SaveStep(path));
    EXPECT_FALSE(XDE(empty.model).SaveIges(path));
  }
  EXPECT_FALSE(XDE().SaveStep(path));
  EXPECT_EQ(TestFolder::Read(path), "old content");

  BoundModel bound;
  qvtest::AddBRep(*bound.model, qvtest::Box());
  ASSERT_EQ(::mkdir(folder.Native("folder.step").c_str(), 0700), 0);
  QV_SKIP_UNLESS_BUILT(EXPECT_FALSE(XDE(bound.model).SaveStep(folder.Native("folder.step"))),
                       "EntityOccEx::BuildTotalShape");
  EXPECT_FALSE(XDE(bound.model).SaveIges(folder.Native("folder.step")));
  EXPECT_TRUE(TestFolder::IsDir(folder.Native("folder.step")));
  EXPECT_EQ(qvtest::FolderNames(folder.Native()), (std::vector<std::string>{"folder.step", "model.step"}));

  EXPECT_TRUE(XDE(bound.model).SaveStep(path));
  EXPECT_EQ(qvtest::OcctFaceCount(path), 6);
  EXPECT_EQ(qvtest::FolderNames(folder.Native()), (std::vector<std::string>{"folder.step", "model.step"}));
}

// ---- Colours -------------------------------------------------------------------------------------

TEST(XDE_Colors, HostColourBecomesLinearRgbWithoutAlpha) {
  Quantity_Color target(Quantity_NOC_RED);
  XDE::ColorToQuantityColor(QV::Color(0.25f, 0.5f, 0.75f, 0.1f), target);
  EXPECT_EQ(target.Red(), 0.25f);
  EXPECT_EQ(target.Green(), 0.5f);
  EXPECT_EQ(target.Blue(), 0.75f);
}

// A face finds the colour of the first face node with its TShape and location that has an
// appearance, whatever its orientation; a face placed elsewhere finds none.
TEST(XDE_Colors, FindColorMatchesTShapeAndLocationNotOrientation) {
  QV::BRepGeometry geometry(qvtest::Box());
  std::vector<QV::FaceQv*> faces;
  geometry.GetShapeQv()->ListFaces(faces);
  ASSERT_EQ(faces.size(), 6u);
  faces[2]->GetAppearance(true)->SetColor(0.1f, 0.2f, 0.3f, 0.4f);
  XDE xde;
  const TopoDS_Face face = TopoDS::Face(faces[2]->Shape());
  const QV::Color found = xde.findColor(faces, TopoDS::Face(face.Reversed()));
  EXPECT_TRUE(found.IsValid());
  EXPECT_EQ(found.GetBlue(), 0.3f);
  EXPECT_EQ(found.GetAlpha(), 0.4f);
  gp_Trsf move;
  move.SetTranslation(gp_Vec(1, 0, 0));
  EXPECT_FALSE(xde.findColor(faces, TopoDS::Face(face.Moved(TopLoc_Location(move)))).IsValid());
  EXPECT_FALSE(xde.findColor(faces, TopoDS::Face(faces[0]->Shape())).IsValid());

  std::vector<QV::Color> colours;
  xde.listColors(geometry.TDS(), faces, colours);
  ASSERT_EQ(colours.size(), 6u);
  for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(colours[i].IsValid(), faces[i]->Shape().IsSame(face)) << i;
}

// Colour i of the list goes on the i-th face; a colour without its valid flag and faces past the
// end of the list get none.
TEST(XDE_Colors, AddPerFaceColorsFaceByFace) {
  qvtest::XcafDocument xcaf;
  const TopoDS_Shape box = qvtest::Box();
  const TDF_Label part = xcaf.Shapes()->AddShape(box, false, false);
  std::vector<QV::Color> colours{QV::Color(1, 0, 0), QV::Color(), QV::Color(0, 0, 1)};
  Handle(XCAFDoc_ShapeTool) shapes = xcaf.Shapes();
  Handle(XCAFDoc_ColorTool) tool = xcaf.Colors();
  XDE().AddPerFaceColors(part, box, shapes, tool, colours);
  std::vector<std::string> got;
  for (TopExp_Explorer ex(box, TopAbs_FACE); ex.More(); ex.Next()) {
    Quantity_Color c;
    got.push_back(tool->GetColor(ex.Current(), XCAFDoc_ColorGen, c) ? (c.Red() == 1 ? "red" : "blue") : "-");
  }
  EXPECT_EQ(got, (std::vector<std::string>{"red", "-", "blue", "-", "-", "-"}));
}

// The exporter of a host entity tree: the B-rep entities and their ancestors are flagged; the
// entity's leaf children become one component of the assembly label, coloured red.
TEST(XDE_Export, EntityTreeBecomesAComponent) {
  BoundModel bound;
  auto* parent = new Entity;
  parent->SetName("Group");
  ASSERT_TRUE(bound.model->AddEntity(parent));
  Entity* a = qvtest::BRepEntity(qvtest::Box());
  Entity* b = qvtest::BRepEntity(qvtest::BoxAt(gp_Pnt(40, 0, 0), 4));
  ASSERT_TRUE(parent->AddChild(a));
  ASSERT_TRUE(parent->AddChild(b));
  auto* lone = new Entity;
  ASSERT_TRUE(bound.model->AddEntity(lone));

  XDE xde(bound.model);
  std::set<Entity*> set;
  xde.FlagPersistentEntities(set);
  EXPECT_EQ(set, (std::set<Entity*>{parent, a, b}));

  qvtest::XcafDocument xcaf;
  Handle(XCAFDoc_ShapeTool) shapes = xcaf.Shapes();
  Handle(XCAFDoc_ColorTool) colours = xcaf.Colors();
  TopoDS_Compound assemblyShape;
  BRep_Builder().MakeCompound(assemblyShape);
  const TDF_Label assembly = shapes->AddShape(assemblyShape, true, true);
  TopoDS_Compound compound;
  const TDF_Label component = xde.AddParentEntity(parent, set, compound, assembly, shapes, colours);
  ASSERT_FALSE(component.IsNull());
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsComponent(component));
  EXPECT_EQ(qvtest::FaceCount(compound), 12);
  Quantity_Color red;
  ASSERT_TRUE(colours->GetColor(component, XCAFDoc_ColorGen, red));
  EXPECT_EQ(red, Quantity_Color(Quantity_NOC_RED));
}

}  // namespace
