// What the gp values share: IRV_gp_Object and IRV_gp_Transformation on the three placements
// (gp_Ax1OI, gp_Ax2OI, gp_Ax3OI), the interface arguments they read, and IRV_Standard_Object on
// every value class.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_QuaternionOI.h"
#include "objects/core/gp_TrsfOI.h"
#include "platform/com/Bstr.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/SlotProbe.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::SameAxis;
using gpv::ValueOf;
using QV::gp_Ax1OI;
using QV::gp_Ax2OI;
using QV::gp_Ax3OI;
using QV::gp_QuaternionOI;
using QV::gp_TrsfOI;

// One of the three placement classes: a new object placed on a system (an axis takes its main
// axis), and the main axis it holds.
struct Kind {
  // Both the trace label and a switch: SetAxisMovesTheSystemsMainAxis compares it with "gp_Ax1OI"
  // to choose the expected answers, so a renamed label changes what that test asks for.
  const char* name;
  // Builds a new object at each call, so a case that moves its object leaves nothing behind for
  // the next.
  std::function<ComPtr<IUnknown>(const gp_Ax2&)> make;
  // Returns a copy of the axis as it stands at the call. It has to be called again after an
  // operation to see the new placement.
  std::function<gp_Ax1(IUnknown*)> axis;
};

// The two functions of a row must name the same OI class, because ValueOf finds the value through
// that class's GetInverse. Starting from one gp_Ax2 gives the three classes the same location and
// main direction, which lets the tests below share one expected result.
const Kind kKinds[] = {
    {"gp_Ax1OI", [](const gp_Ax2& s) { return Holding<IUnknown, gp_Ax1OI>(s.Axis()); },
     [](IUnknown* p) { return ValueOf<gp_Ax1OI>(p); }},
    {"gp_Ax2OI", [](const gp_Ax2& s) { return Holding<IUnknown, gp_Ax2OI>(s); },
     [](IUnknown* p) { return ValueOf<gp_Ax2OI>(p).Axis(); }},
    {"gp_Ax3OI", [](const gp_Ax2& s) { return Holding<IUnknown, gp_Ax3OI>(gp_Ax3(s)); },
     [](IUnknown* p) { return ValueOf<gp_Ax3OI>(p).Axis(); }},
};

// The standard axes moved to (1, 2, 3).
gp_Ax2 Start() { return gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)); }

// Handed out as IRV_gp_Ax1 so that it can go straight in as an argument of Rotate, Mirror and
// SetAxis.
ComPtr<IRV_gp_Ax1> AxisOn(const gp_Pnt& p, const gp_Dir& d) { return Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(p, d)); }

}  // namespace

// Runs each operation on each class from a fresh object at (1, 2, 3), so the expected locations
// are absolute and do not depend on the order of the cases.
TEST(GpTransformationPart_Placements, MoveTheLocationByTheOcctOperationOfTheirName) {
  const ComPtr<IRV_gp_Ax1> zAxis = AxisOn(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const ComPtr<IRV_gp_Ax1> xAxis = AxisOn(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  // The default gp_Ax2 lies at the origin with Z as its main direction, so mirroring in its plane
  // negates z alone: (1, 2, 3) goes to (1, 2, -3).
  const ComPtr<IRV_gp_Ax2> xyPlane = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2());
  // A right-handed gp_Ax3 given where a gp_Ax2 is asked for: the plane normal to X.
  const ComPtr<IRV_gp_Ax2> yzPlane =
      Holding<IRV_gp_Ax2, gp_Ax3OI>(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)));
  // A pure translation: it takes (1, 2, 3) to (2, 3, 4) and leaves directions as they are.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1, 1, 1));
  const ComPtr<IRV_gp_Trsf> shiftTrsf = Holding<IRV_gp_Trsf, gp_TrsfOI>(shift);

  struct Case {
    const char* name;
    // The lambdas hold the argument objects by reference, so those must be declared before the
    // table and live as long as it does.
    std::function<HRESULT(IRV_gp_Transformation*)> apply;
    gp_XYZ location;
    bool mirror;  // a mirror's main direction depends on the class; others keep (0, 0, 1)
  };
  // The vector (3, 4, 0) has length 5, which makes a normalised move visible: it would end at
  // (1.6, 2.8, 3) and not at (4, 6, 3). The zero vector has no direction at all, yet it must be
  // accepted and move nothing.
  const double v003[3] = {0, 0, 3}, v000[3] = {0, 0, 0}, v340[3] = {3, 4, 0}, c100[3] = {1, 0, 0};
  const WXPoint origin{0, 0, 0};
  // Two of the results worked out: a quarter turn about Z takes (x, y) to (-y, x), so (1, 2, 3)
  // goes to (-2, 1, 3). The scale keeps its centre fixed: (1, 0, 0) + 2 * (0, 2, 3) is (1, 4, 6).
  const Case cases[] = {
      // The vector itself, not its unit vector.
      {"Translate (0, 0, 3)", [&](IRV_gp_Transformation* t) { return t->Translate(v003); }, {1, 2, 6}, false},
      {"Translate (3, 4, 0)", [&](IRV_gp_Transformation* t) { return t->Translate(v340); }, {4, 6, 3}, false},
      {"Translate (0, 0, 0)", [&](IRV_gp_Transformation* t) { return t->Translate(v000); }, {1, 2, 3}, false},
      {"Rotate about Z by pi/2",
       [&](IRV_gp_Transformation* t) { return t->Rotate(zAxis.Get(), M_PI / 2); },
       {-2, 1, 3},
       false},
      {"Scale about (1, 0, 0) by 2", [&](IRV_gp_Transformation* t) { return t->Scale(c100, 2); }, {1, 4, 6}, false},
      {"Mirror through the origin", [&](IRV_gp_Transformation* t) { return t->Mirror(&origin); }, {-1, -2, -3}, true},
      {"Mirror about the X axis", [&](IRV_gp_Transformation* t) { return t->Mirror(xAxis.Get()); }, {1, -2, -3}, true},
      {"Mirror in the XY plane", [&](IRV_gp_Transformation* t) { return t->Mirror(xyPlane.Get()); }, {1, 2, -3}, true},
      {"Mirror in the YZ plane of a gp_Ax3",
       [&](IRV_gp_Transformation* t) { return t->Mirror(yzPlane.Get()); },
       {-1, 2, 3},
       true},
      {"Transform by a translation",
       [&](IRV_gp_Transformation* t) { return t->Transform(shiftTrsf.Get()); },
       {2, 3, 4},
       false},
  };
  for (const Kind& kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      ComPtr<IUnknown> obj = kind.make(Start());
      ComPtr<IRV_gp_Transformation> t = obj.As<IRV_gp_Transformation>();
      ASSERT_TRUE(t);
      EXPECT_EQ(c.apply(t.Get()), S_OK);
      const gp_Ax1 axis = kind.axis(obj.Get());
      EXPECT_TRUE(Near(axis.Location().XYZ(), c.location));
      // Translations, a positive scale and a turn about Z all leave the direction (0, 0, 1) alone,
      // so one expected value serves every case that is not a mirror.
      if (!c.mirror) {
        EXPECT_TRUE(Near(axis.Direction().XYZ(), {0, 0, 1}));
      }
    }
  }
}

// Turns about X, since the Z rotation above cannot show whether the main direction follows. A
// quarter turn about X takes (x, y, z) to (x, -z, y): the location (1, 2, 3) goes to (1, -3, 2)
// and the direction (0, 0, 1) to (0, -1, 0).
TEST(GpTransformationPart_Placements, RotationsTurnTheDirectionsToo) {
  const ComPtr<IRV_gp_Ax1> xAxis = AxisOn(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ComPtr<IUnknown> obj = kind.make(Start());
    ASSERT_EQ(obj.As<IRV_gp_Transformation>()->Rotate(xAxis.Get(), M_PI / 2), S_OK);
    const gp_Ax1 axis = kind.axis(obj.Get());
    EXPECT_TRUE(Near(axis.Location().XYZ(), {1, -3, 2}));
    EXPECT_TRUE(Near(axis.Direction().XYZ(), {0, -1, 0}));
  }
}

TEST(GpTransformationPart_Placements, BadArgumentsChangeNothing) {
  // Owns the frame and the impostor. The entries of All() carry plain pointers to them, so this
  // object must outlive the loops.
  const gpv::BadArguments bad;
  struct Slot {
    const char* name;
    std::function<HRESULT(IRV_gp_Transformation*, const gpv::BadArgument&)> call;
  };
  // The type given to gpv::As picks the Mirror overload. The cast leaves the address unchanged, so
  // the callee receives an object that is not what its parameter type says and has to find that
  // out itself.
  const Slot slots[] = {
      {"Rotate",
       [](IRV_gp_Transformation* t, const gpv::BadArgument& b) { return t->Rotate(gpv::As<IRV_gp_Ax1>(b), 1); }},
      {"Mirror (axis)",
       [](IRV_gp_Transformation* t, const gpv::BadArgument& b) { return t->Mirror(gpv::As<IRV_gp_Ax1>(b)); }},
      {"Mirror (plane)",
       [](IRV_gp_Transformation* t, const gpv::BadArgument& b) { return t->Mirror(gpv::As<IRV_gp_Ax2>(b)); }},
      {"Transform",
       [](IRV_gp_Transformation* t, const gpv::BadArgument& b) { return t->Transform(gpv::As<IRV_gp_Trsf>(b)); }},
  };
  for (const Kind& kind : kKinds) {
    // One object takes all the failing calls of its class with no reset in between, so the single
    // comparison at the end of the loop covers every one of them.
    ComPtr<IUnknown> obj = kind.make(Start());
    ComPtr<IRV_gp_Transformation> t = obj.As<IRV_gp_Transformation>();
    for (const Slot& slot : slots) {
      for (const gpv::BadArgument& b : bad.All()) {
        SCOPED_TRACE(std::string(kind.name) + " " + slot.name + " with " + b.what);
        EXPECT_EQ(slot.call(t.Get(), b), b.answer);
      }
    }
    SCOPED_TRACE(kind.name);
    // Null vectors, centres and points get the same answer as a null interface. The point needs
    // its cast because a bare nullptr would fit more than one Mirror overload.
    EXPECT_EQ(t->Translate(nullptr), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(t->Scale(nullptr, 2), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(t->Mirror(static_cast<const WXPoint*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
    // A call that reported an error after changing the location or the main direction would show
    // up here.
    EXPECT_TRUE(SameAxis(kind.axis(obj.Get()), Start().Axis()));
  }
}

TEST(GpObjectPart_Placements, LocationAndAxis) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ComPtr<IUnknown> obj = kind.make(Start());
    ComPtr<IRV_gp_Object> o = obj.As<IRV_gp_Object>();
    ASSERT_TRUE(o);

    // The new location differs from Start() in every coordinate, so one left unset cannot pass.
    EXPECT_EQ(o->SetLocation(4, 5, 6), S_OK);
    EXPECT_TRUE(Near(kind.axis(obj.Get()).Location().XYZ(), {4, 5, 6}));
    double x = 0, z = 0;
    EXPECT_EQ(o->Location(&x, nullptr, &z), S_OK);  // each non-null out gets its coordinate
    EXPECT_EQ(x, 4);
    EXPECT_EQ(z, 6);
    // Asking for no coordinate at all is still a success.
    EXPECT_EQ(o->Location(nullptr, nullptr, nullptr), S_OK);

    // Not offered by the placements.
    ComPtr<IRV_gp_Ax3> system = Holding<IRV_gp_Ax3, gp_Ax3OI>(gp_Ax3());
    // The axis at (9, 9, 9) acts as a marker: an Axis call that wrote to it before answering
    // E_NOTIMPL would be caught by the comparison below.
    ComPtr<IRV_gp_Ax1> into = AxisOn(gp_Pnt(9, 9, 9), gp_Dir(1, 0, 0));
    // The argument is a valid gp_Ax3, so E_NOTIMPL comes from the method and not from what it was
    // given.
    EXPECT_EQ(o->SetPosition(system.Get()), E_NOTIMPL);
    EXPECT_EQ(o->Position(), E_NOTIMPL);
    EXPECT_EQ(o->Axis(into.Get()), E_NOTIMPL);
    EXPECT_TRUE(SameAxis(ValueOf<gp_Ax1OI>(into.Get()), gp_Ax1(gp_Pnt(9, 9, 9), gp_Dir(1, 0, 0))));
  }
}

// For the two coordinate systems SetAxis replaces the location and the main direction together. An
// axis object does not offer it and must stay as it was.
TEST(GpObjectPart_Placements, SetAxisMovesTheSystemsMainAxis) {
  const gpv::BadArguments bad;
  // Differs from Start() in both location and direction, so setting just one of the two would fail
  // the last comparison.
  const gp_Ax1 target(gp_Pnt(5, 5, 5), gp_Dir(0, 1, 0));
  const ComPtr<IRV_gp_Ax1> axis = Holding<IRV_gp_Ax1, gp_Ax1OI>(target);
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ComPtr<IUnknown> obj = kind.make(Start());
    ComPtr<IRV_gp_Object> o = obj.As<IRV_gp_Object>();
    const bool isAxis = std::string(kind.name) == "gp_Ax1OI";
    // An axis object answers E_NOTIMPL even for null, so its answer does not depend on the
    // argument. The two systems give the answer listed for the argument.
    for (const gpv::BadArgument& b : bad.All()) {
      SCOPED_TRACE(b.what);
      EXPECT_EQ(o->SetAxis(gpv::As<IRV_gp_Ax1>(b)), isAxis ? E_NOTIMPL : b.answer);
    }
    // Checked before the valid call, which would otherwise hide a change made by one of the bad
    // ones.
    EXPECT_TRUE(SameAxis(kind.axis(obj.Get()), Start().Axis()));
    EXPECT_EQ(o->SetAxis(axis.Get()), isAxis ? E_NOTIMPL : S_OK);
    EXPECT_TRUE(SameAxis(kind.axis(obj.Get()), isAxis ? Start().Axis() : target));
  }
}

// Takes each value class through the same steps: read the type name, copy, change the copy, and
// see that the source did not follow.
TEST(StandardObjectPart_GpValues, TypeNameCopyAndAssign) {
  // The turning axis passes through (1, 0, 0) and not the origin, so the transformation has a
  // translation part as well as a rotation and the comparison has both to check.
  gp_Trsf rotation;
  rotation.SetRotation(gp_Ax1(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 0)), 0.5);
  const gp_Ax3 leftHanded(gp_Pnt(1, 2, 3), gp_Dir(0, 0, -1), gp_Dir(1, 0, 0));
  struct Case {
    const char* typeName;
    std::function<ComPtr<IRV_Standard_Object>()> make;  // a value other than the default
    // Must notice what change does to the same class, or the check that copy and source are
    // independent would fail.
    std::function<bool(IUnknown*, IUnknown*)> sameValue;
    std::function<void(IUnknown*)> change;
  };
  const Case cases[] = {
      {"gp_Ax1", [] { return Holding<IRV_Standard_Object, gp_Ax1OI>(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0))); },
       [](IUnknown* a, IUnknown* b) { return SameAxis(ValueOf<gp_Ax1OI>(a), ValueOf<gp_Ax1OI>(b)); },
       [](IUnknown* a) { ValueOf<gp_Ax1OI>(a).Reverse(); }},
      {"gp_Ax2", [] { return Holding<IRV_Standard_Object, gp_Ax2OI>(Start()); },
       [](IUnknown* a, IUnknown* b) {
         // A gp_Ax2 is always right-handed, so its main direction and X direction fix Y, and
         // comparing Y would add nothing.
         const gp_Ax2 &x = ValueOf<gp_Ax2OI>(a), &y = ValueOf<gp_Ax2OI>(b);
         return SameAxis(x.Axis(), y.Axis()) && x.XDirection().IsEqual(y.XDirection(), 0);
       },
       [](IUnknown* a) { ValueOf<gp_Ax2OI>(a).SetLocation(gp_Pnt(7, 7, 7)); }},
      {"gp_Ax3", [&] { return Holding<IRV_Standard_Object, gp_Ax3OI>(leftHanded); },
       [](IUnknown* a, IUnknown* b) {
         // A gp_Ax3 can have either handedness, so Y is compared as well. YReverse below changes Y
         // alone and would go unnoticed without it.
         const gp_Ax3 &x = ValueOf<gp_Ax3OI>(a), &y = ValueOf<gp_Ax3OI>(b);
         return SameAxis(x.Axis(), y.Axis()) && x.XDirection().IsEqual(y.XDirection(), 0) &&
                x.YDirection().IsEqual(y.YDirection(), 0);
       },
       [](IUnknown* a) { ValueOf<gp_Ax3OI>(a).YReverse(); }},
      {"gp_Trsf", [&] { return Holding<IRV_Standard_Object, gp_TrsfOI>(rotation); },
       [](IUnknown* a, IUnknown* b) {
         // Rows and columns count from 1, and column 4 is the translation. The comparison is
         // exact, because a copy has no rounding to allow for.
         const gp_Trsf &x = ValueOf<gp_TrsfOI>(a), &y = ValueOf<gp_TrsfOI>(b);
         for (int r = 1; r <= 3; ++r)
           for (int c = 1; c <= 4; ++c)
             if (x.Value(r, c) != y.Value(r, c)) return false;
         // gp_Trsf stores its form apart from the coefficients, so equal numbers do not prove an
         // equal form.
         return x.Form() == y.Form();
       },
       [](IUnknown* a) { ValueOf<gp_TrsfOI>(a).SetScaleFactor(3); }},
      {"gp_Quaternion", [] { return Holding<IRV_Standard_Object, gp_QuaternionOI>(gp_Quaternion(1, 2, 3, 4)); },
       [](IUnknown* a, IUnknown* b) { return ValueOf<gp_QuaternionOI>(a).IsEqual(ValueOf<gp_QuaternionOI>(b)); },
       [](IUnknown* a) { ValueOf<gp_QuaternionOI>(a).Scale(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    ComPtr<IRV_Standard_Object> source = c.make();
    ASSERT_TRUE(source);
    BSTR name = nullptr;
    ASSERT_EQ(source->GetTypeName(&name), S_OK);
    EXPECT_EQ(Utf8FromBstr(name), c.typeName);
    // The caller owns the returned string and has to free it.
    SysFreeString(name);

    // Counted after the source exists, so the differences below come from Copy alone.
    const int64_t live = QV::RefObj::LiveCount();
    // A null out pointer counts as success, and no copy may be left behind that nobody could
    // release.
    EXPECT_EQ(source->Copy(nullptr), S_OK);
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
    IUnknown* raw = nullptr;
    ASSERT_EQ(source->Copy(&raw), S_OK);
    // Takes over the reference Copy returned without adding another. With an extra one the copy
    // would survive the Reset below and the last count would be too high.
    ComPtr<IUnknown> copy = ComPtr<IUnknown>::Attach(raw);
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
    EXPECT_NE(ImplPointerOf(copy.Get()), ImplPointerOf(source.Get()));
    EXPECT_EQ(QueryAs<IRV_Standard_Object>(copy.Get()).Get(), copy.Get());  // handed out as IRV_Standard_Object
    EXPECT_TRUE(c.sameValue(copy.Get(), source.Get()));
    // If the two objects shared one value, this change would reach the source too and they would
    // still compare equal.
    c.change(copy.Get());
    EXPECT_FALSE(c.sameValue(copy.Get(), source.Get()));

    // The argument is of the source's own class, so the refusal has nothing to do with a wrong
    // type.
    EXPECT_EQ(source->Assign(copy.Get()), E_NOTIMPL);
    copy.Reset();
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
  }
}

// Binary clients call by slot number: a slot missing or added before the probed ones moves them.
TEST(GpValues_Slots, AreWhereBinaryClientsCallThem) {
  // Slots 0 to 2 are those of IUnknown, so an interface's own methods start at 3. Each call first
  // asks for the interface whose table it counts in, because the same number means another method
  // elsewhere.
  ComPtr<IUnknown> axis = HandOutAs<IUnknown>(new gp_Ax1OI);
  ComPtr<IUnknown> system = HandOutAs<IUnknown>(new gp_Ax2OI);
  ComPtr<IUnknown> ax3 = HandOutAs<IUnknown>(new gp_Ax3OI);
  ComPtr<IUnknown> trsf = HandOutAs<IUnknown>(new gp_TrsfOI);
  ComPtr<IUnknown> quaternion = HandOutAs<IUnknown>(new gp_QuaternionOI);

  const double v[3] = {0, 0, 3};
  EXPECT_EQ(CallSlot<HRESULT>(axis.As<IRV_gp_Transformation>().Get(), 3, v), S_OK);  // Translate
  EXPECT_EQ(CallSlot<HRESULT>(axis.As<IRV_gp_Ax1>().Get(), 12), S_OK);               // Reverse
  // Refers to the value inside the object. The default axis, at the origin along Z, has by now
  // moved up by 3 and been reversed.
  const gp_Ax1& a = ValueOf<gp_Ax1OI>(axis.Get());
  EXPECT_TRUE(SameAxis(a, gp_Ax1(gp_Pnt(0, 0, 3), gp_Dir(0, 0, -1))));
  double z = 0;
  EXPECT_EQ(CallSlot<HRESULT>(axis.As<IRV_gp_Object>().Get(), 4, static_cast<double*>(nullptr),
                              static_cast<double*>(nullptr), &z),
            S_OK);  // Location
  EXPECT_EQ(z, 3);

  // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that never writes its result
  // cannot pass.
  VARIANT_BOOL b = 7;
  ComPtr<IRV_gp_Ax2> ax2 = system.As<IRV_gp_Ax2>();
  // A plane is coplanar with itself, so the object serves as its own argument.
  EXPECT_EQ(CallSlot<HRESULT>(ax2.Get(), 17, ax2.Get(), 1e-9, 1e-9, &b), S_OK);  // IsCoplanar2
  EXPECT_EQ(b, VARIANT_TRUE);
  // Reversing a single axis makes the right-handed default left-handed, which is why Direct
  // answers 0 next.
  EXPECT_EQ(CallSlot<HRESULT>(ax3.As<IRV_gp_Ax3>().Get(), 6, 2), S_OK);  // ReverseAxis
  b = 7;
  EXPECT_EQ(CallSlot<HRESULT>(ax3.As<IRV_gp_Ax3>().Get(), 7, &b), S_OK);  // Direct
  EXPECT_EQ(b, 0);
  // This axis was moved and reversed above: it starts at (0, 0, 3) and runs along -Z, at right
  // angles to the plane of the system.
  ComPtr<IRV_gp_Ax1> onAxis = axis.As<IRV_gp_Ax1>();
  b = 7;
  EXPECT_EQ(CallSlot<HRESULT>(ax3.As<IRV_gp_Ax3>().Get(), 21, onAxis.Get(), 1e-9, 1e-9, &b), S_OK);  // IsCoplanar2
  EXPECT_EQ(b, VARIANT_FALSE);  // the axis along the main direction is not in the plane

  const double shift[3] = {1, 2, 3};
  // Must come before the two uses of trsf below: the point (1, 1, 1) goes to (2, 3, 4), and the
  // default system moves from the origin to (1, 2, 3).
  EXPECT_EQ(CallSlot<HRESULT>(trsf.As<IRV_gp_Trsf>().Get(), 13, shift), S_OK);  // SetTranslation
  WXVect p{1, 1, 1};
  EXPECT_EQ(CallSlot<HRESULT>(trsf.As<IRV_gp_Trsf>().Get(), 24, &p), S_OK);  // Transforms2
  EXPECT_TRUE(Near(gpv::XYZ(p), {2, 3, 4}));
  EXPECT_EQ(CallSlot<HRESULT>(system.As<IRV_gp_Transformation>().Get(), 9, trsf.As<IRV_gp_Trsf>().Get()),
            S_OK);  // Transform
  EXPECT_TRUE(Near(ValueOf<gp_Ax2OI>(system.Get()).Location().XYZ(), {1, 2, 3}));

  ComPtr<IRV_gp_Quaternion> q = quaternion.As<IRV_gp_Quaternion>();
  // The scalar part comes last and is 0, the cosine of half the angle, so the angle is pi and (1,
  // 0, 0) turns into (-1, 0, 0).
  EXPECT_EQ(CallSlot<HRESULT>(q.Get(), 12, 0.0, 0.0, 1.0, 0.0), S_OK);  // Set: a half turn about Z
  WXVect w{1, 0, 0};
  EXPECT_EQ(CallSlot<HRESULT>(q.Get(), 25, &w), S_OK);  // Multiply
  EXPECT_TRUE(Near(gpv::XYZ(w), {-1, 0, 0}));
}
