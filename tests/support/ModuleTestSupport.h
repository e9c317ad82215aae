#pragma once
// Helpers of the module tests: a host model bound to an OCAF document without the stand-alone
// application, real OCCT shapes and OCCT's sample files.
#include <string>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <StdDrivers.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <XmlDrivers.hxx>
#include <gp_Pnt.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/core/TOcaf_Application.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "tests/shape/geometry/GeometryTestSupport.h"

namespace qvtest {

// The module's OCAF application with the XML and standard formats, made once per process.
inline Handle(TOcaf_Application) OcafApplication() {
  static Handle(TOcaf_Application) app = [] {
    Handle(TOcaf_Application) a = new TOcaf_Application;
    XmlDrivers::DefineFormat(a);
    StdDrivers::DefineFormat(a);
    return a;
  }();
  return app;
}

// A host model bound to a new "XmlOcaf" document: the document adaptor holds the document, a
// context bridge without AIS context binds the model (its layer made for it). The model goes
// first, as a stand-alone model before the application's bridge; the adaptor last.
struct BoundModel {
  QV::DocumentAdaptorRV adaptor;
  QV::Model* model = new QV::Model;
  QV::ContextAdaptor* context = nullptr;

  BoundModel() {
    RegisterBRep();
    OcafApplication()->NewDocument("XmlOcaf", adaptor.Document());
    context = new QV::ContextAdaptor(model, &adaptor);
  }
  ~BoundModel() {
    // The model ends its layer, which takes itself out of the bridge; the bridge then has no
    // layer left to give back.
    model->Release();
    delete context;
    // Main is emptied before the document is closed, as its owner closes it: a recorded
    // presentation and its interactive object hold each other until the presentation is forgotten.
    if (adaptor.Document().IsNull()) return;
    adaptor.RemoveAll();
    OcafApplication()->Close(adaptor.Document());
  }
  BoundModel(const BoundModel&) = delete;
  BoundModel& operator=(const BoundModel&) = delete;

  QV::ModelRV* Layer() const { return QV::ModelRV::GetEx(model, false); }
  int TopCount() const { return int(model->GetEntityList().size()); }
  int FlatCount() const {
    QV::EntityList all;
    model->ListEntitiesFlat(all);
    return int(all.size());
  }
};

inline TopoDS_Shape Box(double dx = 10, double dy = 20, double dz = 30) {
  return BRepPrimAPI_MakeBox(dx, dy, dz).Shape();
}
inline TopoDS_Shape BoxAt(const gp_Pnt& corner, double side) {
  return BRepPrimAPI_MakeBox(corner, side, side, side).Shape();
}
inline TopoDS_Shape Cylinder(double r = 5, double h = 10) { return BRepPrimAPI_MakeCylinder(r, h).Shape(); }

// A file of OCCT's sample data ("occ/bottle.brep").
inline std::string OcctData(const std::string& relative) { return std::string(QV_OCCT_DATA_DIR) + "/" + relative; }

}  // namespace qvtest
