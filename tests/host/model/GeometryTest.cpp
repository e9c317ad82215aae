/*
 * Drives geometries through BoxGeometry: their counting, interface queries, comparison, size and
 * change stamps, and then the factory that makes them by type name. Makers given to
 * Geometry::Register and modules that have been started are state shared by later Create calls, so
 * the factory test depends on its order: registered maker, idle module, started module, removed
 * maker. Balanced lifetimes are checked by reading RefObj::LiveCount before and after.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/DynaModule.h"
#include "host/model/Entity.h"
#include "host/model/IEntity_QV.h"
#include "platform/mfc/app/ExtensionModule.h"
#include "tests/host/model/BoxGeometry.h"
#include "tests/support/IidList.h"

using QV::Dictionary;
using QV::Entity;
using QV::Geometry;

namespace {
// Holds the last "Entity" pointer MakeBox received. It takes no reference and is only compared, so
// it may outlive the entity.
void* g_seenEntity = nullptr;
// A null dictionary leaves null in g_seenEntity, which lets Create be called without an owning
// entity.
Geometry* MakeBox(Dictionary* d) {
  g_seenEntity = d ? d->GetPointer("Entity") : nullptr;
  return new BoxGeometry("Box");
}
// A started module that makes one geometry kind of its own.
class GeometryModule : public QV::DynaModule {
 public:
  void* ConstructObject(std::string& type, Dictionary*) override {
    asked = type;
    // The cast to Geometry* must come before the conversion to void*: a caller that casts the
    // void* back to Geometry* then gets the right address, wherever that base lies in BoxGeometry.
    return type == "FromModule" ? static_cast<Geometry*>(new BoxGeometry("FromModule")) : nullptr;
  }
  std::string asked;
};
}  // namespace

TEST(Geometry, StartsAtCountZeroAndIsDestroyedByTheReleaseOfItsOnlyHolder) {
  const int64_t live = QV::RefObj::LiveCount();
  auto* g = new BoxGeometry;
  EXPECT_EQ(g->GetRefCount(), 0);
  g->AddRef();
  // The count goes 0, 1, 0, and the return to zero destroys the object; without the AddRef there
  // would be no holder to release.
  EXPECT_EQ(g->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  BoxGeometry source;
  source.SetByVal();
  auto* copy = new BoxGeometry(source);
  // The copy starts its own count at zero and does not inherit the stack source's state, so a
  // plain delete ends it.
  EXPECT_EQ(copy->GetRefCount(), 0);
  EXPECT_EQ(copy->GetGeometryType(), "Box");
  delete copy;
}

TEST(Geometry, QueryInterfaceAnswersNothing) {
  class Plain : public Geometry {
   public:
    Plain() : Geometry("Plain") {}
  } g;
  g.SetByVal();
  EXPECT_EQ(g.QueryInterface(IID_IUnknown, nullptr), DISP_E_PARAMNOTOPTIONAL);
  for (const GUID* iid : IidList{&IID_IUnknown, &IID_ImplPointer, &IID_IEntity_QV}) {
    // Starts non-null, so the null check below proves that the failed query cleared the output.
    void* out = &g;
    EXPECT_EQ(g.QueryInterface(*iid, &out), E_NOINTERFACE) << ToString(*iid);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(g.GetRefCount(), 0);
}

TEST(Geometry, IsSameNeedsAnotherGeometryOfTheSameType) {
  BoxGeometry a("Box"), b("Box"), c("Mesh");
  for (Geometry* g : {static_cast<Geometry*>(&a), static_cast<Geometry*>(&b), static_cast<Geometry*>(&c)})
    g->SetByVal();
  EXPECT_TRUE(a.IsSame(&b, 1e-6));
  EXPECT_TRUE(a.IsSame(&a, 1e-6));
  EXPECT_FALSE(a.IsSame(&c, 1e-6));
  EXPECT_FALSE(a.IsSame(nullptr, 1e-6));
}

TEST(Geometry, SizeIsTheDiagonalOfItsBox) {
  BoxGeometry g;
  g.SetByVal();
  EXPECT_DOUBLE_EQ(g.GetSize(), 0.0);
  g.box = MakeBox(1, 1, 1, 4, 5, 1);
  // The box spans 3, 4 and 0 along its axes, so the diagonal is sqrt(9 + 16) = 5.
  EXPECT_DOUBLE_EQ(g.GetSize(), 5.0);
}

TEST(Geometry, ModificationStampsTheGeometryAndMarksItsOwnerEntity) {
  auto* g = new BoxGeometry;
  auto* e = new Entity(g);
  EXPECT_EQ(g->GetOwner(), e);
  const uint64_t before = g->GetTimeModified();
  g->SetModifiedNow();
  EXPECT_GT(g->GetTimeModified(), before);
  EXPECT_EQ(e->GetModifiedExCount(), 1);
  e->Release();
}

TEST(Geometry_Factory, MakesRegisteredTypesForEntitiesAndAsksTheModulesForOthers) {
  Geometry::Register("Box", &MakeBox);
  const int64_t live = QV::RefObj::LiveCount();
  {
    auto* e = new Entity("Box");
    ASSERT_NE(e->GetGeometry(), nullptr);
    EXPECT_EQ(e->GetGeometryType(), "Box");
    EXPECT_EQ(g_seenEntity, e);  // the maker saw the entity under "Entity"
    EXPECT_EQ(e->GetGeometry()->GetRefCount(), 1);
    EXPECT_EQ(e->GetGeometry()->GetOwner(), e);
    e->Release();
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // A module that is not started is never asked: an unknown type gives no geometry.
  GeometryModule module;
  EXPECT_EQ(Geometry::Create("FromModule", nullptr), nullptr);
  Entity plain("Nothing");
  plain.SetByVal();
  EXPECT_EQ(plain.GetGeometry(), nullptr);
  EXPECT_EQ(Geometry::Create(nullptr, nullptr), nullptr);
  EXPECT_EQ(module.asked, "");

  AFX_EXTENSION_MODULE record{};
  ASSERT_TRUE(module.Start(record));
  Geometry* fromModule = Geometry::Create("FromModule", nullptr);
  ASSERT_NE(fromModule, nullptr);
  EXPECT_EQ(fromModule->GetGeometryType(), "FromModule");
  // Nobody has taken a reference to a geometry fresh from the factory, so it is deleted directly.
  delete fromModule;
  module.asked.clear();
  Geometry* box = Geometry::Create("Box", nullptr);  // registered types never reach the modules
  EXPECT_EQ(module.asked, "");
  delete box;

  Geometry::Register("Box", nullptr);
  // Registering null removed the maker, so "Box" now falls through to the started module, which
  // notes the name and returns null because it makes only "FromModule".
  EXPECT_EQ(Geometry::Create("Box", nullptr), nullptr);
  EXPECT_EQ(module.asked, "Box");
}
