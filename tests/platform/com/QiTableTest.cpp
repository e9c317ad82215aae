// A skeleton wrapper built on the protocol: two nested parts, the implementation pointer, a base,
// a tear-off and a guarded entry, answered in a fixed order; the typed helpers and the checked
// unwrap around it.
#include <gtest/gtest.h>

#include "host/basis/WrapperObj.h"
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
QV_INTERFACE_IID(IAlpha, "{11111111-2222-3333-4444-555555555555}")
struct IBeta : IUnknown {
  virtual HRESULT Twice(int* out) = 0;  // 3
};
QV_INTERFACE_IID(IBeta, "{11111111-2222-3333-4444-666666666666}")
// The base's IBeta part, and a new Skeleton's IAlpha part.
constexpr Iid<IBeta> IID_IBaseOnly{ParseGuid("{11111111-2222-3333-4444-777777777777}")};
constexpr Iid<IAlpha> IID_ITearOff{ParseGuid("{11111111-2222-3333-4444-888888888888}")};
constexpr GUID IID_IOther = ParseGuid("{11111111-2222-3333-4444-999999999999}");
// Answered with the IBeta part only while the value is positive.
constexpr Iid<IBeta> IID_IWhilePositive{ParseGuid("{11111111-2222-3333-4444-AAAAAAAAAAAA}")};

class BaseObj : public QV::WrapperObj {
 public:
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
  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<Skeleton> table{
        QiPart<&Skeleton::m_xAlpha>(IID_IAlpha),
        QiPart<&Skeleton::m_xAlpha>(IID_IUnknown),
        QiPart<&Skeleton::m_xBeta>(IID_IBeta),
        QV::QiSelf(),
        QiPart<&Skeleton::m_xBeta>(IID_IWhilePositive).When(&Skeleton::Positive),
        QiBaseClass<BaseObj>(),
        QiTearOff<Skeleton>(IID_ITearOff,
                            [](Skeleton* s, REFIID, void** o) { return HandOut(new Skeleton(*s), IID_IAlpha, o); }),
    };
    return table.Query(this, iid, out);
  }
  static bool Positive(const Skeleton* s) { return s->value > 0; }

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

// Answers the interfaces it is asked for with itself, and the implementation pointer with
// whatever it is given: a stand-in for an object that lies about what stands behind it.
class Pretender : public IAlpha {
 public:
  explicit Pretender(void* impl) : m_impl(impl) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_ImplPointer) {
      *out = m_impl;
      return S_OK;
    }
    *out = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ULONG(++count); }
  ULONG Release() override { return ULONG(--count); }
  HRESULT GetValue(int*) override { return E_NOTIMPL; }
  HRESULT SetValue(int) override { return E_NOTIMPL; }
  int count = 1;

 private:
  void* m_impl;
};
}  // namespace

TEST(QiTable, NullOutGivesParamNotOptionalAndNoReference) {
  auto* s = new Skeleton;
  ComPtr<IUnknown> unk = HandOutAs<IUnknown>(s);
  ASSERT_TRUE(unk);
  EXPECT_EQ(s->GetRefCount(), 1);
  EXPECT_EQ(unk->QueryInterface(IID_IAlpha, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(QiTable, UnknownIdentifierNullsOutAndAnswersNoInterface) {
  auto* s = new Skeleton;
  ComPtr<IUnknown> unk = HandOutAs<IUnknown>(s);
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(unk->QueryInterface(IID_IOther, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(QiTable, ImplementationPointerIsTheObjectWithoutReference) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  void* raw = nullptr;
  EXPECT_EQ(a->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(s));
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(QiTable, IUnknownThroughTwoPartsIsOnePointer) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  ComPtr<IBeta> b = a.As<IBeta>();
  ASSERT_TRUE(b);
  EXPECT_NE(static_cast<void*>(a.Get()), static_cast<void*>(b.Get()));
  ComPtr<IUnknown> u1 = a.As<IUnknown>(), u2 = b.As<IUnknown>(), u3 = u1.As<IUnknown>();
  EXPECT_EQ(u1.Get(), u2.Get());
  EXPECT_EQ(u1.Get(), u3.Get());
  EXPECT_EQ(s->GetRefCount(), 5);
}

TEST(QiTable, BaseAnswersWhatTheClassDoesNotAndTearOffIsANewObject) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  IBeta* base = nullptr;
  ASSERT_EQ(QueryAs(a.Get(), IID_IBaseOnly, &base), S_OK);
  int v = 0;
  base->Twice(&v);
  EXPECT_EQ(v, -1);
  base->Release();

  const int64_t live = QV::RefObj::LiveCount();
  ComPtr<IAlpha> torn;
  ASSERT_EQ(a->QueryInterface(IID_ITearOff, torn.Out()), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_NE(ImplPointerOf(torn.Get()), static_cast<void*>(s));  // the tear-off answers with itself
  torn.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(QiTable, AGuardedEntryCountsOnlyWhileItsGuardHolds) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  IBeta* b = nullptr;
  ASSERT_EQ(QueryAs(a.Get(), IID_IWhilePositive, &b), S_OK);
  EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(&s->m_xBeta));
  b->Release();

  // Skipped, not final: the table goes on to the later entries, and then finds nothing.
  s->value = 0;
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(a->QueryInterface(IID_IWhilePositive, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(QiTable, SlotsAreCalledThroughTheTableInDeclarationOrder) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  EXPECT_EQ(CallSlot<HRESULT>(a.Get(), 4, 42), S_OK);  // SetValue
  int v = 0;
  EXPECT_EQ(CallSlot<HRESULT>(a.Get(), 3, &v), S_OK);  // GetValue
  EXPECT_EQ(v, 42);
  EXPECT_EQ(CallSlot<ULONG>(a.Get(), 1), 2u);  // AddRef
  EXPECT_EQ(CallSlot<ULONG>(a.Get(), 2), 1u);  // Release
  void* out = nullptr;
  EXPECT_EQ(CallSlot<HRESULT>(a.Get(), 0, &IID_IBeta, &out), S_OK);  // QueryInterface
  static_cast<IUnknown*>(out)->Release();
}

TEST(InterfacePart, ACopiedObjectsPartsForwardToTheCopy) {
  Skeleton source;
  source.SetByVal();
  source.value = 3;
  Skeleton copy(source);
  copy.SetByVal();
  EXPECT_EQ(copy.m_xAlpha.GetOuter(), &copy);
  EXPECT_EQ(copy.m_xBeta.GetOuter(), &copy);
  EXPECT_EQ(copy.m_xBase.GetOuter(), static_cast<BaseObj*>(&copy));
  int v = 0;
  copy.m_xBeta.Twice(&v);
  EXPECT_EQ(v, 6);
  copy.m_xAlpha.SetValue(5);
  EXPECT_EQ(copy.value, 5);
  EXPECT_EQ(source.value, 3);
  EXPECT_EQ(copy.GetRefCount(), 0);  // the count starts afresh

  // Assignment copies the data; the parts stay with their own object.
  Skeleton target;
  target.SetByVal();
  target.AddRef();
  target = source;
  EXPECT_EQ(target.value, 3);
  EXPECT_EQ(target.m_xAlpha.GetOuter(), &target);
  EXPECT_EQ(target.GetRefCount(), 1);
}

TEST(HandOut, OneReleaseDestroysAFreshObjectAndFailedHandOutDestroysIt) {
  const int64_t live = QV::RefObj::LiveCount();
  IAlpha* a = nullptr;
  ASSERT_EQ(HandOutAs<IAlpha>(new Skeleton, &a), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_EQ(a->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  EXPECT_EQ(HandOut(new Skeleton, IID_IAlpha, nullptr), DISP_E_PARAMNOTOPTIONAL);
  void* out = nullptr;
  EXPECT_EQ(HandOut(new Skeleton, IID_IOther, &out), E_NOINTERFACE);
  EXPECT_FALSE(HandOutAs<IAlpha>(new BaseObj));  // answers no IAlpha
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(HandOut, AFreshObjectAnsweredForByATearOffIsDestroyed) {
  // The caller receives the tear-off, which holds nothing of the fresh object: left alive, the
  // fresh object could never be released.
  const int64_t live = QV::RefObj::LiveCount();
  IAlpha* torn = nullptr;
  ASSERT_EQ(HandOut(new Skeleton, IID_ITearOff, &torn), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_EQ(torn->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // A by-value object stays its creator's to delete.
  auto* kept = new Skeleton;
  kept->SetByVal(true);
  ASSERT_EQ(HandOut(kept, IID_ITearOff, &torn), S_OK);
  torn->Release();
  ASSERT_TRUE(QV::RefObj::IsLive(kept));
  delete kept;
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(HandOut, ByValueObjectsAreNeverDeletedByCounting) {
  Skeleton onStack;
  onStack.SetByVal(true);
  onStack.AddRef();
  EXPECT_EQ(onStack.Release(), 0u);
  EXPECT_EQ(onStack.Release(), 0u);  // never below zero
  EXPECT_EQ(onStack.value, 7);
}

TEST(ComPtr, BorrowingTakesAReferenceOfItsOwnAndAttachTakesOneOver) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> owner = HandOutAs<IAlpha>(s);
  {
    ComPtr<IAlpha> borrowed(owner.Get());
    EXPECT_EQ(s->GetRefCount(), 2);
    ComPtr<IAlpha> copy = borrowed;
    EXPECT_EQ(s->GetRefCount(), 3);
    ComPtr<IAlpha> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(s->GetRefCount(), 3);
    borrowed = moved;
    EXPECT_EQ(s->GetRefCount(), 3);
  }
  EXPECT_EQ(s->GetRefCount(), 1);
  s->AddRef();
  ComPtr<IAlpha> attached = ComPtr<IAlpha>::Attach(owner.Get());
  EXPECT_EQ(s->GetRefCount(), 2);
  EXPECT_EQ(attached.Detach(), owner.Get());
  s->Release();
  EXPECT_FALSE(ComPtr<IAlpha>(nullptr));

  // A host object is held the same way.
  QV::RefPtr<QV::RefObj> host(static_cast<QV::RefObj*>(s));
  EXPECT_EQ(s->GetRefCount(), 2);
}

TEST(ComPtr, TypedQueriesAskByTheInterfacesOwnIdentifier) {
  auto* s = new Skeleton;
  ComPtr<IUnknown> unk = HandOutAs<IUnknown>(s);
  ComPtr<IBeta> beta = unk.As<IBeta>();
  ASSERT_TRUE(beta);
  EXPECT_EQ(static_cast<void*>(beta.Get()), static_cast<void*>(&s->m_xBeta));
  EXPECT_EQ(QueryAs<IAlpha>(beta.Get()).Get(), &s->m_xAlpha);
  EXPECT_FALSE(QueryAs<IAlpha>(static_cast<IUnknown*>(nullptr)));
  EXPECT_FALSE(ComPtr<IUnknown>().As<IAlpha>());
  EXPECT_EQ(s->GetRefCount(), 2);

  // Asking a host object directly, with an identifier of the interface the out-pointer has.
  IUnknown* viaBase = nullptr;
  ASSERT_EQ(QueryAs(s, IID_IAlpha, &viaBase), S_OK);  // IUnknown is a base of IAlpha
  EXPECT_EQ(static_cast<void*>(viaBase), static_cast<void*>(&s->m_xAlpha));
  viaBase->Release();
}

TEST(ImplCast, ChecksTheClassBeforeTrustingThePointer) {
  auto* s = new Skeleton;
  ComPtr<IAlpha> a = HandOutAs<IAlpha>(s);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(ImplCast<Skeleton>(a.Get(), IID_IBeta, keep), s);
  EXPECT_EQ(s->GetRefCount(), 2);  // held while the caller reads
  keep.Reset();
  EXPECT_EQ(ImplCast<Skeleton>(a.Get(), IID_IOther, keep), nullptr);  // foreign for that interface
  EXPECT_EQ(ImplCast<Skeleton>(nullptr, IID_IAlpha, keep), nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(ImplCast, AnImplementationPointerThatIsNoLiveObjectIsForeign) {
  // A payload that is not an object of the module's, and an object that has died.
  int payload = 0;
  auto* dead = new Skeleton;
  void* deadAddress = static_cast<void*>(static_cast<QV::RefObj*>(dead));
  delete dead;
  for (void* impl : {static_cast<void*>(&payload), deadAddress}) {
    Pretender p(impl);
    ComPtr<IUnknown> keep;
    EXPECT_EQ(ImplCast<Skeleton>(&p, IID_IAlpha, keep), nullptr);
    EXPECT_FALSE(keep);
    EXPECT_EQ(p.count, 1);  // the probe reference was given back
  }
}

TEST(ImplCast, HostCastKeepsTheAnswerWhileTheCallerReads) {
  int payload = 0;
  Pretender p(&payload);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(HostCast<int>(&p, IID_IAlpha, keep), &payload);
  EXPECT_EQ(p.count, 2);
  keep.Reset();
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(HostCast<int>(nullptr, IID_IAlpha, keep), nullptr);
}
