// A skeleton wrapper built on the protocol: two nested parts, the implementation pointer, a base
// and a tear-off, answered in a fixed order.
#include <gtest/gtest.h>

#include "host/basis/RefObj.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "platform/com/InterfacePart.h"
#include "tests/support/SlotProbe.h"

namespace {
struct IAlpha : IUnknown {
  virtual HRESULT GetValue(int* out) = 0;  // 3
  virtual HRESULT SetValue(int v) = 0;     // 4
};
struct IBeta : IUnknown {
  virtual HRESULT Twice(int* out) = 0;  // 3
};
constexpr GUID IID_IAlpha = ParseGuid("{11111111-2222-3333-4444-555555555555}");
constexpr GUID IID_IBeta = ParseGuid("{11111111-2222-3333-4444-666666666666}");
constexpr GUID IID_IBaseOnly = ParseGuid("{11111111-2222-3333-4444-777777777777}");
constexpr GUID IID_ITearOff = ParseGuid("{11111111-2222-3333-4444-888888888888}");
constexpr GUID IID_IOther = ParseGuid("{11111111-2222-3333-4444-999999999999}");

class BaseObj : public QV::RefObj {
 public:
  BaseObj() = default;
  BaseObj(const BaseObj& o) : RefObj(o) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (iid == IID_IBaseOnly) {
      *out = &m_xBase;
      AddRef();
      return S_OK;
    }
    return RefObj::QueryInterface(iid, out);
  }
  struct XBase : InterfacePart<BaseObj, IBeta> {
    using InterfacePart::InterfacePart;
    HRESULT Twice(int* out) override {
      *out = -1;
      return S_OK;
    }
  } m_xBase{this};
};

class Skeleton : public BaseObj {
 public:
  Skeleton() { Construct(); }
  Skeleton(const Skeleton& o) : BaseObj(o), value(o.value) { Construct(); }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<Skeleton> table{
        QiPart<Skeleton, &Skeleton::m_xAlpha>(IID_IAlpha),
        QiPart<Skeleton, &Skeleton::m_xAlpha>(IID_IUnknown),
        QiPart<Skeleton, &Skeleton::m_xBeta>(IID_IBeta),
        QV::QiSelf<Skeleton>(),
        QV::QiBaseClass<Skeleton, BaseObj>(),
        QiTearOff<Skeleton>(IID_ITearOff,
                            [](Skeleton* s, REFIID i, void** o) { return HandOut(new Skeleton(*s), IID_IAlpha, o); }),
    };
    return table.Query(this, iid, out);
  }
  struct XAlpha : InterfacePart<Skeleton, IAlpha> {
    using InterfacePart::InterfacePart;
    HRESULT GetValue(int* out) override {
      if (!out) return DISP_E_PARAMNOTOPTIONAL;
      *out = m_outer->value;
      return S_OK;
    }
    HRESULT SetValue(int v) override {
      m_outer->value = v;
      return S_OK;
    }
  } m_xAlpha{this};
  struct XBeta : InterfacePart<Skeleton, IBeta> {
    using InterfacePart::InterfacePart;
    HRESULT Twice(int* out) override {
      *out = 2 * m_outer->value;
      return S_OK;
    }
  } m_xBeta{this};
  int value = 7;
};
}  // namespace

TEST(QueryInterface, NullOutGivesParamNotOptionalAndNoReference) {
  auto* s = new Skeleton;
  IUnknown* unk = nullptr;
  ASSERT_EQ(HandOut(s, IID_IUnknown, reinterpret_cast<void**>(&unk)), S_OK);
  EXPECT_EQ(s->GetRefCount(), 1);
  EXPECT_EQ(unk->QueryInterface(IID_IAlpha, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->GetRefCount(), 1);
  unk->Release();
}

TEST(QueryInterface, UnknownIdentifierNullsOutAndAnswersNoInterface) {
  auto* s = new Skeleton;
  IUnknown* unk = nullptr;
  HandOut(s, IID_IUnknown, reinterpret_cast<void**>(&unk));
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(unk->QueryInterface(IID_IOther, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
  unk->Release();
}

TEST(QueryInterface, ImplementationPointerIsTheObjectWithoutReference) {
  auto* s = new Skeleton;
  IAlpha* a = nullptr;
  HandOut(s, IID_IAlpha, reinterpret_cast<void**>(&a));
  void* raw = nullptr;
  EXPECT_EQ(a->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(s));
  EXPECT_EQ(s->GetRefCount(), 1);
  a->Release();
}

TEST(QueryInterface, IUnknownThroughTwoPartsIsOnePointer) {
  auto* s = new Skeleton;
  IAlpha* a = nullptr;
  HandOut(s, IID_IAlpha, reinterpret_cast<void**>(&a));
  IBeta* b = nullptr;
  ASSERT_EQ(a->QueryInterface(IID_IBeta, reinterpret_cast<void**>(&b)), S_OK);
  EXPECT_NE(static_cast<void*>(a), static_cast<void*>(b));
  IUnknown *u1 = nullptr, *u2 = nullptr, *u3 = nullptr;
  a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u1));
  b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u2));
  u1->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u3));
  EXPECT_EQ(u1, u2);
  EXPECT_EQ(u1, u3);
  EXPECT_EQ(s->GetRefCount(), 5);
  for (IUnknown* p : {static_cast<IUnknown*>(b), u1, u2, u3}) p->Release();
  a->Release();
}

TEST(QueryInterface, BaseAnswersWhatTheClassDoesNotAndTearOffIsANewObject) {
  auto* s = new Skeleton;
  IAlpha* a = nullptr;
  HandOut(s, IID_IAlpha, reinterpret_cast<void**>(&a));
  IBeta* base = nullptr;
  ASSERT_EQ(a->QueryInterface(IID_IBaseOnly, reinterpret_cast<void**>(&base)), S_OK);
  int v = 0;
  base->Twice(&v);
  EXPECT_EQ(v, -1);
  base->Release();

  const int64_t live = QV::RefObj::LiveCount();
  IAlpha* torn = nullptr;
  ASSERT_EQ(a->QueryInterface(IID_ITearOff, reinterpret_cast<void**>(&torn)), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  void* raw = nullptr;
  torn->QueryInterface(IID_ImplPointer, &raw);
  EXPECT_NE(raw, static_cast<void*>(s));  // the tear-off answers with itself
  torn->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
  a->Release();
}

TEST(QueryInterface, SlotsAreCalledThroughTheTableInDeclarationOrder) {
  auto* s = new Skeleton;
  IAlpha* a = nullptr;
  HandOut(s, IID_IAlpha, reinterpret_cast<void**>(&a));
  EXPECT_EQ(CallSlot<HRESULT>(a, 4, 42), S_OK);  // SetValue
  int v = 0;
  EXPECT_EQ(CallSlot<HRESULT>(a, 3, &v), S_OK);  // GetValue
  EXPECT_EQ(v, 42);
  EXPECT_EQ(CallSlot<ULONG>(a, 1), 2u);  // AddRef
  EXPECT_EQ(CallSlot<ULONG>(a, 2), 1u);  // Release
  void* out = nullptr;
  EXPECT_EQ(CallSlot<HRESULT>(a, 0, &IID_IBeta, &out), S_OK);  // QueryInterface
  static_cast<IUnknown*>(out)->Release();
  a->Release();
}

TEST(Counting, OneReleaseDestroysAFreshObjectAndFailedHandOutDestroysIt) {
  const int64_t live = QV::RefObj::LiveCount();
  IAlpha* a = nullptr;
  ASSERT_EQ(HandOut(new Skeleton, IID_IAlpha, reinterpret_cast<void**>(&a)), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_EQ(a->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  EXPECT_EQ(HandOut(new Skeleton, IID_IAlpha, nullptr), DISP_E_PARAMNOTOPTIONAL);
  void* out = nullptr;
  EXPECT_EQ(HandOut(new Skeleton, IID_IOther, &out), E_NOINTERFACE);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(Counting, ByValueObjectsAreNeverDeletedByCounting) {
  Skeleton onStack;
  onStack.SetByVal(true);
  onStack.AddRef();
  EXPECT_EQ(onStack.Release(), 0u);
  EXPECT_EQ(onStack.Release(), 0u);  // never below zero
  EXPECT_EQ(onStack.value, 7);
}

TEST(ImplCast, ChecksTheClassBeforeTrustingThePointer) {
  auto* s = new Skeleton;
  IAlpha* a = nullptr;
  HandOut(s, IID_IAlpha, reinterpret_cast<void**>(&a));
  ComPtr<IUnknown> keep;
  EXPECT_EQ(ImplCast<Skeleton>(a, IID_IBeta, keep), s);
  EXPECT_EQ(s->GetRefCount(), 2);  // held while the caller reads
  keep.Reset();
  EXPECT_EQ(ImplCast<Skeleton>(a, IID_IOther, keep), nullptr);  // foreign for that interface
  EXPECT_EQ(ImplCast<Skeleton>(nullptr, IID_IAlpha, keep), nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
  a->Release();
}
