// The model layer's file load: what it needs, and the road each format takes (BREP files one
// entity per shape read, STEP and IGES through the XCAF reader, IGES with sewing reading nothing).
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/document/ContextAdaptor.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/core/CString.h"
#include "shape/geometry/BRepGeometry.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

using QV::Entity;
using QV::Model;
using QV::ModelRV;
using qvtest::BoundModel;

int Faces(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, TopAbs_FACE, map);
  return map.Extent();
}

// The faces of the model's B-rep entities, each entity's shape counted once.
int ModelFaces(Model* model) {
  QV::EntityList list;
  ModelRV::ListOccEntitiesFlat(model, list);
  int n = 0;
  for (Entity* e : list) n += Faces(qvtest::BRepOf(e)->TDS());
  return n;
}

// A file of the test's own in the test folder; removed when the test ends.
struct TempFile {
  std::string path;
  TempFile(const std::string& name, const std::string& text)
      : path(::testing::TempDir() + "qv_" + std::to_string(::getpid()) + "_" + name) {
    std::ofstream(path) << text;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(ModelRV_Load, NeedsContextDocumentAdaptorAndDocument) {
  qvtest::RegisterBRep();
  CString path(qvtest::OcctData("occ/bottle.brep").c_str());

  auto* model = new Model;
  ModelRV* bare = ModelRV::GetEx2(model, true);
  EXPECT_FALSE(bare->Load(path, false));                   // no context
  auto* context = new QV::ContextAdaptor(model, nullptr);  // an adaptor of its own, no document
  ModelRV* layer = ModelRV::GetEx(model, false);
  ASSERT_NE(layer->GetDocumentAdaptor(), nullptr);
  EXPECT_FALSE(layer->Load(path, false));
  Handle(AIS_InteractiveContext) none;
  QV::ContextAdaptor noAdaptor(none, model, nullptr);
  EXPECT_FALSE(layer->Load(path, false));  // the layer's context now has no adaptor
  EXPECT_TRUE(model->GetEntityList().empty());
  bare->Release();
  model->Release();
  delete context;
}

// A BREP file gives one entity per shape read, with OCCT's own faces.
TEST(ModelRV_Load, BrepFilesOneEntityPerShape) {
  for (const char* file : {"occ/bottle.brep", "occ/Motor-c.brep"}) {
    SCOPED_TRACE(file);
    BoundModel bound;
    TopoDS_Shape expected;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(expected, qvtest::OcctData(file).c_str(), builder));
    CString path(qvtest::OcctData(file).c_str());
    bool loaded = false;
    QV_SKIP_UNLESS_BUILT(loaded = bound.Layer()->Load(path, false), "the BREP reader of the exchange package");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(bound.TopCount(), 1);
    EXPECT_EQ(ModelFaces(bound.model), Faces(expected));
  }
}

// An unreadable BREP file adds nothing and still answers true (the failure is on the error
// state); an IGES file read with sewing adds nothing either.
TEST(ModelRV_Load, UnreadableBrepAndSewnIges) {
  BoundModel bound;
  CString iges(qvtest::OcctData("iges/bearing.iges").c_str());
  bool loaded = false;
  QV_SKIP_UNLESS_BUILT(loaded = bound.Layer()->Load(iges, true), "the IGES reader of the exchange package");
  EXPECT_TRUE(loaded);
  EXPECT_EQ(bound.TopCount(), 0);

  TempFile garbage("garbage.brep", "this is no BREP file\n");
  CString brep(garbage.path.c_str());
  loaded = false;
  QV_SKIP_UNLESS_BUILT(loaded = bound.Layer()->Load(brep, false), "the BREP reader of the exchange package");
  EXPECT_TRUE(loaded);
  EXPECT_EQ(bound.TopCount(), 0);
}

// STEP and IGES (without sewing) go to the XCAF reader, which builds the entities.
TEST(ModelRV_Load, StepAndIgesThroughXcaf) {
  for (const char* file : {"step/screw.step", "iges/bearing.iges"}) {
    SCOPED_TRACE(file);
    BoundModel bound;
    CString path(qvtest::OcctData(file).c_str());
    bool loaded = false;
    QV_SKIP_UNLESS_BUILT(loaded = bound.Layer()->Load(path, false), "the XCAF reader of the exchange package");
    EXPECT_TRUE(loaded);
    EXPECT_GT(bound.FlatCount(), 0);
    EXPECT_GT(ModelFaces(bound.model), 0);
  }
}

}  // namespace
