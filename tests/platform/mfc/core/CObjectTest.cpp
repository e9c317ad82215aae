/*
 * Checks the run-time class system on a small hierarchy: each class has a record naming it and its
 * base, and type tests follow those links upwards. Records of classes declared as creatable can
 * also build objects, which come back as CObject pointers. The last test calls virtual functions
 * by slot number to pin the table's order.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"
#include "tests/support/SlotProbe.h"

namespace {

class Animal : public CObject {
  DECLARE_DYNAMIC(Animal)
};
// The base named here becomes the link that IsKindOf follows, so it has to match the C++ base.
IMPLEMENT_DYNAMIC(Animal, CObject)

class Dog : public Animal {
  // The DYNCREATE form also lets the record construct an object, which needs a default
  // constructor.
  DECLARE_DYNCREATE(Dog)
};
IMPLEMENT_DYNCREATE(Dog, Animal)

class Puppy : public Dog {
  DECLARE_DYNCREATE(Puppy)
 public:
  int age = 1;
};
IMPLEMENT_DYNCREATE(Puppy, Dog)

class Cat : public Animal {
  DECLARE_DYNAMIC(Cat)
};
IMPLEMENT_DYNAMIC(Cat, Animal)

// A run-time class whose CObject part does not start the object (a polymorphic base comes first).
struct Labelled {
  // The virtual destructor makes this base polymorphic; without it a compiler could place the
  // CObject part first, and the offset case would no longer be tested.
  virtual ~Labelled() = default;
  CString label;
};

class NamedThing : public Labelled, public CObject {
  DECLARE_DYNCREATE(NamedThing)
};
// Only CObject is named as base, as Labelled has no run-time class record.
IMPLEMENT_DYNCREATE(NamedThing, CObject)

TEST(CObjectTest, IsKindOfWalksTheBaseChain) {
  Puppy puppy;
  Dog dog;
  Cat cat;
  const CObject* objects[] = {&puppy, &dog, &cat};
  const CRuntimeClass* classes[] = {RUNTIME_CLASS(CObject), RUNTIME_CLASS(Animal), RUNTIME_CLASS(Dog),
                                    RUNTIME_CLASS(Puppy), RUNTIME_CLASS(Cat)};
  // Rows follow the order of objects and columns that of classes. Cat and Dog share Animal and
  // CObject but are not kinds of each other.
  const bool expected[3][5] = {
      {true, true, true, true, false},   // Puppy
      {true, true, true, false, false},  // Dog
      {true, true, false, false, true},  // Cat
  };
  for (int o = 0; o < 3; ++o)
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(objects[o]->IsKindOf(classes[c]) != FALSE, expected[o][c])
          << objects[o]->GetRuntimeClass()->m_lpszClassName << " of " << classes[c]->m_lpszClassName;
  EXPECT_FALSE(puppy.IsKindOf(nullptr));
}

TEST(CObjectTest, RuntimeClassNamesTheClassAndItsBase) {
  // Binding the temporary to a const reference keeps it alive until the end of the test.
  const CObject& puppy = Puppy();
  EXPECT_EQ(puppy.GetRuntimeClass(), RUNTIME_CLASS(Puppy));
  EXPECT_STREQ(RUNTIME_CLASS(Puppy)->m_lpszClassName, "Puppy");
  EXPECT_EQ(RUNTIME_CLASS(Puppy)->m_pBaseClass, RUNTIME_CLASS(Dog));
  EXPECT_EQ(RUNTIME_CLASS(Puppy)->m_nObjectSize, static_cast<int>(sizeof(Puppy)));
  EXPECT_STREQ(RUNTIME_CLASS(CObject)->m_lpszClassName, "CObject");
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(CObjectTest, CreateObjectMakesDynamicallyCreatableClassesOnly) {
  std::unique_ptr<CObject> made(RUNTIME_CLASS(Puppy)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Puppy));
  ASSERT_NE(dynamic_cast<Puppy*>(made.get()), nullptr);
  // The value 1 comes from the member initialiser, so it shows that a constructor ran and not just
  // an allocation.
  EXPECT_EQ(dynamic_cast<Puppy*>(made.get())->age, 1);

  std::unique_ptr<CObject> dog(RUNTIME_CLASS(Dog)->CreateObject());
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->GetRuntimeClass(), RUNTIME_CLASS(Dog));

  // Animal and CObject have records but no way to create objects, and the answer is then null.
  EXPECT_EQ(RUNTIME_CLASS(Animal)->CreateObject(), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);

  // The object comes back as its CObject part, wherever that lies in the object.
  std::unique_ptr<CObject> thing(RUNTIME_CLASS(NamedThing)->CreateObject());
  ASSERT_NE(thing, nullptr);
  EXPECT_TRUE(thing->IsKindOf(RUNTIME_CLASS(NamedThing)));
  // The cast goes through the run-time type to find the whole object from its CObject part, which
  // lies at a different address.
  auto* named = dynamic_cast<NamedThing*>(thing.get());
  ASSERT_NE(named, nullptr);
  ASSERT_NE(static_cast<void*>(named), static_cast<void*>(thing.get()));
  named->label = "text";
  EXPECT_STREQ(named->label, "text");
}

// Records which of the overridable operations a call through the table reached.
class Probe : public CObject {
 public:
  void Serialize(CArchive&) override { reached += "Serialize "; }
  void AssertValid() const override { reached += "AssertValid "; }
  void Dump(CDumpContext&) const override { reached += "Dump "; }
  // Mutable because AssertValid and Dump are const but still have to record that they ran.
  mutable std::string reached;
};

TEST(CObjectTest, TableOrderIsRuntimeClassDestructorSerializeAssertValidDump) {
  Probe probe;
  CObject* object = &probe;
  // Probe declares no run-time class of its own, so slot 0 answers with the inherited CObject
  // record.
  EXPECT_EQ(CallSlot<CRuntimeClass*>(object, 0), RUNTIME_CLASS(CObject));
  int stand_in = 0;  // the archive and dump context are not read
  // Slots 1 and 2 are the two destructor entries.
  CallSlot<void>(object, 3, static_cast<void*>(&stand_in));
  // Each call appends its name, so the final string proves both which slot reached which function
  // and that none was missed.
  CallSlot<void>(object, 4);
  CallSlot<void>(object, 5, static_cast<void*>(&stand_in));
  EXPECT_EQ(probe.reached, "Serialize AssertValid Dump ");
}

}  // namespace
