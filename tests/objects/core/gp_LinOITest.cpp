// The line value wrapper's own mirror IRV_gp_Lin, its IObject_QV, its Assign and the statics with
// which other wrappers recognise a line. The parts it shares with the other forms are tested in
// GpFormsTest.cpp, its QueryInterface order and counting in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "host/basis/Dictionary.h"
#include "interfaces/IRV_gp_Ax1.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_CircOI.h"
#include "objects/core/gp_LinOI.h"
#include "objects/geometry/Geom_LineOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_LinOI;

ComPtr<IRV_gp_Lin> Line(const gp_Pnt& p, const gp_Dir& d) { return Holding<IRV_gp_Lin, gp_LinOI>(gp_Lin(p, d)); }

// The same line handed out as IUnknown, which lets a case table hold lines and objects of other
// kinds in one column.
ComPtr<IUnknown> AnyLine(const gp_Pnt& p, const gp_Dir& d) { return Holding<IUnknown, gp_LinOI>(gp_Lin(p, d)); }

// Both location and direction must agree. Two gp_Lin that cover the same points from different
// origins, or in opposite directions, do not count as the same here.
bool SameLine(const gp_Lin& a, const gp_Lin& b) {
  return a.Location().IsEqual(b.Location(), 1e-12) && a.Direction().IsEqual(b.Direction(), 1e-12);
}

// Answers "gp_LinOI" to the string query, like a line, without being one.
class NamedLikeALineOI : public QV::WrapperObj {
 public:
  // The table is static and so is built once for the class. It maps each interface to the member
  // part that answers it, and IUnknown goes to the same part as IObject_QV.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<NamedLikeALineOI> table{
        QiPart<&NamedLikeALineOI::m_object>(IID_IObject_QV),
        QiPart<&NamedLikeALineOI::m_object>(IID_IUnknown),
        QiPart<&NamedLikeALineOI::m_line>(IID_IRV_gp_Lin),
        QV::QiSelf(),
    };
    return table.Query(this, iid, out);
  }
  // This part is given the class name of gp_LinOI, which is what makes the string query answer as
  // a line would.
  QV::ObjectPart<NamedLikeALineOI, gp_LinOI::kClassName> m_object{this};
  // With this part a query for IRV_gp_Lin succeeds too, so neither the name nor the interface
  // gives the impostor away. The statics test at the end of the file relies on that.
  IRV_gp_LinStubs<NamedLikeALineOI> m_line{this};
};

}  // namespace

TEST(gp_LinOI_Mirror, InitAndSetters) {
  ComPtr<IRV_gp_Lin> l = HandOutAs<IRV_gp_Lin>(new gp_LinOI);
  // The reference stays bound to the object that l keeps alive, so the later checks see each
  // change without fetching the value again.
  const gp_Lin& held = ValueOf<gp_LinOI>(l.Get());
  EXPECT_TRUE(SameLine(held, gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));

  const ComPtr<IRV_gp_Ax1> axis = Holding<IRV_gp_Ax1, QV::gp_Ax1OI>(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)));
  EXPECT_EQ(l->Init(axis.Get()), S_OK);
  EXPECT_TRUE(SameLine(held, gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0))));
  const double p[3] = {4, 5, 6}, v[3] = {0, 3, 4}, zero[3] = {0, 0, 0};
  EXPECT_EQ(l->Init2(p, v), S_OK);
  // The vector (0, 3, 4) has length 5, so the stored direction is (0, 0.6, 0.8).
  EXPECT_TRUE(SameLine(held, gp_Lin(gp_Pnt(4, 5, 6), gp_Dir(0, 0.6, 0.8))));
  // The two arrays change roles here: v becomes the location and p the direction. A setter that
  // wrote to the wrong half of the line would not pass the reads below.
  EXPECT_EQ(l->SetLocation(v), S_OK);
  EXPECT_EQ(l->SetDirection(p), S_OK);
  WXVect out{};
  EXPECT_EQ(l->Location(&out), S_OK);
  EXPECT_TRUE(Near(XYZ(out), {0, 3, 4}));
  EXPECT_EQ(l->Direction(&out), S_OK);
  EXPECT_TRUE(Near(XYZ(out), gp_Dir(4, 5, 6).XYZ()));
  EXPECT_EQ(l->SetPosition(axis.Get()), S_OK);
  EXPECT_TRUE(SameLine(held, gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0))));

  // A zero direction raises before anything changes; null pointers change nothing.
  EXPECT_THROW(l->Init2(p, zero), Standard_ConstructionError);
  EXPECT_THROW(l->SetDirection(zero), Standard_ConstructionError);
  EXPECT_EQ(l->Init2(p, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(l->Init2(nullptr, v), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(l->SetLocation(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(l->SetDirection(nullptr), DISP_E_PARAMNOTOPTIONAL);
  const gpv::BadArguments bad;
  // Each bad argument brings the answer it has to get, so both methods that take an axis are held
  // to the same rules.
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(l->Init(gpv::As<IRV_gp_Ax1>(b)), b.answer);
    EXPECT_EQ(l->SetPosition(gpv::As<IRV_gp_Ax1>(b)), b.answer);
  }
  EXPECT_TRUE(SameLine(held, gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0))));
  // Of the two getters only Direction lets a null out pass.
  EXPECT_EQ(l->Direction(nullptr), S_OK);
  EXPECT_EQ(l->Location(nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(gp_LinOI_Mirror, ReversedNormalAndPositionAreNewObjects) {
  // The raw pointer is kept to look at the value directly. The ComPtr on the next line owns the
  // object, so oi is valid as long as l is.
  auto* oi = new gp_LinOI(gp_Lin(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  ComPtr<IRV_gp_Lin> l = HandOutAs<IRV_gp_Lin>(oi);
  const int64_t live = QV::RefObj::LiveCount();

  IUnknown* raw = nullptr;
  ASSERT_EQ(l->Reversed(&raw), S_OK);
  // Attach takes over the reference that came with the out pointer and adds none of its own. That
  // frees raw for the next call and keeps the live count exact.
  ComPtr<IUnknown> reversed = ComPtr<IUnknown>::Attach(raw);
  EXPECT_TRUE(SameLine(ValueOf<gp_LinOI>(reversed.Get()), gp_Lin(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1))));
  // Querying for the interface gives back the identical pointer, which shows which interface the
  // out pointer was.
  EXPECT_EQ(reversed.As<IRV_gp_Lin>().Get(), reversed.Get());  // handed out as IRV_gp_Lin
  EXPECT_TRUE(oi->Val().Direction().IsEqual(gp_Dir(0, 0, 1), 0));

  ASSERT_EQ(l->Position(&raw), S_OK);
  ComPtr<IUnknown> position = ComPtr<IUnknown>::Attach(raw);
  EXPECT_EQ(position.As<IRV_gp_Ax1>().Get(), position.Get());
  EXPECT_TRUE(Near(ValueOf<QV::gp_Ax1OI>(position.Get()).Location().XYZ(), {0, 0, 1}));

  // The line through (1, 0, 5) normal to this one.
  const WXPoint off{1, 0, 5}, on{0, 0, 5};
  ASSERT_EQ(l->Normal(&off, &raw), S_OK);
  ComPtr<IUnknown> normal = ComPtr<IUnknown>::Attach(raw);
  // The normal starts at the given point and has the part of the offset that is perpendicular to
  // the line as its direction. The offset from (0, 0, 1) is (1, 0, 4), and dropping its part along
  // Z leaves (1, 0, 0).
  EXPECT_TRUE(SameLine(ValueOf<gp_LinOI>(normal.Get()), gp_Lin(gp_Pnt(1, 0, 5), gp_Dir(1, 0, 0))));
  // The three are the reversed line, the position and the normal, all still held by their ComPtr.
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 3);

  // Each result is a copy: reversing this line in place reaches none of them.
  EXPECT_EQ(l->Reverse(), S_OK);
  EXPECT_TRUE(oi->Val().Direction().IsEqual(gp_Dir(0, 0, -1), 0));
  EXPECT_TRUE(ValueOf<QV::gp_Ax1OI>(position.Get()).Direction().IsEqual(gp_Dir(0, 0, 1), 0));

  // A point on the line has no normal: OCCT raises, and no object is left behind.
  EXPECT_THROW(l->Normal(&on, &raw), Standard_ConstructionError);
  EXPECT_EQ(l->Normal(nullptr, &raw), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(l->Normal(&off, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // Null outs are not treated alike: Reversed and Normal refuse one, while Position answers S_OK.
  EXPECT_EQ(l->Reversed(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(l->Position(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 3);
}

TEST(gp_LinOI_Mirror, AngleAndContains) {
  ComPtr<IRV_gp_Lin> z = Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  ComPtr<IRV_gp_Lin> y = Line(gp_Pnt(5, 5, 5), gp_Dir(0, 1, 0));
  double angle = 0;
  // The angle depends on the directions alone. These two lines never meet, and the answer is still
  // pi / 2.
  EXPECT_EQ(z->Angle(y.Get(), &angle), S_OK);
  EXPECT_NEAR(angle, M_PI / 2, 1e-15);
  // A null other is refused before a null out is let pass.
  EXPECT_EQ(z->Angle(nullptr, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(z->Angle(y.Get(), nullptr), S_OK);
  const gpv::BadArguments bad;
  ComPtr<IUnknown> circle = HandOutAs<IUnknown>(new QV::gp_CircOI);
  // A circle is a genuine object of the module, so this is the wrong-kind case as opposed to the
  // null one.
  EXPECT_EQ(z->Angle(reinterpret_cast<IRV_gp_Lin*>(circle.Get()), &angle), E_UNEXPECTED);
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(z->Angle(gpv::As<IRV_gp_Lin>(b), &angle), b.answer);
  }

  struct Case {
    WXPoint p;
    double tolerance;
    VARIANT_BOOL contains;
  };
  // A line has no ends, so (0, 0, -7) lies on it although it is behind the location. The last
  // point is 0.5 away and falls within its tolerance of 0.6.
  for (const Case& c : {Case{{0, 0, -7}, 1e-9, VARIANT_TRUE}, Case{{1, 0, 0}, 1e-9, VARIANT_FALSE},
                        Case{{0.5, 0, 3}, 0.6, VARIANT_TRUE}}) {
    VARIANT_BOOL got = 7;
    EXPECT_EQ(z->Contains(&c.p, c.tolerance, &got), S_OK);
    EXPECT_EQ(got, c.contains) << c.p.x << ", " << c.p.y << ", " << c.p.z;
  }
  const WXPoint p{0, 0, 1};
  // With both pointers null the point decides the answer. A null out alone is let pass, as in
  // Angle.
  EXPECT_EQ(z->Contains(nullptr, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(z->Contains(&p, 1, nullptr), S_OK);
}

TEST(gp_LinOI_Object, IsEqualComparesLinesWithinTheTolerance) {
  ComPtr<IObject_QV> z = Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)).As<IObject_QV>();
  ASSERT_TRUE(z);
  ComPtr<IUnknown> circle = HandOutAs<IUnknown>(new QV::gp_CircOI);
  QV::Dictionary loose;
  loose.SetDouble("Tolerance", 0.01);
  // A "Tolerance" that is no double is no tolerance: the default one holds.
  QV::Dictionary text;
  text.SetString("Tolerance", "0.01");
  QV::Dictionary whole;
  whole.SetInt("Tolerance", 1);
  struct Case {
    const char* name;
    ComPtr<IUnknown> other;
    IDictionary_QV* params;
    // 1 means equal, 0 means a different line, and -1 means that the other object is not a line
    // and cannot be compared.
    int result;
  };
  // The default tolerance lies somewhere between 1e-11, which passes, and 0.005, which does not. A
  // shift along the line itself also counts as a difference, because locations are compared and
  // not the sets of points.
  const Case cases[] = {
      {"the same line", AnyLine(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), nullptr, 1},
      {"within the default tolerance", AnyLine(gp_Pnt(1e-11, 0, 0), gp_Dir(0, 0, 1)), nullptr, 1},
      {"the same line from another location", AnyLine(gp_Pnt(0, 0, 4), gp_Dir(0, 0, 1)), nullptr, 0},
      {"reversed", AnyLine(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), nullptr, 0},
      {"shifted by 0.005", AnyLine(gp_Pnt(0.005, 0, 0), gp_Dir(0, 0, 1)), nullptr, 0},
      {"shifted by 0.005, loose", AnyLine(gp_Pnt(0.005, 0, 0), gp_Dir(0, 0, 1)), loose.Interface(), 1},
      {"shifted by 0.05, loose", AnyLine(gp_Pnt(0.05, 0, 0), gp_Dir(0, 0, 1)), loose.Interface(), 0},
      {"shifted by 0.005, tolerance as text", AnyLine(gp_Pnt(0.005, 0, 0), gp_Dir(0, 0, 1)), text.Interface(), 0},
      {"at right angles, tolerance as an int", AnyLine(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), whole.Interface(), 0},
      {"the same line, tolerance as text", AnyLine(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), text.Interface(), 1},
      {"a circle", circle, nullptr, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int result = 7;
    // Unequal lines and even a circle give S_OK. The verdict is in the result, so the return code
    // alone says nothing about equality.
    EXPECT_EQ(z->IsEqual(c.other.Get(), c.params, &result), S_OK);
    EXPECT_EQ(result, c.result);
  }
  int result = 7;
  EXPECT_EQ(z->IsEqual(nullptr, nullptr, &result), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(z->IsEqual(z.Get(), nullptr, nullptr), S_OK);

  // Identity, hash and copy from another object are not offered.
  VARIANT_BOOL same = 7;
  unsigned hash = 7;
  EXPECT_EQ(z->IsSame(z.Get(), &same), E_NOTIMPL);
  EXPECT_EQ(z->GetHash(&hash), E_NOTIMPL);
  EXPECT_EQ(z->CopyFrom(z.Get()), E_NOTIMPL);
}

TEST(gp_LinOI_Object, CloneAndTheStringQuery) {
  auto* oi = new gp_LinOI(gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)));
  ComPtr<IObject_QV> o = HandOutAs<IObject_QV>(oi);
  IUnknown* raw = nullptr;
  ASSERT_EQ(o->Clone(&raw), S_OK);
  ComPtr<IUnknown> clone = ComPtr<IUnknown>::Attach(raw);
  EXPECT_EQ(clone.As<IObject_QV>().Get(), clone.Get());  // handed out as IObject_QV
  // GetInverse leads from an interface pointer back to the object behind it. The clone must be a
  // different object that holds an equal line.
  EXPECT_NE(gp_LinOI::GetInverse(clone.Get()), oi);
  EXPECT_TRUE(SameLine(ValueOf<gp_LinOI>(clone.Get()), oi->Val()));
  EXPECT_EQ(o->Clone(nullptr), DISP_E_PARAMNOTOPTIONAL);

  QV::Dictionary dict;
  VARIANT_BOOL handled = 0;
  // The command is chosen by its name and its answer is put into the dictionary under "OiType".
  // The handled flag tells that the name was known.
  EXPECT_EQ(o->Execute("GetOiType", dict.Interface(), &handled), S_OK);
  EXPECT_EQ(handled, VARIANT_TRUE);
  EXPECT_EQ(dict.GetString("OiType"), "gp_LinOI");
}

TEST(gp_LinOI_Standard, AssignTakesTheLineOfAnotherLine) {
  auto* oi = new gp_LinOI;
  ComPtr<IRV_Standard_Object> s = HandOutAs<IRV_Standard_Object>(oi);
  ComPtr<IRV_gp_Lin> other = Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0));
  ComPtr<IUnknown> circle = HandOutAs<IUnknown>(new QV::gp_CircOI);
  EXPECT_EQ(s->Assign(circle.Get()), E_UNEXPECTED);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(s->Assign(b.arg), b.answer);
  }
  // After all the refusals the target must still be the default line, which is checked before the
  // one assignment that succeeds.
  EXPECT_TRUE(SameLine(oi->Val(), gp_Lin()));
  EXPECT_EQ(s->Assign(other.Get()), S_OK);
  EXPECT_TRUE(SameLine(oi->Val(), gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0))));
}

TEST(gp_LinOI_Statics, ALineIsRecognisedByItsClassName) {
  ComPtr<IRV_gp_Lin> line = Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0));
  ComPtr<IUnknown> geomLine = HandOutAs<IUnknown>(new QV::Geom_LineOI);
  ComPtr<IUnknown> named = HandOutAs<IUnknown>(new NamedLikeALineOI);
  ASSERT_TRUE(line && geomLine && named);

  EXPECT_TRUE(gp_LinOI::IsGp_Line(line.Get()));
  EXPECT_FALSE(gp_LinOI::IsGp_Line(geomLine.Get()));  // "Geom_LineOI"
  EXPECT_FALSE(gp_LinOI::IsGp_Line(nullptr));
  // For a real line GetGpOi and GetInverse find the same object.
  EXPECT_EQ(gp_LinOI::GetGpOi(line.Get()), gp_LinOI::GetInverse(line.Get()));
  EXPECT_EQ(gp_LinOI::GetGpOi(geomLine.Get()), nullptr);
  // The cast only satisfies the parameter type. The pointer is still the line's IRV_gp_Lin, and
  // GetGpLin has to identify the object behind it for itself.
  EXPECT_TRUE(
      SameLine(gp_LinOI::GetGpLin(reinterpret_cast<ILine_QV*>(line.Get())), gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0))));
  // Null gives the default line through the origin along Z and raises nothing. A real line can
  // have that same value, so a caller who must tell the two apart needs GetGpOi, which gives null
  // for an object that is no line.
  EXPECT_TRUE(SameLine(gp_LinOI::GetGpLin(nullptr), gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));

  // The name alone does not make an object a line: it is never read as one.
  EXPECT_TRUE(gp_LinOI::IsGp_Line(named.Get()));
  EXPECT_EQ(gp_LinOI::GetGpOi(named.Get()), nullptr);
  EXPECT_TRUE(SameLine(gp_LinOI::GetGpLin(reinterpret_cast<ILine_QV*>(named.Get())), gp_Lin()));
}
