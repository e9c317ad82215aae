/*
 * Exercises the string-keyed dictionary from two sides, its C++ class and the COM-style interface
 * it hands out, and checks that both see the same values. A value set through one side is read
 * through the other or by slot number, and absent keys give a sentinel instead of an error. The
 * later tests pass such a dictionary to an object's Execute and check that the type name comes
 * back only on success, and that the dictionary survives a callee that miscounts its references.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/IObject_QV.h"
#include "host/basis/ObjectQV.h"
#include "host/basis/WrapperObj.h"
#include "platform/com/ComPtr.h"
#include "tests/support/SlotProbe.h"

using QV::Dictionary;

TEST(Dictionary, MissingValuesReadAsTheirSentinels) {
  Dictionary d;
  EXPECT_EQ(d.GetInt("x"), 0x7fffffff);
  EXPECT_GT(d.GetDouble("x"), 1e306);
  EXPECT_EQ(d.GetPointer("x"), nullptr);
  EXPECT_EQ(d.GetString("x"), "");
  EXPECT_FALSE(d.GetBool("x"));
  EXPECT_EQ(d.GetThreeState("x"), QV::ETri_Undetermined);
  // Reading is strictly typed.
  d.SetInt("Tolerance", 3);
  EXPECT_GT(d.GetDouble("Tolerance"), 1e306);
  // Has ignores the type while HasDouble asks for it, so a key that holds the int 3 is present but
  // not as a double.
  EXPECT_TRUE(d.Has("Tolerance"));
  EXPECT_FALSE(d.HasDouble("Tolerance"));
}

TEST(Dictionary, ASetReplacesAnyEarlierValueAndKeepsInsertionOrder) {
  Dictionary d;
  d.SetString("b", "text");
  d.SetInt("a", 1);
  // The second set of "b" changes its type from string to double in place: the count stays 2, "b"
  // keeps index 0, and the old text no longer reads back.
  d.SetDouble("b", 2.5);
  ASSERT_EQ(d.GetCount(), 2);
  EXPECT_STREQ(d.GetKeyAt(0), "b");
  EXPECT_STREQ(d.GetKeyAt(1), "a");
  EXPECT_DOUBLE_EQ(d.GetDouble("b"), 2.5);
  EXPECT_EQ(d.GetString("b"), "");
  EXPECT_TRUE(d.Remove("b"));
  EXPECT_FALSE(d.Has("b"));
  EXPECT_FALSE(d.Has("B"));
}

TEST(Dictionary, InterfaceSlotsReadWhatTheClassStored) {
  Dictionary d;
  d.SetDouble("Tolerance", 0.25);
  int marker = 0;
  d.SetPointer("Entity", &marker);
  IDictionary_QV* i = d.Interface();
  double v = 0;
  // Calling by number ties each method to its place in the interface: 11 reads a double, 21 a
  // pointer and 23 tells whether a key exists. An absent key still answers S_OK, with the sentinel
  // in the output.
  EXPECT_EQ(CallSlot<HRESULT>(i, 11, "Tolerance", &v), S_OK);
  EXPECT_DOUBLE_EQ(v, 0.25);
  EXPECT_EQ(CallSlot<HRESULT>(i, 11, "Missing", &v), S_OK);
  EXPECT_GT(v, 1e306);
  void* p = nullptr;
  EXPECT_EQ(CallSlot<HRESULT>(i, 21, "Entity", &p), S_OK);
  EXPECT_EQ(p, &marker);
  EXPECT_EQ(CallSlot<HRESULT>(i, 21, "Missing", &p), S_OK);
  EXPECT_EQ(p, nullptr);
  VARIANT_BOOL has = 0;
  EXPECT_EQ(CallSlot<HRESULT>(i, 23, "Entity", &has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  EXPECT_EQ(CallSlot<HRESULT>(i, 23, "Missing", &has), S_OK);
  EXPECT_EQ(has, VARIANT_FALSE);
  // Unlike an absent key, a null key or null output is an error in the call itself and gets a
  // failure code.
  EXPECT_EQ(i->GetDouble(nullptr, &v), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(i->GetDouble("Tolerance", nullptr), DISP_E_PARAMNOTOPTIONAL);
  BSTR key = nullptr;
  EXPECT_EQ(i->GetKeyAt(5, &key), DISP_E_BADINDEX);
}

TEST(Dictionary, RoundTripOfEveryTypeThroughTheInterface) {
  Dictionary d;
  IDictionary_QV* i = d.Interface();
  i->SetString("s", "abc");
  i->SetInt("i", -4);
  i->SetBool("b", VARIANT_TRUE);
  i->SetThreeState("t", 0);
  i->SetDouble("d", 1.5);
  i->SetInterface("u", i);
  i->SetPointer("p", &d);
  // Type codes as GetType reports them, with 0 for a key that is not there. Callers of the
  // interface see these numbers, so they have to stay fixed.
  struct Row {
    const char* key;
    int type;
  } rows[] = {{"s", 1}, {"i", 2}, {"d", 3}, {"b", 4}, {"p", 5}, {"u", 6}, {"t", 7}, {"none", 0}};
  for (const Row& r : rows) {
    // Starts at -1, which no row expects, so a call that writes nothing fails even for the absent
    // key, whose answer is 0.
    int type = -1;
    i->GetType(r.key, &type);
    EXPECT_EQ(type, r.type) << r.key;
  }
  BSTR s = nullptr;
  i->GetString("s", &s);
  EXPECT_EQ(Utf8FromBstr(s), "abc");
  SysFreeString(s);
  int n = 0;
  i->GetInt("i", &n);
  EXPECT_EQ(n, -4);
  VARIANT_BOOL b = 0;
  i->GetBool("b", &b);
  EXPECT_EQ(b, VARIANT_TRUE);
  // Starts away from the expected 0, so the check proves that the call wrote the value.
  int t = 9;
  i->GetThreeState("t", &t);
  EXPECT_EQ(t, 0);
  IUnknown* u = nullptr;
  const int32_t before = d.GetRefCount();
  i->GetInterface("u", &u);
  EXPECT_EQ(u, static_cast<IUnknown*>(i));
  EXPECT_EQ(d.GetRefCount(), before);  // borrowed
}

TEST(Dictionary, ImplementationPointerGivesTheSameDictionary) {
  Dictionary d;
  void* raw = nullptr;
  EXPECT_EQ(d.Interface()->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(&d));
  ComPtr<IUnknown> keep;
  // The function recovers the class behind an interface pointer and parks a reference in keep,
  // which makes the count 2 with the creation reference. A null interface empties keep again, and
  // the count falls back to 1.
  EXPECT_EQ(QV::DictionaryOf(d.Interface(), keep), &d);
  EXPECT_EQ(d.GetRefCount(), 2);  // held while the caller uses the dictionary
  EXPECT_EQ(QV::DictionaryOf(nullptr, keep), nullptr);
  EXPECT_FALSE(keep);
  EXPECT_EQ(d.GetRefCount(), 1);
}

namespace {
// An object whose IObject_QV answers "GetOiType" only. With `overRelease` its Execute gives back
// one reference on the dictionary that it never took, as a careless callee might.
class Typed : public QV::WrapperObj {
 public:
  explicit Typed(HRESULT status, bool overRelease = false) : m_status(status), m_overRelease(overRelease) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // Both identifiers lead to the same part m_x, so a query for IUnknown and one for IObject_QV
    // reach one object. The table is static and serves all instances.
    static const QiTable<Typed> table{QiPart<&Typed::m_x>(IID_IObject_QV), QiPart<&Typed::m_x>(IID_IUnknown)};
    return table.Query(this, iid, out);
  }
  struct X : IObject_QVStubs<Typed> {
    using IObject_QVStubs::IObject_QVStubs;
    HRESULT Execute(const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) override {
      ComPtr<IUnknown> keep;
      if (Dictionary* d = QV::DictionaryOf(dict, keep)) d->SetString("OiType", "TypedOI");
      // The reference taken by DictionaryOf is given back first, so that the Release below is
      // exactly one too many.
      keep.Reset();
      if (m_outer->m_overRelease) dict->Release();
      if (handled) *handled = -1;
      // The answer is written before the status is returned, so a failing object leaves text in
      // the dictionary too. The caller has to go by the status to ignore it.
      return m_outer->m_status;
    }
  } m_x{this};
  HRESULT m_status;
  bool m_overRelease;
};
}  // namespace

TEST(ObjectQV, GetOiTypeAsksTheObjectsStringQuery) {
  EXPECT_EQ(QV::ObjectQV::GetOiType(nullptr), "");
  Typed ok(S_OK), failing(E_NOTIMPL);
  // These objects live on the stack, so they are marked by value to keep reference counting from
  // deleting them.
  ok.SetByVal();
  failing.SetByVal();
  EXPECT_EQ(QV::ObjectQV::GetOiType(&ok.m_x), "TypedOI");
  EXPECT_EQ(QV::ObjectQV::GetOiType(&failing.m_x), "");
  QV::Dictionary d;  // answers no IObject_QV
  EXPECT_EQ(QV::ObjectQV::GetOiType(d.Interface()), "");
}

TEST(ObjectQV, GetOiTypeKeepsItsDictionaryFromTheCalleesCounting) {
  // The dictionary lives on the caller's stack: a callee that gives back a reference too many
  // must not be able to delete it (the answer is still read from it afterwards).
  Typed careless(S_OK, true);
  careless.SetByVal();
  // A dictionary destroyed twice, or one left behind, would shift this count even if the returned
  // text were right.
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(QV::ObjectQV::GetOiType(&careless.m_x), "TypedOI");
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
