/*
 * Checks how an entity holds its geometry, children, frame and appearances, and how it answers
 * interface queries. An entity is born with one reference, which AddChild takes over when the
 * entity becomes a child; a geometry is born with none and gains one from an entity it is attached
 * to. Releasing the root therefore ends the whole tree, which several tests prove by comparing
 * RefObj::LiveCount before and after. BoxGeometry supplies a settable box, a tag and an interface
 * of its own, so that a test can tell whether the entity or its geometry gave an answer.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Entity.h"
#include "host/model/IEntity_QV.h"
#include "host/model/Model.h"
#include "host/planar/LineStyle.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ImplCast.h"
#include "tests/host/model/BoxGeometry.h"

using QV::Box;
using QV::Dictionary;
using QV::Entity;
using QV::EntityList;
using QV::ETri_False;
using QV::ETri_True;
using QV::ModelItem;
using QV::RefObj;
using QV::SMat;

namespace {
// Returned with count zero: the entity that receives it adds the first reference.
BoxGeometry* NewBox(const char* type = "Box") { return new BoxGeometry(type); }
Entity* WithBox(const char* name, const char* type = "Box") {
  auto* e = new Entity(NewBox(type));
  e->SetName(name);
  return e;
}
std::vector<std::string> Names(const EntityList& list) {
  std::vector<std::string> out;
  for (Entity* e : list) out.push_back(e->GetName());
  return out;
}
void ExpectBox(const Box& b, const SMat& lo, const SMat& hi) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.GetLower(i), lo[i], 1e-12) << "axis " << i;
    EXPECT_NEAR(b.GetUpper(i), hi[i], 1e-12) << "axis " << i;
  }
}
}  // namespace

TEST(Entity, IsAnMfcObjectAndCarriesTheCreationReference) {
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity;
  EXPECT_EQ(e->GetRefCount(), 1);
  const CObject* asObject = e;
  EXPECT_TRUE(asObject->IsKindOf(RUNTIME_CLASS(Entity)));
  EXPECT_TRUE(asObject->IsKindOf(RUNTIME_CLASS(ModelItem)));
  // Release returns the references left, so 0 means that the entity is gone.
  EXPECT_EQ(e->Release(), 0u);
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Entity, EntitiesShareAGeometryThroughTheirOwnReferences) {
  const int64_t live = RefObj::LiveCount();
  auto* g = NewBox();
  auto* first = new Entity(g);
  auto* second = new Entity(g);
  EXPECT_EQ(g->GetRefCount(), 2);
  EXPECT_EQ(first->GetGeometry(), g);
  EXPECT_EQ(second->GetGeometry(), g);
  EXPECT_EQ(g->GetOwner(), second);  // the last entity attached
  // The owner is a plain back pointer to the last entity attached. An entity that goes away must
  // leave it alone when it names another entity, as it does here.
  first->Release();
  ASSERT_TRUE(RefObj::IsLive(g));
  EXPECT_EQ(g->GetRefCount(), 1);
  EXPECT_EQ(g->GetOwner(), second);
  second->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Entity, AttachGeometryReplacesAndDetachesThePreviousOne) {
  auto* e = new Entity(NewBox());
  auto* old = e->GetGeometry();
  // With this the count is 2, and the replacement below takes it to 1. Without it the old geometry
  // would be gone before its owner could be checked.
  old->AddRef();  // keep it to look at it
  auto* next = NewBox("Other");
  e->AttachGeometry(next);
  EXPECT_EQ(old->GetRefCount(), 1);
  EXPECT_EQ(old->GetOwner(), nullptr);
  EXPECT_EQ(next->GetOwner(), e);
  EXPECT_EQ(e->GetGeometryType(), "Other");
  e->AttachGeometry(nullptr);
  EXPECT_EQ(e->GetGeometry(), nullptr);
  EXPECT_EQ(e->GetGeometryType(), "");
  old->Release();
  e->Release();
}

TEST(Entity, ChildrenAreTakenOverAndListedDepthFirstParentsFirst) {
  const int64_t live = RefObj::LiveCount();
  // a { b { d }, c }
  Entity* a = WithBox("a");
  auto* b = new Entity;
  b->SetName("b");
  Entity* c = WithBox("c", "Mesh");
  Entity* d = WithBox("d");
  // An index of -1 appends. Adding b at 0 afterwards puts it in front of c, so the children read
  // b, c although c came first.
  ASSERT_TRUE(a->AddChild(c, -1, true));
  ASSERT_TRUE(a->AddChild(b, 0, true));
  ASSERT_TRUE(b->AddChild(d, -1, true));
  // The one reference is the creation reference, now held by b; AddChild added none.
  EXPECT_EQ(d->GetRefCount(), 1);
  EXPECT_EQ(d->GetParent(), b);
  EXPECT_EQ(a->GetChildCount(false), 2);
  EXPECT_EQ(a->GetChildCount(true), 3);
  EXPECT_EQ(a->GetChild(0), b);
  EXPECT_EQ(a->GetChild(2), nullptr);

  EXPECT_EQ(Names(a->ListEntities(true)), (std::vector<std::string>{"b", "d", "c"}));
  EXPECT_EQ(Names(a->ListEntities(false)), (std::vector<std::string>{"b", "c"}));

  {
    // Queries: direct leaves, direct non-leaves, geometry type.
    Dictionary leaves;
    // Top keeps the search to direct children. d is a leaf as well, but it sits below b, so c is
    // the single match.
    leaves.SetBool("Top", true);
    leaves.SetThreeState("Leaf", ETri_True);
    EXPECT_EQ(Names(a->ListEntities(true, &leaves)), (std::vector<std::string>{"c"}));
    Dictionary inner;
    inner.SetThreeState("Leaf", ETri_False);
    EXPECT_EQ(Names(a->ListEntities(true, &inner)), (std::vector<std::string>{"b"}));

    Dictionary byType;
    byType.SetBool("GeomType", true);
    byType.SetString("GeometryType", "Box");
    // The search runs in the order b, d, c. b has no geometry, so d is the first entity of type
    // Box.
    EXPECT_EQ(a->FindEntity(&byType), d);  // a itself is not searched
    byType.SetString("GeometryType", "Mesh");
    EXPECT_EQ(a->FindEntity(&byType), c);
    byType.SetString("GeometryType", "BRep");
    EXPECT_EQ(a->FindEntity(&byType), nullptr);
    Dictionary withGeometry;
    withGeometry.SetBool("GeomType", true);
    EXPECT_EQ(a->FindEntity(&withGeometry), d);  // b has none
  }

  a->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Entity, AddChildRefusesCyclesAndEntitiesThatAlreadyHaveAPlace) {
  Entity* a = WithBox("a");
  Entity* b = WithBox("b");
  ASSERT_TRUE(a->AddChild(b, -1, false));
  auto* other = new Entity;
  // Each refused call gives the passed reference back.
  const struct {
    Entity* parent;
    Entity* child;
  } refused[] = {{b, a}, {a, a}, {other, b}};
  for (const auto& r : refused) {
    // AddChild uses up a reference even when it refuses. This one is meant for that, so the count
    // falls back to where it stood and the creation reference stays intact.
    r.child->AddRef();
    const int32_t count = r.child->GetRefCount();
    EXPECT_FALSE(r.parent->AddChild(r.child, -1, false));
    EXPECT_EQ(r.child->GetRefCount(), count - 1);
  }
  EXPECT_FALSE(a->AddChild(nullptr, -1, false));
  // The refusals must leave the tree as it was: b still under a, and nothing under other.
  EXPECT_EQ(b->GetParent(), a);
  EXPECT_EQ(other->GetChildCount(true), 0);
  other->Release();
  a->Release();
}

TEST(Entity, QueryInterfacePassesOtherIdentifiersToItsGeometry) {
  auto* g = NewBox();
  g->tag = 42;
  auto* e = new Entity(g);
  IUnknown* unk = nullptr;
  // The count of 2 is the creation reference plus the one unk now holds.
  ASSERT_EQ(QueryAs(e, IID_IUnknown, &unk), S_OK);
  EXPECT_EQ(e->GetRefCount(), 2);

  // The implementation pointer is the entity, although the geometry would answer it too.
  void* raw = nullptr;
  // This query hands out a bare pointer without counting a reference, so raw is not released. The
  // count of 2 at the end of the test depends on that.
  ASSERT_EQ(unk->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(e));
  ComPtr<IUnknown> keep;
  EXPECT_EQ(ImplCast<Entity>(unk, IID_IEntity_QV, keep), e);
  // Dropped here so that a reference held by keep cannot enter the counts checked below.
  keep.Reset();

  ITestGeom* fromGeometry = nullptr;
  // The reference for this interface is counted on the geometry, not on the entity, which is why g
  // rises to 2.
  ASSERT_EQ(QueryAs(unk, IID_ITestGeom, &fromGeometry), S_OK);
  int tag = 0;
  fromGeometry->GetTag(&tag);
  EXPECT_EQ(tag, 42);
  EXPECT_EQ(g->GetRefCount(), 2);  // the entity's and the caller's
  fromGeometry->Release();

  e->AttachGeometry(nullptr);
  // Starts out non-null so that the check below shows the failed query clearing it.
  void* out = e;
  EXPECT_EQ(unk->QueryInterface(IID_ITestGeom, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(e->GetRefCount(), 2);
  unk->Release();
  e->Release();
}

TEST(Entity, BoundingBoxIsLocalOrGlobalThroughTheFramesOfItsParents) {
  auto* parent = new Entity;
  QV::Frame shifted;
  shifted.SetOrigin(SMat(10, 0, 0));
  parent->SetFrame(shifted);

  auto* g = NewBox();
  g->box = MakeBox(0, 0, 0, 1, 2, 3);
  auto* child = new Entity(g);
  // The axes are the images of the local ones: local x points along parent y, and local y along
  // negative parent x.
  QV::Frame turned;  // a quarter turn about z, then 5 along y
  turned.SetAxis(0, SMat(0, 1, 0));
  turned.SetAxis(1, SMat(-1, 0, 0));
  turned.SetOrigin(SMat(0, 5, 0));
  child->SetFrame(turned);
  ASSERT_TRUE(parent->AddChild(child, -1, false));

  Box local, global, dims;
  child->GetBoundingBox(local, true);
  child->GetBoundingBox(global, false);
  child->GetDims(dims);
  ExpectBox(local, SMat(0, 0, 0), SMat(1, 2, 3));
  ExpectBox(dims, SMat(0, 0, 0), SMat(1, 2, 3));
  // The local corner (1,2,3) turns into (-2,1,3), moves to (-2,6,3) by the child's origin and to
  // (8,6,3) by the parent's. The corner (0,0,0) ends at (10,5,0). Together they span the expected
  // box.
  ExpectBox(global, SMat(8, 5, 0), SMat(10, 6, 3));

  Box none;
  // The child's box is not gathered in: a parent without geometry leaves the box empty.
  parent->GetBoundingBox(none, false);  // no geometry
  EXPECT_TRUE(none.IsEmpty());
  parent->Release();
}

TEST(Entity, AppearancesByDimensionAndTheirSettings) {
  auto* e = new Entity(NewBox());
  // With false the call looks without creating. With true it makes the missing style and returns
  // the same one when asked again.
  EXPECT_EQ(e->GetAppearenceDim(1, false), nullptr);
  EXPECT_EQ(e->GetAppearenceDim(0, true)->GetType(), QV::Appearance::PointStyleType);
  EXPECT_EQ(e->GetAppearenceDim(1, true)->GetType(), QV::Appearance::LineStyleType);
  EXPECT_EQ(e->GetAppearenceDim(1, true), e->GetAppearance(1));
  EXPECT_EQ(e->GetAppearenceDim(3, true), nullptr);

  // The name selects the appearance: Lines is the style of dimension 1, read back below. A name
  // that selects none gives false.
  EXPECT_TRUE(e->SetColor("Lines", 0.5f, 0.25f, 1.0f, 0.75f));
  float rgba[4] = {};
  e->GetAppearance(1)->GetColor(rgba);
  EXPECT_FLOAT_EQ(rgba[1], 0.25f);
  EXPECT_FLOAT_EQ(rgba[3], 0.75f);
  EXPECT_FALSE(e->SetColor("Faces", 1, 1, 1, 1));

  EXPECT_TRUE(e->Set("Appearance", "Width", 3.0));
  EXPECT_DOUBLE_EQ(static_cast<QV::StyleBase*>(e->GetAppearance(1))->GetWidth(), 3.0);
  EXPECT_FALSE(e->Set("Appearance", "Height", 3.0));
  e->Release();
}

TEST(Entity, TheSurfaceAppearanceIsTheGeometryModulesDefaultMaterial) {
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity(NewBox());
  EXPECT_EQ(e->GetMaterial(false), nullptr);
  QV::Appearance* material = e->GetAppearenceDim(2, true);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetType(), QV::Appearance::SurfaceMaterialType);
  EXPECT_EQ(material->GetRefCount(), 1);  // the entity's reference
  EXPECT_EQ(e->GetMaterial(true), material);
  EXPECT_TRUE(e->SetColor("Surface", 0.5f, 0.5f, 0.5f, 1));
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);  // the material went with the entity

  // The module is a global object shared by the tests in this process, so the flag is reset below;
  // left on, it would deny later tests their material.
  QV::dynaModuleGeom.SetRefuseMaterial(true);
  auto* without = new Entity(NewBox());
  EXPECT_EQ(without->GetAppearenceDim(2, true), nullptr);
  // With no material to be had there is nothing to put the colour on, so the call reports failure.
  EXPECT_FALSE(without->SetColor("Surface", 1, 1, 1, 1));
  QV::dynaModuleGeom.SetRefuseMaterial(false);
  without->Release();
}

TEST(Entity, HostCastReachesTheEntityOnlyThroughItsHostInterface) {
  auto* e = new Entity(NewBox());
  IUnknown* unk = nullptr;
  ASSERT_EQ(QueryAs(e, IID_IUnknown, &unk), S_OK);
  {
    ComPtr<IUnknown> keep;
    EXPECT_EQ(HostCast<Entity>(unk, IID_IEntity_QV, keep), e);
    EXPECT_EQ(e->GetRefCount(), 3);  // creation, unk and the kept probe
    Dictionary d;                    // a host object of another kind answers no entity interface
    // keep still holds the probe of the first cast. A cast that fails has to let it go, or the
    // count after this block would be 3.
    EXPECT_EQ(HostCast<Entity>(d.Interface(), IID_IEntity_QV, keep), nullptr);
    EXPECT_FALSE(keep);
    EXPECT_EQ(HostCast<Entity>(nullptr, IID_IEntity_QV, keep), nullptr);
  }
  EXPECT_EQ(e->GetRefCount(), 2);
  unk->Release();
  e->Release();
}

TEST(Entity, CloneIsANewEntityWithClonesOfGeometryAndChildren) {
  const int64_t live = RefObj::LiveCount();
  Entity* source = WithBox("part");
  static_cast<BoxGeometry*>(source->GetGeometry())->box = MakeBox(0, 0, 0, 1, 1, 1);
  QV::Frame f;
  f.SetOrigin(SMat(1, 2, 3));
  source->SetFrame(f);
  source->SetColor("Lines", 1, 0, 0, 1);
  // The new child is passed straight in, because AddChild takes over its creation reference.
  ASSERT_TRUE(source->AddChild(WithBox("inner"), -1, false));

  Entity* copy = source->Clone(nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 1);
  EXPECT_EQ(copy->GetModel(), nullptr);
  EXPECT_EQ(copy->GetName(), "part");
  EXPECT_EQ(copy->GetFrame().GetOrigin()[2], 3.0);
  ASSERT_NE(copy->GetGeometry(), nullptr);
  // Unlike entities built on one geometry, a clone shares nothing here: it has a geometry of its
  // own that names the copy as owner.
  EXPECT_NE(copy->GetGeometry(), source->GetGeometry());
  EXPECT_EQ(copy->GetGeometry()->GetOwner(), copy);
  Box b;
  copy->GetDims(b);
  EXPECT_EQ(b.GetUpper(0), 1.0);
  float rgba[4] = {};
  copy->GetAppearance(1)->GetColor(rgba);
  EXPECT_EQ(rgba[0], 1.0f);
  ASSERT_EQ(copy->GetChildCount(false), 1);
  EXPECT_EQ(copy->GetChild(0)->GetName(), "inner");
  EXPECT_NE(copy->GetChild(0), source->GetChild(0));
  copy->Release();
  source->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);

  // A geometry that cannot be cloned gives no clone.
  class Fixed : public QV::Geometry {
   public:
    // Clone is not overridden, so the entity gets no copy of this geometry.
    Fixed() : Geometry("Fixed") {}
  };
  auto* fixed = new Entity(new Fixed);
  // Besides returning null, the failed clone must leave no half-built entity behind, which the
  // last LiveCount check would show.
  EXPECT_EQ(fixed->Clone(nullptr), nullptr);
  fixed->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

namespace {
// A geometry maker that gives back a reference on its parameters that it never took.
QV::Geometry* MakeCarelessly(Dictionary* params) {
  // The dictionary handed in is a local of the code that calls the maker, so its lifetime must not
  // hang on this count.
  params->Release();
  return new BoxGeometry("Careless");
}
}  // namespace

TEST(Entity, TheFactoryParametersOnTheStackSurviveTheMakersCounting) {
  // Once registered, the name given to the Entity constructor leads to this maker. Registration is
  // global, so the test sets it back to null at its end.
  QV::Geometry::Register("Careless", &MakeCarelessly);
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity("Careless");
  ASSERT_NE(e->GetGeometry(), nullptr);
  EXPECT_EQ(e->GetGeometryType(), "Careless");
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
  QV::Geometry::Register("Careless", nullptr);
}
