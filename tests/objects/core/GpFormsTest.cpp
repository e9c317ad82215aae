// What the seven gp forms share: IRV_gp_Object row by row, IRV_gp_Transformation reaching each
// held value, IRV_Standard_Object, the quadric coefficients, and the clone of the three forms that
// are geometric objects. Each class's own mirror is tested in its own file, the QueryInterface
// orders and counting in the protocol table.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <ElSLib.hxx>
#include <gp_Ax3.hxx>

#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_CircOI.h"
#include "objects/core/gp_ConeOI.h"
#include "objects/core/gp_CylinderOI.h"
#include "objects/core/gp_LinOI.h"
#include "objects/core/gp_PlnOI.h"
#include "objects/core/gp_SphereOI.h"
#include "objects/core/gp_TorusOI.h"
#include "platform/com/Bstr.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::SameAxis;
using gpv::ValueOf;
using QV::gp_Ax1OI;
using QV::gp_Ax3OI;

gp_Ax1 MainAxis(const gp_Lin& v) { return v.Position(); }
template <class V>
gp_Ax1 MainAxis(const V& v) {
  return v.Position().Axis();
}

// One of the forms: a new object handed out as IUnknown, its type name, the location and main
// axis of the value behind a pointer, and which IRV_gp_Object slots it offers beyond the location.
struct Form {
  const char* name;
  const char* typeName;
  std::function<ComPtr<IUnknown>()> make;
  std::function<gp_Ax1(IUnknown*)> axis;
  std::function<gp_Pnt(IUnknown*)> location;
  // The X direction after SetPosition, for the forms that take a whole position.
  std::function<gp_Dir(IUnknown*)> xDirection;
  bool setAxis;
  bool axisInto;
};

template <class OI, bool kSetPosition>
Form FormOf(const char* name, bool setAxis, bool axisInto) {
  Form f{name,
         OI::kTypeName,
         [] { return HandOutAs<IUnknown>(new OI); },
         [](IUnknown* p) { return MainAxis(ValueOf<OI>(p)); },
         [](IUnknown* p) { return ValueOf<OI>(p).Location(); },
         {},
         setAxis,
         axisInto};
  if constexpr (kSetPosition) f.xDirection = [](IUnknown* p) { return ValueOf<OI>(p).Position().XDirection(); };
  return f;
}

// The rows of IRV_gp_Object: slot 5 (SetPosition), 7 (SetAxis) and 8 (Axis into an axis object).
const Form kForms[] = {
    FormOf<QV::gp_LinOI, false>("gp_LinOI", true, false),
    FormOf<QV::gp_CircOI, false>("gp_CircOI", true, false),
    FormOf<QV::gp_PlnOI, true>("gp_PlnOI", true, true),
    FormOf<QV::gp_CylinderOI, true>("gp_CylinderOI", true, true),
    FormOf<QV::gp_ConeOI, true>("gp_ConeOI", true, true),
    FormOf<QV::gp_SphereOI, true>("gp_SphereOI", false, false),
    FormOf<QV::gp_TorusOI, true>("gp_TorusOI", false, false),
};

}  // namespace

TEST(GpObjectPart_Forms, PlacementSlotsRowByRow) {
  const gpv::BadArguments bad;
  // A position whose X direction does not follow from its main axis.
  const gp_Ax3 position(gp_Pnt(4, 5, 6), gp_Dir(1, 0, 0), gp_Dir(0, 0, 1));
  const ComPtr<IRV_gp_Ax3> system = Holding<IRV_gp_Ax3, gp_Ax3OI>(position);
  const gp_Ax1 axis(gp_Pnt(7, 8, 9), gp_Dir(0, 0.6, 0.8));
  const ComPtr<IRV_gp_Ax1> axisObject = Holding<IRV_gp_Ax1, gp_Ax1OI>(axis);
  const gp_Ax1 untouched(gp_Pnt(-1, -1, -1), gp_Dir(1, 0, 0));

  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    ComPtr<IUnknown> obj = form.make();
    ComPtr<IRV_gp_Object> o = obj.As<IRV_gp_Object>();
    ASSERT_TRUE(o);

    EXPECT_EQ(o->SetLocation(1, 2, 3), S_OK);
    EXPECT_TRUE(Near(form.location(obj.Get()).XYZ(), {1, 2, 3}));
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(o->Location(&x, nullptr, &z), S_OK);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(o->Location(nullptr, &y, nullptr), S_OK);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(o->Position(), E_NOTIMPL);
    const gp_Ax1 before = form.axis(obj.Get());

    // Bad arguments change nothing where a slot is offered; elsewhere the slot refuses anyway.
    for (const gpv::BadArgument& b : bad.All()) {
      SCOPED_TRACE(b.what);
      EXPECT_EQ(o->SetPosition(gpv::As<IRV_gp_Ax3>(b)), form.xDirection ? b.answer : E_NOTIMPL);
      EXPECT_EQ(o->SetAxis(gpv::As<IRV_gp_Ax1>(b)), form.setAxis ? b.answer : E_NOTIMPL);
      EXPECT_EQ(o->Axis(gpv::As<IRV_gp_Ax1>(b)), form.axisInto ? b.answer : E_NOTIMPL);
      EXPECT_TRUE(SameAxis(form.axis(obj.Get()), before));
    }

    ComPtr<IRV_gp_Ax1> into = Holding<IRV_gp_Ax1, gp_Ax1OI>(untouched);
    EXPECT_EQ(o->Axis(into.Get()), form.axisInto ? S_OK : E_NOTIMPL);
    EXPECT_TRUE(SameAxis(ValueOf<gp_Ax1OI>(into.Get()), form.axisInto ? before : untouched));

    EXPECT_EQ(o->SetAxis(axisObject.Get()), form.setAxis ? S_OK : E_NOTIMPL);
    EXPECT_TRUE(SameAxis(form.axis(obj.Get()), form.setAxis ? axis : before));

    EXPECT_EQ(o->SetPosition(system.Get()), form.xDirection ? S_OK : E_NOTIMPL);
    if (form.xDirection) {
      EXPECT_TRUE(SameAxis(form.axis(obj.Get()), position.Axis()));
      EXPECT_TRUE(form.xDirection(obj.Get()).IsEqual(position.XDirection(), 1e-12));
    }
  }
}

TEST(GpTransformationPart_Forms, EachFormMovesItsValue) {
  const ComPtr<IRV_gp_Ax1> zAxis = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const double v003[3] = {0, 0, 3}, v000[3] = {0, 0, 0};
  struct Case {
    const char* name;
    std::function<HRESULT(IRV_gp_Transformation*)> apply;
    gp_XYZ location;
  };
  const Case cases[] = {
      // By the vector itself, not by its unit vector.
      {"Translate (0, 0, 3)", [&](IRV_gp_Transformation* t) { return t->Translate(v003); }, {1, 2, 6}},
      {"Translate (0, 0, 0)", [&](IRV_gp_Transformation* t) { return t->Translate(v000); }, {1, 2, 3}},
      {"Rotate about Z by pi/2",
       [&](IRV_gp_Transformation* t) { return t->Rotate(zAxis.Get(), M_PI / 2); },
       {-2, 1, 3}},
  };
  for (const Form& form : kForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form.name) + ": " + c.name);
      ComPtr<IUnknown> obj = form.make();
      ASSERT_EQ(obj.As<IRV_gp_Object>()->SetLocation(1, 2, 3), S_OK);
      ComPtr<IRV_gp_Transformation> t = obj.As<IRV_gp_Transformation>();
      ASSERT_TRUE(t);
      EXPECT_EQ(c.apply(t.Get()), S_OK);
      EXPECT_TRUE(Near(form.location(obj.Get()).XYZ(), c.location));
    }
  }
}

TEST(StandardObjectPart_GpForms, TypeNameCopyAndAssign) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    ComPtr<IUnknown> obj = form.make();
    ComPtr<IRV_Standard_Object> s = obj.As<IRV_Standard_Object>();
    ASSERT_TRUE(s);
    BSTR name = nullptr;
    ASSERT_EQ(s->GetTypeName(&name), S_OK);
    EXPECT_EQ(Utf8FromBstr(name), form.typeName);
    SysFreeString(name);

    ASSERT_EQ(obj.As<IRV_gp_Object>()->SetLocation(1, 2, 3), S_OK);
    const int64_t live = QV::RefObj::LiveCount();
    EXPECT_EQ(s->Copy(nullptr), S_OK);
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
    IUnknown* raw = nullptr;
    ASSERT_EQ(s->Copy(&raw), S_OK);
    ComPtr<IUnknown> copy = ComPtr<IUnknown>::Attach(raw);
    ComPtr<IRV_Standard_Object> copyStandard = copy.As<IRV_Standard_Object>();
    EXPECT_EQ(copyStandard.Get(), copy.Get());  // handed out as IRV_Standard_Object
    EXPECT_NE(ImplPointerOf(copy.Get()), ImplPointerOf(obj.Get()));
    EXPECT_TRUE(SameAxis(form.axis(copy.Get()), form.axis(obj.Get())));
    ASSERT_EQ(obj.As<IRV_gp_Object>()->SetLocation(4, 5, 6), S_OK);
    EXPECT_TRUE(Near(form.location(copy.Get()).XYZ(), {1, 2, 3}));

    // Only the line takes another line's value (its own test); the others offer no Assign.
    if (std::string(form.name) != "gp_LinOI") {
      EXPECT_EQ(s->Assign(copy.Get()), E_NOTIMPL);
      EXPECT_TRUE(Near(form.location(obj.Get()).XYZ(), {4, 5, 6}));
    }
  }
}

namespace {

// The value of A1 x^2 + A2 y^2 + A3 z^2 + 2 (B1 xy + B2 xz + B3 yz) + 2 (C1 x + C2 y + C3 z) + D.
double Quadric(const double c[10], const gp_Pnt& p) {
  const double x = p.X(), y = p.Y(), z = p.Z();
  return c[0] * x * x + c[1] * y * y + c[2] * z * z + 2 * (c[3] * x * y + c[4] * x * z + c[5] * y * z) +
         2 * (c[6] * x + c[7] * y + c[8] * z) + c[9];
}

}  // namespace

TEST(GpFormParts_Coefficients, PointsOfEachQuadricSatisfyItsEquation) {
  const gp_Ax3 tilted(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  auto* sphere = new QV::gp_SphereOI;
  sphere->Val() = gp_Sphere(tilted, 2.5);
  auto* cylinder = new QV::gp_CylinderOI;
  cylinder->Val() = gp_Cylinder(tilted, 1.5);
  auto* cone = new QV::gp_ConeOI;
  cone->Val() = gp_Cone(tilted, 0.3, 2);
  struct Case {
    const char* name;
    std::function<HRESULT(double* [10])> coefficients;
    std::function<gp_Pnt(double, double)> point;
  };
  ComPtr<IRV_gp_Sphere> s = HandOutAs<IRV_gp_Sphere>(sphere);
  ComPtr<IRV_gp_Cylinder> y = HandOutAs<IRV_gp_Cylinder>(cylinder);
  ComPtr<IRV_gp_Cone> k = HandOutAs<IRV_gp_Cone>(cone);
  const Case cases[] = {
      {"sphere",
       [&](double* c[10]) { return s->Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
       [&](double u, double v) { return ElSLib::Value(u, v, sphere->Val()); }},
      {"cylinder",
       [&](double* c[10]) { return y->Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
       [&](double u, double v) { return ElSLib::Value(u, v, cylinder->Val()); }},
      {"cone",
       [&](double* c[10]) { return k->Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]); },
       [&](double u, double v) { return ElSLib::Value(u, v, cone->Val()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double values[10];
    double* outs[10];
    for (int i = 0; i < 10; ++i) outs[i] = &values[i];
    ASSERT_EQ(c.coefficients(outs), S_OK);
    for (double u : {0.0, 1.0, 2.5, 4.0})
      for (double v : {-1.0, 0.2, 0.9}) EXPECT_NEAR(Quadric(values, c.point(u, v)), 0, 1e-9) << u << ", " << v;
    // A point off the surface does not.
    EXPECT_GT(std::abs(Quadric(values, gp_Pnt(50, 50, 50))), 1);

    // Every one of the ten outs is required.
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(i);
      values[i] = 7;
      outs[i] = nullptr;
      EXPECT_EQ(c.coefficients(outs), DISP_E_PARAMNOTOPTIONAL);
      outs[i] = &values[i];
      EXPECT_EQ(values[i], 7);
    }
  }
}

TEST(GeometricObjectOI_Forms, AConeOrTorusClonesItsValueAndHoldsNoGeometry) {
  auto* cone = new QV::gp_ConeOI;
  cone->Val().SetRadius(4);
  auto* torus = new QV::gp_TorusOI;
  torus->Val().SetMajorRadius(9);
  ComPtr<IUnknown> heldCone = HandOutAs<IUnknown>(cone);
  ComPtr<IUnknown> heldTorus = HandOutAs<IUnknown>(torus);
  for (QV::GeometricObjectOI* form :
       {static_cast<QV::GeometricObjectOI*>(cone), static_cast<QV::GeometricObjectOI*>(torus)}) {
    EXPECT_TRUE(form->GetH().IsNull());
    EXPECT_FALSE(form->IsValid());
    QV::GeometricObjectOI* clone = form->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetRefCount(), 0);
    if (auto* c = dynamic_cast<QV::gp_ConeOI*>(clone)) {
      EXPECT_EQ(c->Val().RefRadius(), 4);
    } else if (auto* t = dynamic_cast<QV::gp_TorusOI*>(clone)) {
      EXPECT_EQ(t->Val().MajorRadius(), 9);
    } else {
      ADD_FAILURE() << "the clone is of another class";
    }
    delete clone;
  }
}
