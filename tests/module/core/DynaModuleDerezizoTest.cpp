// The module object: process entry, start-up, counting, identifiers, the object factory, entity
// layers, shutdown and forwards.
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_GUID.hxx>
#include <TFunction_Driver.hxx>
#include <TFunction_DriverTable.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Entity.h"
#include "host/model/Geometry.h"
#include "host/model/PointArrayGeometry.h"
#include "host/modelext/DynaModuleGeomEx.h"
#include "host/tessel/DynaModuleTriangulation.h"
#include "interfaces/IStdShape_QV.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/ModuleEntry.h"
#include "module/exchange/DataExchManagerRV.h"
#include "module/model/EntityOccEx.h"
#include "objects/topology/StdShapeOI.h"
#include "platform/com/ComPtr.h"
#include "platform/mfc/app/ExtensionModule.h"
#include "platform/win/base/DebugOutputCapture.h"
#include "platform/win/fs/ProcessEntry.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/services/WrapperRegistry.h"

using namespace QV;

namespace {

// The module is found through the address of a function inside it, so this works for whichever
// file the entry is linked into.
HMODULE ModuleFile() { return ModuleHandleOf(reinterpret_cast<const void*>(&ModuleEntry)); }

// The module's load as the process entry sees it, with the host's answer to the registration.
BOOL Attach(BOOL hostAnswer) {
  // The host's answer is a global setting. It is put back to TRUE after the load, so that a
  // refused load does not make the next one fail too.
  SetAfxInitExtensionModuleAnswer(hostAnswer);
  const BOOL answer = RunModuleEntry(&ModuleEntry, ModuleFile(), DLL_PROCESS_ATTACH);
  SetAfxInitExtensionModuleAnswer(TRUE);
  return answer;
}

// Counts entries by address, so a module registered twice with the same host module shows as 2 and
// not merely as present.
int Count(const std::vector<DynaModule*>& users, const DynaModule* module) {
  return int(std::count(users.begin(), users.end(), module));
}

// Counts the start requests that reached the host base, whether or not the host accepted them.
int StartCalls(const DynaModule& module) {
  int n = 0;
  for (const DynaModuleCall& call : module.GetCalls()) n += call.kind == DynaModuleCall::Start ? 1 : 0;
  return n;
}

// Runs the case and ends the process: status 0 when no expectation failed, else 1 with each
// failure written to the error stream (which the re-executing parent shows).
[[noreturn]] void RunAndExit(void (*body)()) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // A failed ASSERT only returns from the body. The run then goes on below, where the failures
    // collected in `results` decide the exit status.
    body();
  }
  int failures = 0;
  for (int i = 0; i < results.size(); ++i)
    if (results.GetTestPartResult(i).failed()) {
      // While the reporter was in place the failures were captured and not printed, so they are
      // written out here; otherwise the parent would see only a status of 1.
      std::cerr << results.GetTestPartResult(i) << '\n';
      ++failures;
    }
  // exit() still runs the handlers registered for the end of the process, which the leak check
  // depends on.
  std::exit(failures ? 1 : 0);
}

// The module object is one per process and, once the host accepted its start, stays started and
// registered to the end of the process, as in a host process. A case that needs the module as its
// file has just loaded it therefore runs in a new process of this test program (GoogleTest's
// re-executing death-test style), whatever this process ran before; it passes when it ends with
// no failure, which includes the leak check at its exit.
void InNewProcess(void (*body)()) {
  // The style is a flag of the whole test program, so it is saved here and restored after the
  // child has ended.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child ends inside RunAndExit and never returns to this function. A crash, a signal or the
  // status 1 of a failed case all fail the expectation.
  EXPECT_EXIT(RunAndExit(body), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace

TEST(DynaModuleDerezizo_ProcessEntry, AttachAndDetachWriteTheirLinesAndRegisterTheExtensionModule) {
  DebugOutputCapture debugger;
  // Other tests also load the module, so the earlier records are dropped to make the count of two
  // below exact.
  ClearExtensionModuleCalls();
  const HMODULE file = ModuleFile();
  EXPECT_EQ(RunModuleEntry(&ModuleEntry, file, DLL_PROCESS_ATTACH), TRUE);
  // Thread notifications are accepted but do no work: four calls are made, yet only the two
  // process notifications leave a line and a record.
  EXPECT_EQ(RunModuleEntry(&ModuleEntry, file, DLL_THREAD_ATTACH), TRUE);
  EXPECT_EQ(RunModuleEntry(&ModuleEntry, file, DLL_THREAD_DETACH), TRUE);
  EXPECT_EQ(RunModuleEntry(&ModuleEntry, file, DLL_PROCESS_DETACH), TRUE);
  EXPECT_EQ(debugger.Messages(),
            (std::vector<std::string>{"Derezizo.dll Initializing!\n", "Derezizo.dll Terminating!\n"}));
  const std::vector<ExtensionModuleCall> calls = ExtensionModuleCalls();
  // Stops the test if a record is missing, since the lines below index both of them.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].init);
  EXPECT_EQ(calls[0].record, &derezizoExtensionModule);
  EXPECT_EQ(calls[0].module, file);
  EXPECT_FALSE(calls[1].init);
  EXPECT_EQ(calls[1].record, &derezizoExtensionModule);
  // The detach ends this extension record only, with the `all` flag off.
  EXPECT_EQ(calls[1].all, FALSE);
}

namespace {

void RegistersOnceCase() {
  ASSERT_EQ(Attach(TRUE), TRUE);
  // A successful load alone does not start the module; the global pointer and the initialised flag
  // change only with StartTW_OCC_AppDll().
  EXPECT_EQ(pDynaModuleRvBase, nullptr);
  EXPECT_FALSE(dynaModuleDerezizo.IsInitialized());
  // Called twice on purpose. Both calls reach the host, which gives two start records, but the
  // registration with the host modules must happen once.
  dynaModuleDerezizo.StartTW_OCC_AppDll();
  dynaModuleDerezizo.StartTW_OCC_AppDll();
  EXPECT_EQ(pDynaModuleRvBase, &dynaModuleDerezizo);
  EXPECT_TRUE(dynaModuleDerezizo.IsInitialized());
  EXPECT_EQ(dynaModuleDerezizo.moduleId, DMID_DEREZIZO);
  EXPECT_EQ(dynaModuleDerezizo.moduleType, 2);
  ASSERT_EQ(StartCalls(dynaModuleDerezizo), 2);
  // The module starts with the same extension record that its process entry registered.
  EXPECT_EQ(dynaModuleDerezizo.GetCalls().back().argument, &derezizoExtensionModule);
  EXPECT_TRUE(DynaModuleRegistry::IsStarted(&dynaModuleDerezizo));
  EXPECT_EQ(DynaModuleRegistry::Find(DMID_DEREZIZO), &dynaModuleDerezizo);
  // Each of the three host modules lists the module as a user exactly once, despite the two starts
  // above.
  for (const DynaModule* host : {static_cast<DynaModule*>(&dynaModuleGeom), static_cast<DynaModule*>(&dynaModuleGeomEx),
                                 static_cast<DynaModule*>(&dynaModuleTriangulation)})
    EXPECT_EQ(Count(host->GetUsers(), &dynaModuleDerezizo), 1);

  // The host's geometry factory now reaches the module by type name.
  Geometry* made = Geometry::Create("BRep", nullptr);
  // The cast also gives null for a null pointer, so this one check covers both a missing geometry
  // and one of the wrong type.
  ASSERT_NE(dynamic_cast<BRepGeometry*>(made), nullptr);
  (new Entity(made))->Release();
}

void RefusedLoadOrStartCase() {
  // Without an accepted load the start must stop before it asks the host, hence no start record at
  // all after the next call.
  ASSERT_EQ(Attach(FALSE), FALSE);
  dynaModuleDerezizo.StartTW_OCC_AppDll();
  EXPECT_EQ(StartCalls(dynaModuleDerezizo), 0);

  ASSERT_EQ(Attach(TRUE), TRUE);
  // Now the load succeeds and the host refuses the start. The request is recorded once, but
  // neither the global pointer, the flag nor the user lists may change.
  dynaModuleDerezizo.SetStartAnswer(false);
  dynaModuleDerezizo.StartTW_OCC_AppDll();
  EXPECT_EQ(StartCalls(dynaModuleDerezizo), 1);
  EXPECT_EQ(pDynaModuleRvBase, nullptr);
  EXPECT_FALSE(dynaModuleDerezizo.IsInitialized());
  EXPECT_FALSE(DynaModuleRegistry::IsStarted(&dynaModuleDerezizo));
  EXPECT_EQ(Count(dynaModuleGeom.GetUsers(), &dynaModuleDerezizo), 0);
  dynaModuleDerezizo.SetStartAnswer(true);
}

}  // namespace

// Needs a new process because the case expects the global pointer to be null before the first
// start, which an earlier test could have changed.
TEST(DynaModuleDerezizo_StartUp, RegistersOnceWithTheThreeHostModulesAndIsReachedByTypeName) {
  InNewProcess(&RegistersOnceCase);
}

TEST(DynaModuleDerezizo_StartUp, ARefusedLoadOrStartLeavesTheModuleUnregistered) {
  InNewProcess(&RefusedLoadOrStartCase);
}

TEST(DynaModuleDerezizo_Counting, ReleaseNeverGoesBelowOneAndNeverDeletes) {
  // The object lives on the stack, so a Release that deleted it would destroy memory that was
  // never allocated with new.
  DynaModuleDerezizo module;
  // The floor of one applies once a reference has been taken. The count runs 0, 0, 1, and then
  // Release keeps answering 1; two more AddRef calls give 3, and three releases give 2, 1, 1.
  EXPECT_EQ(module.Release(), 0u);
  EXPECT_EQ(module.AddRef(), 1u);
  EXPECT_EQ(module.Release(), 1u);
  EXPECT_EQ(module.Release(), 1u);
  EXPECT_EQ(module.AddRef(), 2u);
  EXPECT_EQ(module.AddRef(), 3u);
  EXPECT_EQ(module.Release(), 2u);
  EXPECT_EQ(module.Release(), 1u);
  EXPECT_EQ(module.Release(), 1u);
}

TEST(DynaModuleDerezizo_QueryInterface, AnswersItsIdentifiersAndRefusesTheRest) {
  DynaModuleDerezizo module;
  for (const GUID* iid :
       std::vector<const GUID*>{&IID_IUnknown, &IID_ITechnology_QV, &IID_IStdShape_QV, &IID_IModuleInterface})
    EXPECT_EQ(module.QueryInterface(*iid, nullptr), DISP_E_PARAMNOTOPTIONAL);

  // The technology part for both identifiers, each answer counted on the module object.
  void* unknown = nullptr;
  void* technology = nullptr;
  ASSERT_EQ(module.QueryInterface(IID_IUnknown, &unknown), S_OK);
  ASSERT_EQ(module.QueryInterface(IID_ITechnology_QV, &technology), S_OK);
  // One part answers both identifiers, so pointers obtained through either of them can be compared
  // to tell whether they mean the same object.
  EXPECT_EQ(unknown, technology);
  auto* part = static_cast<ITechnology_QV*>(technology);
  // Two queries have left the count at 2, so this makes 3. The later query for `again` adds one
  // more, and releasing through the module brings it back to 2: the part and the module share a
  // single counter.
  EXPECT_EQ(part->AddRef(), 3u);
  EXPECT_EQ(part->Release(), 2u);
  void* again = nullptr;
  ASSERT_EQ(part->QueryInterface(IID_ITechnology_QV, &again), S_OK);
  EXPECT_EQ(again, technology);
  EXPECT_EQ(module.Release(), 2u);

  // A new primitive-shape service without context, handed out with its one reference.
  void* service = nullptr;
  ASSERT_EQ(module.QueryInterface(IID_IStdShape_QV, &service), S_OK);
  ComPtr<IUnknown> keep;
  StdShapeOI* shapes = WrapperCast<StdShapeOI>(static_cast<IUnknown*>(service), IID_IStdShape_QV, keep);
  ASSERT_NE(shapes, nullptr);
  EXPECT_EQ(shapes->GetRefCount(), 2);  // the caller's and the cast's
  // The reference of the cast is dropped before the caller gives up the service; `shapes` is not
  // valid afterwards.
  keep.Reset();
  static_cast<IUnknown*>(service)->Release();

  // The module-interface identifier goes through the module's own GetInterface to the host base.
  int payload = 0;
  module.SetInterfaceAnswer(S_OK, &payload);
  void* moduleInterface = nullptr;
  ASSERT_EQ(module.QueryInterface(IID_IModuleInterface, &moduleInterface), S_OK);
  EXPECT_EQ(moduleInterface, &payload);
  // Guards the call to back() below, which is undefined on an empty list.
  ASSERT_FALSE(module.GetCalls().empty());
  const DynaModuleCall& asked = module.GetCalls().back();
  EXPECT_EQ(asked.kind, DynaModuleCall::GetInterfaceQC);
  // The request that reaches the host base names DMID_TARROW, and not the DMID_DEREZIZO under
  // which the module itself is registered.
  EXPECT_EQ(asked.module, DMID_TARROW);
  ASSERT_NE(asked.requestedIid, nullptr);
  EXPECT_EQ(*asked.requestedIid, IID_IModuleInterface);
  // A host that reports success with a null pointer counts as having no answer: the query turns
  // this into E_NOINTERFACE.
  module.SetInterfaceAnswer(S_OK, nullptr);
  moduleInterface = &payload;
  EXPECT_EQ(module.QueryInterface(IID_IModuleInterface, &moduleInterface), E_NOINTERFACE);
  EXPECT_EQ(moduleInterface, &payload);  // left as it was

  // The two refusals differ. An unknown identifier sets the target to null, while the refused
  // module interface above leaves it alone.
  void* other = &payload;
  EXPECT_EQ(module.QueryInterface(IID_IEntity_QV, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST(DynaModuleDerezizo_ConstructObject, OnlyTheExactTypeNameBRepMakesAGeometry) {
  Dictionary* args = new Dictionary;
  struct Case {
    const char* type;
    bool makes;
  } cases[] = {{"BRep", true}, {"brep", false}, {"BRep ", false}, {"BRe", false}, {"", false}, {"Mesh", false}};
  for (const Case& c : cases) {
    std::string type = c.type;
    void* made = dynaModuleDerezizo.ConstructObject(type, args);
    EXPECT_EQ(made != nullptr, c.makes) << c.type;
    if (!made) continue;
    // The object comes back as an untyped pointer and must be read as a Geometry first; only then
    // can dynamic_cast check its real class.
    auto* geometry = static_cast<Geometry*>(made);
    EXPECT_NE(dynamic_cast<BRepGeometry*>(geometry), nullptr);
    // A new geometry has no owner and a count of zero. The entity made on the next line takes it
    // over, and releasing that entity frees both.
    EXPECT_EQ(geometry->GetRefCount(), 0);
    (new Entity(geometry))->Release();
  }
  args->Release();
}

TEST(DynaModuleDerezizo_Upgrade, AB_RepEntityGetsItsLayerAndOtherItemsNone) {
  Entity* brep = new Entity(new BRepGeometry(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
  Entity* points = new Entity(new PointArrayGeometry);
  Entity* bare = new Entity;
  // Stands for any object that is not an entity; the call must recognise this from the object
  // itself and answer null.
  DynaModule notAnEntity;
  QC context;

  // The overloads with and without a context are used in turn, since both must refuse the same
  // items: null, a non-entity, an entity with other geometry and one with none.
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(nullptr, context), nullptr);
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(&notAnEntity), nullptr);
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(points, context), nullptr);
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(bare), nullptr);

  // The untyped answer is read as an ObjectEx before the dynamic cast, because that is the type
  // under which the layer is handed out.
  auto* made = static_cast<ObjectEx*>(dynaModuleDerezizo.Upgrade(brep, context));
  auto* layer = dynamic_cast<EntityOccEx*>(made);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetOwner(), brep);
  // The one reference belongs to the caller. Upgrade does not attach the layer to the entity; the
  // test does so itself below.
  EXPECT_EQ(layer->GetRefCount(), 1);

  // An entity's own layer is answered as it is; a layer of another entity is not.
  brep->AttachExLayer(layer);
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(brep), layer);
  // The layer still names `brep` as its owner, so `points` must not be answered with it even
  // though it is attached there.
  points->AttachExLayer(layer);
  EXPECT_EQ(dynaModuleDerezizo.Upgrade(points), nullptr);
  // Both entities are detached while the layer is still alive, before the test gives back its
  // reference.
  points->AttachExLayer(nullptr);
  brep->AttachExLayer(nullptr);

  layer->Release();
  for (RefObj* o : {static_cast<RefObj*>(brep), static_cast<RefObj*>(points), static_cast<RefObj*>(bare)}) o->Release();
}

namespace {
// The least that can be put into the table: Execute must be defined for the class to be created,
// but the test never runs it.
class NoDriver : public TFunction_Driver {
 public:
  Standard_Integer Execute(Handle(TFunction_Logbook) &) const override { return 0; }
};
}  // namespace

TEST(DynaModuleDerezizo_ExitInstance, ClearsOcctsFunctionDriverTable) {
  // Serves only as the key under which the driver is added and looked up again.
  const Standard_GUID id("3a1c2b44-5d6e-4f70-8a9b-0c1d2e3f4a5b");
  ASSERT_TRUE(TFunction_DriverTable::Get()->AddDriver(id, new NoDriver));
  // Shows that the driver was really there, so that its absence after ExitInstance() means
  // something.
  ASSERT_TRUE(TFunction_DriverTable::Get()->HasDriver(id));
  // OCCT keeps one driver table for the whole process, so this also removes drivers that other
  // code in the process had added.
  dynaModuleDerezizo.ExitInstance();
  EXPECT_FALSE(TFunction_DriverTable::Get()->HasDriver(id));
}

TEST(DynaModuleDerezizo_Forwards, SelectionTypesAndFileFormats) {
  // The direct cast works because both enumerations give these five kinds the same values; a
  // change in either order would break the comparison.
  for (ShapeType_QV type : {ShapeType_Compound, ShapeType_Solid, ShapeType_Face, ShapeType_Edge, ShapeType_Vertex})
    EXPECT_EQ(DynaModuleDerezizo::ShapeEnumToSelectionItemType(type),
              ShapeAdaptor::ShapeEnumToSelectionItemType(static_cast<TopAbs_ShapeEnum>(type)));
  // "Every kind" and "none" are no single kind of shape.
  for (ShapeType_QV type : {ShapeType_All, ShapeType_None})
    EXPECT_EQ(DynaModuleDerezizo::ShapeEnumToSelectionItemType(type),
              ShapeAdaptor::ShapeEnumToSelectionItemType(TopAbs_SHAPE));

  // The last row is the counterexample: its extension belongs to no known CAD format, so it yields
  // ECADFormat_None, which must not count as an OCCT format.
  struct Case {
    const char* path;
    ECADFormat format;
    bool occt;
  } cases[] = {{"C:\\m\\part.step", ECADFormat_STEP, true},
               {"C:\\m\\part.igs", ECADFormat_IGES, true},
               {"C:\\m\\part.brep", ECADFormat_BREP, true},
               {"C:\\m\\part.qvm", ECADFormat_None, false}};
  for (const Case& c : cases) {
    CString path(c.path);
    EXPECT_EQ(DynaModuleDerezizo::DetectType(path), c.format) << c.path;
    // Asks about the expected format and not the detected one, so that a wrong detection is
    // reported once and does not fail this check as well.
    EXPECT_EQ(DynaModuleDerezizo::IsOCC_CADFormat(c.format), c.occt) << c.path;
  }
}
