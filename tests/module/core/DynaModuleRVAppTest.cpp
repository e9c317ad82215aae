// The stand-alone application: its OCAF application and document, the binding of models without
// a control, and the storage of a model's document beside the model file.
#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XmlDrivers.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/PC.h"
#include "host/basis/QC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/IRV_Model.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ImplCast.h"
#include "platform/win/fs/FailureInjection.h"
#include "platform/win/ui/MessageBox.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "tests/support/TestFolder.h"

using namespace QV;
using QV::test::TestFolder;

namespace {

DynaModuleRVApp* Standalone() { return dynaModuleDerezizo.GetPriv()->GetStandalone(); }

BRepGeometry* BRepOf(Entity* e) { return dynamic_cast<BRepGeometry*>(e->GetGeometry()); }

int Faces(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  return faces.Extent();
}

// The names in a native folder.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The host model behind an IRV_Model pointer (the interface answers for its model).
Model* OwnerOf(void* modelInterface) {
  ComPtr<IUnknown> keep;
  return HostCast<Model>(static_cast<IUnknown*>(modelInterface), IID_IModel_QV, keep);
}

std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const MessageBoxCall& call : MessageBoxCalls()) texts.push_back(call.text);
  return texts;
}

// Every test starts without a stand-alone application and leaves none behind.
class DynaModuleRVApp_Standalone : public ::testing::Test {
 protected:
  void SetUp() override {
    dynaModuleDerezizo.ResetStandalone();
    dynaModuleDerezizo.StartTW_OCC_AppDll();  // "BRep" entities come from the module
    ClearMessageBoxes();
  }
  void TearDown() override {
    for (Model* m : models) m->Release();
    dynaModuleDerezizo.ResetStandalone();
    ClearCallFailures();
    ClearMessageBoxes();
  }
  Model* NewModel() {
    models.push_back(new Model);
    return models.back();
  }
  // Ends the model before the stand-alone application goes.
  void EndModel(Model* model) {
    models.erase(std::find(models.begin(), models.end(), model));
    model->Release();
  }
  // A stand-alone model holding a box and a cylinder; their entities stay the model's.
  Model* BoxAndCylinder() {
    Model* model = NewModel();
    for (const TopoDS_Shape& shape :
         {BRepPrimAPI_MakeBox(10, 20, 30).Shape(), BRepPrimAPI_MakeCylinder(5, 10).Shape()}) {
      Entity* entity = ModelRV::AddShape(model, shape);
      EXPECT_NE(entity, nullptr);
      if (entity) entity->Release();  // the reference AddShape handed to the caller
    }
    return model;
  }

  std::vector<Model*> models;
  TestFolder dir;
};

// The host's part of a save: the B-rep entities' records in the model file, one element each.
void SaveRecords(Model* model, const std::string& file) {
  PC context;
  context.mode = 1;
  context.model = model;
  PCExBase xml(context);
  int n = 0;
  for (Entity* entity : model->ListGeometryType("BRep", true)) {
    ASSERT_TRUE(xml.PersistElement(("Entity" + std::to_string(n++)).c_str(), false));
    BRepGeometryPersistPriv(BRepOf(entity), model).Persist(xml, false);
    xml.PopElement(false);
  }
  ASSERT_TRUE(xml.Save(file.c_str()));
}

// The host's part of a load: a "BRep" entity per record, added to the model. The list of the
// geometries that wait for their appearances is freed, as the data-exchange manager frees it
// once it has resolved them (there are none here).
std::vector<Entity*> LoadRecords(Model* model, const std::string& file, int count) {
  PC context;
  context.model = model;
  PCExBase xml(context);
  EXPECT_TRUE(xml.Load(file.c_str()));
  std::vector<Entity*> entities;
  for (int n = 0; n < count; ++n) {
    auto* entity = new Entity("BRep");
    EXPECT_NE(BRepOf(entity), nullptr);
    EXPECT_TRUE(xml.PersistElement(("Entity" + std::to_string(n)).c_str(), true));
    BRepGeometryPersistPriv(BRepOf(entity), model).Persist(xml, false);
    xml.PopElement(false);
    model->AddEntity(entity);
    entities.push_back(entity);
  }
  if (context.dictionary) {
    delete static_cast<BRepGeometryPersistPriv::PendingGeometries*>(
        context.dictionary->GetPointer(BRepGeometryPersistPriv::kPendingGeometriesKey));
    context.dictionary->Remove(BRepGeometryPersistPriv::kPendingGeometriesKey);
  }
  return entities;
}

PC Context(Model* model, int mode, const std::string& modelFile) {
  PC context;
  context.model = model;
  context.mode = mode;
  context.modelPath = modelFile.c_str();
  return context;
}

}  // namespace

TEST(TOcaf_Application, IsATDocStdApplicationUnderItsOwnTypeName) {
  Handle(TOcaf_Application) application = new TOcaf_Application;
  EXPECT_STREQ(application->DynamicType()->Name(), "TOcaf_Application");
  EXPECT_EQ(application->DynamicType(), STANDARD_TYPE(TOcaf_Application));
  EXPECT_EQ(STANDARD_TYPE(TOcaf_Application)->Parent(), STANDARD_TYPE(TDocStd_Application));
  EXPECT_TRUE(application->IsKind(STANDARD_TYPE(TDocStd_Application)));
}

TEST(DynaModuleRVApp_InitInstance, MakesTheApplicationWithBothFormatsAndOneDocumentOnce) {
  auto* app = new DynaModuleRVApp;
  EXPECT_TRUE(app->GetApplication().IsNull());
  app->InitInstance();
  const Handle(TOcaf_Application) application = app->GetApplication();
  ASSERT_FALSE(application.IsNull());
  TColStd_SequenceOfAsciiString formats;
  application->ReadingFormats(formats);
  std::vector<std::string> names;
  for (const TCollection_AsciiString& f : formats) names.push_back(f.ToCString());
  EXPECT_NE(std::find(names.begin(), names.end(), "XmlOcaf"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "MDTV-Standard"), names.end());

  const Handle(TDocStd_Document) document = app->GetDocumentAdaptor().Document();
  ASSERT_FALSE(document.IsNull());
  EXPECT_EQ(document->StorageFormat(), "XmlOcaf");
  EXPECT_EQ(document->GetUndoLimit(), 0);
  EXPECT_EQ(application->NbDocuments(), 1);

  app->InitInstance();
  EXPECT_EQ(app->GetApplication(), application);
  EXPECT_EQ(app->GetDocumentAdaptor().Document(), document);
  EXPECT_EQ(application->NbDocuments(), 1);
  application->Close(document);
  delete app;
}

TEST_F(DynaModuleRVApp_Standalone, MadeOnceOnFirstNeedAndBindingOneModelAtATime) {
  EXPECT_EQ(Standalone(), nullptr);
  dynaModuleDerezizo.InitStandaloneInstanceSafe();
  DynaModuleRVApp* app = Standalone();
  ASSERT_NE(app, nullptr);
  dynaModuleDerezizo.InitStandaloneInstanceSafe();
  EXPECT_EQ(Standalone(), app);
  EXPECT_EQ(app->GetDocumentAdaptor().GetContextAdaptor(), nullptr);

  Model* first = NewModel();
  dynaModuleDerezizo.InitStandalone(first);
  ContextAdaptor* context = app->GetDocumentAdaptor().GetContextAdaptor();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Mod(), first);
  ASSERT_NE(ModelRV::GetEx(first, false), nullptr);
  EXPECT_EQ(ModelRV::GetEx(first, false)->GetContextAdaptor(), context);

  // A second model rebinds the one document's context.
  Model* second = NewModel();
  EXPECT_NE(ModelRV::GetEx(second, true), nullptr);
  EXPECT_EQ(Standalone(), app);
  EXPECT_EQ(app->GetDocumentAdaptor().GetContextAdaptor(), context);
  EXPECT_EQ(context->Mod(), second);
  EXPECT_EQ(app->GetApplication()->NbDocuments(), 1);

  // The test hook makes the next need make a fresh application.
  EndModel(first);
  EndModel(second);
  dynaModuleDerezizo.ResetStandalone();
  EXPECT_EQ(Standalone(), nullptr);
  dynaModuleDerezizo.InitStandaloneInstanceSafe();
  EXPECT_NE(Standalone(), nullptr);
}

// The reset lets the stand-alone application go with everything its documents hold, the
// presentations of a loaded BREP file and their objects included (the sanitizer build's leak
// check sees anything left).
TEST_F(DynaModuleRVApp_Standalone, TheResetLetsTheDocumentsAndTheirPresentationsGo) {
  Model* model = NewModel();
  ASSERT_NE(ModelRV::GetEx(model, true), nullptr);
  CString path((std::string(QV_OCCT_DATA_DIR) + "/occ/bottle.brep").c_str());
  EXPECT_TRUE(ModelRV::GetEx(model, false)->Load(path, false));
  EXPECT_EQ(model->GetEntityList().size(), 1u);
  EndModel(model);
  dynaModuleDerezizo.ResetStandalone();
  EXPECT_EQ(Standalone(), nullptr);
}

TEST_F(DynaModuleRVApp_Standalone, TheModelInterfaceOfAModelWithoutLayerIsThatModelsOwn) {
  Model* first = NewModel();
  Model* second = NewModel();
  for (Model* model : {first, second}) {
    QC context;
    context.requestedIid = &IID_IRV_Model;
    context.subject = model;
    context.subjectKind = 2;
    ASSERT_EQ(dynaModuleDerezizo.GetInterface(context), S_OK);
    ASSERT_NE(context.result, nullptr);
    // The interface belongs to the model it was asked for: the second model is bound to the
    // stand-alone document in its turn and is not answered with the layer of the first.
    EXPECT_EQ(OwnerOf(context.result), model);
    EXPECT_NE(model->GetModelRV(), nullptr);
    EXPECT_EQ(Standalone()->GetDocumentAdaptor().GetContextAdaptor()->Mod(), model);
    static_cast<IUnknown*>(context.result)->Release();
  }
  // A model with its layer is answered by that layer.
  QC again;
  again.requestedIid = &IID_IRV_Model;
  again.subject = first;
  again.subjectKind = 2;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(again), S_OK);
  EXPECT_EQ(OwnerOf(again.result), first);
  static_cast<IUnknown*>(again.result)->Release();
}

// With a control's application and no stand-alone one, a model without layer gets a context of
// its own, whose document adaptor receives a new "XmlOcaf" document of that application.
TEST_F(DynaModuleRVApp_Standalone, TheModelInterfaceWithAControlApplicationMakesTheModelADocument) {
  Handle(TOcaf_Application) control = new TOcaf_Application;
  XmlDrivers::DefineFormat(control);
  dynaModuleDerezizo.GetPriv()->ControlApplication() = control;
  Model* model = NewModel();
  QC context;
  context.requestedIid = &IID_IRV_Model;
  context.subject = model;
  context.subjectKind = 2;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(context), S_OK);
  EXPECT_EQ(OwnerOf(context.result), model);
  static_cast<IUnknown*>(context.result)->Release();
  EXPECT_EQ(Standalone(), nullptr);

  ModelRV* layer = ModelRV::GetEx(model, false);
  ASSERT_NE(layer, nullptr);
  ContextAdaptor* bridge = layer->GetContextAdaptor();
  ASSERT_NE(bridge, nullptr);
  EXPECT_TRUE(bridge->OwnsDocumentAdaptor());
  ASSERT_NE(bridge->GetDocumentAdaptor(), nullptr);
  const Handle(TDocStd_Document) document = bridge->GetDocumentAdaptor()->Document();
  ASSERT_FALSE(document.IsNull());
  EXPECT_EQ(document->StorageFormat(), "XmlOcaf");
  EXPECT_EQ(control->NbDocuments(), 1);
  control->Close(document);
  dynaModuleDerezizo.GetPriv()->ControlApplication().Nullify();
}

TEST_F(DynaModuleRVApp_Standalone, PersistAnswersForMissingPartsAndModelsWithoutBRepEntities) {
  const std::string modelFile = dir.Drive("model.qvm");
  dynaModuleDerezizo.InitStandaloneInstanceSafe();
  Model* model = NewModel();
  PC unbound = Context(model, 1, modelFile);
  EXPECT_FALSE(Standalone()->Persist(unbound)) << "no context bridge yet";

  dynaModuleDerezizo.InitStandalone(model);
  for (int mode : {1, 0}) {
    PC noModel = Context(nullptr, mode, modelFile);
    EXPECT_FALSE(Standalone()->Persist(noModel));
    PC empty = Context(model, mode, modelFile);
    EXPECT_TRUE(Standalone()->Persist(empty)) << "nothing to store";
  }
  EXPECT_FALSE(TestFolder::Exists(dir.Native("model.qvm.xocaf")));

  Entity* entity = ModelRV::AddShape(model, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  ASSERT_NE(entity, nullptr);
  entity->Release();
  for (int mode : {1, 0}) {
    PC noPath = Context(model, mode, "");
    EXPECT_FALSE(Standalone()->Persist(noPath));
  }
  EXPECT_TRUE(MessageBoxCalls().empty());
}

// The save and reopen of a stand-alone model: the document goes beside the model file in the
// "XmlOcaf" format, the host writes the entities' records; a fresh application opens the file
// and the entities that the records make are bound to their shapes again by tag.
TEST_F(DynaModuleRVApp_Standalone, AFreshApplicationOpensTheSavedDocumentAndRebindsTheEntitiesByTag) {
  const std::string modelFile = dir.Drive("model.qvm");
  const std::string sideFile = dir.Native("model.qvm.xocaf");
  std::vector<std::string> tags;
  {
    Model* model = BoxAndCylinder();
    PC save = Context(model, 1, modelFile);
    ASSERT_TRUE(Standalone()->Persist(save));
    EXPECT_EQ(std::string(save.externalPath), modelFile + ".xocaf");
    for (Entity* e : model->ListGeometryType("BRep", true)) tags.push_back(BRepOf(e)->GetTag().ToCString());
    EXPECT_EQ(tags, (std::vector<std::string>{"0:1:1", "0:1:2"}));
    const std::string stored = TestFolder::Read(sideFile);
    EXPECT_NE(stored.find("XmlOcaf"), std::string::npos);
    SaveRecords(model, dir.Native("model.qvm"));
    EndModel(model);
  }
  // Nothing but the two files is left in the folder.
  EXPECT_EQ(Entries(dir.Native()), (std::vector<std::string>{"model.qvm", "model.qvm.xocaf"}));
  dynaModuleDerezizo.ResetStandalone();

  Model* model = NewModel();
  const std::vector<Entity*> entities = LoadRecords(model, dir.Native("model.qvm"), 2);
  for (size_t i = 0; i < entities.size(); ++i) {
    EXPECT_EQ(std::string(BRepOf(entities[i])->GetTag().ToCString()), tags[i]);
    EXPECT_TRUE(BRepOf(entities[i])->TDS().IsNull());
  }
  ASSERT_NE(ModelRV::GetEx(model, true), nullptr);
  const Handle(TDocStd_Document) before = Standalone()->GetDocumentAdaptor().Document();
  const int refreshes = model->GetRefreshCount();
  PC load = Context(model, 0, modelFile);
  ASSERT_TRUE(Standalone()->Persist(load));

  DocumentAdaptorRV& adaptor = Standalone()->GetDocumentAdaptor();
  EXPECT_NE(adaptor.Document(), before);
  // The document the opened one replaces is closed, not left in the application.
  EXPECT_FALSE(before->IsOpened());
  EXPECT_EQ(Standalone()->GetApplication()->NbDocuments(), 1);
  EXPECT_EQ(Faces(BRepOf(entities[0])->TDS()), 6);
  EXPECT_EQ(Faces(BRepOf(entities[1])->TDS()), 3);
  for (size_t i = 0; i < entities.size(); ++i) {
    TCollection_AsciiString tag(tags[i].c_str());
    EXPECT_TRUE(BRepOf(entities[i])->TDS().IsSame(adaptor.FindLabelTopol(tag))) << tags[i];
    EXPECT_EQ(std::string(BRepOf(entities[i])->GetTag().ToCString()), tags[i]);
  }
  EXPECT_EQ(model->GetRefreshCount(), refreshes + 1);
  EXPECT_TRUE(model->GetLastRefreshFull());
  EXPECT_TRUE(MessageBoxCalls().empty());
}

// A side file that does not end with a line break gets one before OCCT reads it; a file that OCCT
// already holds is closed and opened once more.
TEST_F(DynaModuleRVApp_Standalone, LoadAddsTheMissingLineBreakAndReopensAFileOcctHolds) {
  const std::string modelFile = dir.Drive("model.qvm");
  const std::string sideFile = dir.Native("model.qvm.xocaf");
  Model* model = BoxAndCylinder();
  PC save = Context(model, 1, modelFile);
  ASSERT_TRUE(Standalone()->Persist(save));
  std::string text = TestFolder::Read(sideFile);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  TestFolder::Write(sideFile, text);

  PC load = Context(model, 0, modelFile);
  ASSERT_TRUE(Standalone()->Persist(load));
  EXPECT_EQ(TestFolder::Read(sideFile), text + "\n");
  const Handle(TDocStd_Document) opened = Standalone()->GetDocumentAdaptor().Document();
  const int documents = Standalone()->GetApplication()->NbDocuments();

  // The same file again: OCCT holds it already, so the document is closed and read anew.
  PC again = Context(model, 0, modelFile);
  ASSERT_TRUE(Standalone()->Persist(again));
  EXPECT_NE(Standalone()->GetDocumentAdaptor().Document(), opened);
  EXPECT_EQ(Standalone()->GetApplication()->NbDocuments(), documents);
  for (Entity* e : model->ListGeometryType("BRep", true)) {
    TCollection_AsciiString tag = BRepOf(e)->GetTag();
    EXPECT_TRUE(BRepOf(e)->TDS().IsSame(Standalone()->GetDocumentAdaptor().FindLabelTopol(tag)));
  }
}

// A missing, truncated or foreign side file is a clear failure: false, nothing raised, and the
// stand-alone document stays the one the model is bound to.
TEST_F(DynaModuleRVApp_Standalone, AMissingOrDamagedSideFileFailsAndKeepsTheDocument) {
  const std::string modelFile = dir.Drive("model.qvm");
  const std::string sideFile = dir.Native("model.qvm.xocaf");
  Model* model = BoxAndCylinder();
  PC save = Context(model, 1, modelFile);
  ASSERT_TRUE(Standalone()->Persist(save));
  const std::string whole = TestFolder::Read(sideFile);
  ASSERT_GT(whole.size(), 100u);
  DocumentAdaptorRV& adaptor = Standalone()->GetDocumentAdaptor();
  const Handle(TDocStd_Document) document = adaptor.Document();
  const int documents = Standalone()->GetApplication()->NbDocuments();

  struct Case {
    const char* what;
    std::string text;  // empty: no file
  } cases[] = {
      {"missing", ""},
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"cut before its last element ends", whole.substr(0, whole.rfind('<'))},
      {"not XML", std::string("\x01\x02 garbage\n", 11)},
  };
  for (const Case& c : cases) {
    ::unlink(sideFile.c_str());
    if (!c.text.empty()) TestFolder::Write(sideFile, c.text);
    PC load = Context(model, 0, modelFile);
    bool answer = true;
    EXPECT_NO_THROW(answer = Standalone()->Persist(load)) << c.what;
    EXPECT_FALSE(answer) << c.what;
    EXPECT_EQ(adaptor.Document(), document) << c.what;
    EXPECT_EQ(Standalone()->GetApplication()->NbDocuments(), documents) << c.what;
  }
  // The document still serves the model: the next save stores it whole.
  PC again = Context(model, 1, modelFile);
  ASSERT_TRUE(Standalone()->Persist(again));
  EXPECT_EQ(TestFolder::Read(sideFile).size(), whole.size());
}

// A store that fails reports it and leaves the file that was there.
TEST_F(DynaModuleRVApp_Standalone, AFailedStoreSaysSoAndLeavesTheExistingFile) {
  Model* model = BoxAndCylinder();
  struct Case {
    const char* what;
    std::string modelFile;
    const char* failing;  // an injected failure, or null
  } cases[] = {
      {"a missing folder", dir.Drive("none\\model.qvm"), nullptr},
      {"no new file beside the old one", dir.Drive("model.qvm"), "GetTempFileNameA"},
      {"a folder in the file's place", dir.Drive("taken.qvm"), nullptr},
  };
  ::mkdir(dir.Native("taken.qvm.xocaf").c_str(), 0700);
  TestFolder::Write(dir.Native("model.qvm.xocaf"), "the old side file\n");
  for (const Case& c : cases) {
    ClearMessageBoxes();
    if (c.failing) FailCall(c.failing);
    PC save = Context(model, 1, c.modelFile);
    EXPECT_FALSE(Standalone()->Persist(save)) << c.what;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Could not save extended data"}) << c.what;
    ClearCallFailures();
  }
  EXPECT_EQ(TestFolder::Read(dir.Native("model.qvm.xocaf")), "the old side file\n");
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("taken.qvm.xocaf")));
  // No new file was left behind.
  EXPECT_EQ(Entries(dir.Native()), (std::vector<std::string>{"model.qvm.xocaf", "taken.qvm.xocaf"}));

  // A store that succeeds replaces the old file, keeping its permissions.
  ::chmod(dir.Native("model.qvm.xocaf").c_str(), 0640);
  PC save = Context(model, 1, dir.Drive("model.qvm"));
  ASSERT_TRUE(Standalone()->Persist(save));
  EXPECT_NE(TestFolder::Read(dir.Native("model.qvm.xocaf")).find("XmlOcaf"), std::string::npos);
  EXPECT_EQ(TestFolder::Mode(dir.Native("model.qvm.xocaf")), 0640u);

  // A link in the side file's place is replaced, never written through.
  TestFolder::Write(dir.Native("elsewhere"), "someone else's");
  ASSERT_EQ(::symlink(dir.Native("elsewhere").c_str(), dir.Native("linked.qvm.xocaf").c_str()), 0);
  PC linked = Context(model, 1, dir.Drive("linked.qvm"));
  ASSERT_TRUE(Standalone()->Persist(linked));
  EXPECT_EQ(TestFolder::Read(dir.Native("elsewhere")), "someone else's");
  struct stat st;
  ASSERT_EQ(::lstat(dir.Native("linked.qvm.xocaf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}
