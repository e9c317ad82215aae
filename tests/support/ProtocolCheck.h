#pragma once
// The rules of the wrapper protocol that hold for every counted class, checked on one row per
// class (tests/objects/core/WrapperProtocolTest.cpp holds the table, the node classes have theirs
// in tests/shape/nodes/NodeProtocolTest.cpp):
//  - a failed hand-out (null out-pointer, unknown identifier) destroys the new object;
//  - the object starts with its RefObj part;
//  - a new object has count 0 (1 with a creation reference), and 1 after its hand-out;
//  - every identifier the row lists is answered, through every part, with the part the row
//    names (one pointer per part; IUnknown is one fixed part), each answer adding one reference;
//  - through every part: a null out-pointer answers DISP_E_PARAMNOTOPTIONAL, an identifier nobody
//    answers and the row's refused ones E_NOINTERFACE with a null out-pointer, none of them
//    counting; the implementation pointer is the object itself (or the row's payload, or not
//    answered) without a reference; each tear-off is a new object that dies with its last release,
//    and a new object handed out for a tear-off identifier leaves nothing behind;
//  - identifiers that the class passes on to another object (its root, an owner) are answered
//    through every part with one pointer that is none of the object's parts, and count on the
//    other object, not on this one;
//  - one Release of the handed-out reference destroys the object (a by-value object keeps living
//    at count 0 until its creator deletes it).
// A row states where its class departs from the rules: a null out-pointer answered otherwise, an
// out-pointer left as it was on a refusal, the by-value mark, IUnknown passed on or refused.
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/basis/RefObj.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"

namespace protocol {

// An identifier answered with a part of the object; the same label means the same part.
struct PartAnswer {
  const GUID* iid;
  const char* part;
};

enum class Impl { Self, Payload, None };

struct Row {
  const char* name;
  // A new object, as its creator makes it.
  std::function<QV::RefObj*()> make;
  // Answered with parts; the first is the one it is handed out for. IUnknown must be listed.
  std::vector<PartAnswer> parts;
  // Answered with a new object each time.
  std::vector<const GUID*> tearOffs = {};
  // Identifiers of the module's that this class refuses.
  std::vector<const GUID*> refused = {};
  Impl impl = Impl::Self;
  // The implementation pointer of a class that answers a payload (Impl::Payload).
  std::function<void*(QV::RefObj*)> payload = {};
  // Made with the creation reference (count 1), handed out by HandOutCreated.
  bool creationReference = false;
  // The answer to a null out-pointer.
  HRESULT nullOut = DISP_E_PARAMNOTOPTIONAL;
  // A refused identifier leaves the out-pointer as it was instead of nulling it.
  bool leavesOut = false;
  // Marked by-value: counting never deletes it.
  bool byValue = false;
  // Answered by another object that this one passes them on to.
  std::vector<const GUID*> delegated = {};
};

inline constexpr GUID kAnsweredByNobody = ParseGuid("{00000000-1111-2222-3333-444444444444}");

inline HRESULT Give(const Row& row, QV::RefObj* fresh, REFIID iid, void** out) {
  return row.creationReference ? HandOutCreated(fresh, iid, out) : HandOut(fresh, iid, out);
}

inline void Check(const Row& row) {
  SCOPED_TRACE(row.name);
  ASSERT_FALSE(row.parts.empty());
  const GUID& first = *row.parts.front().iid;
  const int64_t live = QV::RefObj::LiveCount();

  void* const untouched = reinterpret_cast<void*>(0x1);
  void* const refusedOut = row.leavesOut ? untouched : nullptr;
  EXPECT_EQ(Give(row, row.make(), first, nullptr), row.nullOut);
  void* refused = untouched;
  EXPECT_EQ(Give(row, row.make(), kAnsweredByNobody, &refused), E_NOINTERFACE);
  EXPECT_EQ(refused, refusedOut);
  EXPECT_EQ(QV::RefObj::LiveCount(), live) << "a failed hand-out left its object alive";

  QV::RefObj* obj = row.make();
  EXPECT_EQ(obj->GetRefCount(), row.creationReference ? 1 : 0);
  // The implementation pointer, the live-object registry and the views that reach a node or a
  // geometry by its address all take the object's start for its RefObj part.
  EXPECT_EQ(dynamic_cast<void*>(obj), static_cast<void*>(obj)) << "RefObj is not the object's first base";
  void* handedOut = nullptr;
  ASSERT_EQ(Give(row, obj, first, &handedOut), S_OK);
  auto* held = static_cast<IUnknown*>(handedOut);
  EXPECT_EQ(obj->GetRefCount(), 1);

  // The pointer of each part, as first answered.
  std::map<std::string, void*> parts;
  for (const PartAnswer& a : row.parts) {
    void* p = nullptr;
    ASSERT_EQ(held->QueryInterface(*a.iid, &p), S_OK) << ToString(*a.iid);
    EXPECT_EQ(obj->GetRefCount(), 2) << ToString(*a.iid);
    auto [it, fresh] = parts.emplace(a.part, p);
    EXPECT_EQ(it->second, p) << a.part << " is two pointers";
    static_cast<IUnknown*>(p)->Release();
  }
  ASSERT_EQ(parts.count(row.parts.front().part), 1u);
  EXPECT_EQ(parts[row.parts.front().part], handedOut);
  for (const auto& [label, p] : parts) {
    for (const auto& [otherLabel, q] : parts) {
      if (label < otherLabel) {
        EXPECT_NE(p, q) << label << " and " << otherLabel << " are one pointer";
      }
    }
  }
  bool listsUnknown = false;
  for (const PartAnswer& a : row.parts) listsUnknown |= *a.iid == IID_IUnknown;
  for (const std::vector<const GUID*>* list : {&row.delegated, &row.refused})
    for (const GUID* iid : *list) listsUnknown |= *iid == IID_IUnknown;
  EXPECT_TRUE(listsUnknown) << "the row says nothing of IUnknown";

  // The pointer of each passed-on identifier, as first answered.
  std::map<const GUID*, void*> delegatedAnswers;

  for (const auto& [label, pointer] : parts) {
    SCOPED_TRACE(std::string("through part ") + label);
    auto* through = static_cast<IUnknown*>(pointer);
    for (const PartAnswer& a : row.parts) {
      void* p = nullptr;
      ASSERT_EQ(through->QueryInterface(*a.iid, &p), S_OK) << ToString(*a.iid);
      EXPECT_EQ(p, parts[a.part]) << ToString(*a.iid);
      static_cast<IUnknown*>(p)->Release();
    }
    EXPECT_EQ(through->QueryInterface(first, nullptr), row.nullOut);
    std::vector<const GUID*> noAnswer = row.refused;
    noAnswer.push_back(&kAnsweredByNobody);
    for (const GUID* iid : noAnswer) {
      void* p = untouched;
      EXPECT_EQ(through->QueryInterface(*iid, &p), E_NOINTERFACE) << ToString(*iid);
      EXPECT_EQ(p, refusedOut) << ToString(*iid);
    }
    void* raw = untouched;
    const HRESULT hr = through->QueryInterface(IID_ImplPointer, &raw);
    switch (row.impl) {
      case Impl::Self:
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(raw, static_cast<void*>(obj));
        break;
      case Impl::Payload:
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(raw, row.payload(obj));
        EXPECT_NE(raw, static_cast<void*>(obj));
        break;
      case Impl::None:
        EXPECT_EQ(hr, E_NOINTERFACE);
        EXPECT_EQ(raw, refusedOut);
        break;
    }
    EXPECT_EQ(obj->GetRefCount(), 1) << "a refused identifier or the implementation pointer counted";

    for (const GUID* iid : row.delegated) {
      void* p = nullptr;
      ASSERT_EQ(through->QueryInterface(*iid, &p), S_OK) << ToString(*iid);
      ASSERT_NE(p, nullptr) << ToString(*iid);
      auto [it, fresh] = delegatedAnswers.emplace(iid, p);
      EXPECT_EQ(it->second, p) << ToString(*iid) << " is two pointers";
      for (const auto& part : parts) EXPECT_NE(p, part.second) << ToString(*iid) << " is a part of the object";
      EXPECT_EQ(obj->GetRefCount(), 1) << ToString(*iid) << " counted on the object that passed it on";
      static_cast<IUnknown*>(p)->Release();
    }

    for (const GUID* iid : row.tearOffs) {
      const int64_t before = QV::RefObj::LiveCount();
      void* p = nullptr;
      ASSERT_EQ(through->QueryInterface(*iid, &p), S_OK) << ToString(*iid);
      EXPECT_GT(QV::RefObj::LiveCount(), before) << ToString(*iid) << " made no new object";
      for (const auto& part : parts) EXPECT_NE(p, part.second) << ToString(*iid);
      EXPECT_NE(ImplPointerOf(static_cast<IUnknown*>(p)), static_cast<void*>(obj)) << ToString(*iid);
      EXPECT_EQ(static_cast<IUnknown*>(p)->Release(), 0u) << ToString(*iid);
      EXPECT_EQ(QV::RefObj::LiveCount(), before) << ToString(*iid) << " outlived its release";
    }
    EXPECT_EQ(obj->GetRefCount(), 1);
  }

  // A new object handed out for a tear-off identifier: the caller holds only the tear-off.
  for (const GUID* iid : row.tearOffs) {
    const int64_t before = QV::RefObj::LiveCount();
    void* p = nullptr;
    ASSERT_EQ(Give(row, row.make(), *iid, &p), S_OK) << ToString(*iid);
    EXPECT_EQ(static_cast<IUnknown*>(p)->Release(), 0u) << ToString(*iid);
    EXPECT_EQ(QV::RefObj::LiveCount(), before) << "a new object handed out as " << ToString(*iid) << " outlived it";
  }

  EXPECT_EQ(held->Release(), 0u);
  if (row.byValue) {
    if (QV::RefObj::IsLive(obj))
      delete obj;
    else
      ADD_FAILURE() << "counting deleted a by-value object";
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live) << "one release did not destroy the handed-out object";
}

// The name of a row's test: its class and case, letters, digits and underscores only.
inline std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

}  // namespace protocol

// One test per row, named after the row's class (`ctest -R Geom_SurfaceOI` finds it):
//   INSTANTIATE_TEST_SUITE_P(EveryCountedClass, WrapperProtocol, ::testing::ValuesIn(kRows), protocol::RowName);
class WrapperProtocol : public ::testing::TestWithParam<protocol::Row> {};
