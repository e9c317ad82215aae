#pragma once
// Helpers of the document tests: a new "XmlOcaf" document of the module's OCAF application, an
// AIS context on OCCT's OpenGL driver without a display, and host models of B-rep entities over
// real OCCT shapes.
//
// The OpenGL driver is made with a null display connection: it then has no GL context, and viewer
// and AIS context work without a view (objects are displayed and erased, colours and modes set),
// which is all these tests need. No test here needs a display.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_NotImplemented.hxx>
#include <StdDrivers.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <TNaming_NamedShape.hxx>
#include <TPrsStd_AISViewer.hxx>
#include <V3d_Viewer.hxx>
#include <XmlDrivers.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/core/TOcaf_Application.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "tests/shape/geometry/GeometryTestSupport.h"

namespace qvtest {

// A new OCAF application of the module with the XML and standard storage formats.
inline Handle(TOcaf_Application) NewOcafApplication() {
  Handle(TOcaf_Application) app = new TOcaf_Application();
  XmlDrivers::DefineFormat(app);
  StdDrivers::DefineFormat(app);
  return app;
}

// A new "XmlOcaf" document of the application.
inline Handle(TDocStd_Document) NewXmlDocument(const Handle(TOcaf_Application) & app) {
  Handle(TDocStd_Document) document;
  app->NewDocument("XmlOcaf", document);
  return document;
}

// An AIS context on OCCT's OpenGL driver, headless.
struct Viewer {
  Handle(OpenGl_GraphicDriver) driver = new OpenGl_GraphicDriver(Handle(Aspect_DisplayConnection)(), true);
  Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
  Handle(AIS_InteractiveContext) context = new AIS_InteractiveContext(viewer);
};

// Releases the object at the end of the scope, also when a test ends early.
template <class T>
struct Released {
  T* object;
  explicit Released(T* o) : object(o) {}
  ~Released() { object->Release(); }
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;
};

// A document adaptor over a new "XmlOcaf" document of an application of its own. At the end Main
// is emptied and the document closed, as its owner closes it: a presentation and its interactive
// object hold each other until the presentation is forgotten, and the application and its
// document until the document is closed.
struct OcafDoc {
  Handle(TOcaf_Application) app = NewOcafApplication();
  QV::DocumentAdaptorRV adaptor;

  OcafDoc() { adaptor.Document() = NewXmlDocument(app); }
  ~OcafDoc() {
    if (adaptor.Document().IsNull()) return;
    adaptor.RemoveAll();
    app->Close(adaptor.Document());
  }
  OcafDoc(const OcafDoc&) = delete;
  OcafDoc& operator=(const OcafDoc&) = delete;

  TDF_Label Main() const { return adaptor.Document()->Main(); }
  // The labels under Main that carry a named shape, by entry.
  std::vector<std::string> NamedLabels() const {
    std::vector<std::string> out;
    for (TDF_ChildIterator it(Main(), true); it.More(); it.Next())
      if (it.Value().IsAttribute(TNaming_NamedShape::GetID())) {
        TCollection_AsciiString entry;
        TDF_Tool::Entry(it.Value(), entry);
        out.push_back(entry.ToCString());
      }
    return out;
  }
};

// A model bound by its document adaptor (Init) to a document that stores a headless AIS context
// in its viewer attribute, or to one without viewer. The model goes first: it ends its layer,
// which takes itself out of the bridge; the adaptor then destroys the bridge.
struct Scene {
  Viewer viewer;
  OcafDoc doc;
  QV::Model* model = new QV::Model;
  QV::ContextAdaptor* bridge = nullptr;

  explicit Scene(bool withViewer = true) {
    RegisterBRep();
    if (withViewer) TPrsStd_AISViewer::New(doc.Main(), viewer.context);
    doc.adaptor.Init(model);
    bridge = doc.adaptor.GetContextAdaptor();
  }
  ~Scene() { model->Release(); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const Handle(AIS_InteractiveContext) & Context() const { return viewer.context; }
  AIS_ListOfInteractive Displayed() const {
    AIS_ListOfInteractive objects;
    viewer.context->DisplayedObjects(objects);
    return objects;
  }
};

// A new B-rep entity over the shape appended to the model (which takes over its reference); the
// entity is the model's.
inline QV::Entity* AddBRep(QV::Model& model, const TopoDS_Shape& shape) {
  QV::Entity* e = BRepEntity(shape);
  model.AddEntity(e, -1);
  return e;
}

// Runs a step that goes through operations of another package; while they raise "not built",
// the test is skipped with the reason.
#define QV_SKIP_UNLESS_BUILT(step, needs)    \
  try {                                      \
    step;                                    \
  } catch (const Standard_NotImplemented&) { \
    GTEST_SKIP() << "needs " << needs;       \
  }

}  // namespace qvtest
