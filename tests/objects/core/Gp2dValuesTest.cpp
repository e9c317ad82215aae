// What the 2D gp value wrappers share: their IRV_Standard_Object (type name, no copy, no assign),
// and the readers of interface arguments.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "interfaces/IRV_gp_Ax2d.h"
#include "objects/core/Gp2dValues.h"
#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "objects/core/gp_GTrsf2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "platform/com/Bstr.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

// Answers IRV_gp_Ax2d and the implementation pointer, but is no axis object.
class AxisImpostorOI : public QV::WrapperObj {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // One stub member answers both the axis identifier and IUnknown, so the object has a single
    // COM identity. The self row also gives out the implementation pointer, so a reader can't tell
    // this class from a real axis by whether these queries succeed.
    static const QiTable<AxisImpostorOI> table{
        QiPart<&AxisImpostorOI::m_xRV_gp_Ax2d>(IID_IRV_gp_Ax2d),
        QiPart<&AxisImpostorOI::m_xRV_gp_Ax2d>(IID_IUnknown),
        QV::QiSelf(),
    };
    return table.Query(this, iid, out);
  }
  IRV_gp_Ax2dStubs<AxisImpostorOI> m_xRV_gp_Ax2d{this};
};

}  // namespace

TEST(Gp2dValues_StandardObject, NamesTheTypeAndOffersNoCopyOrAssign) {
  struct Case {
    const char* typeName;
    // Gives a new object that nobody holds yet; the HandOutAs call in the loop takes the reference
    // that keeps it alive.
    std::function<QV::RefObj*()> make;
  };
  const Case cases[] = {
      {"gp_Ax2d", [] { return new QV::gp_Ax2dOI; }},       {"gp_Ax22d", [] { return new QV::gp_Ax22dOI; }},
      {"gp_Lin2d", [] { return new QV::gp_Lin2dOI; }},     {"gp_Circ2d", [] { return new QV::gp_Circ2dOI; }},
      {"gp_Mat2d", [] { return new QV::gp_Mat2dOI; }},     {"gp_Trsf2d", [] { return new QV::gp_Trsf2dOI; }},
      {"gp_GTrsf2d", [] { return new QV::gp_GTrsf2dOI; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    ComPtr<IRV_Standard_Object> standard = HandOutAs<IRV_Standard_Object>(c.make());
    ASSERT_TRUE(standard);
    // Both baselines are taken once the object exists, so it is part of the live count and only
    // what the calls below create or leave behind would shift the numbers.
    const int64_t live = QV::RefObj::LiveCount();
    const int64_t bstrs = BstrLiveCount();
    BSTR name = nullptr;
    // Slots count from the start of the vtable: IUnknown fills 0 to 2, so 3 is the interface's
    // first own method.
    ASSERT_EQ(CallSlot<HRESULT>(standard.Get(), 3, &name), S_OK);  // GetTypeName
    EXPECT_EQ(Utf8FromBstr(name), c.typeName);
    SysFreeString(name);
    // With nowhere to put the name the call still succeeds, and the string count below shows that
    // no BSTR was left allocated.
    EXPECT_EQ(standard->GetTypeName(nullptr), S_OK);
    EXPECT_EQ(BstrLiveCount(), bstrs);

    IUnknown* copy = nullptr;
    EXPECT_EQ(CallSlot<HRESULT>(standard.Get(), 4, &copy), E_NOTIMPL);  // Copy
    EXPECT_EQ(copy, nullptr);
    // The argument is a valid object of the same class, so the refusal can't be put down to a bad
    // argument.
    EXPECT_EQ(CallSlot<HRESULT>(standard.Get(), 5, static_cast<IUnknown*>(standard.Get())), E_NOTIMPL);  // Assign
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
  }
}

TEST(Gp2dValues_ReadArguments, OnlyAnObjectOfTheInterfacesClassIsRead) {
  // The start value differs from the axis read at the end in both location and direction, so a
  // reader that reports success without writing would fail the last comparison.
  gp_Ax2d out(gp_Pnt2d(9, 9), gp_Dir2d(0, 1));
  // Tolerance 0 accepts only the exact starting location.
  auto unchanged = [&] { return out.Location().IsEqual(gp_Pnt2d(9, 9), 0.0); };

  EXPECT_EQ(QV::ReadAx2d(nullptr, out), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_TRUE(unchanged());

  // Another class of the module, behind a pointer typed as an axis.
  ComPtr<IRV_gp_Lin2d> line = HandOutAs<IRV_gp_Lin2d>(new QV::gp_Lin2dOI);
  // The cast changes only the static type; the object behind the pointer is still a line.
  EXPECT_EQ(QV::ReadAx2d(reinterpret_cast<IRV_gp_Ax2d*>(line.Get()), out), E_UNEXPECTED);
  EXPECT_TRUE(unchanged());

  // An object that answers the axis interface but is of another class is never read as an axis.
  auto* impostor = new AxisImpostorOI;
  ComPtr<IRV_gp_Ax2d> fake = HandOutAs<IRV_gp_Ax2d>(impostor);
  EXPECT_EQ(QV::ReadAx2d(fake.Get(), out), E_UNEXPECTED);
  EXPECT_TRUE(unchanged());
  // The one remaining reference is the one held by `fake`.
  EXPECT_EQ(impostor->GetRefCount(), 1) << "the reference taken to read it is given back";

  ComPtr<IRV_gp_Ax2d> axis = gpv::Holding<IRV_gp_Ax2d, QV::gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(-1, 0)));
  ASSERT_EQ(QV::ReadAx2d(axis.Get(), out), S_OK);
  EXPECT_TRUE(out.IsCoaxial(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(-1, 0)), 0.0, 0.0));
  QV::gp_Ax2dOI* read = ObjectBehind<QV::gp_Ax2dOI, IRV_gp_Ax2d>(axis.Get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetRefCount(), 1) << "the reference taken to read it is given back";
}
