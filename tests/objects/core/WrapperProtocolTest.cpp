// A skeleton wrapper built on the shared parts: an IRV_Standard_Object part (also IUnknown), an
// IObject_QV part and the implementation pointer, holding an OCCT line by handle.
#include <gtest/gtest.h>

#include <Geom_Line.hxx>
#include <gp_Ax1.hxx>
#include <gp_Lin.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/ObjectQV.h"
#include "host/basis/RefObj.h"
#include "objects/core/InverseOf.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"
#include "tests/support/SlotProbe.h"

namespace {

class LineSkeletonOI : public QV::RefObj {
 public:
  static constexpr char kTypeName[] = "Geom_Line";
  static constexpr char kOiType[] = "LineSkeletonOI";

  LineSkeletonOI() { Construct(); }
  explicit LineSkeletonOI(const Handle(Geom_Line)& l) : line(l) { Construct(); }
  LineSkeletonOI(const LineSkeletonOI& o) : RefObj(o), line(o.line) { Construct(); }
  LineSkeletonOI& operator=(const LineSkeletonOI& o) {
    RefObj::operator=(o);
    line = o.line;
    return *this;
  }

  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<LineSkeletonOI> table{
        QiPart<LineSkeletonOI, &LineSkeletonOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
        QiPart<LineSkeletonOI, &LineSkeletonOI::m_xRV_Standard_Object>(IID_IUnknown),
        QiPart<LineSkeletonOI, &LineSkeletonOI::m_xObject_QV>(IID_IObject_QV),
        QV::QiSelf<LineSkeletonOI>(),
    };
    return table.Query(this, iid, out);
  }

  static LineSkeletonOI* GetInverse(IUnknown* p) { return QV::InverseOf<LineSkeletonOI>(p); }

  struct XRV_Standard_Object : QV::StandardObjectPart<LineSkeletonOI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override {
      return HandOutCopy(
          out, [this] { return new LineSkeletonOI(Handle(Geom_Line)::DownCast(m_outer->line->Copy())); });
    }
  } m_xRV_Standard_Object{this};

  struct XObject_QV : QV::ObjectPart<LineSkeletonOI, kOiType> {
    using ObjectPart::ObjectPart;
    HRESULT IsSame(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT IsEqual(IUnknown*, IDictionary_QV*, int*) override { return E_NOTIMPL; }
    HRESULT GetHash(unsigned int*) override { return E_NOTIMPL; }
    HRESULT CopyFrom(IUnknown*) override { return E_NOTIMPL; }
    HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  } m_xObject_QV{this};

  Handle(Geom_Line) line;
};

// A value class that offers no copy.
class AxisSkeletonOI : public QV::RefObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax1";
  AxisSkeletonOI() { Construct(); }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<AxisSkeletonOI> table{
        QiPart<AxisSkeletonOI, &AxisSkeletonOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
        QiPart<AxisSkeletonOI, &AxisSkeletonOI::m_xRV_Standard_Object>(IID_IUnknown),
    };
    return table.Query(this, iid, out);
  }
  QV::StandardObjectPartNoCopy<AxisSkeletonOI, kTypeName> m_xRV_Standard_Object{this};
  gp_Ax1 axis;
};

Handle(Geom_Line) NewLine() { return new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)); }

// A fresh skeleton handed out for IRV_Standard_Object; the caller owns the one reference.
ComPtr<IRV_Standard_Object> HandOutLine(LineSkeletonOI* fresh) {
  IRV_Standard_Object* p = nullptr;
  EXPECT_EQ(HandOut(fresh, IID_IRV_Standard_Object, reinterpret_cast<void**>(&p)), S_OK);
  return ComPtr<IRV_Standard_Object>::Attach(p);
}

template <class T>
void** Out(T** p) {
  return reinterpret_cast<void**>(p);
}

}  // namespace

TEST(WrapperQueryInterface, AnswersInItsFixedOrder) {
  auto* obj = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> iface = HandOutLine(obj);
  EXPECT_EQ(obj->GetRefCount(), 1);

  EXPECT_EQ(iface->QueryInterface(IID_IObject_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(obj->GetRefCount(), 1);

  void* none = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(iface->QueryInterface(IID_IRV_gp_Ax1, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(obj->GetRefCount(), 1);

  void* raw = nullptr;
  EXPECT_EQ(iface->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(obj));
  EXPECT_EQ(obj->GetRefCount(), 1);

  // IUnknown is the IRV_Standard_Object part, whichever part it is asked of.
  IObject_QV* object = nullptr;
  ASSERT_EQ(iface->QueryInterface(IID_IObject_QV, Out(&object)), S_OK);
  EXPECT_NE(static_cast<void*>(object), static_cast<void*>(iface.Get()));
  IUnknown *u1 = nullptr, *u2 = nullptr;
  ASSERT_EQ(iface->QueryInterface(IID_IUnknown, Out(&u1)), S_OK);
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, Out(&u2)), S_OK);
  EXPECT_EQ(u1, u2);
  EXPECT_EQ(u1, static_cast<IUnknown*>(iface.Get()));
  EXPECT_EQ(obj->GetRefCount(), 4);
  u1->Release();
  u2->Release();
  object->Release();
  EXPECT_EQ(obj->GetRefCount(), 1);
}

TEST(WrapperQueryInterface, GetInverseGivesTheObjectWithoutAReference) {
  auto* obj = new LineSkeletonOI;
  ComPtr<IRV_Standard_Object> iface = HandOutLine(obj);
  ComPtr<IObject_QV> object;
  ASSERT_EQ(iface->QueryInterface(IID_IObject_QV, object.Out()), S_OK);
  EXPECT_EQ(LineSkeletonOI::GetInverse(iface.Get()), obj);
  EXPECT_EQ(LineSkeletonOI::GetInverse(object.Get()), obj);
  EXPECT_EQ(obj->GetRefCount(), 2);
  EXPECT_EQ(LineSkeletonOI::GetInverse(nullptr), nullptr);

  // An object that does not answer the identifier gives null.
  auto* axis = new AxisSkeletonOI;
  IUnknown* foreign = nullptr;
  ASSERT_EQ(HandOut(axis, IID_IUnknown, Out(&foreign)), S_OK);
  EXPECT_EQ(LineSkeletonOI::GetInverse(foreign), nullptr);
  foreign->Release();
}

TEST(WrapperCounting, HandOutGivesCountOneAndOneReleaseDestroys) {
  const int64_t live = QV::RefObj::LiveCount();
  auto* obj = new LineSkeletonOI(NewLine());
  EXPECT_EQ(obj->GetRefCount(), 0);
  IObject_QV* object = nullptr;
  ASSERT_EQ(HandOut(obj, IID_IObject_QV, Out(&object)), S_OK);
  EXPECT_EQ(obj->GetRefCount(), 1);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(WrapperCounting, AFailedHandOutDestroysTheNewObject) {
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(HandOut(new LineSkeletonOI(NewLine()), IID_IObject_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(HandOut(new LineSkeletonOI(NewLine()), IID_ICurve_QV, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(WrapperStringQuery, AnswersTheClassNameAndTheModule) {
  struct Case {
    const char* command;
    bool withDictionary;
    VARIANT_BOOL handled;
    const char* key;  // stored key, or null for none
    const char* value;
  };
  const Case cases[] = {
      {"GetOiType", false, VARIANT_TRUE, nullptr, nullptr},
      {"GetOiType", true, VARIANT_TRUE, "OiType", "LineSkeletonOI"},
      {"GetModule", false, VARIANT_TRUE, nullptr, nullptr},
      {"GetModule", true, VARIANT_TRUE, "Module", "Derezizo"},
      {"getoitype", true, VARIANT_FALSE, nullptr, nullptr},
      {"GetModule ", true, VARIANT_FALSE, nullptr, nullptr},
      {"", true, VARIANT_FALSE, nullptr, nullptr},
      {nullptr, true, VARIANT_FALSE, nullptr, nullptr},
  };
  ComPtr<IRV_Standard_Object> iface = HandOutLine(new LineSkeletonOI);
  ComPtr<IObject_QV> object;
  ASSERT_EQ(iface->QueryInterface(IID_IObject_QV, object.Out()), S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command ? c.command : "(null)");
    QV::Dictionary dict;
    VARIANT_BOOL handled = 7;
    // Slot 8 is Execute.
    EXPECT_EQ(CallSlot<HRESULT>(object.Get(), 8, c.command, c.withDictionary ? dict.Interface() : nullptr, &handled),
              S_OK);
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(dict.GetCount(), c.key ? 1 : 0);
    if (c.key) {
      EXPECT_EQ(dict.GetString(c.key), c.value);
    }
  }

  // A null handled pointer is not written; the answer still lands in the dictionary.
  QV::Dictionary dict;
  EXPECT_EQ(object->Execute("GetModule", dict.Interface(), nullptr), S_OK);
  EXPECT_EQ(dict.GetString("Module"), "Derezizo");
}

TEST(WrapperStringQuery, TheHostReadsTheClassName) {
  ComPtr<IRV_Standard_Object> iface = HandOutLine(new LineSkeletonOI);
  EXPECT_EQ(QV::ObjectQV::GetOiType(iface.Get()), "LineSkeletonOI");
}

TEST(WrapperStandardObject, GetTypeNameAndAssign) {
  ComPtr<IRV_Standard_Object> iface = HandOutLine(new LineSkeletonOI(NewLine()));
  const int64_t bstrs = BstrLiveCount();
  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 3, static_cast<BSTR*>(nullptr)), S_OK);  // slot 3 GetTypeName
  EXPECT_EQ(BstrLiveCount(), bstrs);

  BSTR name = nullptr;
  ASSERT_EQ(iface->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom_Line");
  EXPECT_EQ(SysStringLen(name), 9u);
  SysFreeString(name);
  EXPECT_EQ(BstrLiveCount(), bstrs);

  ComPtr<IRV_Standard_Object> other = HandOutLine(new LineSkeletonOI(NewLine()));
  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 5, static_cast<IUnknown*>(other.Get())), E_NOTIMPL);  // slot 5
  EXPECT_EQ(iface->Assign(nullptr), E_NOTIMPL);
}

TEST(WrapperStandardObject, CopyHandsOutANewObjectOnACopyOfTheGeometry) {
  auto* obj = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> iface = HandOutLine(obj);
  const int64_t live = QV::RefObj::LiveCount();

  EXPECT_EQ(CallSlot<HRESULT>(iface.Get(), 4, static_cast<IUnknown**>(nullptr)), S_OK);  // slot 4 Copy
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IUnknown* copy = nullptr;
  ASSERT_EQ(iface->Copy(&copy), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  LineSkeletonOI* copied = LineSkeletonOI::GetInverse(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, obj);
  EXPECT_EQ(copied->GetRefCount(), 1);
  ASSERT_FALSE(copied->line.IsNull());
  EXPECT_NE(copied->line.get(), obj->line.get());
  EXPECT_TRUE(copied->line->Lin().Position().IsCoaxial(obj->line->Lin().Position(), 0.0, 0.0));
  // The handed-out pointer is the copy's IRV_Standard_Object part.
  EXPECT_EQ(copy, static_cast<IUnknown*>(&copied->m_xRV_Standard_Object));
  copy->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(WrapperStandardObject, ANoCopyClassRefusesCopy) {
  const int64_t live = QV::RefObj::LiveCount();
  IRV_Standard_Object* iface = nullptr;
  ASSERT_EQ(HandOut(new AxisSkeletonOI, IID_IRV_Standard_Object, Out(&iface)), S_OK);
  IUnknown* copy = nullptr;
  EXPECT_EQ(iface->Copy(&copy), E_NOTIMPL);
  EXPECT_EQ(copy, nullptr);
  BSTR name = nullptr;
  ASSERT_EQ(iface->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "gp_Ax1");
  SysFreeString(name);
  EXPECT_EQ(iface->Assign(iface), E_NOTIMPL);
  iface->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(WrapperCopying, ACopySharesTheSourceHandle) {
  auto* source = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> sourceStd = HandOutLine(source);
  const Standard_Integer handleCount = source->line->GetRefCount();

  auto* copy = new LineSkeletonOI(*source);
  EXPECT_EQ(copy->GetRefCount(), 0);  // the copy starts fresh; the source keeps its count
  EXPECT_EQ(source->GetRefCount(), 1);
  ComPtr<IRV_Standard_Object> copyStd = HandOutLine(copy);
  EXPECT_EQ(copy->GetRefCount(), 1);
  EXPECT_EQ(copy->line.get(), source->line.get());
  EXPECT_EQ(source->line->GetRefCount(), handleCount + 1);

  // The copy's parts belong to the copy.
  void* raw = nullptr;
  ASSERT_EQ(copyStd->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(copy));

  // A change through one is seen through the other.
  copy->line->SetLocation(gp_Pnt(1, 2, 3));
  EXPECT_TRUE(source->line->Lin().Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));

  // Destroying the copy leaves the source's handle valid.
  copyStd.Reset();
  EXPECT_EQ(source->line->GetRefCount(), handleCount);
  EXPECT_TRUE(source->line->Lin().Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
}

TEST(WrapperCopying, AssignmentSharesTheHandleAndKeepsTheTargetCount) {
  auto* source = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> sourceStd = HandOutLine(source);
  auto* target = new LineSkeletonOI(NewLine());
  ComPtr<IRV_Standard_Object> targetStd = HandOutLine(target);
  target->AddRef();
  Handle(Geom_Line) old = target->line;
  const Standard_Integer oldCount = old->GetRefCount();

  *target = *source;
  EXPECT_EQ(target->line.get(), source->line.get());
  EXPECT_EQ(old->GetRefCount(), oldCount - 1);  // the handle held before is let go
  EXPECT_EQ(target->GetRefCount(), 2);
  EXPECT_EQ(source->GetRefCount(), 1);
  target->Release();
}
