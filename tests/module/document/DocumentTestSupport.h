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

#include <gtest/gtest.h>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_NotImplemented.hxx>
#include <StdDrivers.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_Viewer.hxx>
#include <XmlDrivers.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/core/TOcaf_Application.h"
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
