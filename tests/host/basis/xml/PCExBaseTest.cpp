// The XML persistence context: element stack, attributes, references and resources, and its
// document through real XML files.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/planar/Appearance.h"
#include "platform/com/Status.h"
#include "platform/com/com_error.h"
#include "tests/support/TestFolder.h"

using QV::PC;
using QV::PCExBase;
using QV::test::TestFolder;

namespace {
PC Storing() {
  PC pc;
  pc.mode = 1;
  return pc;
}

HRESULT StatusOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com_error& e) {
    return e.Error();
  }
  return S_OK;
}

// The current element and the number of levels above the root.
#define EXPECT_AT(xml, depth, name)          \
  do {                                       \
    EXPECT_EQ((xml).GetDepth(), depth);      \
    EXPECT_EQ((xml).GetCurrentName(), name); \
  } while (0)
}  // namespace

// The sequences of a B-rep geometry's record: its tag on the current element, its per-shape data
// (a "ShM" element with one "ShD" per sub-shape appearance) and the derived record "OCG", which
// its caller pops. Stored into a file, read back from it, each call leaving the stack where the
// next one expects it.
TEST(PCExBase, NestedRecordsRoundTripThroughAFileWithBalancedLevels) {
  TestFolder dir;
  QV::Appearance red(2), blue(2);
  red.SetByVal();
  blue.SetByVal();
  const std::string file = dir.Drive("model.xml");
  int redId = -1, blueId = -1;
  {
    PC pc = Storing();
    PCExBase xml(pc);
    ASSERT_TRUE(xml.IsStoring());
    EXPECT_AT(xml, 0, "Model");
    std::string tag = "0:1:1:3";
    xml.PersistString("Tg", tag);
    ASSERT_TRUE(xml.PersistElement("ShM", false, false, -1));
    EXPECT_AT(xml, 1, "ShM");
    const std::pair<const char*, QV::Appearance*> entries[] = {{"0 0", &red}, {"0 1", &blue}, {"0 2", &red}};
    std::vector<int> ids;
    for (const auto& [path, appearance] : entries) {
      ASSERT_TRUE(xml.PersistElement("ShD", false, false, -1));
      EXPECT_AT(xml, 2, "ShD");
      xml.SetAttribute("mi", path);
      ids.push_back(xml.AddResource(appearance));
      xml.WriteReferenceElement("Ml", ids.back());
      xml.PopElement(false);
      EXPECT_AT(xml, 1, "ShM");
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 0}));  // one id per resource
    redId = ids[0];
    blueId = ids[1];
    xml.PopElement(false);
    EXPECT_AT(xml, 0, "Model");

    ASSERT_TRUE(xml.PersistElement("OCG", true));
    int index = 3;
    xml.PersistDataInt("Ind", index, 1, false);
    xml.PersistString("Tg", tag);
    xml.PopElement(false);  // the caller's pop
    EXPECT_AT(xml, 0, "Model");
    ASSERT_TRUE(xml.Save(file.c_str()));
  }
  EXPECT_NE(TestFolder::Read(dir.Native("model.xml")).find("<ShD mi=\"0 1\">"), std::string::npos);

  PC pc;
  PCExBase xml(pc);
  ASSERT_TRUE(xml.IsLoading());
  ASSERT_TRUE(xml.Load(file.c_str()));
  EXPECT_AT(xml, 0, "Model");
  std::string tag;
  xml.PersistString("Tg", tag);
  EXPECT_EQ(tag, "0:1:1:3");
  int index = -1;
  xml.PersistDataInt("Ind", index, 1, false);  // the record itself holds none
  EXPECT_EQ(index, -1);

  ASSERT_TRUE(xml.HasChild("ShM"));
  ASSERT_TRUE(xml.PersistElement("ShM", true));
  EXPECT_AT(xml, 1, "ShM");
  const std::vector<PCExBase::Node> children = xml.GetChildNodes();
  ASSERT_EQ(children.size(), 3u);
  xml.Push();
  pc.childCursor = -1;
  EXPECT_AT(xml, 2, "ShM");
  std::vector<std::pair<std::string, int>> read;
  for (const PCExBase::Node& child : children) {
    ASSERT_TRUE(child.IsElement());
    EXPECT_EQ(child.GetName(), "ShD");
    xml.PushNode(child);
    EXPECT_AT(xml, 3, "ShD");
    const int id = xml.ReadReferenceId("Ml");
    std::string path;
    EXPECT_TRUE(xml.GetAttribute("mi", path));
    read.emplace_back(path, id);
    xml.PopElement(false);
    EXPECT_AT(xml, 2, "ShM");
  }
  EXPECT_EQ(read, (std::vector<std::pair<std::string, int>>{{"0 0", redId}, {"0 1", blueId}, {"0 2", redId}}));
  xml.PopElement(false);
  xml.PopElement(false);
  EXPECT_AT(xml, 0, "Model");

  ASSERT_TRUE(xml.PersistElement("OCG", true));
  xml.PersistDataInt("Ind", index, 1, false);
  EXPECT_EQ(index, 3);
  xml.PersistString("Tg", tag);
  EXPECT_EQ(tag, "0:1:1:3");
  xml.PopElement(false);
  EXPECT_AT(xml, 0, "Model");

  // The resources the host loads are found again by their ids.
  xml.RegisterResource(blueId, &blue);
  EXPECT_EQ(xml.GetResource(blueId), &blue);
  EXPECT_EQ(xml.GetResource(redId), nullptr);
}

// Loading a document that the store did not make: other nodes among the children, elements and
// attributes that are missing or hold no number, and a record without children.
TEST(PCExBase, LoadingReadsWhatIsThereAndLeavesTheRest) {
  TestFolder dir;
  TestFolder::Write(dir.Native("in.xml"),
                    "<?xml version=\"1.0\"?>\n"
                    "<Doc Tg=\"\" Ind=\"12\" Bad=\"1x\" Big=\"4294967296\">\n"
                    "  <ShM>text<!-- a note --><ShD mi=\"0 1\"><Ml ref=\"4\"/></ShD><ShD><Ml ref=\"x\"/></ShD>"
                    "<ShD mi=\"0\"/></ShM>\n"
                    "  <Empty/>\n"
                    "</Doc>\n");
  PC pc;
  PCExBase xml(pc);
  ASSERT_TRUE(xml.Load(dir.Drive("in.xml").c_str()));
  EXPECT_AT(xml, 0, "Doc");

  std::string tag = "old";
  xml.PersistString("Tg", tag);
  EXPECT_EQ(tag, "");
  xml.PersistString("Absent", tag);
  EXPECT_EQ(tag, "");
  int index = 0;
  xml.PersistDataInt("Ind", index);
  EXPECT_EQ(index, 12);
  for (const char* bad : {"Bad", "Big"}) {
    EXPECT_EQ(StatusOf([&] { xml.PersistDataInt(bad, index); }), PCExBase::kBadNumber) << bad;
    EXPECT_EQ(index, 12);
  }
  EXPECT_FALSE(xml.HasChild("OCG"));
  EXPECT_FALSE(xml.PersistElement("OCG", true));  // not pushed
  EXPECT_AT(xml, 0, "Doc");

  ASSERT_TRUE(xml.PersistElement("ShM", true));
  const std::vector<PCExBase::Node> children = xml.GetChildNodes();
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[0].GetKind(), PCExBase::Node::Text);
  EXPECT_EQ(children[0].GetName(), "");
  EXPECT_EQ(children[1].GetKind(), PCExBase::Node::Other);
  EXPECT_EQ(StatusOf([&] { xml.PushNode(children[0]); }), E_UNEXPECTED);
  EXPECT_EQ(StatusOf([&] { xml.PushNode(PCExBase::Node()); }), E_UNEXPECTED);
  xml.Push();
  std::vector<int> ids;
  for (const PCExBase::Node& child : children) {
    if (!child.IsElement()) continue;
    xml.PushNode(child);
    ids.push_back(xml.ReadReferenceId("Ml"));
    xml.PopElement();
  }
  EXPECT_EQ(ids, (std::vector<int>{4, -1, -1}));  // a reference without a number, none at all
  xml.PopElement();
  xml.PopElement();

  // A record without children is pushed once and popped once.
  ASSERT_TRUE(xml.PersistElement("Empty", true));
  EXPECT_TRUE(xml.GetChildNodes().empty());
  xml.PopElement();
  EXPECT_AT(xml, 0, "Doc");
}

TEST(PCExBase, StoringFindsOrPlacesChildElements) {
  PC pc = Storing();
  PCExBase xml(pc);
  for (const char* name : {"A", "C"}) {
    xml.PersistElement(name, false);
    xml.PopElement();
  }
  xml.PersistElement("B", false, false, 1);  // before child 1
  xml.PopElement();
  xml.PersistElement("D", false, false, 9);  // past the end: appended
  xml.PopElement();
  PCExBase::Node a = xml.PersistElement("A", true);  // found, not made
  xml.SetAttribute("seen", "1");
  xml.PopElement();
  xml.PersistElement("A", false);  // made again
  xml.PopElement();
  std::vector<std::string> names;
  for (const PCExBase::Node& n : xml.GetChildNodes()) names.push_back(n.GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "A"}));
  EXPECT_EQ(a, xml.GetChildNodes()[0]);
  xml.PushNode(a);
  std::string seen;
  EXPECT_TRUE(xml.GetAttribute("seen", seen));
  EXPECT_EQ(seen, "1");
  EXPECT_FALSE(xml.GetAttribute("other", seen));
  EXPECT_EQ(seen, "1");
}

TEST(PCExBase, FailingCallsThrowTheirStatusAndLeaveTheStack) {
  PC pc = Storing();
  PCExBase xml(pc);
  EXPECT_EQ(StatusOf([&] { xml.PopElement(); }), E_UNEXPECTED);  // the root stays
  EXPECT_EQ(StatusOf([&] { xml.PersistElement(nullptr); }), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(StatusOf([&] { xml.PersistElement(""); }), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(StatusOf([&] { xml.SetAttribute(nullptr, "v"); }), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_AT(xml, 0, "Model");

  // The injected failure hits exactly the nth call and then no more.
  const HRESULT failure = static_cast<HRESULT>(0x80004005u);
  xml.FailCall(3, failure);
  xml.PersistElement("ShM", false);
  xml.PersistElement("ShD", false);
  EXPECT_EQ(StatusOf([&] { xml.PopElement(); }), failure);
  EXPECT_AT(xml, 2, "ShD");
  xml.PopElement();
  xml.PopElement();
  EXPECT_AT(xml, 0, "Model");

  // Resources are no XML calls; null has no id.
  EXPECT_EQ(xml.AddResource(nullptr), -1);
}

TEST(PCExBase, FilesThatCannotBeReadOrWrittenAnswerFalseAndKeepTheDocument) {
  TestFolder dir;
  TestFolder::Write(dir.Native("broken.xml"), "<Doc><ShM></Doc>");
  TestFolder::Write(dir.Native("empty.xml"), "");
  PC pc = Storing();
  PCExBase xml(pc);
  xml.PersistElement("Kept", false);
  for (const std::string& path : {dir.Drive("broken.xml"), dir.Drive("empty.xml"), dir.Drive("missing.xml")}) {
    EXPECT_FALSE(xml.Load(path.c_str())) << path;
    EXPECT_AT(xml, 1, "Kept");
  }
  EXPECT_FALSE(xml.Load(nullptr));
  EXPECT_FALSE(xml.Save(dir.Drive("no\\such\\folder.xml").c_str()));
  EXPECT_FALSE(xml.Save(nullptr));

  // Saved under a native path too; reading it back gives the same document.
  xml.SetAttribute("text", "a < b & \"c\"");
  ASSERT_TRUE(xml.Save(dir.Native("kept.xml").c_str()));
  PC again;
  PCExBase back(again);
  ASSERT_TRUE(back.Load(dir.Native("kept.xml").c_str()));
  ASSERT_TRUE(back.PersistElement("Kept"));
  std::string text;
  back.PersistString("text", text);
  EXPECT_EQ(text, "a < b & \"c\"");
}
