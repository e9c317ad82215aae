/*
 * Tests extension modules and the registry that finds them. A plain module declines the operations
 * put to it and records certain calls with their arguments, which the tests read back. Starting a
 * module enters it in the process-wide registry if it accepts, and destroying it takes it out. The
 * registry offers a type name to started modules in order until one makes an object, but sends a
 * command just to the module with the matching identifier. NamedModule overrides both operations
 * so that the tests can see who was asked.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/DynaModule.h"
#include "host/basis/OpC.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "platform/mfc/app/ExtensionModule.h"

using QV::DynaModule;
using QV::DynaModuleCall;
using QV::DynaModuleRegistry;

namespace {
// One static record serves all the tests. It outlives every module started with it, and its
// address can be compared with the argument in a recorded call.
AFX_EXTENSION_MODULE& Record() {
  static AFX_EXTENSION_MODULE record{};
  return record;
}

// A module that makes objects of one type name and runs one command, recording what it is asked.
class NamedModule : public DynaModule {
 public:
  NamedModule(const GUID& id, const char* makes) : DynaModule(id, 2), m_makes(makes) {}
  // The name is stored before the parameter is overwritten, and the comparison uses the stored
  // copy. The overwrite shows that a module cannot spoil the name for the next one: after the
  // second module changes "Shared", the first still receives "Shared".
  void* ConstructObject(std::string& type, QV::Dictionary*) override {
    asked.push_back(type);
    type = "changed";  // each module gets its own copy of the name
    return asked.back() == m_makes ? &made : nullptr;
  }
  bool Execute(GUID* module, char* command, QV::Dictionary& d) override {
    // A command for another identifier goes to the base class, which records it and answers false.
    // That record is how a test can tell that this module was asked in vain.
    if (!module || *module != moduleId) return DynaModule::Execute(module, command, d);
    d.SetString("Ran", command);
    return true;
  }
  using DynaModule::Execute;
  // Names in the order they were asked for, including those this module does not make.
  std::vector<std::string> asked;
  int made = 0;

 private:
  std::string m_makes;
};

constexpr GUID kFirstId = ParseGuid("{11111111-2222-3333-4444-555555555555}");
constexpr GUID kSecondId = ParseGuid("{66666666-7777-8888-9999-AAAAAAAAAAAA}");
}  // namespace

TEST(DynaModule, BaseOperationsAnswerNotHandledAndRecordWhatReachedThem) {
  DynaModule m(DMID_GRAPHICS, 2);
  EXPECT_EQ(m.moduleId, DMID_GRAPHICS);
  EXPECT_EQ(m.moduleType, 2);

  // Execute takes non-const pointers for the module and the command, so the test needs a writable
  // copy of the constant and a char array instead of a literal.
  GUID other = DMID_TARROW;
  char command[] = "Construct";
  QV::Dictionary d;
  EXPECT_FALSE(m.Execute(&other, command, d));
  QV::QC qc;
  qc.moduleId = &DMID_DEREZIZO;
  qc.command = 26;
  qc.subjectKind = 20;
  EXPECT_FALSE(m.Execute(qc));
  QV::OpC op;
  op.code = 5;
  EXPECT_FALSE(m.Execute(op));
  std::string type = "BRep";
  EXPECT_EQ(m.ConstructObject(type, &d), nullptr);
  EXPECT_EQ(m.Upgrade(nullptr, qc), nullptr);

  const std::vector<DynaModuleCall>& calls = m.GetCalls();
  // Five operations were called but three are recorded: ConstructObject and Upgrade on the base
  // class leave no entry.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, DynaModuleCall::ExecuteCommand);
  EXPECT_TRUE(calls[0].hasModule);
  EXPECT_EQ(calls[0].module, DMID_TARROW);
  EXPECT_EQ(calls[0].command, "Construct");
  // The argument is the address of the caller's object, not a copy, so it can be compared only
  // while that object lives.
  EXPECT_EQ(calls[0].argument, &d);
  EXPECT_EQ(calls[1].kind, DynaModuleCall::ExecuteQC);
  EXPECT_EQ(calls[1].module, DMID_DEREZIZO);
  EXPECT_EQ(calls[1].code, 26);
  EXPECT_EQ(calls[1].subjectKind, 20);
  EXPECT_EQ(calls[1].argument, &qc);
  EXPECT_EQ(calls[2].kind, DynaModuleCall::ExecuteOpC);
  EXPECT_EQ(calls[2].code, 5);
  m.ClearCalls();
  EXPECT_TRUE(m.GetCalls().empty());

  // A null module identifier is recorded as such.
  EXPECT_FALSE(m.Execute(nullptr, command, d));
  EXPECT_FALSE(m.GetCalls().back().hasModule);
}

TEST(DynaModule, GetInterfaceWritesTheResultOnlyOnSuccess) {
  DynaModule m;
  QV::QC qc;
  qc.requestedIid = &IID_IModuleInterface;
  // A recognisable address in result makes it visible whether a refused request wrote to it.
  int marker = 0;
  qc.result = &marker;
  EXPECT_EQ(m.GetInterface(qc), E_NOINTERFACE);
  EXPECT_EQ(qc.result, &marker);  // untouched on failure

  int answer = 0;
  // The answer is set together with a failure status, so the next check shows that the status
  // alone decides whether result is written.
  m.SetInterfaceAnswer(E_NOTIMPL, &answer);
  EXPECT_EQ(m.GetInterface(qc), E_NOTIMPL);
  EXPECT_EQ(qc.result, &marker);
  m.SetInterfaceAnswer(S_OK, &answer);
  EXPECT_EQ(m.GetInterface(qc), S_OK);
  EXPECT_EQ(qc.result, &answer);
  // Refused requests are recorded as well: one before any answer was set, one with E_NOTIMPL and
  // one with S_OK.
  ASSERT_EQ(m.GetCalls().size(), 3u);
  EXPECT_EQ(m.GetCalls()[0].kind, DynaModuleCall::GetInterfaceQC);
  EXPECT_EQ(m.GetCalls()[0].requestedIid, &IID_IModuleInterface);
}

TEST(DynaModule, StartAnswersTheSetValueAndUsersKeepTheirOrder) {
  DynaModule host;
  AFX_EXTENSION_MODULE& record = Record();
  EXPECT_TRUE(host.Start(record));
  // Start returns the set answer even for a module that was accepted before, and both attempts are
  // recorded.
  host.SetStartAnswer(false);
  EXPECT_FALSE(host.Start(record));
  ASSERT_EQ(host.GetCalls().size(), 2u);
  EXPECT_EQ(host.GetCalls()[0].kind, DynaModuleCall::Start);
  EXPECT_EQ(host.GetCalls()[0].argument, &record);

  DynaModule a, b;
  host.AddUser(&a);
  host.AddUser(&b);
  host.AddUser(&a);  // recorded again
  EXPECT_EQ(host.GetUsers(), (std::vector<DynaModule*>{&a, &b, &a}));
}

TEST(DynaModuleRegistry, AcceptedModulesAreAskedInTheOrderOfTheirStart) {
  // The registry is shared by the whole process, so the test counts from the size it finds instead
  // of assuming an empty list.
  const size_t before = DynaModuleRegistry::GetStarted().size();
  {
    // The refused module has the same identifier as the second one, so a lookup of kSecondId would
    // expose it if a failed start had entered it. The block ends the modules' lives before the
    // final checks.
    NamedModule first(kFirstId, "Shared"), second(kSecondId, "Second"), refused(kSecondId, "Refused");
    refused.SetStartAnswer(false);
    EXPECT_FALSE(refused.Start(Record()));
    // Started in the opposite order to their declaration, which separates start order from
    // construction order.
    EXPECT_TRUE(second.Start(Record()));
    EXPECT_TRUE(first.Start(Record()));
    EXPECT_TRUE(second.Start(Record()));  // started once, however often
    EXPECT_FALSE(DynaModuleRegistry::IsStarted(&refused));
    const std::vector<DynaModule*>& started = DynaModuleRegistry::GetStarted();
    ASSERT_EQ(started.size(), before + 2);
    EXPECT_EQ(started[before], &second);
    EXPECT_EQ(started[before + 1], &first);
    EXPECT_EQ(DynaModuleRegistry::Find(kFirstId), &first);
    EXPECT_EQ(DynaModuleRegistry::Find(kSecondId), &second);  // not the refused one
    EXPECT_EQ(DynaModuleRegistry::Find(DMID_TARROW), nullptr);

    // Construct by type name: the first module that makes one answers; the later are not asked.
    EXPECT_EQ(DynaModuleRegistry::ConstructObject("Second", nullptr), &second.made);
    EXPECT_TRUE(first.asked.empty());
    // The second module started earlier, so it is asked for "Shared" first and answers null; only
    // then does the first one make it. For "Second" the search had already stopped at the second
    // module.
    EXPECT_EQ(DynaModuleRegistry::ConstructObject("Shared", nullptr), &first.made);
    EXPECT_EQ(second.asked, (std::vector<std::string>{"Second", "Shared"}));
    EXPECT_EQ(first.asked, (std::vector<std::string>{"Shared"}));
    EXPECT_EQ(DynaModuleRegistry::ConstructObject("Refused", nullptr), nullptr);
    EXPECT_TRUE(refused.asked.empty());
    EXPECT_EQ(DynaModuleRegistry::ConstructObject(nullptr, nullptr), nullptr);

    // Execute by name and identifier: only the module with that identifier runs it.
    QV::Dictionary d;
    EXPECT_TRUE(DynaModuleRegistry::Execute(kFirstId, "Construct", d));
    EXPECT_EQ(d.GetString("Ran"), "Construct");
    // Had the second module been offered this command, its identifier would not have matched and
    // the base class would have recorded an ExecuteCommand entry.
    for (const DynaModuleCall& c : second.GetCalls()) EXPECT_NE(c.kind, DynaModuleCall::ExecuteCommand);
    // An identifier that no started module has and a null command name both answer false.
    EXPECT_FALSE(DynaModuleRegistry::Execute(DMID_TARROW, "Construct", d));
    EXPECT_FALSE(DynaModuleRegistry::Execute(kFirstId, nullptr, d));
  }
  // Destroyed modules leave the registry.
  EXPECT_EQ(DynaModuleRegistry::GetStarted().size(), before);
  EXPECT_EQ(DynaModuleRegistry::Find(kFirstId), nullptr);
}

TEST(DynaModule, IsACObjectWithItsOwnRuntimeClass) {
  DynaModule m;
  // Going through a CObject reference shows that the runtime class is found by virtual call and
  // not from the static type.
  const CObject& o = m;
  EXPECT_STREQ(o.GetRuntimeClass()->m_lpszClassName, "DynaModule");
  EXPECT_TRUE(o.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_TRUE(o.IsKindOf(RUNTIME_CLASS(DynaModule)));
}

TEST(ModuleIdentifiers, GuardValuesAndModuleIdentifiersAreDistinct) {
  const int64_t guards[] = {CALLID_CONSTRUCT_MODELRV,   CALLID_CONSTRUCT_TRIANGULATOR,
                            CALLID_CONSTRUCT_INTERFACE, CALLID_GET_NORMAL,
                            CALLID_GET_NORMALCONE,      CALLID_GET_INTERFACE,
                            QCGUARD_FORMAT_TEST,        QCGUARD_CAD_FILE,
                            QCGUARD_SECTION_TYPE,       QCGUARD_TAG_REQUEST,
                            QCGUARD_SPHERE_REQUEST,     QCGUARD_THIN_PLATE,
                            QCGUARD_BOOLEAN_1,          QCGUARD_BOOLEAN_2};
  const int n = int(sizeof(guards) / sizeof(guards[0]));
  // Each pair is compared once, 91 pairs for the 14 values, and the indices in the message name
  // the two that clash.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) EXPECT_NE(guards[i], guards[j]) << i << " " << j;
  const GUID ids[] = {DMID_DEREZIZO, DMID_TARROW, DMID_GRAPHICS, IID_IModuleInterface};
  // The bound 4 is the length of ids, so a new identifier has to raise it in both loops.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(ids[i], ids[j]) << i << " " << j;
  EXPECT_EQ(ToString(DMID_DEREZIZO), "{CDA6C451-3BA5-4BE0-996F-01F3CAC7C6F5}");
}
