// The transformation value wrapper: its mirror IRV_gp_Trsf, the host frame object it turns into and
// the quaternion it hands out. Its QueryInterface order and counting are checked in the protocol
// table.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include "host/linalg/FrameOI.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_QuaternionOI.h"
#include "objects/core/gp_TrsfOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_Ax1OI;
using QV::gp_Ax2OI;
using QV::gp_Ax3OI;
using QV::gp_QuaternionOI;
using QV::gp_TrsfOI;

// HandOutAs takes the first reference on the new wrapper, so the returned ComPtr is its sole
// owner. A wrapper made this way starts as the identity, which the cases below rely on.
ComPtr<IRV_gp_Trsf> NewTrsf() { return HandOutAs<IRV_gp_Trsf>(new gp_TrsfOI); }

// The callers pass ZAxis().Get() straight into a call. The temporary ComPtr lives until the end of
// that full expression, so the axis outlasts the call, but the raw pointer must not be stored.
ComPtr<IRV_gp_Ax1> ZAxis() { return Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))); }

// The point p taken through Transforms (three doubles in place).
gp_XYZ Mapped(IRV_gp_Trsf* t, const gp_XYZ& p) {
  // Transforms overwrites its arguments, so it works on copies and the caller's point stays as it
  // was.
  double x = p.X(), y = p.Y(), z = p.Z();
  EXPECT_EQ(t->Transforms(&x, &y, &z), S_OK);
  return gp_XYZ(x, y, z);
}

// Origin and axes of the host frame object behind p.
struct FrameSeen {
  gp_XYZ origin, x, y, z;
};
// The keep pointer holds a reference while f is read. The result consists of plain coordinates
// copied out of the frame, so it stays valid after that reference is dropped.
FrameSeen Seen(IUnknown* p) {
  ComPtr<IUnknown> keep;
  QV::Frame* f = QV::FrameOI::GetFrame(p, keep);
  EXPECT_NE(f, nullptr);
  auto xyz = [](const QV::SMat& v) { return gp_XYZ(v[0], v[1], v[2]); };
  return {xyz(f->GetOrigin()), xyz(f->GetAxis(0)), xyz(f->GetAxis(1)), xyz(f->GetAxis(2))};
}

// Compares the effective mapping and not how it is stored: Value returns coefficients with the
// scale already multiplied in, so two transformations that differ only in their Form tag count as
// equal.
bool SameTrsf(const gp_Trsf& a, const gp_Trsf& b) {
  // OCCT counts from 1 here. Columns 1 to 3 are the scaled matrix and column 4 is the translation;
  // the fourth row is implied and cannot be asked for.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      if (std::abs(a.Value(r, c) - b.Value(r, c)) > 1e-12) return false;
  return true;
}

}  // namespace

TEST(gp_TrsfOI_Rotation, TheTranslationPartChangesAloneTheTranslationAll) {
  ComPtr<IRV_gp_Trsf> t = NewTrsf();
  // A quarter turn about Z takes the X direction to Y, so (1, 0, 0) lands on (0, 1, 0). The steps
  // below build on this state, so their order matters.
  ASSERT_EQ(t->SetRotation(ZAxis().Get(), M_PI / 2), S_OK);
  EXPECT_TRUE(Near(Mapped(t.Get(), {1, 0, 0}), {0, 1, 0}));

  const double v[3] = {1, 2, 3};
  // The point is turned first and shifted second: (1, 0, 0) becomes (0, 1, 0), then adding (1, 2,
  // 3) gives (1, 3, 3). Had the turn been lost, the result would be (2, 2, 3).
  ASSERT_EQ(t->SetTranslationPart(v), S_OK);
  EXPECT_TRUE(Near(Mapped(t.Get(), {1, 0, 0}), {1, 3, 3}));  // the rotation is kept
  WXVect coord{1, 0, 0};
  // The vector overload must agree with the one taking three doubles, so the same point is sent
  // through both.
  ASSERT_EQ(t->Transforms2(&coord), S_OK);
  EXPECT_TRUE(Near(XYZ(coord), {1, 3, 3}));
  WXVect part{};
  ASSERT_EQ(t->TranslationPart(&part), S_OK);
  EXPECT_TRUE(Near(XYZ(part), {1, 2, 3}));

  const double shift[3] = {5, 0, 0};
  // With the turn gone, (1, 0, 0) only moves by 5 to (6, 0, 0). A surviving turn would give (5, 1,
  // 0).
  ASSERT_EQ(t->SetTranslation(shift), S_OK);  // the whole transformation
  EXPECT_TRUE(Near(Mapped(t.Get(), {1, 0, 0}), {6, 0, 0}));
  // The form shows that the value was reset to a pure translation, which a mapped point alone
  // cannot prove.
  EXPECT_EQ(ValueOf<gp_TrsfOI>(t.Get()).Form(), gp_Translation);

  const double p1[3] = {1, 1, 1}, p2[3] = {2, 3, 4};
  // The two-point overload shifts by p2 - p1 = (1, 2, 3). It replaces the earlier shift; adding to
  // it would take the origin to (6, 2, 3).
  ASSERT_EQ(t->SetTranslation2(p1, p2), S_OK);
  EXPECT_TRUE(Near(Mapped(t.Get(), {0, 0, 0}), {1, 2, 3}));
}

TEST(gp_TrsfOI_Setters, MapPointsAsTheirOcctOperations) {
  const ComPtr<IRV_gp_Ax1> xAxis = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  const ComPtr<IRV_gp_Ax2> xyPlane = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2());
  const ComPtr<IRV_gp_Ax3> standard = HandOutAs<IRV_gp_Ax3>(new gp_Ax3OI);
  // At (0, 0, 5), its X along the global Y.
  const ComPtr<IRV_gp_Ax3> raised =
      Holding<IRV_gp_Ax3, gp_Ax3OI>(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  const ComPtr<IRV_gp_Quaternion> quarterTurn =
      Holding<IRV_gp_Quaternion, gp_QuaternionOI>(gp_Quaternion(gp_Vec(0, 0, 1), M_PI / 2));
  const double p111[3] = {1, 1, 1}, p100[3] = {1, 0, 0};

  // One row sets up a fresh transformation and names a point with its expected image. The setter's
  // HRESULT is returned so that the loop can check it before mapping.
  struct Case {
    const char* name;
    std::function<HRESULT(IRV_gp_Trsf*)> set;
    gp_XYZ from, to;
  };
  // Expected images by hand: the mirror through (1, 1, 1) takes 0 to 2 * 1 - 0 = 2, and the scale
  // about x = 1 takes 2 to 1 + 2 * (2 - 1) = 3. SetDisplacement moves the standard frame onto the
  // raised one, so (1, 0, 0) goes to the raised origin plus its X axis, (0, 1, 5).
  // SetTransformation goes the other way and yields coordinates in the raised frame. SetValues
  // takes its twelve numbers row by row, giving y = 1 * 1 + 2 = 3.
  const Case cases[] = {
      {"SetMirror through (1, 1, 1)", [&](IRV_gp_Trsf* t) { return t->SetMirror(p111); }, {0, 0, 0}, {2, 2, 2}},
      {"SetMirror2 about X", [&](IRV_gp_Trsf* t) { return t->SetMirror2(xAxis.Get()); }, {1, 2, 3}, {1, -2, -3}},
      {"SetMirror3 in XY", [&](IRV_gp_Trsf* t) { return t->SetMirror3(xyPlane.Get()); }, {1, 2, 3}, {1, 2, -3}},
      {"SetScale about (1, 0, 0) by 2", [&](IRV_gp_Trsf* t) { return t->SetScale(p100, 2); }, {2, 0, 0}, {3, 0, 0}},
      {"SetScaleFactor 3", [&](IRV_gp_Trsf* t) { return t->SetScaleFactor(3); }, {1, 2, 3}, {3, 6, 9}},
      {"SetRotation2", [&](IRV_gp_Trsf* t) { return t->SetRotation2(quarterTurn.Get()); }, {1, 0, 0}, {0, 1, 0}},
      {"SetDisplacement",
       [&](IRV_gp_Trsf* t) { return t->SetDisplacement(standard.Get(), raised.Get()); },
       {1, 0, 0},
       {0, 1, 5}},
      {"SetTransformation",
       [&](IRV_gp_Trsf* t) { return t->SetTransformation(standard.Get(), raised.Get()); },
       {0, 1, 5},
       {1, 0, 0}},
      {"SetTransformation2", [&](IRV_gp_Trsf* t) { return t->SetTransformation2(raised.Get()); }, {0, 1, 5}, {1, 0, 0}},
      {"SetTransformation3",
       [&](IRV_gp_Trsf* t) { return t->SetTransformation3(quarterTurn.Get(), p111); },
       {1, 0, 0},
       {1, 2, 1}},
      {"SetValues",
       [&](IRV_gp_Trsf* t) { return t->SetValues(0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3); },
       {1, 0, 0},
       {1, 3, 3}},
      {"Multiply: the shift after a quarter turn",
       [&](IRV_gp_Trsf* t) {
         // Multiply puts its argument on the right, so the turn acts first: (1, 0, 0) becomes (0,
         // 1, 0) and the shift makes it (1, 1, 0). In the opposite order the result would be (0,
         // 2, 0).
         t->SetTranslation(p100);
         ComPtr<IRV_gp_Trsf> turn = NewTrsf();
         turn->SetRotation2(quarterTurn.Get());
         return t->Multiply(turn.Get());
       },
       {1, 0, 0},
       {1, 1, 0}},
      {"Invert",
       [&](IRV_gp_Trsf* t) {
         // The identity is its own inverse and would prove nothing, so a shift is set first; its
         // inverse takes the origin to (-1, -1, -1).
         t->SetTranslation(p111);
         return t->Invert();
       },
       {0, 0, 0},
       {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wrapper for each row keeps one setter's result from hiding a fault in the next.
    ComPtr<IRV_gp_Trsf> t = NewTrsf();
    ASSERT_EQ(c.set(t.Get()), S_OK);
    EXPECT_TRUE(Near(Mapped(t.Get(), c.from), c.to));
  }
}

TEST(gp_TrsfOI_Setters, RefuseBadArgumentsAndLetOcctErrorsPass) {
  const gpv::BadArguments bad;
  const ComPtr<IRV_gp_Ax3> standard = HandOutAs<IRV_gp_Ax3>(new gp_Ax3OI);
  using Call = std::function<HRESULT(IRV_gp_Trsf*, IUnknown*)>;
  // Each slot puts the bad object in a single position and keeps the other arguments valid, so the
  // answer can only come from that position. Setters taking two frames therefore need two slots.
  const std::pair<const char*, Call> slots[] = {
      {"SetMirror2", [](IRV_gp_Trsf* t, IUnknown* a) { return t->SetMirror2(gpv::As<IRV_gp_Ax1>(a)); }},
      {"SetMirror3", [](IRV_gp_Trsf* t, IUnknown* a) { return t->SetMirror3(gpv::As<IRV_gp_Ax2>(a)); }},
      {"SetRotation", [](IRV_gp_Trsf* t, IUnknown* a) { return t->SetRotation(gpv::As<IRV_gp_Ax1>(a), 1); }},
      {"SetRotation2", [](IRV_gp_Trsf* t, IUnknown* a) { return t->SetRotation2(gpv::As<IRV_gp_Quaternion>(a)); }},
      {"SetDisplacement from",
       [&](IRV_gp_Trsf* t, IUnknown* a) { return t->SetDisplacement(gpv::As<IRV_gp_Ax3>(a), standard.Get()); }},
      {"SetDisplacement to",
       [&](IRV_gp_Trsf* t, IUnknown* a) { return t->SetDisplacement(standard.Get(), gpv::As<IRV_gp_Ax3>(a)); }},
      {"SetTransformation from",
       [&](IRV_gp_Trsf* t, IUnknown* a) { return t->SetTransformation(gpv::As<IRV_gp_Ax3>(a), standard.Get()); }},
      {"SetTransformation to",
       [&](IRV_gp_Trsf* t, IUnknown* a) { return t->SetTransformation(standard.Get(), gpv::As<IRV_gp_Ax3>(a)); }},
      {"SetTransformation2", [](IRV_gp_Trsf* t, IUnknown* a) { return t->SetTransformation2(gpv::As<IRV_gp_Ax3>(a)); }},
      {"SetTransformation3",
       [](IRV_gp_Trsf* t, IUnknown* a) {
         const double v[3] = {1, 2, 3};
         return t->SetTransformation3(gpv::As<IRV_gp_Quaternion>(a), v);
       }},
      {"Multiply", [](IRV_gp_Trsf* t, IUnknown* a) { return t->Multiply(gpv::As<IRV_gp_Trsf>(a)); }},
  };
  // A mirror held before: a refused call must leave it as it is.
  gp_Trsf before;
  // A mirror through (1, 2, 3) takes the origin to (2, 4, 6), which is its translation part. Being
  // neither the identity nor a plain shift, it reveals a setter that resets or partly overwrites
  // the value.
  before.SetMirror(gp_Pnt(1, 2, 3));
  ComPtr<IRV_gp_Trsf> t = Holding<IRV_gp_Trsf, gp_TrsfOI>(before);
  for (const auto& [name, call] : slots) {
    for (const gpv::BadArgument& arg : bad.All()) {
      SCOPED_TRACE(std::string(name) + " with " + arg.what);
      // All calls go to the same wrapper, so the comparison near the end of the test covers every
      // refused call at once.
      EXPECT_EQ(call(t.Get(), arg.arg), arg.answer);
    }
  }
  const ComPtr<IRV_gp_Quaternion> q = HandOutAs<IRV_gp_Quaternion>(new gp_QuaternionOI);
  double x = 0;
  WXVect v{};
  // A missing array or output is answered with an HRESULT, in contrast to the OCCT exceptions
  // further down.
  EXPECT_EQ(t->SetMirror(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->SetScale(nullptr, 2), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->SetTranslation(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->SetTranslation2(&x, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->SetTranslationPart(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->SetTransformation3(q.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->Transforms(&x, &x, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->Transforms2(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->TranslationPart(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // OCCT's own checks reach the caller.
  EXPECT_THROW(t->SetValues(1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0), Standard_ConstructionError);  // singular
  // A zero factor would collapse space to a point and have no inverse, so OCCT throws; the wrapper
  // does not turn the exception into an HRESULT.
  EXPECT_THROW(t->SetScaleFactor(0), Standard_ConstructionError);
  // Checked after the throwing calls too, so a setter that wrote part of its result before OCCT
  // threw would show up here.
  EXPECT_TRUE(SameTrsf(ValueOf<gp_TrsfOI>(t.Get()), before));
  ASSERT_EQ(t->TranslationPart(&v), S_OK);
  EXPECT_TRUE(Near(XYZ(v), {2, 4, 6}));
}

TEST(gp_TrsfOI_Value, RowsColumnsAndOcctsRangeCheck) {
  gp_Trsf scaled;
  scaled.SetScale(gp_Pnt(1, 0, 0), 2);  // x -> 2x - 1
  ComPtr<IRV_gp_Trsf> t = Holding<IRV_gp_Trsf, gp_TrsfOI>(scaled);
  // Starting from 7, which no check expects, reveals a call that reports S_OK without writing.
  double v = 7;
  ASSERT_EQ(t->Value(1, 4, &v), S_OK);
  EXPECT_EQ(v, -1);  // the X translation
  ASSERT_EQ(t->Value(2, 2, &v), S_OK);
  EXPECT_EQ(v, 2);  // scale times the matrix coefficient
  ASSERT_EQ(t->Value(1, 2, &v), S_OK);
  EXPECT_EQ(v, 0);
  // Valid rows are 1 to 3 and valid columns 1 to 4. Each pair breaks exactly one of the four
  // bounds.
  const std::pair<int, int> outside[] = {{0, 1}, {1, 5}, {4, 1}, {1, 0}};
  for (const auto& [row, col] : outside) {
    SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
    EXPECT_THROW(t->Value(row, col, &v), Standard_OutOfRange);
    EXPECT_EQ(t->Value(row, col, nullptr), DISP_E_PARAMNOTOPTIONAL);  // looked at before the indices
  }
}

TEST(gp_TrsfOI_GetRotation, HandsOutANewQuaternion) {
  ComPtr<IRV_gp_Trsf> t = NewTrsf();
  ASSERT_EQ(t->SetRotation(ZAxis().Get(), M_PI / 3), S_OK);
  // The count is taken after the setup, so an object made and leaked by the refused call would
  // raise it.
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(t->GetRotation(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IUnknown* raw = nullptr;
  ASSERT_EQ(t->GetRotation(&raw), S_OK);
  // Attach takes over the reference that GetRotation gave out without adding one. The static_cast
  // is right only if raw already is the IRV_gp_Quaternion pointer, which the next check confirms.
  ComPtr<IRV_gp_Quaternion> q = ComPtr<IRV_gp_Quaternion>::Attach(static_cast<IRV_gp_Quaternion*>(raw));
  EXPECT_EQ(QueryAs<IRV_gp_Quaternion>(raw).Get(), raw);  // handed out as IRV_gp_Quaternion
  gp_QuaternionOI* obj = gp_QuaternionOI::GetInverse(q.Get());
  ASSERT_NE(obj, nullptr);
  // The temporary from QueryAs has released its reference by now and GetInverse added none, so q
  // holds the only one.
  EXPECT_EQ(obj->GetRefCount(), 1);
  const gp_Quaternion want(gp_Vec(0, 0, 1), M_PI / 3);
  // The dot product of two unit quaternions is 1 only when they are equal. The negated quaternion
  // describes the same turn but would give -1 and fail, so the sign is pinned as well.
  EXPECT_NEAR(obj->Val().Dot(want), 1.0, 1e-12);  // both of unit length
}

TEST(gp_TrsfOI_Frame, ANewSnapshotOfTheTransformationEachTime) {
  ComPtr<IRV_gp_Trsf> t = NewTrsf();
  ComPtr<IUnknown> identity;
  // Asking for this interface builds a separate frame object from the current value, so it is
  // fetched here before the transformation changes.
  ASSERT_EQ(t->QueryInterface(IID_IFrame_QV2, identity.Out()), S_OK);
  const FrameSeen id = Seen(identity.Get());
  EXPECT_TRUE(Near(id.origin, {0, 0, 0}));
  EXPECT_TRUE(Near(id.x, {1, 0, 0}));
  EXPECT_TRUE(Near(id.y, {0, 1, 0}));
  EXPECT_TRUE(Near(id.z, {0, 0, 1}));

  // The rotation has to come first: SetRotation replaces the whole transformation and would wipe
  // out a translation part set earlier.
  ASSERT_EQ(t->SetRotation(ZAxis().Get(), M_PI / 2), S_OK);
  const double v[3] = {1, 2, 3};
  ASSERT_EQ(t->SetTranslationPart(v), S_OK);
  ComPtr<IUnknown> first, second;
  ASSERT_EQ(t->QueryInterface(IID_IFrame_QV2, first.Out()), S_OK);
  ASSERT_EQ(t->QueryInterface(IID_IFrame_QV2, second.Out()), S_OK);
  // Both frames are still held, so different addresses really mean two objects and not reused
  // memory.
  EXPECT_NE(first.Get(), second.Get());
  const FrameSeen placed = Seen(first.Get());
  // The frame's origin is the image of (0, 0, 0), while its axes are the images of the global
  // directions and get only the turn: X goes to Y, and Y goes to -X.
  EXPECT_TRUE(Near(placed.origin, {1, 2, 3}));
  EXPECT_TRUE(Near(placed.x, {0, 1, 0}));
  EXPECT_TRUE(Near(placed.y, {-1, 0, 0}));
  EXPECT_TRUE(Near(placed.z, {0, 0, 1}));
  // Earlier frames do not follow the transformation.
  EXPECT_TRUE(Near(Seen(identity.Get()).origin, {0, 0, 0}));

  // The IObjectOriented part hands out the same kind of frame.
  IObjectOriented* oriented = gp_TrsfOI::GetInverse(t.Get())->ObjectOriented();
  EXPECT_EQ(oriented->GetFrame(nullptr), DISP_E_PARAMNOTOPTIONAL);
  IUnknown* raw = nullptr;
  ASSERT_EQ(oriented->GetFrame(&raw), S_OK);
  // Attach adopts the reference returned by GetFrame, so the frame is released with third.
  ComPtr<IUnknown> third = ComPtr<IUnknown>::Attach(raw);
  EXPECT_NE(third.Get(), first.Get());
  EXPECT_TRUE(Near(Seen(third.Get()).origin, {1, 2, 3}));
}
