// A stand-alone model saved and loaded as the host does it: the shapes in the stand-alone
// application's "XmlOcaf" file, each B-rep geometry's record in the host's XML model document,
// then a fresh application that opens the file and binds the new entities to their shapes by tag.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/Entity.h"
#include "host/model/MaterialBase.h"
#include "host/model/Model.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/exchange/DataExchManagerRV.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/support/TestFolder.h"

using namespace QV;
using QV::test::TestFolder;
using qvtest::AddBRep;
using qvtest::BRepOf;

namespace {

DynaModuleRVApp* Standalone() { return dynaModuleDerezizo.GetPriv()->GetStandalone(); }

// Gives the stand-alone application back at the end of the test, after the test's models.
struct StandaloneReset {
  ~StandaloneReset() { dynaModuleDerezizo.ResetStandalone(); }
};

int Faces(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  return faces.Extent();
}

// The saved files of a model: the OCAF file and the host's model document.
struct Saved {
  TestFolder dir;
  std::string ocaf = dir.Native("model.xocaf");
  std::string xml = dir.Native("model.xml");
  std::vector<std::string> tags;
  std::vector<int> ids;  // of the stored appearances, in the order given
};

// Saves the model's entities (top level) as the host does: first the OCAF file through the
// stand-alone application, then one element "E<i>" per entity with its geometry's record.
void Save(Model* model, Saved& saved, const std::vector<Appearance*>& appearances) {
  ASSERT_NE(ModelRV::GetEx(model, true), nullptr);
  ASSERT_NE(Standalone(), nullptr);
  PC context;
  context.mode = 1;
  context.model = model;
  context.SetExternalPathSz(saved.ocaf.c_str());
  ASSERT_TRUE(Standalone()->Persist(context));

  PCExBase xml(context);
  int i = 0;
  for (Entity* e : model->GetEntityList()) {
    ASSERT_TRUE(xml.PersistElement(("E" + std::to_string(i++)).c_str(), false));
    BRepGeometryPersistPriv(e->GetGeometry(), model).Persist(xml, false);
    saved.tags.push_back(BRepOf(e)->GetTag().ToCString());
    xml.PopElement(false);
  }
  for (Appearance* a : appearances) saved.ids.push_back(xml.AddResource(a));
  ASSERT_TRUE(xml.Save(saved.xml.c_str()));
}

// Loads `count` new "BRep" entities into the model from the records and returns the document
// context of the load, which the caller finishes.
void LoadRecords(Model* model, const Saved& saved, int count, PC& context, PCExBase& xml) {
  qvtest::RegisterBRep();
  context.mode = 0;
  context.model = model;
  context.SetExternalPathSz(saved.ocaf.c_str());
  ASSERT_TRUE(xml.Load(saved.xml.c_str()));
  for (int i = 0; i < count; ++i) {
    auto* e = new Entity("BRep");
    model->AddEntity(e, -1);
    ASSERT_TRUE(xml.PersistElement(("E" + std::to_string(i)).c_str(), true));
    BRepGeometryPersistPriv(e->GetGeometry(), model).Persist(xml, false);
    xml.PopElement(false);
  }
}

// Opens the OCAF file into the stand-alone document of a fresh application bound to the model.
void OpenShapes(Model* model, PC& context) {
  ASSERT_NE(ModelRV::GetEx(model, true), nullptr);
  ASSERT_NE(Standalone(), nullptr);
  ASSERT_TRUE(Standalone()->Persist(context));
}

}  // namespace

// A box and a cylinder round-trip: their records keep their tags, and the fresh application's
// document gives each new entity its shape back by tag.
TEST(DocumentAdaptorRV_Persistence, ABoxAndACylinderAreBoundAgainByTag) {
  Saved saved;
  {
    const StandaloneReset reset;
    auto* model = new Model;
    const qvtest::Released<Model> release(model);
    AddBRep(*model, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
    AddBRep(*model, BRepPrimAPI_MakeCylinder(5.0, 12.0).Shape());
    Save(model, saved, {});
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(saved.tags, (std::vector<std::string>{"0:1:1", "0:1:2"}));

  const StandaloneReset reset;
  auto* model = new Model;
  const qvtest::Released<Model> release(model);
  PC context;
  PCExBase xml(context);
  LoadRecords(model, saved, 2, context, xml);
  if (HasFatalFailure()) return;
  const EntityList& loaded = model->GetEntityList();
  ASSERT_EQ(loaded.size(), 2u);
  for (Entity* e : loaded) EXPECT_TRUE(BRepOf(e)->IsNull()) << "no shape before the OCAF file is open";
  EXPECT_EQ(std::string(BRepOf(loaded[0])->GetTag().ToCString()), "0:1:1");
  EXPECT_EQ(std::string(BRepOf(loaded[1])->GetTag().ToCString()), "0:1:2");

  OpenShapes(model, context);
  if (HasFatalFailure()) return;
  ASSERT_FALSE(BRepOf(loaded[0])->IsNull());
  ASSERT_FALSE(BRepOf(loaded[1])->IsNull());
  EXPECT_EQ(BRepOf(loaded[0])->TDS().ShapeType(), TopAbs_SOLID);
  EXPECT_EQ(Faces(BRepOf(loaded[0])->TDS()), 6);
  EXPECT_EQ(Faces(BRepOf(loaded[1])->TDS()), 3);
  EXPECT_EQ(BRepOf(loaded[0])->GetShapeQv()->GetEntity(), loaded[0]) << "the node tree belongs to its entity";
  EXPECT_TRUE(Standalone()->GetDocumentAdaptor().IsValid(model));
}

// Appearances on two faces of the box come back on the same faces once the host has registered
// the loaded appearances and the data-exchange manager has resolved them.
TEST(DocumentAdaptorRV_Persistence, FaceAppearancesComeBackOnTheSameFaces) {
  Saved saved;
  {
    const StandaloneReset reset;
    auto* model = new Model;
    const qvtest::Released<Model> release(model);
    Entity* box = AddBRep(*model, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
    auto* red = new MaterialBase;
    auto* blue = new MaterialBase;
    red->SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    blue->SetColor(0.0f, 0.0f, 1.0f, 1.0f);
    BRepOf(box)->GetShapeQv()->GetSubShape(MultiIndex("0 1"))->AttachAppearance(red);
    BRepOf(box)->GetShapeQv()->GetSubShape(MultiIndex("0 4"))->AttachAppearance(blue);
    Save(model, saved, {red, blue});
    red->Release();
    blue->Release();
    if (HasFatalFailure()) return;
  }

  const StandaloneReset reset;
  auto* model = new Model;
  const qvtest::Released<Model> release(model);
  PC context;
  PCExBase xml(context);
  LoadRecords(model, saved, 1, context, xml);
  if (HasFatalFailure()) return;
  // The appearances the host loads from the document's resources.
  auto* red = new MaterialBase;
  auto* blue = new MaterialBase;
  const qvtest::Released<MaterialBase> releaseRed(red), releaseBlue(blue);
  xml.RegisterResource(saved.ids[0], red);
  xml.RegisterResource(saved.ids[1], blue);
  DataExchManagerRV::UpdatePostResourceLoad(xml);
  OpenShapes(model, context);
  if (HasFatalFailure()) return;
  ShapeQv* root = BRepOf(model->GetEntityList()[0])->GetShapeQv();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetSubShape(MultiIndex("0 1"))->GetAppearance(false), red);
  EXPECT_EQ(root->GetSubShape(MultiIndex("0 4"))->GetAppearance(false), blue);
  EXPECT_EQ(root->GetSubShape(MultiIndex("0 0"))->GetAppearance(false), nullptr);
}
