// The host's entity extension: the layer of an entity, its host answers, the boolean command
// codes and the routing of booleans to the modules that registered for them.
#include <vector>

#include <gtest/gtest.h>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/meshcore/Vertex.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/modelext/BiNearVertexSet.h"
#include "host/modelext/DynaModuleGeomEx.h"
#include "host/modelext/EntityEx.h"
#include "host/modelext/EntityExIds.h"

using QV::BoolOpContext;
using QV::Entity;
using QV::EntityEx;
using QV::QC;
using QV::RefObj;

namespace {
// A module that serves the boolean codes it is given, for its own identifier only, and records
// every context that reaches it.
class BooleanModule : public QV::DynaModule {
 public:
  explicit BooleanModule(const GUID& id) : DynaModule(id, 2) {}
  bool Execute(QC& qc) override {
    seen.push_back(qc);
    if (!qc.moduleId || *qc.moduleId != moduleId) return DynaModule::Execute(qc);
    for (int code : serves)
      if (qc.command == code) return true;
    return false;
  }
  using DynaModule::Execute;
  std::vector<int> serves;
  std::vector<QC> seen;
};

// The users of the host module live as long as the process: its user list is never emptied.
constexpr GUID kDecliningId = ParseGuid("{0A0A0A0A-0000-4000-8000-000000000001}");
constexpr GUID kServingId = ParseGuid("{0A0A0A0A-0000-4000-8000-000000000002}");
BooleanModule& Declining() {
  static BooleanModule* m = new BooleanModule(kDecliningId);
  return *m;
}
BooleanModule& Serving() {
  static BooleanModule* m = new BooleanModule(kServingId);
  return *m;
}
void RegisterUsersOnce() {
  static const bool done = [] {
    QV::dynaModuleGeomEx.AddUser(&Declining());
    QV::dynaModuleGeomEx.AddUser(&Serving());
    return true;
  }();
  (void)done;
  for (BooleanModule* m : {&Declining(), &Serving()}) {
    m->seen.clear();
    m->serves.clear();
  }
}
}  // namespace

TEST(EntityEx, IsTheLayerOfItsEntityAndAnswersTheHostsIdentifiers) {
  const int64_t live = RefObj::LiveCount();
  {
    Entity entity;
    entity.SetByVal();
    auto* layer = new EntityEx(&entity);
    entity.AttachExLayer(layer);
    EXPECT_EQ(entity.GetEx(), layer);
    EXPECT_EQ(layer->O(), &entity);
    EXPECT_EQ(layer->GetRefCount(), 1);

    for (const GUID* iid : {&IID_IEntityEx1, &IID_IEntityEx2}) {
      void* out = nullptr;
      EXPECT_EQ(layer->QueryInterface(*iid, &out), S_OK);
      EXPECT_EQ(out, static_cast<RefObj*>(layer));
      EXPECT_EQ(layer->GetRefCount(), 2);
      layer->Release();
    }
    void* out = layer;
    EXPECT_EQ(layer->QueryInterface(IID_ImplPointer, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(layer->QueryInterface(IID_IEntityEx1, nullptr), DISP_E_PARAMNOTOPTIONAL);

    // The host's own command answers "not handled".
    QC nearest;
    nearest.command = 7;
    nearest.subCode = 1;
    EXPECT_FALSE(layer->Execute(nearest));

    // A copy extends the same entity.
    EntityEx copy(*layer);
    copy.SetByVal();
    EXPECT_EQ(copy.O(), &entity);

    entity.AttachExLayer(nullptr);
    layer->Delete();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);

  // A layer whose owner is no entity extends none; one on the stack survives its Delete.
  QV::Model model;
  model.SetByVal();
  EntityEx onStack;
  onStack.SetByVal();
  onStack.SetOwner(&model);
  EXPECT_EQ(onStack.O(), nullptr);
  onStack.Delete();
  EXPECT_EQ(EntityEx().O(), nullptr);
}

TEST(EntityEx, TheHostTakesCodesOneToSixForBooleans) {
  for (int code = -1; code <= 30; ++code) EXPECT_EQ(EntityEx::IsBooolOpCommand(code), code >= 1 && code <= 6) << code;
}

TEST(EntityEx, BooleansGoToTheRegisteredModulesUntilOneServesThem) {
  RegisterUsersOnce();
  Entity target, tool;
  target.SetByVal();
  tool.SetByVal();
  EntityEx layer(&target);
  layer.SetByVal();

  Serving().serves = {1, 2};
  for (uint32_t kind : {1u, 2u}) {
    BoolOpContext context(kind);
    EXPECT_TRUE(layer.BoolOperation(&tool, context)) << kind;
  }
  // Each module is asked under its own identifier, the declining one first.
  ASSERT_EQ(Declining().seen.size(), 2u);
  ASSERT_EQ(Serving().seen.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    for (BooleanModule* m : {&Declining(), &Serving()}) {
      const QC& qc = m->seen[size_t(i)];
      EXPECT_EQ(qc.moduleId, &m->moduleId);
      EXPECT_EQ(qc.subject, &target);
      EXPECT_EQ(qc.subjectKind, 14);
      EXPECT_EQ(qc.command, i + 1);
      EXPECT_EQ(qc.operand, &tool);
      EXPECT_EQ(qc.guard, QCGUARD_BOOLEAN_1);
      EXPECT_EQ(qc.keepOperands[0] | qc.keepOperands[1], 0);
    }
  }

  // A code nobody serves is asked of every user and answers false.
  BoolOpContext common(3);
  EXPECT_FALSE(layer.BoolOperation(&tool, common));
  EXPECT_EQ(Declining().seen.size(), 3u);
  EXPECT_EQ(Serving().seen.size(), 3u);

  // Without a tool, or on a layer without entity, nothing is sent.
  BoolOpContext cut(1);
  EXPECT_FALSE(layer.BoolOperation(nullptr, cut));
  EntityEx loose;
  loose.SetByVal();
  EXPECT_FALSE(loose.BoolOperation(&tool, cut));
  EXPECT_EQ(Serving().seen.size(), 3u);
}

TEST(BiNearVertexSet, HoldsOneReferenceOnEachVertexUntilCleared) {
  const int64_t live = RefObj::LiveCount();
  auto* a = new QV::Vertex(0, 0, 0);
  auto* b = new QV::Vertex(3, 0, 0);
  auto* kept = new QV::Vertex(0, 3, 0);
  kept->AddRef();  // the caller's own
  {
    QV::BiNearVertexSet set;
    QV::BiNearSet::Add(set, a, b, 3.0);
    QV::BiNearSet::Add(set, a, kept, 3.0);
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(b->GetRefCount(), 1);
    EXPECT_EQ(kept->GetRefCount(), 2);
    ASSERT_EQ(set.GetCount(), 2);
    EXPECT_EQ(set.Get(1).first, a);
    EXPECT_EQ(set.Get(1).second, kept);
    EXPECT_DOUBLE_EQ(set.Get(0).distance, 3.0);
    EXPECT_THROW(set.Get(2), std::out_of_range);
    set.Clear();
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_EQ(kept->GetRefCount(), 1);
    EXPECT_EQ(RefObj::LiveCount(), live + 1);  // a and b are gone

    auto* c = new QV::Vertex(1, 1, 1);
    QV::BiNearSet::Add(set, c, nullptr, 0.5);
    EXPECT_EQ(set.Get(0).second, nullptr);
  }  // the set gives c back when destroyed
  EXPECT_EQ(RefObj::LiveCount(), live + 1);
  kept->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}
