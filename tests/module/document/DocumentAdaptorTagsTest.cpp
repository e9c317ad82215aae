// The B-rep geometry's tag through the module's document link: looked up in a document or in the
// stand-alone application's, the shape found again from it, and the look-up of the geometry's
// record before a store.
#include <string>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/IBRepGeometry_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/Identifiers.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "module/document/DocumentAdaptorRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "tests/module/document/DocumentTestSupport.h"

using namespace QV;
using qvtest::AddBRep;
using qvtest::BRepOf;

namespace {

TopoDS_Shape BoxShape() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }
TopoDS_Shape Sphere() { return BRepPrimAPI_MakeSphere(4.0).Shape(); }

std::string Text(const TCollection_AsciiString& s) { return s.ToCString(); }

DocumentAdaptorRV* Standalone() {
  DynaModuleRVApp* app = dynaModuleDerezizo.GetPriv()->GetStandalone();
  return app ? &app->GetDocumentAdaptor() : nullptr;
}

// Gives the stand-alone application back at the end of the test, after the test's models.
struct StandaloneReset {
  ~StandaloneReset() { dynaModuleDerezizo.ResetStandalone(); }
};

}  // namespace

// With a document the tag becomes the entry of the shape's label and the document is remembered;
// a tag already set stays unless forced; a geometry without shape is left alone.
TEST(BRepGeometry_Tags, UpdateTagListLooksTheShapeUpInTheDocument) {
  qvtest::OcafDoc doc;
  const TopoDS_Shape box = BoxShape();
  doc.adaptor.AddShape(Sphere());
  doc.adaptor.AddShape(box);  // 0:1:2

  struct Case {
    const char* what;
    TopoDS_Shape shape;  // null: a geometry without shape
    const char* tag;
    bool force;
    const char* expected;
    bool remembered;
  };
  const Case cases[] = {
      {"found", box, "", false, "0:1:2", true},
      {"a tag stays", box, "0:1:9", false, "0:1:9", false},
      {"forced", box, "0:1:9", true, "0:1:2", true},
      {"forced, stored nowhere", BoxShape(), "0:1:9", true, "", true},
      {"without shape", TopoDS_Shape(), "0:1:9", true, "0:1:9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BRepGeometry g;
    g.SetByVal(true);
    if (!c.shape.IsNull()) g.AttachShape(c.shape);
    g.SetTag(c.tag);
    g.UpdateTagList(&doc.adaptor, c.force, nullptr);
    EXPECT_EQ(Text(g.GetTag()), c.expected);
    EXPECT_EQ(g.GetDocument(), c.remembered ? &doc.adaptor : nullptr);
  }
}

// A shape that the given document does not store is looked up in the stand-alone application's
// document, made for the model when there is none; binding the model there records it.
TEST(BRepGeometry_Tags, UpdateTagListFallsBackToTheStandaloneDocument) {
  const StandaloneReset reset;
  qvtest::OcafDoc doc;
  auto* model = new Model;
  const qvtest::Released<Model> release(model);
  Entity* box = AddBRep(*model, BoxShape());
  BRepGeometry* g = BRepOf(box);

  g->UpdateTagList(&doc.adaptor, false, model);
  DocumentAdaptorRV* standalone = Standalone();
  ASSERT_NE(standalone, nullptr);
  EXPECT_EQ(g->GetDocument(), standalone);
  EXPECT_EQ(Text(g->GetTag()), Text(standalone->FindShape(g->TDS())));
  EXPECT_FALSE(g->GetTag().IsEmpty());
  EXPECT_TRUE(doc.NamedLabels().empty()) << "the given document is only read";
}

// Without a shape, the tag finds it again: in the remembered document when it has a context
// bridge, else in the stand-alone document of the owner's model. A tag that names no shape, or a
// geometry without owner model and without bound document, stays without shape.
TEST(BRepGeometry_Tags, InitFromTagsFindsTheShapeAgain) {
  const StandaloneReset reset;
  qvtest::Scene scene(false);
  const TopoDS_Shape box = BoxShape();
  scene.doc.adaptor.AddShape(Sphere());
  scene.doc.adaptor.AddShape(box);  // 0:1:2
  qvtest::OcafDoc unbound;
  unbound.adaptor.AddShape(box);  // 0:1:1, in a document without bridge

  struct Case {
    const char* what;
    DocumentAdaptorRV* document;
    const char* tag;
    bool found;
  };
  const Case cases[] = {
      {"the bound document", &scene.doc.adaptor, "0:1:2", true},
      {"a tag of no shape", &scene.doc.adaptor, "0:1:5", false},
      {"a document without bridge and no owner", &unbound.adaptor, "0:1:1", false},
      {"no document and no owner", nullptr, "0:1:1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BRepGeometry g;
    g.SetByVal(true);
    g.SetTag(c.tag);
    g.SetDocument(c.document);
    g.InitFromTags();
    EXPECT_EQ(!g.IsNull(), c.found);
    if (c.found) {
      EXPECT_TRUE(g.TDS().IsSame(box));
    }
  }

  // The geometry of an entity of a model without bound document: the stand-alone document, found
  // lazily when the geometry's shape is asked for.
  auto* model = new Model;
  const qvtest::Released<Model> release(model);
  qvtest::RegisterBRep();
  auto* entity = new Entity("BRep");
  model->AddEntity(entity, -1);
  dynaModuleDerezizo.InitStandalone(model);
  ASSERT_NE(Standalone(), nullptr);
  Standalone()->AddShape(box);
  BRepGeometry* g = BRepOf(entity);
  g->SetTag(Standalone()->FindShape(box));
  g->SetDocument(&unbound.adaptor);
  IBRepGeometry_QV* gi = nullptr;
  ASSERT_EQ(g->QueryInterface(IID_IBRepGeometry_QV, reinterpret_cast<void**>(&gi)), S_OK);
  IBRepShape_QV* shape = nullptr;
  EXPECT_EQ(gi->GetShape(&shape), S_OK);
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(g->TDS().IsSame(box));
  EXPECT_EQ(g->GetDocument(), Standalone()) << "the stand-alone document is remembered";
  shape->Release();
  gi->Release();
}

// Before a store the record looks the tag up in the model's document, which the document context
// caches; a document already cached is used as it is, and a geometry with a tag looks nothing up.
TEST(BRepGeometryPersistPriv_Tags, TheStoreLooksTheTagUpInTheModelsDocument) {
  qvtest::Scene scene(false);
  qvtest::OcafDoc other;
  const TopoDS_Shape box = BoxShape();
  Entity* entity = AddBRep(*scene.model, box);
  scene.doc.adaptor.AddShape(Sphere());
  scene.doc.adaptor.AddShape(box);  // 0:1:2 in the model's document
  other.adaptor.AddShape(box);      // 0:1:1 in another

  struct Case {
    const char* what;
    DocumentAdaptorRV* cached;
    const char* tag;
    const char* written;
    DocumentAdaptorRV* cachedAfter;
  };
  const Case cases[] = {
      {"the model's document", nullptr, "", "0:1:2", &scene.doc.adaptor},
      {"the cached document", &other.adaptor, "", "0:1:1", &other.adaptor},
      {"a tag already set", nullptr, "0:1:7", "0:1:7", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BRepOf(entity)->SetTag(c.tag);
    PC context;
    context.mode = 1;
    context.documentAdaptor = c.cached;
    PCExBase xml(context);
    BRepGeometryPersistPriv(BRepOf(entity), scene.model).Persist(xml, false);
    std::string written;
    EXPECT_TRUE(xml.GetAttribute("Tg", written));
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(context.documentAdaptor, c.cachedAfter);
  }
}
