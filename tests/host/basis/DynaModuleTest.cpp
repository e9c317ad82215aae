#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/DynaModule.h"
#include "host/basis/OpC.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"

using QV::DynaModule;
using QV::DynaModuleCall;

namespace {
// The extension-module record is opaque to the host module: only its address is passed on.
AFX_EXTENSION_MODULE& OpaqueRecord() {
  alignas(16) static unsigned char storage[64];
  return *reinterpret_cast<AFX_EXTENSION_MODULE*>(storage);
}
}  // namespace

TEST(DynaModule, BaseOperationsAnswerNotHandledAndRecordWhatReachedThem) {
  DynaModule m(DMID_GRAPHICS, 2);
  EXPECT_EQ(m.moduleId, DMID_GRAPHICS);
  EXPECT_EQ(m.moduleType, 2);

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
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, DynaModuleCall::ExecuteCommand);
  EXPECT_TRUE(calls[0].hasModule);
  EXPECT_EQ(calls[0].module, DMID_TARROW);
  EXPECT_EQ(calls[0].command, "Construct");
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
  int marker = 0;
  qc.result = &marker;
  EXPECT_EQ(m.GetInterface(qc), E_NOINTERFACE);
  EXPECT_EQ(qc.result, &marker);  // untouched on failure

  int answer = 0;
  m.SetInterfaceAnswer(E_NOTIMPL, &answer);
  EXPECT_EQ(m.GetInterface(qc), E_NOTIMPL);
  EXPECT_EQ(qc.result, &marker);
  m.SetInterfaceAnswer(S_OK, &answer);
  EXPECT_EQ(m.GetInterface(qc), S_OK);
  EXPECT_EQ(qc.result, &answer);
  ASSERT_EQ(m.GetCalls().size(), 3u);
  EXPECT_EQ(m.GetCalls()[0].kind, DynaModuleCall::GetInterfaceQC);
  EXPECT_EQ(m.GetCalls()[0].requestedIid, &IID_IModuleInterface);
}

TEST(DynaModule, StartAnswersTheSetValueAndUsersKeepTheirOrder) {
  DynaModule host;
  AFX_EXTENSION_MODULE& record = OpaqueRecord();
  EXPECT_TRUE(host.Start(record));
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

TEST(DynaModule, IsACObjectWithItsOwnRuntimeClass) {
  DynaModule m;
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
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) EXPECT_NE(guards[i], guards[j]) << i << " " << j;
  const GUID ids[] = {DMID_DEREZIZO, DMID_TARROW, DMID_GRAPHICS, IID_IModuleInterface};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(ids[i], ids[j]) << i << " " << j;
  EXPECT_EQ(ToString(DMID_DEREZIZO), "{CDA6C451-3BA5-4BE0-996F-01F3CAC7C6F5}");
}
