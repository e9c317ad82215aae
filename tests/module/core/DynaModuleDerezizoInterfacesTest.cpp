// The module object's interfaces by identifier and by name, and its technology interface "OCCT".
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/Plane.h"
#include "host/linalg/Ray.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/StateGeom.h"
#include "interfaces/IBRepBuilder_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/ICurve_QV.h"
#include "interfaces/IEngrave_QV.h"
#include "interfaces/ILine_QV.h"
#include "interfaces/IPlane_QV.h"
#include "interfaces/IRV_BRep_Builder.h"
#include "interfaces/IRV_Model.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/model/ModelRV.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_LineOI.h"
#include "objects/geometry/Geom_PlaneOI.h"
#include "objects/topology/EngraveAlg.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ImplCast.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

using namespace QV;

namespace {

// Absolute tolerance for single coordinates. The expected values are small whole numbers, so it
// only has to absorb the rounding of a normalisation such as (0, 0, 2) to (0, 0, 1).
constexpr double kTol = 1e-12;

void ExpectPoint(const gp_Pnt& p, double x, double y, double z) {
  EXPECT_NEAR(p.X(), x, kTol);
  EXPECT_NEAR(p.Y(), y, kTol);
  EXPECT_NEAR(p.Z(), z, kTol);
}

// A gp_Dir is held at unit length, so callers pass normalised components: a source vector of (0,
// 3, 0) is expected here as (0, 1, 0).
void ExpectDir(const gp_Dir& d, double x, double y, double z) {
  EXPECT_NEAR(d.X(), x, kTol);
  EXPECT_NEAR(d.Y(), y, kTol);
  EXPECT_NEAR(d.Z(), z, kTol);
}

// The module's technology interface, with its reference.
ComPtr<ITechnology_QV> Technology() {
  // An ASSERT cannot be used in a function that returns a value, so a failed query is only
  // recorded and the caller gets an empty pointer.
  ComPtr<ITechnology_QV> technology;
  EXPECT_EQ(dynaModuleDerezizo.QueryInterface(IID_ITechnology_QV, reinterpret_cast<void**>(technology.Out())), S_OK);
  return technology;
}

// No error reads as empty text, which lets the case tables below write "" for a call that must
// leave no error behind.
std::string LastError() { return theState.GetErrorCount() ? std::string(theState.GetLastError().text) : ""; }

}  // namespace

// Each block fills a request with an identifier, a subject and its kind number, then looks inside
// the wrapper that comes back in `result`. That result carries one reference, which the block
// gives back itself because a QC holds it as a plain pointer.
TEST(DynaModuleDerezizo_GetInterface, MakesTheRequestedWrapperForItsSubject) {
  Plane plane(SMat(1, 2, 3), SMat(0, 0, 2));
  Ray ray(SMat(4, 5, 6), SMat(0, 3, 0));
  // The entity starts with one reference owned by the test; it is released last, after the
  // engraving wrapper that points to it.
  Entity* target = new Entity(new BRepGeometry(BRepPrimAPI_MakeBox(1, 1, 1).Shape()));

  QC onPlane;
  onPlane.requestedIid = &IID_IPlane_QV;
  onPlane.subject = &plane;
  // The kind must agree with the subject. 47 goes with a Plane here, while the refusal test below
  // sends the same identifier with a Ray and 35 and gets nothing.
  onPlane.subjectKind = 47;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(onPlane), S_OK);
  EXPECT_TRUE(dynaModuleDerezizo.IsInitialized());
  {
    // The cast leaves a reference in `keep` so that the plain `wrapper` pointer stays valid. The
    // inner braces end that reference before the result itself is released.
    ComPtr<IUnknown> keep;
    auto* wrapper = WrapperCast<Geom_PlaneOI>(static_cast<IUnknown*>(onPlane.result), IID_IPlane_QV, keep);
    ASSERT_NE(wrapper, nullptr);
    ExpectPoint(wrapper->Val()->Location(), 1, 2, 3);
    // The plane was built with the normal (0, 0, 2); its length is lost and only the direction
    // survives in the OCCT plane.
    ExpectDir(wrapper->Val()->Axis().Direction(), 0, 0, 1);
  }
  static_cast<IUnknown*>(onPlane.result)->Release();

  QC onRay;
  onRay.requestedIid = &IID_ICurve_QV;
  onRay.subject = &ray;
  onRay.subjectKind = 35;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(onRay), S_OK);
  {
    ComPtr<IUnknown> keep;
    // A line answers ICurve_QV with a curve wrapper on its own OCCT line.
    auto* wrapper = WrapperCast<Geom_CurveOI>(static_cast<IUnknown*>(onRay.result), IID_ICurve_QV, keep);
    ASSERT_NE(wrapper, nullptr);
    // DownCast gives a null handle when the curve is of another type, so the check that follows
    // must come before the handle is used.
    Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(wrapper->Val());
    ASSERT_FALSE(line.IsNull());
    ExpectPoint(line->Lin().Location(), 4, 5, 6);
    ExpectDir(line->Lin().Direction(), 0, 1, 0);
  }
  static_cast<IUnknown*>(onRay.result)->Release();

  // The builder works on no subject, so only the identifier is set and the other fields keep their
  // defaults.
  QC builder;
  builder.requestedIid = &IID_IBRepBuilder_QV;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(builder), S_OK);
  {
    // The builder does not unwrap; it is known by its other interface.
    ComPtr<IUnknown> mirror;
    ASSERT_NE(builder.result, nullptr);
    EXPECT_EQ(static_cast<IUnknown*>(builder.result)
                  ->QueryInterface(IID_IRV_BRep_Builder, reinterpret_cast<void**>(mirror.Out())),
              S_OK);
  }
  static_cast<IUnknown*>(builder.result)->Release();

  QC engrave;
  engrave.requestedIid = &IID_IEngrave_QV;
  engrave.subject = target;
  engrave.subjectKind = 20;
  ASSERT_EQ(dynaModuleDerezizo.GetInterface(engrave), S_OK);
  {
    ComPtr<IUnknown> keep;
    auto* wrapper = WrapperCast<EngraveAlg>(static_cast<IUnknown*>(engrave.result), IID_IEngrave_QV, keep);
    ASSERT_NE(wrapper, nullptr);
    // Pointer equality: the wrapper works on the very entity that was passed, not on a copy of it.
    EXPECT_EQ(wrapper->Val(), target);
  }
  static_cast<IUnknown*>(engrave.result)->Release();
  target->Release();
}

// A refusal has three parts: the status E_NOINTERFACE, a `result` left as it was, and no side
// effect on the subject.
TEST(DynaModuleDerezizo_GetInterface, RefusesSubjectsOfAnotherKindAndOtherIdentifiers) {
  Plane plane;
  Ray ray;
  Model* model = new Model;
  // Only the address of this variable is used, as a mark that shows whether a refused request
  // wrote to `result`.
  int untouched = 0;
  struct Case {
    const char* what;
    const GUID* iid;
    void* subject;
    int32_t kind;
  } cases[] = {
      {"a plane request on a ray", &IID_IPlane_QV, &ray, 35},
      {"a plane request without subject", &IID_IPlane_QV, nullptr, 47},
      {"a line request on a plane", &IID_ICurve_QV, &plane, 47},
      {"a line request without subject", &IID_ICurve_QV, nullptr, 35},
      {"a model request on another kind", &IID_IRV_Model, model, 20},
      {"a model request without subject", &IID_IRV_Model, nullptr, 2},
      {"an identifier the module does not answer", &IID_IEntity_QV, model, 2},
      {"no identifier", nullptr, model, 2},
  };
  for (const Case& c : cases) {
    QC context;
    context.requestedIid = c.iid;
    context.subject = c.subject;
    context.subjectKind = c.kind;
    // The mark is set anew for each row. A request that cleared `result` on refusal would fail the
    // test just as one that filled it would.
    context.result = &untouched;
    EXPECT_EQ(dynaModuleDerezizo.GetInterface(context), E_NOINTERFACE) << c.what;
    EXPECT_EQ(context.result, &untouched) << c.what;
  }
  // The rows that ask for IID_IRV_Model must not have given the model its OCCT layer on the way to
  // being refused.
  EXPECT_EQ(model->GetModelRV(), nullptr);
  model->Release();
}

TEST(DynaModuleDerezizo_GetInterface, TheModuleInterfaceIsTheHostBasesAnswer) {
  // A local module keeps the prepared answer away from the process-wide dynaModuleDerezizo that
  // the other tests share.
  DynaModuleDerezizo module;
  int payload = 0;
  // Sets what the host base will answer, a status and a pointer. The pointer is only compared
  // afterwards, so it needs no reference and no real interface behind it.
  module.SetInterfaceAnswer(S_OK, &payload);
  QC context;
  context.requestedIid = &IID_IModuleInterface;
  EXPECT_EQ(module.GetInterface(context), S_OK);
  EXPECT_EQ(context.result, &payload);
  // Nothing but GetInterface was called to start this new object, so the request itself must have
  // marked the module as initialised.
  EXPECT_TRUE(module.IsInitialized());
}

TEST(DynaModuleDerezizo_GetInterfaceByName, MakesALineOrPlaneFromAHostLine) {
  // A point and a direction of length 2. The same data yields a line along (0, 1, 0) or a plane
  // through (1, 2, 3) whose normal is (0, 1, 0), depending on the interface name.
  const Line_QV line{{1, 2, 3}, {0, 2, 0}};
  // This overload returns the interface directly, or null on refusal, in place of a status. The
  // subject parameter is not const, hence the cast.
  IUnknown* made = dynaModuleDerezizo.GetInterface("ILine_QV", const_cast<Line_QV*>(&line), "Line_QV");
  ASSERT_NE(made, nullptr);
  {
    ComPtr<IUnknown> keep;
    auto* wrapper = WrapperCast<Geom_LineOI>(made, IID_ILine_QV, keep);
    ASSERT_NE(wrapper, nullptr);
    ExpectPoint(wrapper->Val()->Lin().Location(), 1, 2, 3);
    ExpectDir(wrapper->Val()->Lin().Direction(), 0, 1, 0);
  }
  // A count of zero proves that the caller held the only reference, since `keep` has already gone
  // at the end of the block above.
  EXPECT_EQ(made->Release(), 0u);

  made = dynaModuleDerezizo.GetInterface("IPlane_QV", const_cast<Line_QV*>(&line), "Line_QV");
  ASSERT_NE(made, nullptr);
  {
    ComPtr<IUnknown> keep;
    auto* wrapper = WrapperCast<Geom_PlaneOI>(made, IID_IPlane_QV, keep);
    ASSERT_NE(wrapper, nullptr);
    ExpectPoint(wrapper->Val()->Location(), 1, 2, 3);
    ExpectDir(wrapper->Val()->Axis().Direction(), 0, 1, 0);
  }
  EXPECT_EQ(made->Release(), 0u);

  // Both names are compared exactly: a trailing blank, a different case, another type and a null
  // name are each refused. ICurve_QV is refused here although the overload by identifier answers
  // it for a ray.
  struct Case {
    const char* name;
    const char* type;
  } refused[] = {{"ILine_QV", "Line_QV "}, {"IPlane_QV", "line_QV"}, {"ILine_QV", "Ray"},
                 {"ILine_QV", nullptr},    {"ICurve_QV", "Line_QV"}, {nullptr, "Line_QV"}};
  for (const Case& c : refused)
    EXPECT_EQ(dynaModuleDerezizo.GetInterface(c.name, const_cast<Line_QV*>(&line), c.type), nullptr)
        << (c.name ? c.name : "(null)") << " / " << (c.type ? c.type : "(null)");
  // With both names valid, a missing line alone is enough for a refusal.
  EXPECT_EQ(dynaModuleDerezizo.GetInterface("ILine_QV", nullptr, "Line_QV"), nullptr);
}

TEST(DynaModuleDerezizo_Technology, NameAndReservedSlots) {
  ComPtr<ITechnology_QV> technology = Technology();
  BSTR name = nullptr;
  // The string belongs to the caller, who must free it with SysFreeString once it has been
  // converted.
  ASSERT_EQ(technology->GetName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "OCCT");
  SysFreeString(name);
  // A null target is accepted without an error, unlike the null arguments of Reserved7 and
  // Reserved8 below.
  EXPECT_EQ(technology->GetName(nullptr), S_OK);
  EXPECT_EQ(technology->Reserved4(), S_OK);
  EXPECT_EQ(technology->Reserved6(), E_NOTIMPL);
  int p = 0;
  // The argument is checked before the missing implementation is reported: null gives
  // DISP_E_PARAMNOTOPTIONAL, a valid pointer E_NOTIMPL.
  EXPECT_EQ(technology->Reserved7(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(technology->Reserved8(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(technology->Reserved7(&p), E_NOTIMPL);
  EXPECT_EQ(technology->Reserved8(&p), E_NOTIMPL);
}

// The result is the plain address of a shape that the entity keeps owning. Callers must not
// release it, and it is of no use once the geometry is gone.
TEST(DynaModuleDerezizo_Technology, GetInterfaceHandsOutTheAddressOfAnEntitysShape) {
  ComPtr<ITechnology_QV> technology = Technology();
  Entity* brep = new Entity(new BRepGeometry(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
  Entity* points = new Entity(new PointArrayGeometry);
  Model* model = new Model;
  // TDS() returns the geometry's own shape by reference, so comparing with this address shows that
  // no copy was handed out.
  auto* shape = &dynamic_cast<BRepGeometry*>(brep->GetGeometry())->TDS();
  const char* noData = "The object has no OCCT data. Incorrect type";
  struct Case {
    const char* what;
    RefObj* object;
    const char* name;
    const char* type;
    const void* out;
    const char* error;
  } cases[] = {
      {"the shape of a B-rep entity", brep, "IEntity_QV", "TopoDS_Shape", shape, ""},
      {"the shape of a section", brep, "ISection", "TopoDS_Shape", shape, ""},
      {"another OCCT type", brep, "IEntity_QV", "TopoDS_Face", nullptr, ""},
      {"an entity without OCCT data", points, "IEntity_QV", "TopoDS_Shape", nullptr, noData},
      {"an object that is no entity", model, "IEntity_QV", "TopoDS_Shape", nullptr, ""},
      {"the control's view, with no control", brep, "IView", "TDocStd_Application", nullptr, ""},
      {"another name", brep, "IModel_QV", "TopoDS_Shape", nullptr, ""},
      {"no name", brep, nullptr, "TopoDS_Shape", nullptr, ""},
  };
  for (const Case& c : cases) {
    // An old error is planted before each call. A count of 0 or 1 afterwards therefore shows that
    // the call empties the list first; with the old entry kept, the row without OCCT data would
    // count 2.
    theState.PushError("before", false, false);
    ComPtr<IUnknown> object;
    ASSERT_EQ(c.object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(object.Out())), S_OK);
    // Any non-null start value will do: where null is expected, the call must have written it.
    void* out = &cases;
    // A refusal still returns S_OK. A caller has to test the pointer, because the status alone
    // does not tell whether a shape was found.
    EXPECT_EQ(technology->GetInterface(object.Get(), c.name, c.type, &out), S_OK) << c.what;
    EXPECT_EQ(out, c.out) << c.what;
    EXPECT_EQ(LastError(), c.error) << c.what;
    EXPECT_EQ(theState.GetErrorCount(), *c.error ? 1 : 0) << c.what;
  }

  ComPtr<IUnknown> object;
  ASSERT_EQ(brep->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(object.Out())), S_OK);
  void* out = &cases;
  // A null target is tolerated, but a null object or type name is an argument error that leaves
  // the target as it was.
  EXPECT_EQ(technology->GetInterface(object.Get(), "IEntity_QV", "TopoDS_Shape", nullptr), S_OK);
  EXPECT_EQ(technology->GetInterface(nullptr, "IEntity_QV", "TopoDS_Shape", &out), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(technology->GetInterface(object.Get(), "IEntity_QV", nullptr, &out), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(out, &cases);
  // The addresses are no references.
  EXPECT_EQ(brep->GetRefCount(), 2);
  // The interface reference goes first, so that the releases in the loop give back the last ones.
  object.Reset();
  for (RefObj* o : {static_cast<RefObj*>(brep), static_cast<RefObj*>(points), static_cast<RefObj*>(model)})
    o->Release();
  // theState is shared by the whole process, so errors left here would show up in later tests.
  theState.ClearErrors();
}

// Argument faults and context faults are told apart: a null shape or type name returns
// DISP_E_PARAMNOTOPTIONAL, while a null or wrong context returns S_OK, a null result and an error
// text.
TEST(DynaModuleDerezizo_Technology, GetInterface2ChecksItsArgumentsAndItsContext) {
  ComPtr<ITechnology_QV> technology = Technology();
  TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  Model* model = new Model;
  // An entity is a valid object but not a model, which makes it the right context for the row that
  // expects the second message.
  Entity* entity = new Entity(new PointArrayGeometry);
  ComPtr<IUnknown> modelContext, entityContext;
  ASSERT_EQ(model->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(modelContext.Out())), S_OK);
  ASSERT_EQ(entity->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(entityContext.Out())), S_OK);
  const char* nullContext = "context must not be null in Technology_QV.GetInterface2()";
  const char* noModel = "context must be IModel_QV in Technology_QV.GetInterface2()";
  struct Case {
    const char* what;
    IUnknown* context;
    const char* type;
    const char* iface;
    const char* error;
  } cases[] = {
      {"no context", nullptr, "TopoDS_Shape", "IBRepShape_QV", nullContext},
      {"another OCCT type", modelContext.Get(), "TopoDS_Face", "IBRepShape_QV", ""},
      {"another interface", modelContext.Get(), "TopoDS_Shape", "IBRepFace_QV", ""},
      {"no interface", modelContext.Get(), "TopoDS_Shape", nullptr, ""},
      {"a context that is no model", entityContext.Get(), "TopoDS_Shape", "IBRepShape_QV", noModel},
      // A model without its OCCT layer has no node for any shape.
      {"a model without layer", modelContext.Get(), "TopoDS_Shape", "IBRepShape_QV", ""},
  };
  for (const Case& c : cases) {
    theState.PushError("before", false, false);
    void* out = &cases;
    // Each row passes the same valid shape, so the null result comes from the type name, the
    // context or the interface name alone.
    EXPECT_EQ(technology->GetInterface2(&box, c.type, c.context, c.iface, &out), S_OK) << c.what;
    EXPECT_EQ(out, nullptr) << c.what;
    EXPECT_EQ(LastError(), c.error) << c.what;
    EXPECT_EQ(theState.GetErrorCount(), *c.error ? 1 : 0) << c.what;
  }
  void* out = &cases;
  EXPECT_EQ(technology->GetInterface2(nullptr, "TopoDS_Shape", modelContext.Get(), "IBRepShape_QV", &out),
            DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(technology->GetInterface2(&box, nullptr, modelContext.Get(), "IBRepShape_QV", &out),
            DISP_E_PARAMNOTOPTIONAL);
  // The two argument errors above must not touch the target, whereas the rows of the table had it
  // set to null.
  EXPECT_EQ(out, &cases);
  EXPECT_EQ(technology->GetInterface2(&box, "TopoDS_Shape", modelContext.Get(), "IBRepShape_QV", nullptr), S_OK);
  // The model interface asked for is given back on every path.
  EXPECT_EQ(model->GetRefCount(), 2);
  // The contexts hold references to the model and the entity, so they are dropped before the test
  // gives back its own.
  modelContext.Reset();
  entityContext.Reset();
  model->Release();
  entity->Release();
  theState.ClearErrors();
}

TEST(DynaModuleDerezizo_Technology, GetInterface2FindsTheNodeOfAShapeOfTheContextModel) {
  ComPtr<ITechnology_QV> technology = Technology();
  dynaModuleDerezizo.StartTW_OCC_AppDll();
  Model* model = new Model;
  // AddShape creates the entity inside the model and hands the caller a reference, which is
  // released at the end of the test.
  Entity* entity = ModelRV::AddShape(model, BRepPrimAPI_MakeBox(1, 2, 3).Shape());
  ASSERT_NE(entity, nullptr);
  BRepGeometry* geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry());
  ASSERT_NE(geometry, nullptr);
  ComPtr<IUnknown> context;
  ASSERT_EQ(model->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(context.Out())), S_OK);

  // A local copy with its own address. OCCT copies share the underlying shape, so the lookup must
  // go by the shape and not by the address passed in.
  TopoDS_Shape shape = geometry->TDS();
  void* out = nullptr;
  ASSERT_EQ(technology->GetInterface2(&shape, "TopoDS_Shape", context.Get(), "IBRepShape_QV", &out), S_OK);
  ASSERT_NE(out, nullptr);
  ComPtr<IUnknown> keep;
  auto* node = ImplCast<ShapeQv>(static_cast<IUnknown*>(out), IID_IBRepShape_QV, keep);
  ASSERT_NE(node, nullptr);
  // The node found is the one the geometry already holds; the lookup does not make a second one
  // for the same shape.
  EXPECT_EQ(node, geometry->GetShapeQv());
  // The reference of the cast ends before the caller's own, and `node` must not be used after
  // this.
  keep.Reset();
  static_cast<IUnknown*>(out)->Release();

  // A shape that no entity of the model holds has no node.
  TopoDS_Shape other = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  // The target starts non-null, so the null found afterwards was written by the call.
  out = &other;
  EXPECT_EQ(technology->GetInterface2(&other, "TopoDS_Shape", context.Get(), "IBRepShape_QV", &out), S_OK);
  EXPECT_EQ(out, nullptr);

  context.Reset();
  entity->Release();
  model->Release();
  // Comes last, when the model and its entity have been released, and is the counterpart of the
  // start at the top of the test.
  dynaModuleDerezizo.ResetStandalone();
}
