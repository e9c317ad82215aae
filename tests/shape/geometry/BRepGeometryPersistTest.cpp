// The B-rep geometry's record in the host's XML model document: its tag, the label index of older
// documents and the appearances of its sub-shapes, stored and loaded through real XML files, with
// the element stack balanced after every call.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/MaterialBase.h"
#include "platform/com/Status.h"
#include "platform/com/com_error.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestFolder.h"

using namespace QV;
using QV::test::TestFolder;
using qvtest::BRepEntity;
using qvtest::BRepOf;

namespace {

TopoDS_Shape Box10x20x30() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

TopoDS_Shape FirstFace(const TopoDS_Shape& shape) { return TopExp_Explorer(shape, TopAbs_FACE).Current(); }

// The node at the path; a face root is its own path [0].
ShapeQv* NodeAt(BRepGeometry* g, const std::string& path) {
  ShapeQv* root = g->GetShapeQv();
  if (root->GetType() == ShapeType_Face) return path == "0" ? root : nullptr;
  return root->GetSubShape(MultiIndex(path.c_str()));
}

// A B-rep entity over the shape whose sub-shapes at the paths carry the appearances (each
// appearance keeps its creation reference, which the caller gives back).
struct Dressed {
  Entity* entity;
  BRepGeometry* geometry;

  Dressed(const TopoDS_Shape& shape, const std::vector<std::pair<const char*, Appearance*>>& looks)
      : entity(BRepEntity(shape)), geometry(BRepOf(entity)) {
    for (const auto& [path, look] : looks) {
      ShapeQv* node = NodeAt(geometry, path);
      EXPECT_NE(node, nullptr) << path;
      if (node) node->AttachAppearance(look);
    }
  }
  ~Dressed() { entity->Release(); }
};

// The pending appearances of a geometry as (path text, id) in map order.
std::vector<std::pair<std::string, int64_t>> Pending(BRepGeometry* g) {
  std::vector<std::pair<std::string, int64_t>> out;
  if (BRepGeometry::PendingAppearances* pending = g->GetPendingAppearances(false))
    for (const auto& [path, entry] : *pending) out.emplace_back(path.ToString(), entry.id);
  return out;
}

// The list of waiting geometries in the context's dictionary, taken out and freed as the
// data-exchange manager does once it has resolved them.
std::vector<BRepGeometry*> TakeWaiting(PC& context) {
  if (!context.dictionary) return {};
  auto* list = static_cast<BRepGeometryPersistPriv::PendingGeometries*>(
      context.dictionary->GetPointer(BRepGeometryPersistPriv::kPendingGeometriesKey));
  if (!list) return {};
  std::vector<BRepGeometry*> out = *list;
  delete list;
  context.dictionary->Remove(BRepGeometryPersistPriv::kPendingGeometriesKey);
  return out;
}

// A model document whose root holds the text as its children; the current element is the root.
void LoadText(PCExBase& xml, const TestFolder& dir, const std::string& body) {
  const std::string path = dir.Native("in.xml");
  TestFolder::Write(path, "<?xml version=\"1.0\"?>\n<Model " + body);
  ASSERT_TRUE(xml.Load(path.c_str()));
}

HRESULT StatusOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com_error& e) {
    return e.Error();
  }
  return S_OK;
}

}  // namespace

// A box with appearances on two of its faces is stored inside the entity's element and read back
// from the file by a fresh geometry: the tag comes back, the appearances wait in the pending map
// under their paths with the ids that the store gave their resources, and the geometry is listed
// for the data-exchange manager. Each call leaves the stack as it found it.
TEST(BRepGeometryPersistPriv_Persist, RecordOfABoxWithTwoFaceAppearancesComesBackFromTheFile) {
  TestFolder dir;
  const std::string file = dir.Drive("model.xml");
  auto* red = new MaterialBase;
  auto* blue = new MaterialBase;
  int redId = -1, blueId = -1;
  {
    Dressed box(Box10x20x30(), {{"0 4", blue}, {"0 1", red}});
    box.geometry->SetTag("0:1:2");
    PC context;
    context.mode = 1;
    PCExBase xml(context);
    ASSERT_TRUE(xml.PersistElement("Entity", false));
    BRepGeometryPersistPriv(box.geometry, nullptr).Persist(xml, false);
    EXPECT_EQ(xml.GetDepth(), 1);
    EXPECT_EQ(xml.GetCurrentName(), "Entity");
    redId = xml.AddResource(red);  // the ids the record referred to
    blueId = xml.AddResource(blue);
    EXPECT_NE(redId, blueId);
    xml.PopElement(false);
    ASSERT_TRUE(xml.Save(file.c_str()));
  }
  const std::string text = TestFolder::Read(dir.Native("model.xml"));
  EXPECT_NE(text.find("Tg=\"0:1:2\""), std::string::npos);
  EXPECT_EQ(text.find("Ind="), std::string::npos) << "Persist never writes the label index";

  qvtest::RegisterBRep();
  auto* loaded = new Entity("BRep");
  BRepGeometry* g = BRepOf(loaded);
  PC context;
  PCExBase xml(context);
  ASSERT_TRUE(xml.Load(file.c_str()));
  ASSERT_TRUE(xml.PersistElement("Entity", true));
  BRepGeometryPersistPriv(g, nullptr).Persist(xml, false);
  EXPECT_EQ(xml.GetDepth(), 1);
  EXPECT_EQ(xml.GetCurrentName(), "Entity");
  EXPECT_EQ(std::string(g->GetTag().ToCString()), "0:1:2");
  EXPECT_EQ(g->GetLabelIndex(), -1);
  using Entries = std::vector<std::pair<std::string, int64_t>>;
  EXPECT_EQ(Pending(g), (Entries{{"0 1", redId}, {"0 4", blueId}}));
  EXPECT_EQ(TakeWaiting(context), std::vector<BRepGeometry*>{g});

  // Resolved as the data-exchange manager resolves them, the appearances land on the same faces
  // of the shape found again.
  for (auto& [path, entry] : *g->GetPendingAppearances(false)) entry.appearance = entry.id == redId ? red : blue;
  g->AttachShapeEnt(Box10x20x30(), loaded);
  EXPECT_EQ(g->GetShapeQv()->GetSubShape(MultiIndex("0 1"))->GetAppearance(false), red);
  EXPECT_EQ(g->GetShapeQv()->GetSubShape(MultiIndex("0 4"))->GetAppearance(false), blue);
  EXPECT_EQ(g->GetShapeQv()->GetSubShape(MultiIndex("0 0"))->GetAppearance(false), nullptr);
  loaded->Release();
  red->Release();
  blue->Release();
}

// What the store writes for the per-shape data: nothing without an appearance, one "ShD" at the
// face's own path for a face root, one "ShD" per dressed sub-shape in path order otherwise, each
// appearance and each dressed node entered as resources.
TEST(BRepGeometryPersistPriv_Persist, StoredPerShapeData) {
  auto* red = new MaterialBase;
  struct Case {
    const char* what;
    TopoDS_Shape shape;
    std::vector<std::pair<const char*, Appearance*>> looks;
    std::vector<std::string> paths;  // of the "ShD" elements, in document order
  };
  const Case cases[] = {
      {"no appearance", Box10x20x30(), {}, {}},
      {"a face root", FirstFace(Box10x20x30()), {{"0", red}}, {"0"}},
      {"three faces of a box", Box10x20x30(), {{"0 5", red}, {"0 0", red}, {"0 2", red}}, {"0 0", "0 2", "0 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dressed dressed(c.shape, c.looks);
    PC context;
    context.mode = 1;
    PCExBase xml(context);
    BRepGeometryPersistPriv(dressed.geometry, nullptr).PersistPerShapeData(xml);
    EXPECT_EQ(xml.GetDepth(), 0);
    if (c.paths.empty()) {
      EXPECT_FALSE(xml.HasChild("ShM")) << "no element at all";
      continue;
    }
    ASSERT_TRUE(xml.PersistElement("ShM", true));
    std::vector<std::string> paths;
    const std::vector<PCExBase::Node> children = xml.GetChildNodes();
    xml.Push();
    for (const PCExBase::Node& child : children) {
      xml.PushNode(child);
      std::string path;
      EXPECT_TRUE(xml.GetAttribute("mi", path));
      paths.push_back(path);
      EXPECT_EQ(xml.ReadReferenceId("Ml"), 0) << "the one appearance is the first resource";
      xml.PopElement(false);
    }
    xml.PopElement(false);
    xml.PopElement(false);
    EXPECT_EQ(paths, c.paths);
    // After the appearance, each dressed node was entered as a resource of its own, in path
    // order.
    EXPECT_EQ(xml.AddResource(red), 0);
    for (size_t i = 0; i < c.paths.size(); ++i)
      EXPECT_EQ(xml.AddResource(NodeAt(dressed.geometry, c.paths[i])), int(i) + 1) << c.paths[i];
  }
  red->Release();
}

// Loading the per-shape data of documents the store did not make: entries come into the map in
// path order whatever their document order, a repeated path keeps its last id, children that are
// not "ShD" elements and entries without a valid reference or without a path are skipped, and a
// second load replaces the first set. The element stack is balanced after each load.
TEST(BRepGeometryPersistPriv_Persist, LoadedPerShapeData) {
  using Entries = std::vector<std::pair<std::string, int64_t>>;
  struct Case {
    const char* what;
    std::string body;
    Entries entries;
  };
  const Case cases[] = {
      {"path order",
       "><ShM><ShD mi=\"0 1\"><Ml ref=\"4\"/></ShD><ShD mi=\"0 0\"><Ml ref=\"2\"/></ShD></ShM></Model>",
       {{"0 0", 2}, {"0 1", 4}}},
      {"the last id of a repeated path",
       "><ShM><ShD mi=\"0 3\"><Ml ref=\"1\"/></ShD><ShD mi=\"0 3\"><Ml ref=\"6\"/></ShD></ShM></Model>",
       {{"0 3", 6}}},
      {"what is skipped",
       "><ShM>text<!-- note --><Other mi=\"0 5\"><Ml ref=\"1\"/></Other><ShD mi=\"0 2\"><Ml ref=\"x\"/></ShD>"
       "<ShD><Ml ref=\"3\"/></ShD><ShD mi=\"\"><Ml ref=\"3\"/></ShD><ShD mi=\"0 1\"/><ShD mi=\"0 4\"><Ml "
       "ref=\"9\"/></ShD>"
       "</ShM></Model>",
       {{"0 4", 9}}},
      {"nothing usable", "><ShM><ShD mi=\"0 1\"/></ShM></Model>", {}},
      {"an empty element", "><ShM/></Model>", {}},
      {"no element", "/>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder dir;
    Dressed box(Box10x20x30(), {});
    (*box.geometry->GetPendingAppearances(true))[MultiIndex("7")].id = 77;  // from an earlier load
    PC context;
    PCExBase xml(context);
    LoadText(xml, dir, c.body);
    BRepGeometryPersistPriv(box.geometry, nullptr).PersistPerShapeData(xml);
    EXPECT_EQ(xml.GetDepth(), 0);
    EXPECT_EQ(Pending(box.geometry), c.entries);
    EXPECT_EQ(TakeWaiting(context).size(), c.entries.empty() ? 0u : 1u);
  }
}

// The label index of older documents: an empty "Tg" reads "Ind"; a tag read leaves the index
// at -1.
TEST(BRepGeometryPersistPriv_Persist, LoadedTagOrLabelIndex) {
  struct Case {
    const char* body;
    const char* tag;
    int index;
  };
  const Case cases[] = {
      {"Tg=\"\" Ind=\"3\"/>", "", 3},
      {"Ind=\"5\"/>", "", 5},
      {"Tg=\"0:1:4\" Ind=\"3\"/>", "0:1:4", -1},
      {"/>", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestFolder dir;
    Dressed box(Box10x20x30(), {});
    box.geometry->SetLabelIndex(8);
    PC context;
    PCExBase xml(context);
    LoadText(xml, dir, c.body);
    BRepGeometryPersistPriv(box.geometry, nullptr).Persist(xml, false);
    EXPECT_EQ(xml.GetDepth(), 0);
    EXPECT_EQ(std::string(box.geometry->GetTag().ToCString()), c.tag);
    EXPECT_EQ(box.geometry->GetLabelIndex(), c.index);
  }
}

// The derived record: "Ind" and "Tg" inside an element "OCG" that stays pushed for the caller,
// both ways; no per-shape data.
TEST(BRepGeometryPersistPriv_Persist, DerivedRecordInsideItsElement) {
  TestFolder dir;
  const std::string file = dir.Drive("derived.xml");
  auto* red = new MaterialBase;
  {
    Dressed box(Box10x20x30(), {{"0 1", red}});
    box.geometry->SetTag("0:1:3");
    box.geometry->SetLabelIndex(2);
    PC context;
    context.mode = 1;
    PCExBase xml(context);
    BRepGeometryPersistPriv(box.geometry, nullptr).PersistXMLDerived(xml);
    EXPECT_EQ(xml.GetDepth(), 1);
    EXPECT_EQ(xml.GetCurrentName(), "OCG");
    EXPECT_FALSE(xml.HasChild("ShM"));
    xml.PopElement(false);
    EXPECT_FALSE(xml.HasChild("ShM"));
    ASSERT_TRUE(xml.Save(file.c_str()));
  }
  Dressed box(Box10x20x30(), {});
  PC context;
  PCExBase xml(context);
  ASSERT_TRUE(xml.Load(file.c_str()));
  BRepGeometryPersistPriv(box.geometry, nullptr).PersistXMLDerived(xml);
  EXPECT_EQ(xml.GetDepth(), 1);
  EXPECT_EQ(std::string(box.geometry->GetTag().ToCString()), "0:1:3");
  EXPECT_EQ(box.geometry->GetLabelIndex(), 2);
  xml.PopElement(false);

  // A document without the element reads nothing and pushes nothing.
  Dressed other(Box10x20x30(), {});
  PC plain;
  PCExBase bare(plain);
  LoadText(bare, dir, "Ind=\"4\" Tg=\"0:1:9\"/>");
  BRepGeometryPersistPriv(other.geometry, nullptr).PersistXMLDerived(bare);
  EXPECT_EQ(bare.GetDepth(), 0);
  EXPECT_TRUE(other.geometry->GetTag().IsEmpty());
  EXPECT_EQ(other.geometry->GetLabelIndex(), -1);
  red->Release();
}

// A failing XML call is not caught: its status reaches the host. Without a B-rep geometry the
// record does nothing.
TEST(BRepGeometryPersistPriv_Persist, FailuresAndMissingGeometry) {
  auto* red = new MaterialBase;
  Dressed box(Box10x20x30(), {{"0 1", red}});
  PC context;
  context.mode = 1;
  PCExBase xml(context);
  xml.FailCall(2, E_OUTOFMEMORY);
  EXPECT_EQ(StatusOf([&] { BRepGeometryPersistPriv(box.geometry, nullptr).Persist(xml, false); }), E_OUTOFMEMORY);

  PCExBase other(context);
  BRepGeometryPersistPriv().Persist(other, false);
  BRepGeometryPersistPriv().PersistXMLDerived(other);
  BRepGeometryPersistPriv().PersistPerShapeData(other);
  EXPECT_EQ(other.GetDepth(), 0);
  EXPECT_FALSE(other.HasChild("OCG"));
  red->Release();
}
