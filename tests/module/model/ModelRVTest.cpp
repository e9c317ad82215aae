// The model layer: binding to a model and a context bridge, adding shapes (compounds split into
// shells), listings of B-rep entities.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/IRV_Model.h"
#include "interfaces/Identifiers.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/core/CObArray.h"
#include "platform/mfc/core/CTypedPtrArray.h"
#include "shape/geometry/BRepGeometry.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

using QV::ContextAdaptor;
using QV::Entity;
using QV::Model;
using QV::ModelRV;
using qvtest::BoundModel;

TopoDS_Shape FirstOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  TopExp_Explorer ex(shape, type);
  return ex.Current();
}

int CountOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, type, map);
  return map.Extent();
}

int DirectChildren(const TopoDS_Shape& shape) {
  int n = 0;
  for (TopoDS_Iterator it(shape); it.More(); it.Next()) ++n;
  return n;
}

TopoDS_Shape ShapeOf(Entity* e) {
  auto* g = qvtest::BRepOf(e);
  return g ? g->TDS() : TopoDS_Shape();
}

// ---- Binding ------------------------------------------------------------------------------------

// A context bridge outlives the model it was bound to (as the stand-alone application's does):
// the model ends its layer, the bridge forgets it and binds the next model; the former layer of
// a switch forgets the bridge, so that nothing reaches a freed object.
TEST(ModelRV_Binding, ContextOutlivesItsModelsAndBindsTheNextOne) {
  qvtest::RegisterBRep();
  QV::DocumentAdaptorRV adaptor;
  auto* first = new Model;
  auto* context = new ContextAdaptor(first, &adaptor);
  ModelRV* firstLayer = ModelRV::GetEx(first, false);
  ASSERT_NE(firstLayer, nullptr);
  EXPECT_EQ(firstLayer->GetContextAdaptor(), context);
  EXPECT_EQ(context->GetModelRV(), firstLayer);
  EXPECT_EQ(context->Mod(), first);
  EXPECT_TRUE(firstLayer->IsRegistered());

  first->Release();  // ends its layer
  EXPECT_EQ(context->GetModelRV(), nullptr);
  EXPECT_EQ(context->Mod(), nullptr);

  auto* second = new Model;
  context->SetCurrentModel(second);
  ModelRV* secondLayer = ModelRV::GetEx(second, false);
  ASSERT_NE(secondLayer, nullptr);
  EXPECT_EQ(context->GetModelRV(), secondLayer);
  EXPECT_EQ(secondLayer->GetContextAdaptor(), context);
  TopoDS_Shape box = qvtest::Box();
  Entity* e = context->AddShape(box, nullptr, false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetModel(), second);
  e->Release();

  // Switching away from a live model: its layer keeps its place but no longer names the bridge.
  auto* third = new Model;
  context->SetCurrentModel(third);
  EXPECT_EQ(ModelRV::GetEx(second, false), secondLayer);
  EXPECT_EQ(secondLayer->GetContextAdaptor(), nullptr);
  EXPECT_EQ(context->Mod(), third);
  context->SetCurrentModel(third);  // the same model: nothing
  EXPECT_EQ(context->Mod(), third);

  delete context;
  EXPECT_EQ(ModelRV::GetEx(third, false), nullptr);  // the bridge made that layer and gave it back
  second->Release();
  third->Release();
}

// The layer made with a document adaptor owns its bridge, whose own layer becomes the model's.
// Whichever goes first, the other is left consistent and nothing is ended twice.
TEST(ModelRV_Binding, OwningLayerAndModelInEitherOrder) {
  for (bool ownerFirst : {true, false}) {
    SCOPED_TRACE(ownerFirst ? "owner first" : "model first");
    qvtest::RegisterBRep();
    QV::DocumentAdaptorRV adaptor;
    auto* model = new Model;
    auto* owner = new ModelRV(model, &adaptor);
    ContextAdaptor* context = owner->GetContextAdaptor();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(owner->OwnsContext());
    ModelRV* layer = ModelRV::GetEx(model, false);
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer, owner);
    EXPECT_EQ(layer->GetContextAdaptor(), context);
    EXPECT_EQ(context->GetModelRV(), layer);
    EXPECT_EQ(owner->Mod(), nullptr);  // replaced as the model's layer, it left the model
    EXPECT_EQ(context->GetDocumentAdaptor(), &adaptor);

    {
      // A copy holds the context but never owns it: destroying it leaves the context alone.
      ModelRV copy(*owner);
      EXPECT_EQ(copy.GetContextAdaptor(), context);
      EXPECT_FALSE(copy.OwnsContext());
    }
    EXPECT_EQ(owner->GetContextAdaptor(), context);
    EXPECT_EQ(context->GetModelRV(), layer);

    if (ownerFirst) {
      owner->Release();  // destroys the bridge, which gives the model's layer back
      EXPECT_EQ(model->GetModelRV(), nullptr);
      model->Release();
    } else {
      model->Release();  // ends its layer; the bridge forgets it
      EXPECT_EQ(context->GetModelRV(), nullptr);
      owner->Release();
    }
  }
}

// A copy names its original's model and context without being known to either: ended after
// both, it reaches neither (the sanitizer build checks that), and the original stays the
// model's layer while the copy lives.
TEST(ModelRV_Binding, CopyOutlivesModelAndContext) {
  qvtest::RegisterBRep();
  QV::DocumentAdaptorRV adaptor;
  auto* model = new Model;
  auto* context = new ContextAdaptor(model, &adaptor);
  ModelRV* layer = ModelRV::GetEx(model, false);
  auto* copy = new ModelRV(*layer);
  EXPECT_EQ(copy->Mod(), model);
  EXPECT_EQ(copy->GetContextAdaptor(), context);
  EXPECT_EQ(ModelRV::GetEx(model, false), layer);
  model->Release();
  delete context;
  copy->Release();
}

// A layer that another one replaces as the model's layer leaves the model: the model never ends
// it, so it must not reach the model afterwards.
TEST(ModelRV_Binding, ReplacedLayerLeavesTheModel) {
  auto* model = new Model;
  ModelRV* bare = ModelRV::GetEx2(model, true);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->Mod(), model);
  EXPECT_EQ(bare->GetContextAdaptor(), nullptr);
  EXPECT_EQ(ModelRV::GetEx2(model, true), bare);  // found, not made again

  auto* context = new ContextAdaptor(model, nullptr);
  EXPECT_TRUE(context->OwnsDocumentAdaptor());
  ModelRV* layer = ModelRV::GetEx(model, false);
  EXPECT_NE(layer, bare);
  EXPECT_EQ(layer->GetContextAdaptor(), context);
  EXPECT_EQ(bare->Mod(), nullptr);
  EXPECT_FALSE(bare->IsRegistered());
  bare->Release();

  delete context;
  model->Release();
}

// A client's IRV_Model reference is counted on the layer's owner of the moment: attached to a
// model later, the layer moves it onto the model; replaced as the model's layer, back onto
// itself. The client's release then gives it back where it is counted.
TEST(ModelRV_Binding, InterfaceReferencesFollowTheOwner) {
  qvtest::RegisterBRep();
  QV::DocumentAdaptorRV adaptor;
  for (bool attachLater : {true, false}) {
    SCOPED_TRACE(attachLater ? "layer attached after the query" : "layer replaced after the query");
    auto* model = new Model;
    ContextAdaptor context;
    if (!attachLater) context.Attach(Handle(AIS_InteractiveContext)(), model, &adaptor);
    ModelRV* layer = context.GetModelRV();
    ComPtr<IRV_Model> client;
    ASSERT_EQ(context.QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(client.Out())), S_OK);
    if (attachLater) {
      EXPECT_EQ(layer->GetRefCount(), 2);
      context.Attach(Handle(AIS_InteractiveContext)(), model, &adaptor);
      EXPECT_EQ(model->GetRefCount(), 2);  // the test's and the client's
      EXPECT_EQ(layer->GetRefCount(), 1);  // the bridge's
    } else {
      EXPECT_EQ(model->GetRefCount(), 2);
      auto* replacing = new ContextAdaptor(model, nullptr);
      EXPECT_EQ(layer->Mod(), nullptr);
      EXPECT_EQ(model->GetRefCount(), 1);
      EXPECT_EQ(layer->GetRefCount(), 2);  // the bridge's and the client's
      delete replacing;
    }
    client.Reset();
    EXPECT_EQ(model->GetRefCount(), 1);
    EXPECT_EQ(context.GetModelRV(), layer);
    EXPECT_EQ(layer->GetRefCount(), 1);
    model->Release();
  }
}

TEST(ModelRV_Binding, LookUpsWithoutAModel) {
  EXPECT_EQ(ModelRV::GetEx(nullptr, true), nullptr);
  EXPECT_EQ(ModelRV::GetEx2(nullptr, true), nullptr);
  EXPECT_EQ(ModelRV::AddShapeEx(nullptr, TopoDS_Shape()), nullptr);
  ModelRV layer;
  EXPECT_EQ(layer.Mod(), nullptr);
  EXPECT_EQ(layer.GetDocumentAdaptor(), nullptr);
  EXPECT_EQ(layer.AddChildShape(nullptr, qvtest::Box()), nullptr);
  EXPECT_EQ(layer.AddShapeQv(nullptr, nullptr), nullptr);
}

// ---- Adding shapes --------------------------------------------------------------------------------

// A compound's direct shells become children "Shell<i>" of the entity of what remains (or of a
// plain "Assembly" entity), at top level and under a parent; the caller's compound loses them.
TEST(ModelRV_AddShapeEx, CompoundsSplitIntoShells) {
  struct Case {
    const char* name;
    int shells;
    bool face;  // a face stays in the compound
    bool underParent;
  };
  const Case cases[] = {
      {"two shells and a face", 2, true, false},
      {"only shells", 2, false, false},
      {"two shells and a face, child", 2, true, true},
      {"only shells, child", 2, false, true},
      {"no shell", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoundModel bound;
    ModelRV* layer = bound.Layer();
    ASSERT_NE(layer, nullptr);

    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    std::vector<TopoDS_Shape> shells;
    for (int i = 0; i < c.shells; ++i) {
      shells.push_back(FirstOf(qvtest::BoxAt(gp_Pnt(20.0 * i, 0, 0), 5 + i), TopAbs_SHELL));
      builder.Add(compound, shells.back());
    }
    if (c.face) builder.Add(compound, FirstOf(qvtest::Box(), TopAbs_FACE));
    TopoDS_Shape callers = compound;

    Entity* parent = nullptr;
    if (c.underParent) {
      parent = ModelRV::AddShapeEx(bound.model, qvtest::Cylinder());
      ASSERT_NE(parent, nullptr);
    }
    Entity* e = c.underParent ? layer->AddChildShapeEx(parent, compound) : ModelRV::AddShapeEx(bound.model, compound);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetParent(), parent);
    EXPECT_EQ(e->GetModel(), bound.model);

    EXPECT_EQ(DirectChildren(callers), c.face ? 1 : 0);
    if (c.face) {
      EXPECT_EQ(CountOf(ShapeOf(e), TopAbs_FACE), 1);
      EXPECT_EQ(CountOf(ShapeOf(e), TopAbs_SHELL), 0);
    } else {
      EXPECT_EQ(e->GetName(), "Assembly");
      EXPECT_EQ(e->GetGeometry(), nullptr);
    }
    ASSERT_EQ(e->GetChildCount(false), c.shells);
    for (int i = 0; i < c.shells; ++i) {
      Entity* shell = e->GetChild(i);
      EXPECT_EQ(shell->GetName(), "Shell" + std::to_string(i));
      EXPECT_TRUE(ShapeOf(shell).IsSame(shells[size_t(i)]));
      EXPECT_EQ(CountOf(ShapeOf(shell), TopAbs_FACE), 6);
    }
    EXPECT_EQ(bound.FlatCount(), 1 + c.shells + (c.underParent ? 1 : 0));
    e->Release();
    if (parent) parent->Release();
  }
}

TEST(ModelRV_AddShapeEx, SolidNullAndMissingContext) {
  BoundModel bound;
  Entity* solid = ModelRV::AddShapeEx(bound.model, qvtest::Box());
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->GetChildCount(false), 0);
  EXPECT_EQ(CountOf(ShapeOf(solid), TopAbs_FACE), 6);
  EXPECT_EQ(ModelRV::AddShapeEx(bound.model, TopoDS_Shape()), nullptr);
  EXPECT_EQ(bound.Layer()->AddChildShapeEx(solid, TopoDS_Shape()), nullptr);
  EXPECT_EQ(bound.TopCount(), 1);
  solid->Release();

  // A layer without a context adds nothing and leaves the caller's compound whole.
  auto* model = new Model;
  ModelRV* bare = ModelRV::GetEx2(model, true);
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  builder.Add(compound, FirstOf(qvtest::Box(), TopAbs_SHELL));
  EXPECT_EQ(bare->AddChildShapeEx(nullptr, compound), nullptr);
  EXPECT_EQ(DirectChildren(compound), 1);
  EXPECT_EQ(bare->AddChildShape(nullptr, qvtest::Box()), nullptr);
  model->Release();
}

// ---- Listings ---------------------------------------------------------------------------------------

TEST(ModelRV_Listings, BRepEntitiesDepthFirst) {
  BoundModel bound;
  EXPECT_FALSE(ModelRV::IsModelHaveOCCEntities(bound.model));
  auto* plain = new Entity;
  plain->SetName("plain");
  bound.model->AddEntity(plain);
  EXPECT_FALSE(ModelRV::IsModelHaveOCCEntities(bound.model));

  Entity* box = ModelRV::AddShapeEx(bound.model, qvtest::Box());
  Entity* child = bound.Layer()->AddChildShape(box, qvtest::Cylinder());
  Entity* last = ModelRV::AddShapeEx(bound.model, qvtest::Cylinder());
  const std::vector<Entity*> expected{box, child, last};

  QV::EntityList list;
  list.push_back(plain);  // appended after what the list holds
  ModelRV::ListOccEntitiesFlat(bound.model, list);
  EXPECT_EQ(std::vector<Entity*>(list.begin() + 1, list.end()), expected);

  CTypedPtrArray<CObArray, Entity*> array;
  array.SetSize(7);  // resized to the count
  ModelRV::ListOccEntitiesFlat(bound.model, array);
  ASSERT_EQ(array.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(array.GetAt(i), expected[size_t(i)]);

  EXPECT_TRUE(ModelRV::IsModelHaveOCCEntities(bound.model));
  EXPECT_FALSE(ModelRV::IsModelHaveOCCEntities(nullptr));
  QV::EntityList none;
  ModelRV::ListOccEntitiesFlat(nullptr, none);
  EXPECT_TRUE(none.empty());
  for (Entity* e : {box, child, last}) e->Release();
}

}  // namespace
