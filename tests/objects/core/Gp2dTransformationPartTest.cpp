// The transformation slots that the mirrors of the four 2D forms share, checked on each class from
// one table: every slot number reaches the OCCT operation of its row with its arguments, the -ed
// form hands out a new object for the class's own mirror and leaves the held value alone, a null
// out-pointer makes nothing, and null or foreign arguments change nothing.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Trsf2d.hxx>

#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

namespace {

using Numbers = std::vector<double>;

Numbers Of(const gp_Ax2d& a) { return {a.Location().X(), a.Location().Y(), a.Direction().X(), a.Direction().Y()}; }
Numbers Of(const gp_Ax22d& a) {
  return {a.Location().X(),   a.Location().Y(),   a.XDirection().X(),
          a.XDirection().Y(), a.YDirection().X(), a.YDirection().Y()};
}
Numbers Of(const gp_Lin2d& l) { return Of(l.Position()); }
Numbers Of(const gp_Circ2d& c) {
  Numbers n = Of(c.Position());
  n.push_back(c.Radius());
  return n;
}

void ExpectNear(const Numbers& got, const Numbers& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "number " << i;
}

// The arguments the rows pass: objects of the module held for the whole check.
struct Arguments {
  Arguments() {
    axisObj->Val() = gp_Ax2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 1));
    axis = HandOutAs<IRV_gp_Ax2d>(axisObj);
    gp_Trsf2d t;
    t.SetRotation(gp_Pnt2d(1, 1), 0.3);
    gp_Trsf2d shift;
    shift.SetTranslation(gp_Vec2d(-2, 5));
    trsfObj->Val() = shift * t;
    trsf = HandOutAs<IRV_gp_Trsf2d>(trsfObj);
    line = HandOutAs<IRV_gp_Lin2d>(new QV::gp_Lin2dOI);
    matrix = HandOutAs<IRV_gp_Mat2d>(new QV::gp_Mat2dOI);
  }
  QV::gp_Ax2dOI* axisObj = new QV::gp_Ax2dOI;
  QV::gp_Trsf2dOI* trsfObj = new QV::gp_Trsf2dOI;
  ComPtr<IRV_gp_Ax2d> axis;
  ComPtr<IRV_gp_Trsf2d> trsf;
  // Module objects of other classes, passed where an axis or a transformation is expected.
  ComPtr<IRV_gp_Lin2d> line;
  ComPtr<IRV_gp_Mat2d> matrix;
  const double p[2] = {1, 2};
  const double q[2] = {4, -1};
  const double v[2] = {3, 4};
};

// One in-place row and its -ed form. `inPlace` calls the in-place slot on the mirror, `made` the
// -ed slot with the out-pointer; `occt` applies the row's OCCT operation to a value. `bad` lists
// the same two calls with a null or foreign argument, and what both answer.
using InPlace = std::function<HRESULT(IUnknown*, size_t slot)>;
using Made = std::function<HRESULT(IUnknown*, size_t slot, IUnknown** out)>;
struct Bad {
  InPlace inPlace;
  Made made;
  HRESULT answer;
};
template <class V>
struct Row {
  std::string name;
  InPlace inPlace;
  Made made;
  std::function<void(V&)> occt;
  std::vector<Bad> bad;
};

// The calls of a row with the given arguments, before the out-pointer.
template <class... Args>
InPlace CallInPlace(Args... args) {
  return [=](IUnknown* i, size_t s) { return CallSlot<HRESULT>(i, s, args...); };
}
template <class... Args>
Made CallMade(Args... args) {
  return [=](IUnknown* i, size_t s, IUnknown** out) { return CallSlot<HRESULT>(i, s, args..., out); };
}
template <class... Args>
Bad Refused(HRESULT answer, Args... args) {
  return {CallInPlace(args...), CallMade(args...), answer};
}

template <class V>
std::vector<Row<V>> Rows(const Arguments& a) {
  const double* none = nullptr;
  IRV_gp_Ax2d* axis = a.axis.Get();
  IRV_gp_Trsf2d* trsf = a.trsf.Get();
  auto* foreignAxis = reinterpret_cast<IRV_gp_Ax2d*>(a.line.Get());
  auto* foreignTrsf = reinterpret_cast<IRV_gp_Trsf2d*>(a.matrix.Get());
  const gp_Ax2d axisValue = a.axisObj->Val();
  const gp_Trsf2d trsfValue = a.trsfObj->Val();
  return {
      {"Mirror (point)",
       CallInPlace(a.p),
       CallMade(a.p),
       [](V& x) { x.Mirror(gp_Pnt2d(1, 2)); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, none)}},
      {"Mirror2 (axis)",
       CallInPlace(axis),
       CallMade(axis),
       [=](V& x) { x.Mirror(axisValue); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, static_cast<IRV_gp_Ax2d*>(nullptr)), Refused(E_UNEXPECTED, foreignAxis)}},
      {"Rotate",
       CallInPlace(a.q, 0.7),
       CallMade(a.q, 0.7),
       [](V& x) { x.Rotate(gp_Pnt2d(4, -1), 0.7); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, none, 0.7)}},
      {"Scale",
       CallInPlace(a.q, -1.5),
       CallMade(a.q, -1.5),
       [](V& x) { x.Scale(gp_Pnt2d(4, -1), -1.5); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, none, 2.0)}},
      {"Transform",
       CallInPlace(trsf),
       CallMade(trsf),
       [=](V& x) { x.Transform(trsfValue); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, static_cast<IRV_gp_Trsf2d*>(nullptr)), Refused(E_UNEXPECTED, foreignTrsf)}},
      // By the pair (3, 4) itself, a length of 5.
      {"Translate",
       CallInPlace(a.v),
       CallMade(a.v),
       [](V& x) { x.Translate(gp_Vec2d(3, 4)); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, none)}},
      {"Translate2 (from a point to a point)",
       CallInPlace(a.p, a.q),
       CallMade(a.p, a.q),
       [](V& x) { x.Translate(gp_Pnt2d(1, 2), gp_Pnt2d(4, -1)); },
       {Refused(DISP_E_PARAMNOTOPTIONAL, a.p, none), Refused(DISP_E_PARAMNOTOPTIONAL, none, a.q)}},
  };
}

// Runs the table on class Obj (mirror I) whose block starts at `first`, from the value `start`.
template <class Obj, class I, class V>
void CheckBlock(size_t first, size_t reservedFrom, size_t reservedTo, const V& start) {
  Arguments args;
  const std::vector<Row<V>> rows = Rows<V>(args);
  ASSERT_EQ(first + 2 * rows.size(), reservedFrom) << "the block ends where the reserved slots begin";
  for (size_t k = 0; k < rows.size(); ++k) {
    const Row<V>& row = rows[k];
    SCOPED_TRACE(row.name);
    const size_t inPlaceSlot = first + 2 * k;
    const size_t madeSlot = inPlaceSlot + 1;
    V expected = start;
    row.occt(expected);

    // In place.
    auto* obj = new Obj;
    obj->Val() = start;
    ComPtr<I> mirror = HandOutAs<I>(obj);
    ASSERT_EQ(row.inPlace(mirror.Get(), inPlaceSlot), S_OK);
    ExpectNear(Of(obj->Val()), Of(expected));

    // A new object for the class's own mirror; the held value stays.
    obj->Val() = start;
    const int64_t live = QV::RefObj::LiveCount();
    IUnknown* made = nullptr;
    ASSERT_EQ(row.made(mirror.Get(), madeSlot, &made), S_OK);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
    Obj* madeObj = Obj::GetInverse(made);
    ASSERT_NE(madeObj, nullptr);
    EXPECT_NE(madeObj, obj);
    EXPECT_EQ(madeObj->GetRefCount(), 1);
    EXPECT_EQ(made, QueryAs<I>(made).Get()) << "handed out as the class's mirror";
    ExpectNear(Of(madeObj->Val()), Of(expected));
    ExpectNear(Of(obj->Val()), Of(start));
    made->Release();
    EXPECT_EQ(QV::RefObj::LiveCount(), live);

    // A null out-pointer: nothing made, nothing changed, even with a bad argument.
    EXPECT_EQ(row.made(mirror.Get(), madeSlot, nullptr), S_OK);
    for (const Bad& bad : row.bad) EXPECT_EQ(bad.made(mirror.Get(), madeSlot, nullptr), S_OK);
    EXPECT_EQ(QV::RefObj::LiveCount(), live);

    // Null or foreign arguments, in place and -ed: their answer, nothing changed or made.
    for (const Bad& bad : row.bad) {
      made = nullptr;
      EXPECT_EQ(bad.made(mirror.Get(), madeSlot, &made), bad.answer);
      EXPECT_EQ(made, nullptr);
      EXPECT_EQ(bad.inPlace(mirror.Get(), inPlaceSlot), bad.answer);
      ExpectNear(Of(obj->Val()), Of(start));
    }
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
  }

  ComPtr<I> mirror = HandOutAs<I>(new Obj);
  for (size_t slot = reservedFrom; slot <= reservedTo; ++slot) {
    EXPECT_EQ(CallSlot<HRESULT>(mirror.Get(), slot), E_NOTIMPL) << "reserved slot " << slot;
  }
}

}  // namespace

TEST(Gp2dTransformationPart, OnTheAxis) {
  CheckBlock<QV::gp_Ax2dOI, IRV_gp_Ax2d>(16, 30, 31, gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(0.6, 0.8)));
}

TEST(Gp2dTransformationPart, OnTheCoordinateSystem) {
  // Left-handed, so that a transformation that loses the handedness shows.
  CheckBlock<QV::gp_Ax22dOI, IRV_gp_Ax22d>(18, 32, 34, gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(0.6, 0.8), Standard_False));
}

TEST(Gp2dTransformationPart, OnTheLine) {
  CheckBlock<QV::gp_Lin2dOI, IRV_gp_Lin2d>(23, 37, 37, gp_Lin2d(gp_Pnt2d(-1, 3), gp_Dir2d(1, 1)));
}

TEST(Gp2dTransformationPart, OnTheCircle) {
  CheckBlock<QV::gp_Circ2dOI, IRV_gp_Circ2d>(26, 40, 42, gp_Circ2d(gp_Ax22d(gp_Pnt2d(2, -1), gp_Dir2d(0, 1)), 1.5));
}
