/*
 * Tests the model as owner of an entity tree: adding, searching, removing, notifying clients and
 * ending its attached layer. Named builds entities whose one reference passes to the model on
 * adding, and Recorder keeps the notices a client receives so that tests can compare their codes.
 * Layer logs its own destruction to show what is still alive at that moment. Clients and layers on
 * the stack are declared so that they outlast the model's release.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/ObjectEx.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/ObjectContext.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ImplCast.h"
#include "tests/host/model/BoxGeometry.h"

using QV::Entity;
using QV::EntityList;
using QV::Model;
using QV::ModelNotice;
using QV::RefObj;

namespace {
// A client as the OCCT layer registers it: not counted, never handed out by query.
struct Recorder : INotify {
  // Refuses every interface and leaves the output pointer untouched.
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  // The fixed count never reaches zero, so releasing a recorder cannot destroy it; its lifetime is
  // that of the enclosing scope or object.
  ULONG Release() override { return 1; }
  HRESULT Notify(ModelNotice* n) override {
    // Stores a copy, so the codes can be read after the call returns. The entity pointer inside is
    // not counted: later it may only be compared, unless the test knows the entity still lives.
    notices.push_back(*n);
    // Runs while the model is still inside its notification, which lets a test look at the model
    // and the entity at exactly that moment.
    if (onNotice) onNotice(*n);
    return S_OK;
  }
  std::vector<ModelNotice> notices;
  std::function<void(const ModelNotice&)> onNotice;
};

// The caller gets the entity with a count of one, and AddEntity takes that reference over. A given
// geometry belongs to the entity from then on.
Entity* Named(const char* name, BoxGeometry* g = nullptr) {
  auto* e = g ? new Entity(g) : new Entity;
  e->SetName(name);
  return e;
}
std::vector<std::string> Names(const EntityList& list) {
  std::vector<std::string> out;
  for (Entity* e : list) out.push_back(e->GetName());
  return out;
}
bool Is(const ModelNotice& n, int code, int code2, int code3, int code4, Entity* entity) {
  return n.code == code && n.code2 == code2 && n.code3 == code3 && n.code4 == code4 && n.entity == entity;
}
}  // namespace

TEST(Model, TakesOverTheEntityReferenceAndGivesItBackWhenDestroyed) {
  const int64_t live = RefObj::LiveCount();
  auto* model = new Model;
  EXPECT_EQ(model->GetRefCount(), 1);
  Entity* e = Named("e", new BoxGeometry);
  ASSERT_TRUE(model->AddEntity(e, -1));
  EXPECT_EQ(e->GetRefCount(), 1);
  EXPECT_EQ(e->GetModel(), model);
  // A caller that keeps the entity adds its own reference, as the context bridge does.
  e->AddRef();
  // Adding it a second time is refused and gives the passed reference back.
  e->AddRef();
  EXPECT_FALSE(model->AddEntity(e, -1));
  // The model holds one reference and the test added two, making 3; the refused call drops one and
  // leaves 2.
  EXPECT_EQ(e->GetRefCount(), 2);
  EXPECT_EQ(model->GetEntityList().size(), 1u);

  EXPECT_EQ(model->Release(), 0u);
  ASSERT_TRUE(RefObj::IsLive(e));
  // The test's own reference keeps the entity readable here, after the model has given up its
  // share and cleared the back pointer.
  EXPECT_EQ(e->GetModel(), nullptr);
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Model, ListsEntitiesDepthFirstAndFindsThemByPosition) {
  auto* model = new Model;
  // top level: a { b { d } }, c (inserted before a)
  Entity* a = Named("a", new BoxGeometry("BRep"));
  // Has no geometry, so the type lists below leave it out, yet the search still goes through it to
  // reach its child d.
  Entity* b = Named("b");
  Entity* c = Named("c", new BoxGeometry("BRep"));
  Entity* d = Named("d", new BoxGeometry("BRep"));
  ASSERT_TRUE(model->AddEntity(a, -1));
  ASSERT_TRUE(model->AddEntityEx(b, a, true));
  ASSERT_TRUE(model->AddEntityEx(d, b, true));
  ASSERT_TRUE(model->AddEntity(c, 0));
  EXPECT_EQ(d->GetModel(), model);

  EntityList flat;
  model->ListEntitiesFlat(flat);
  EXPECT_EQ(Names(flat), (std::vector<std::string>{"c", "a", "b", "d"}));
  EXPECT_EQ(Names(model->ListGeometryType("BRep", true)), (std::vector<std::string>{"c", "a", "d"}));
  EXPECT_EQ(Names(model->ListGeometryType("BRep", false)), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(model->FindEntity(a, false), 1);
  EXPECT_EQ(model->FindEntity(d, false), -1);
  // Without the nested search, positions count the top level only: c is 0 and a is 1. With it they
  // follow the flat order c, a, b, d, so d is 3.
  EXPECT_EQ(model->FindEntity(d, true), 3);
  EXPECT_EQ(model->FindEntity(nullptr, true), -1);

  // Keyword lists ask each geometry.
  static_cast<BoxGeometry*>(d->GetGeometry())->keyword = "HaveExtendedData";
  EXPECT_EQ(Names(model->GetEntityList().List("HaveExtendedData", true)), (std::vector<std::string>{"d"}));
  // d lies two levels down, so a search limited to the top level finds nothing.
  EXPECT_TRUE(model->GetEntityList().List("HaveExtendedData", false).empty());

  // A child added without attaching stays out of the model.
  Entity* loose = Named("loose");
  ASSERT_TRUE(b->AddChild(loose, -1, false));
  EXPECT_EQ(loose->GetModel(), nullptr);
  model->Release();
}

TEST(Model, RemoveEntityNotifiesWhileTheEntityLivesThenDestroysIt) {
  const int64_t live = RefObj::LiveCount();
  auto* model = new Model;
  Recorder entities, modelOnly;
  model->RegisterClient(&entities, Model::kEntityChanges | Model::kModelChanges);
  model->RegisterClient(&modelOnly, Model::kModelChanges);
  Entity* top = Named("top");
  Entity* below = Named("below");
  ASSERT_TRUE(model->AddEntity(top, -1));
  ASSERT_TRUE(model->AddEntityEx(below, top, true));
  // Drops the notices sent by the two additions, so that the counts below cover removals only.
  entities.notices.clear();

  struct Seen {
    bool alive;
    int index;
  };
  std::vector<Seen> seen;
  entities.onNotice = [&](const ModelNotice& n) {
    // Both facts are taken during the callback, because the entity may be destroyed as soon as the
    // notification ends. The nested search makes a negative index mean that the entity is nowhere
    // in the tree.
    seen.push_back({n.entity && RefObj::IsLive(n.entity), model->FindEntity(n.entity, true)});
  };
  // Below first, then the top-level one.
  for (Entity* e : {below, top}) {
    ASSERT_TRUE(model->RemoveEntity(e));
  }
  ASSERT_EQ(entities.notices.size(), 2u);
  EXPECT_TRUE(Is(entities.notices[0], 17, 1, 4, 2, below));
  EXPECT_TRUE(Is(entities.notices[1], 17, 1, 4, 2, top));
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.alive);
    EXPECT_LT(s.index, 0);  // no longer held by the model
  }
  // Removing an entity counts as an entity change, so a client registered for model changes alone
  // hears nothing.
  EXPECT_TRUE(modelOnly.notices.empty());
  EXPECT_EQ(RefObj::LiveCount(), live + 1);  // only the model
  auto* stranger = new Entity;
  EXPECT_FALSE(model->RemoveEntity(stranger));
  // A refused removal sends no notice and leaves the stranger's reference with the test.
  EXPECT_EQ(entities.notices.size(), 2u);
  stranger->Release();
  model->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Model, ResetClearAllAndNotifySendTheirNotices) {
  const int64_t live = RefObj::LiveCount();
  auto* model = new Model;
  Recorder all, entitiesOnly, modelOnly, gone;
  model->RegisterClient(&all, 3);
  model->RegisterClient(&entitiesOnly, Model::kEntityChanges);
  model->RegisterClient(&modelOnly, Model::kModelChanges);
  model->RegisterClient(&gone, 3);
  // Registering again with a mask of 0 takes the client off the list.
  model->RegisterClient(&gone, 0);

  Entity* e = Named("e");
  model->AddEntity(e, -1);
  EXPECT_TRUE(Is(all.notices.back(), 1, 0, 0, 0, e));
  model->AddEntity(Named("f"), -1);
  model->Reset();
  EXPECT_TRUE(Is(all.notices.back(), 17, 1, 4, 2, nullptr));
  EXPECT_TRUE(model->GetEntityList().empty());

  model->AddEntity(Named("g"), -1);
  model->ClearAll();
  // ClearAll empties the model just as Reset does, but reports it with code 1 instead of 17, again
  // without an entity.
  EXPECT_TRUE(Is(all.notices.back(), 1, 0, 0, 0, nullptr));
  EXPECT_TRUE(model->GetEntityList().empty());
  EXPECT_EQ(RefObj::LiveCount(), live + 1);

  model->Notify(2, nullptr);
  EXPECT_TRUE(Is(all.notices.back(), 2, 0, 0, 0, nullptr));
  // Three additions, Reset, ClearAll and the explicit Notify make six. The last is a model change,
  // so entitiesOnly has five and modelOnly has one.
  EXPECT_EQ(all.notices.size(), 6u);
  EXPECT_EQ(entitiesOnly.notices.size(), 5u);
  ASSERT_EQ(modelOnly.notices.size(), 1u);
  EXPECT_EQ(modelOnly.notices[0].code, 2);
  EXPECT_TRUE(gone.notices.empty());
  model->Release();
}

TEST(Model, RemoveEntities2RemovesWhatTheGeometriesClaimAndGetContextStopsAtTheFirst) {
  const int64_t live = RefObj::LiveCount();
  auto* model = new Model;
  auto claiming = [](const char* name) {
    auto* g = new BoxGeometry("BRep");
    g->answers26 = true;
    return Named(name, g);
  };
  // brep1, mesh, assembly { brep2, mesh2 }
  Entity* assembly = Named("Assembly");
  model->AddEntity(claiming("brep1"), -1);
  model->AddEntity(Named("mesh", new BoxGeometry("Mesh")), -1);
  model->AddEntity(assembly, -1);
  model->AddEntityEx(claiming("brep2"), assembly, true);
  model->AddEntityEx(Named("mesh2", new BoxGeometry("Mesh")), assembly, true);
  // Registered after the tree is built, so it records nothing from the additions.
  Recorder r;
  model->RegisterClient(&r, 1);

  QV::ObjectContext unclaimed(27, 5);
  EXPECT_FALSE(model->GetContext(unclaimed));
  // No geometry claims code 27, so the parameter keeps the value it was given.
  EXPECT_EQ(unclaimed.param, 5);

  QV::ObjectContext c(26);
  EXPECT_TRUE(model->GetContext(c));
  // brep1 answers first and ends the walk, although brep2 would claim the same code.
  EXPECT_EQ(c.param, 1);

  QV::ObjectContext removal(26);
  // Removal reaches below the top level: brep1 and the nested brep2 both go, while Assembly stays
  // because it has no geometry to make a claim.
  EXPECT_EQ(model->RemoveEntities2(removal), 2);
  EXPECT_EQ(removal.param, 0);
  EntityList flat;
  model->ListEntitiesFlat(flat);
  EXPECT_EQ(Names(flat), (std::vector<std::string>{"mesh", "Assembly", "mesh2"}));
  // The whole batch is reported once, without an entity, rather than once for each removed one.
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_TRUE(Is(r.notices[0], 1, 0, 0, 0, nullptr));
  EXPECT_EQ(RefObj::LiveCount(), live + 1 + 3 + 2);  // model, three entities, two geometries
  model->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Model, TheCheckedCastReachesTheModelThroughItsInterface) {
  auto* model = new Model;
  ComPtr<IUnknown> unk = QueryAs<IUnknown>(model);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(ImplCast<Model>(unk.Get(), IID_IModel_QV, keep), model);
  // Both smart pointers must let go first; otherwise the model's own Release would not be the one
  // that brings the count to zero.
  keep.Reset();
  unk.Reset();
  EXPECT_EQ(model->Release(), 0u);
}

namespace {
// A layer that behaves as the OCCT layer does on destruction: it unregisters its listener and
// detaches itself from its owner model.
class Layer : public QV::ObjectEx {
 public:
  // Keeps a reference to the log, so the vector must be declared before the layer and outlive it.
  explicit Layer(std::vector<std::string>& log) : m_log(log) {}
  ~Layer() override {
    auto* model = static_cast<Model*>(GetOwner());
    // With no owner there is nothing to unregister from, and a model that has already gone must
    // not be touched.
    if (!model) return;
    m_log.push_back(RefObj::IsLive(model) ? "destroyed, model alive" : "destroyed, model gone");
    if (watched) m_log.push_back(RefObj::IsLive(watched) ? "entity alive" : "entity gone");
    // The listener is a member of this layer, so it has to leave the client list before its memory
    // goes.
    model->RegisterClient(&listener, 0);
    // Detaches only if this layer is still the attached one, so that a replacement is not cut off.
    if (model->GetModelRV() == this) model->AttachExLayerRV(nullptr);
  }
  void Delete() override {
    m_log.push_back("Delete");
    ObjectEx::Delete();
  }
  bool Execute(const char* command, QV::Dictionary* d) override {
    m_log.push_back(command);
    return true;
  }
  using ObjectEx::Execute;
  Recorder listener;
  Entity* watched = nullptr;

 private:
  std::vector<std::string>& m_log;
};
}  // namespace

TEST(Model, DestructionEndsTheLayerWhileModelAndEntitiesAreAlive) {
  // Created before the live count is read, so the dictionary does not upset the comparison at the
  // end.
  QV::Dictionary d;
  const int64_t live = RefObj::LiveCount();
  std::vector<std::string> log;
  auto* model = new Model;
  auto* layer = new Layer(log);
  model->AttachExLayerRV(layer);
  EXPECT_EQ(model->GetModelRV(), layer);
  EXPECT_EQ(layer->GetOwner(), model);
  model->RegisterClient(&layer->listener, 3);
  Entity* e = Named("e");
  model->AddEntity(e, -1);
  layer->watched = e;

  EXPECT_TRUE(model->Execute("TopoDS_Shape_To_ShapeQv", &d));
  model->Release();
  // The model calls Delete while it and its entities still exist; the layer's destructor relies on
  // that to unregister and detach. Ending the layer after the entities would log "entity gone"
  // instead.
  EXPECT_EQ(log,
            (std::vector<std::string>{"TopoDS_Shape_To_ShapeQv", "Delete", "destroyed, model alive", "entity alive"}));
  EXPECT_EQ(RefObj::LiveCount(), live);

  // Without a layer nothing executes; a detached layer is not ended by the model.
  auto* bare = new Model;
  EXPECT_FALSE(bare->Execute("TopoDS_Shape_To_ShapeQv", &d));
  Layer kept(log);
  kept.SetByVal();
  bare->AttachExLayerRV(&kept);
  bare->AttachExLayerRV(nullptr);
  EXPECT_EQ(bare->GetModelRV(), nullptr);
  // This layer's destructor runs after the model is released, so an owner pointer left in place
  // would lead it to a dead model.
  kept.SetOwner(nullptr);
  log.clear();
  bare->Release();
  EXPECT_TRUE(log.empty());
}

TEST(Model, ALayerThatOutlivesTheModelForgetsItsOwner) {
  std::vector<std::string> log;
  Layer layer(log);
  layer.SetByVal();
  auto* model = new Model;
  model->AttachExLayerRV(&layer);
  model->Release();
  // Delete is requested but does not destroy a layer marked with SetByVal, so no "destroyed" entry
  // follows. The cleared owner then lets its destructor return early at the end of the scope.
  EXPECT_EQ(log, (std::vector<std::string>{"Delete"}));
  EXPECT_EQ(layer.GetOwner(), nullptr);
}

TEST(Model, HostSettingsAreRecorded) {
  Model model;
  model.SetByVal();
  EXPECT_EQ(model.GetDisplayStyle(), 1);
  model.SetDisplayStyle(0);
  // Only the lowest bit is checked, so other style bits are free to differ.
  EXPECT_EQ(model.GetDisplayStyle() & 1, 0);
  model.Refresh(true);
  model.Refresh(false);
  EXPECT_EQ(model.GetRefreshCount(), 2);
  EXPECT_FALSE(model.GetLastRefreshFull());
  int backend = 0;
  model.AttachBackend(&backend);
  EXPECT_EQ(model.GetBackend(), &backend);
  model.AttachBackend(nullptr);
  EXPECT_EQ(model.GetBackend(), nullptr);
}
