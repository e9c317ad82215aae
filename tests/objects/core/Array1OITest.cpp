// The one-dimensional array wrappers: bounds, element access through each typed mirror, copies
// and Assign, checked on every class from the tables below. Their QueryInterface order and
// counting are checked with every class in the protocol table.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Standard_OutOfRange.hxx>

#include "objects/core/TColStd_Array1OfBooleanOI.h"
#include "objects/core/TColStd_Array1OfIntegerOI.h"
#include "objects/core/TColStd_Array1OfRealOI.h"
#include "objects/core/TColgp_Array1OfPnt2dOI.h"
#include "objects/core/TColgp_Array1OfPntOI.h"
#include "objects/core/TColgp_Array1OfVecOI.h"
#include "platform/com/Bstr.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::RefObj;

// The slots of IRV_TColStd_Array1.
constexpr int kCreate = 3, kAssign = 4, kLength = 5, kLower = 6, kUpper = 7;

// The caller must keep the returned pointer, or use it within the same expression, because it
// holds the reference on the queried interface. A failed query is only recorded by EXPECT_TRUE, so
// the null pointer still goes back to the caller.
ComPtr<IRV_TColStd_Array1> Array1Of(IUnknown* p) {
  ComPtr<IRV_TColStd_Array1> a = QueryAs<IRV_TColStd_Array1>(p);
  EXPECT_TRUE(a);
  return a;
}

// The temporary from Array1Of lives until the end of the full expression, so the interface stays
// referenced while the slot runs.
HRESULT Create(IUnknown* p, int lower, int upper) {
  return CallSlot<HRESULT>(Array1Of(p).Get(), kCreate, lower, upper);
}

// The status and value of a getter slot of IRV_TColStd_Array1; the value stays 7777 when unwritten.
struct Got {
  HRESULT hr;
  int value;
};
Got Get(IUnknown* p, int slot) {
  // 7777 is neither a bound nor a length in any case below, so a getter that reports a status
  // without writing its result can be told from one that wrote.
  Got g{S_OK, 7777};
  g.hr = CallSlot<HRESULT>(Array1Of(p).Get(), slot, &g.value);
  return g;
}

// A one-dimensional class with its typed mirror, reached through the slots of that mirror.
struct ElementRow {
  const char* name;
  // Gives a new wrapper that holds no array yet; the tests rely on that state before their first
  // Create.
  std::function<RefObj*()> make;
  const char* typeName;
  int dims;  // doubles per element
  // SetValue at index of the element v (dims doubles); a null v passes a null pointer (pointerIn).
  std::function<HRESULT(IUnknown*, int index, const double* v)> write;
  // Value at index into out (dims doubles); a null out passes a null pointer.
  std::function<HRESULT(IUnknown*, int index, double* out)> read;
  // Where this is false, write reads v[0] straight away, so a null v may be passed only to rows
  // that have it set.
  bool pointerIn;       // SetValue takes its element by pointer
  bool startsAtOrigin;  // a new element reads as zeros
  std::vector<double> sample;
  // Differs from sample only in the boolean row, where -1 goes in and 1 comes out.
  std::vector<double> readBack;  // what reading the sample back gives
};

// The reference is stored in the caller's keep, since a raw pointer taken from a local ComPtr
// would lose its reference on return. Declare keep before the slot call so that it outlives the
// call.
template <class I>
I* Typed(IUnknown* p, ComPtr<I>& keep) {
  keep = QueryAs<I>(p);
  EXPECT_TRUE(keep);
  return keep.Get();
}

const std::vector<ElementRow>& ElementRows() {
  // Built once, on the first call, and shared by all tests. Each row's lambdas convert between
  // plain doubles and the element type of its mirror, so one test body serves every class.
  // SetValue and Value are slots 4 and 5, except in the last row. A new class needs a row with the
  // slot numbers of its own mirror.
  static const std::vector<ElementRow> rows = {
      {"TColStd_Array1OfRealOI",
       [] { return new QV::TColStd_Array1OfRealOI; },
       "TColStd_Array1OfReal",
       1,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColStd_Array1OfReal> k;
         return CallSlot<HRESULT>(Typed(p, k), 4, i, v[0]);
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColStd_Array1OfReal> k;
         // The element is itself a double, so out goes to the slot as it is, null included, and no
         // local copy is needed.
         return CallSlot<HRESULT>(Typed(p, k), 5, i, out);
       },
       false,
       false,
       {2.718281828459045},
       {2.718281828459045}},
      {"TColStd_Array1OfIntegerOI",
       [] { return new QV::TColStd_Array1OfIntegerOI; },
       "TColStd_Array1OfInteger",
       1,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColStd_Array1OfInteger> k;
         // The sample -40000 lies below the 16-bit minimum of -32768, so an element cut to 16 bits
         // on the way would not read back equal.
         return CallSlot<HRESULT>(Typed(p, k), 4, i, int(v[0]));
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColStd_Array1OfInteger> k;
         int got = 0;
         // A null out must reach the slot as null, otherwise the local variable would hide the
         // missing pointer from the check under test.
         const HRESULT hr = CallSlot<HRESULT>(Typed(p, k), 5, i, out ? &got : nullptr);
         // Copied only on success, so after a refused read the caller's buffer still holds what it
         // held before.
         if (out && hr == S_OK) out[0] = got;
         return hr;
       },
       false,
       false,
       {-40000},
       {-40000}},
      {"TColStd_Array1OfBooleanOI",
       [] { return new QV::TColStd_Array1OfBooleanOI; },
       "TColStd_Array1OfBoolean",
       1,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColStd_Array1OfBoolean> k;
         return CallSlot<HRESULT>(Typed(p, k), 4, i, VARIANT_BOOL(v[0]));
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColStd_Array1OfBoolean> k;
         // 99 is neither of the two values a stored flag reads as, so a Value that returns S_OK
         // without writing is noticed.
         VARIANT_BOOL got = 99;
         const HRESULT hr = CallSlot<HRESULT>(Typed(p, k), 5, i, out ? &got : nullptr);
         if (out && hr == S_OK) out[0] = got;
         return hr;
       },
       // True is stored from -1 and read back as 1.
       false,
       false,
       {-1},
       {1}},
      {"TColgp_Array1OfPntOI",
       [] { return new QV::TColgp_Array1OfPntOI; },
       "TColgp_Array1OfPnt",
       3,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColgp_Array1OfPnt> k;
         // A null v must not be dereferenced, so w is then just value-initialized and the slot
         // gets a null pointer instead of its address.
         const WXPoint w = v ? WXPoint{v[0], v[1], v[2]} : WXPoint{};
         return CallSlot<HRESULT>(Typed(p, k), 4, i, v ? &w : static_cast<const WXPoint*>(nullptr));
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColgp_Array1OfPnt> k;
         // The element is read into a WXVect, although SetValue of the same mirror takes a
         // WXPoint.
         WXVect got{};
         const HRESULT hr = CallSlot<HRESULT>(Typed(p, k), 5, i, out ? &got : nullptr);
         // The comma operator keeps all three assignments under the one condition.
         if (out && hr == S_OK) out[0] = got.x, out[1] = got.y, out[2] = got.z;
         return hr;
       },
       true,
       true,
       {1.5, -2.25, 1e6},
       {1.5, -2.25, 1e6}},
      {"TColgp_Array1OfVecOI",
       [] { return new QV::TColgp_Array1OfVecOI; },
       "TColgp_Array1OfVec",
       3,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColgp_Array1OfVec> k;
         const WXPoint w = v ? WXPoint{v[0], v[1], v[2]} : WXPoint{};
         return CallSlot<HRESULT>(Typed(p, k), 4, i, v ? &w : static_cast<const WXPoint*>(nullptr));
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColgp_Array1OfVec> k;
         WXVect got{};
         const HRESULT hr = CallSlot<HRESULT>(Typed(p, k), 5, i, out ? &got : nullptr);
         if (out && hr == S_OK) out[0] = got.x, out[1] = got.y, out[2] = got.z;
         return hr;
       },
       true,
       true,
       {0, -1e-7, 3},
       {0, -1e-7, 3}},
      // No Init: SetValue and Value are slots 3 and 4.
      {"TColgp_Array1OfPnt2dOI",
       [] { return new QV::TColgp_Array1OfPnt2dOI; },
       "TColgp_Array1OfPnt2d",
       2,
       [](IUnknown* p, int i, const double* v) {
         ComPtr<IRV_TColgp_Array1OfPnt2d> k;
         const QV::Point2D w = v ? QV::Point2D(v[0], v[1]) : QV::Point2D();
         return CallSlot<HRESULT>(Typed(p, k), 3, i, v ? &w : static_cast<const QV::Point2D*>(nullptr));
       },
       [](IUnknown* p, int i, double* out) {
         ComPtr<IRV_TColgp_Array1OfPnt2d> k;
         // Unlike the other point rows, this one uses the same Point2D type in both directions and
         // reads it by index.
         QV::Point2D got;
         const HRESULT hr = CallSlot<HRESULT>(Typed(p, k), 4, i, out ? &got : nullptr);
         if (out && hr == S_OK) out[0] = got[0], out[1] = got[1];
         return hr;
       },
       true,
       true,
       {-4, 0.125},
       {-4, 0.125}},
  };
  return rows;
}

std::vector<double> ReadAt(const ElementRow& row, IUnknown* p, int index) {
  // The -123 fill occurs in no readBack, so components that Value leaves unwritten make the
  // comparison fail. EXPECT_EQ is used below because the fatal ASSERT macros cannot stand in a
  // function that returns a value.
  std::vector<double> got(row.dims, -123.0);
  EXPECT_EQ(row.read(p, index, got.data()), S_OK) << "index " << index;
  return got;
}

// An object that answers the typed mirror of the real array but is no real array wrapper: with
// the implementation pointer (then it is another class) or without it.
class ImpostorOI : public QV::WrapperObj {
 public:
  explicit ImpostorOI(bool answersImpl) : m_answersImpl(answersImpl) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // The table is static and shared by both kinds of impostor, so the choice between them is made
    // per object, through AnswersImpl. IUnknown and the real mirror are both answered by m_xReal.
    static const QiTable<ImpostorOI> table{
        QiPart<&ImpostorOI::m_xReal>(IID_IRV_TColStd_Array1OfReal),
        QiPart<&ImpostorOI::m_xReal>(IID_IUnknown),
        QV::QiSelf().When(&AnswersImpl),
    };
    return table.Query(this, iid, out);
  }

 private:
  static bool AnswersImpl(const ImpostorOI* o) { return o->m_answersImpl; }
  IRV_TColStd_Array1OfRealStubs<ImpostorOI> m_xReal{this};
  bool m_answersImpl;
};

}  // namespace

TEST(Array1OI_Bounds, CreateGivesOcctBoundsAndRefusesBoundsThatMakeNoArray) {
  struct Case {
    int lower, upper;
    HRESULT hr;
    int length;  // -1: the array held before stays
  };
  // The length is upper - lower + 1: -2 .. 2 gives 5, and 1 .. 0 gives 0, which is still a valid
  // empty array. 1 .. -1 would give -1 and is refused.
  const Case cases[] = {
      {1, 0, S_OK, 0},
      {5, 7, S_OK, 3},
      {-2, 2, S_OK, 5},
      {0, 0, S_OK, 1},
      {1, -1, DISP_E_BADINDEX, -1},
      {10, 3, DISP_E_BADINDEX, -1},
      // Bounds whose size or upper bound OCCT cannot compute in int.
      {INT_MIN, INT_MAX, DISP_E_BADINDEX, -1},
      {INT_MAX, INT_MAX, DISP_E_BADINDEX, -1},
  };
  for (const ElementRow& row : ElementRows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IUnknown> a = HandOutAs<IUnknown>(row.make());
    ASSERT_TRUE(a);
    // No array: Length is 0, the bounds are not there, also for a null out.
    EXPECT_EQ(Get(a.Get(), kLength).hr, S_OK);
    EXPECT_EQ(Get(a.Get(), kLength).value, 0);
    for (int slot : {kLower, kUpper}) {
      EXPECT_EQ(Get(a.Get(), slot).hr, ERROR_INVALID_STATE);
      EXPECT_EQ(Get(a.Get(), slot).value, 7777);
      // The missing array is reported before the null out is looked at, the reverse of the order
      // that the element getters keep.
      EXPECT_EQ(CallSlot<HRESULT>(Array1Of(a.Get()).Get(), slot, static_cast<int*>(nullptr)), ERROR_INVALID_STATE);
    }
    EXPECT_EQ(CallSlot<HRESULT>(Array1Of(a.Get()).Get(), kLength, static_cast<int*>(nullptr)), S_OK);

    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.lower) + " .. " + std::to_string(c.upper));
      // Rebuilt for each case, so that a refused Create has a known array to leave alone, whatever
      // the case before it left behind.
      ASSERT_EQ(Create(a.Get(), 2, 4), S_OK);
      ASSERT_EQ(row.write(a.Get(), 3, row.sample.data()), S_OK);
      EXPECT_EQ(Create(a.Get(), c.lower, c.upper), c.hr);
      if (c.length < 0) {
        EXPECT_EQ(Get(a.Get(), kLower).value, 2);
        EXPECT_EQ(Get(a.Get(), kUpper).value, 4);
        EXPECT_EQ(ReadAt(row, a.Get(), 3), row.readBack) << "the array held before was lost";
        // The checks below compare with the requested bounds, which a refused Create never took
        // over.
        continue;
      }
      EXPECT_EQ(Get(a.Get(), kLength).value, c.length);
      EXPECT_EQ(Get(a.Get(), kLower).value, c.lower);
      EXPECT_EQ(Get(a.Get(), kUpper).value, c.upper);
      // Once there is an array, a null out is accepted by all three getters, whereas without one
      // the two bounds report an invalid state.
      for (int slot : {kLength, kLower, kUpper})
        EXPECT_EQ(CallSlot<HRESULT>(Array1Of(a.Get()).Get(), slot, static_cast<int*>(nullptr)), S_OK);
    }
  }
}

// Goes through the order of the checks: first the pointer, then the array, and last the index,
// which OCCT itself checks. Each step makes only one thing wrong, so the status shows which check
// answered.
TEST(Array1OI_Elements, TypedMirrorsReadAndWriteWithinOcctBounds) {
  for (const ElementRow& row : ElementRows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IUnknown> a = HandOutAs<IUnknown>(row.make());
    ASSERT_TRUE(a);
    std::vector<double> out(row.dims);

    // A missing pointer is refused before the missing array.
    EXPECT_EQ(row.read(a.Get(), 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(row.read(a.Get(), 1, out.data()), ERROR_INVALID_STATE);
    if (row.pointerIn) {
      EXPECT_EQ(row.write(a.Get(), 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
    }
    EXPECT_EQ(row.write(a.Get(), 1, row.sample.data()), ERROR_INVALID_STATE);

    // Bounds that start at 5 show that indices are passed on unshifted: the element written at 7
    // is the last one, not one beyond the end.
    ASSERT_EQ(Create(a.Get(), 5, 7), S_OK);
    if (row.startsAtOrigin) {
      for (int i = 5; i <= 7; ++i) EXPECT_EQ(ReadAt(row, a.Get(), i), std::vector<double>(row.dims, 0.0));
    }
    EXPECT_EQ(row.read(a.Get(), 5, nullptr), DISP_E_PARAMNOTOPTIONAL);
    if (row.pointerIn) {
      EXPECT_EQ(row.write(a.Get(), 5, nullptr), DISP_E_PARAMNOTOPTIONAL);
    }
    EXPECT_EQ(row.write(a.Get(), 7, row.sample.data()), S_OK);
    EXPECT_EQ(ReadAt(row, a.Get(), 7), row.readBack);

    // OCCT checks the bounds and its range error reaches the caller.
    for (int index : {4, 8}) {
      SCOPED_TRACE(index);
      EXPECT_EQ(qvtest::RaisedMessage<Standard_OutOfRange>([&] { row.read(a.Get(), index, out.data()); }),
                "NCollection_Array1::Value");
      EXPECT_EQ(qvtest::RaisedMessage<Standard_OutOfRange>([&] { row.write(a.Get(), index, row.sample.data()); }),
                "NCollection_Array1::SetValue");
    }
  }
}

TEST(Array1OI_Elements, BooleanValuesAreStoredAsNonZero) {
  ComPtr<IRV_TColStd_Array1OfBoolean> flags = HandOutAs<IRV_TColStd_Array1OfBoolean>(new QV::TColStd_Array1OfBooleanOI);
  ASSERT_EQ(flags->Init(0, 3), S_OK);
  // A flag never set reads false: a bool left unset would be read as no valid value at all.
  for (int i = 0; i < 4; ++i) {
    VARIANT_BOOL got = 99;
    ASSERT_EQ(flags->Value(i, &got), S_OK);
    EXPECT_EQ(got, 0) << i;
  }
  const VARIANT_BOOL stored[] = {-1, 0, 2, 1};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(flags->SetValue(i, stored[i]), S_OK);
  // Any non-zero input reads back as 1, so 2 becomes 1, and -1, which is VARIANT_TRUE, does not
  // come back as -1. Callers should test the result against zero, not against VARIANT_TRUE.
  const VARIANT_BOOL expected[] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    VARIANT_BOOL got = 99;
    ASSERT_EQ(flags->Value(i, &got), S_OK);
    EXPECT_EQ(got, expected[i]) << i;
  }
}

TEST(Array1OI_StandardObject, NamesTheOcctClassAndCopiesTheArray) {
  for (const ElementRow& row : ElementRows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IRV_Standard_Object> a = HandOutAs<IRV_Standard_Object>(row.make());
    ASSERT_TRUE(a);
    BSTR name = nullptr;
    ASSERT_EQ(a->GetTypeName(&name), S_OK);
    EXPECT_EQ(Utf8FromBstr(name), row.typeName);
    // GetTypeName hands the string over to the caller, who has to free it.
    SysFreeString(name);
    // This is the Assign of IRV_Standard_Object, which is not implemented even for the object
    // itself; arrays are assigned through the slot of IRV_TColStd_Array1.
    EXPECT_EQ(a->Assign(a.Get()), E_NOTIMPL);

    // A copy of a wrapper without an array has none either.
    IUnknown* raw = nullptr;
    ASSERT_EQ(a->Copy(&raw), S_OK);
    // Copy returns a reference that is already counted, so it is attached; taking another one
    // would leak the copy and upset the live counts.
    ComPtr<IUnknown> empty = ComPtr<IUnknown>::Attach(raw);
    EXPECT_EQ(Get(empty.Get(), kLower).hr, ERROR_INVALID_STATE);

    ASSERT_EQ(Create(a.Get(), -1, 1), S_OK);
    // Every element is written because the rows without startsAtOrigin promise nothing about a new
    // one.
    for (int i = -1; i <= 1; ++i) ASSERT_EQ(row.write(a.Get(), i, row.sample.data()), S_OK);
    const int64_t live = RefObj::LiveCount();
    EXPECT_EQ(a->Copy(nullptr), S_OK);
    // With nowhere to put the result, Copy still succeeds but must not leave an object behind.
    EXPECT_EQ(RefObj::LiveCount(), live);
    ASSERT_EQ(a->Copy(&raw), S_OK);
    ComPtr<IUnknown> copy = ComPtr<IUnknown>::Attach(raw);
    EXPECT_EQ(RefObj::LiveCount(), live + 1);
    EXPECT_EQ(QueryAs<IRV_Standard_Object>(copy.Get()).Get(), copy.Get()) << "not handed out as IRV_Standard_Object";
    EXPECT_EQ(Get(copy.Get(), kLower).value, -1);
    EXPECT_EQ(Get(copy.Get(), kUpper).value, 1);
    EXPECT_EQ(ReadAt(row, copy.Get(), 0), row.readBack);

    // The copy holds its own array.
    const std::vector<double> zeros(row.dims, 0.0);
    // No row's readBack is all zeros, so if the copy shared the array, this write would show in
    // the read that follows.
    ASSERT_EQ(row.write(a.Get(), 0, zeros.data()), S_OK);
    EXPECT_EQ(ReadAt(row, copy.Get(), 0), row.readBack);
  }
}

TEST(Array1OI_Assign, CopiesAnArrayOfTheSameClassOnly) {
  // Taken before the block, whose end releases all wrappers and impostors; the count after it then
  // shows any reference that a refused Assign kept.
  const int64_t live = RefObj::LiveCount();
  {
    auto* integerArray = new QV::TColStd_Array1OfIntegerOI;
    ComPtr<IUnknown> integers = HandOutAs<IUnknown>(integerArray);
    ComPtr<IUnknown> impostor = HandOutAs<IUnknown>(new ImpostorOI(true));
    ComPtr<IUnknown> foreign = HandOutAs<IUnknown>(new ImpostorOI(false));
    struct Case {
      const char* what;
      // Borrowed: the ComPtr variables above keep these objects alive while the table is used.
      IUnknown* other;
      HRESULT hr;
    };
    const Case cases[] = {
        {"null", nullptr, DISP_E_PARAMNOTOPTIONAL},
        {"an array of another class", integers.Get(), DISP_E_PARAMNOTOPTIONAL},
        {"another class behind the typed mirror", impostor.Get(), E_UNEXPECTED},
        {"an object that is not the module's", foreign.Get(), E_UNEXPECTED},
    };
    // The bounds 1 .. 5 differ from the target's 0 .. 1, so an array wrongly taken over would show
    // in Lower.
    ASSERT_EQ(Create(integers.Get(), 1, 5), S_OK);
    auto* target = new QV::TColStd_Array1OfRealOI;
    ComPtr<IUnknown> t = HandOutAs<IUnknown>(target);
    ASSERT_EQ(target->Create(0, 1), S_OK);
    target->Val()->SetValue(1, 0.5);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // All cases share one target, so each refusal must leave its bounds and values as they were
      // for the next case.
      EXPECT_EQ(CallSlot<HRESULT>(Array1Of(t.Get()).Get(), kAssign, c.other), c.hr);
      ASSERT_NE(target->Val(), nullptr);
      EXPECT_EQ(target->Val()->Lower(), 0);
      EXPECT_EQ(target->Val()->Value(1), 0.5);
    }
    // The one reference left is the one held by integers.
    EXPECT_EQ(integerArray->GetRefCount(), 1) << "the typed reference was not given back";
  }
  EXPECT_EQ(RefObj::LiveCount(), live);

  // Another real array: its bounds and values in an array of this object's own.
  auto* source = new QV::TColStd_Array1OfRealOI;
  ComPtr<IRV_TColStd_Array1> s = HandOutAs<IRV_TColStd_Array1>(source);
  auto* target = new QV::TColStd_Array1OfRealOI;
  ComPtr<IRV_TColStd_Array1> t = HandOutAs<IRV_TColStd_Array1>(target);
  ASSERT_EQ(source->Create(3, 5), S_OK);
  // Gives 3.75, 5.0 and 6.25, which a double holds exactly, so plain equality is enough.
  for (int i = 3; i <= 5; ++i) source->Val()->SetValue(i, i * 1.25);
  ASSERT_EQ(t->Assign(s.Get()), S_OK);
  ASSERT_NE(target->Val(), nullptr);
  EXPECT_NE(target->Val(), source->Val());
  EXPECT_EQ(target->Val()->Lower(), 3);
  EXPECT_EQ(target->Val()->Upper(), 5);
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(target->Val()->Value(i), i * 1.25);
  source->Val()->SetValue(4, -1);
  // Still 4 * 1.25, although the source now holds -1 at that index.
  EXPECT_EQ(target->Val()->Value(4), 5.0);

  // Assigned from itself it keeps its values.
  ASSERT_EQ(t->Assign(t.Get()), S_OK);
  ASSERT_NE(target->Val(), nullptr);
  EXPECT_EQ(target->Val()->Length(), 3);
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(target->Val()->Value(i), i * 1.25);

  // From an array without elements it has none, and from one without an array it has no array.
  ASSERT_EQ(source->Create(1, 0), S_OK);
  ASSERT_EQ(t->Assign(s.Get()), S_OK);
  // An empty array and no array are different states: here Val is non-null with length 0, after
  // the next Assign it is null.
  ASSERT_NE(target->Val(), nullptr);
  EXPECT_EQ(target->Val()->Length(), 0);
  ComPtr<IRV_TColStd_Array1> none = HandOutAs<IRV_TColStd_Array1>(new QV::TColStd_Array1OfRealOI);
  ASSERT_EQ(t->Assign(none.Get()), S_OK);
  EXPECT_EQ(target->Val(), nullptr);
}

TEST(Array1OI_CopyConstruction, GivesAnArrayOfItsOwnButSharesTheBooleanHandle) {
  QV::TColgp_Array1OfPntOI points;
  ASSERT_EQ(points.Create(1, 2), S_OK);
  points.Val()->SetValue(2, gp_Pnt(1, 2, 3));
  QV::TColgp_Array1OfPntOI pointsCopy(points);
  QV::TColgp_Array1OfPntOI pointsAssigned;
  pointsAssigned = points;
  for (QV::TColgp_Array1OfPntOI* c : {&pointsCopy, &pointsAssigned}) {
    ASSERT_NE(c->Val(), nullptr);
    EXPECT_NE(c->Val(), points.Val());
    // The new wrapper starts with a count of its own; these objects are automatic variables and
    // are never handed out.
    EXPECT_EQ(c->GetRefCount(), 0);
    // A tolerance of 0 demands the very same point.
    EXPECT_TRUE(c->Val()->Value(2).IsEqual(gp_Pnt(1, 2, 3), 0));
  }
  points.Val()->SetValue(2, gp_Pnt());
  EXPECT_TRUE(pointsCopy.Val()->Value(2).IsEqual(gp_Pnt(1, 2, 3), 0));

  QV::TColStd_Array1OfBooleanOI flags;
  ASSERT_EQ(flags.Create(1, 1), S_OK);
  flags.Val()->SetValue(1, false);
  QV::TColStd_Array1OfBooleanOI flagsCopy(flags);
  QV::TColStd_Array1OfBooleanOI flagsAssigned;
  flagsAssigned = flags;
  // Written through the original after both copies were made, so the copies can read true only if
  // they share its array.
  flags.Val()->SetValue(1, true);
  for (QV::TColStd_Array1OfBooleanOI* c : {&flagsCopy, &flagsAssigned}) {
    EXPECT_EQ(c->Val(), flags.Val());  // one shared handle, so one array
    EXPECT_TRUE(c->Val()->Value(1));
  }
  // Copy makes a new handle; Create replaces the handle of this wrapper only.
  QV::TColStd_Array1OfBooleanOI deep;
  deep.Copy(flags);
  EXPECT_NE(deep.Val(), flags.Val());
  EXPECT_TRUE(deep.Val()->Value(1));
  // The new array of length 2 belongs to flagsCopy alone: flags keeps its length of 1 and still
  // shares its handle with flagsAssigned.
  ASSERT_EQ(flagsCopy.Create(1, 2), S_OK);
  EXPECT_EQ(flags.Val()->Length(), 1);
  EXPECT_EQ(flagsAssigned.Val(), flags.Val());
}
