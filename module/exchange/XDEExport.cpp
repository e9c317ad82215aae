// XCAF exchange: writing a model's shapes with their names and colours.
#include "module/exchange/XDE.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

bool XDE::SaveStep(const std::string &) { QV_NOT_BUILT(); }

bool XDE::SaveIges(const std::string &) { QV_NOT_BUILT(); }

Handle(TDocStd_Document) XDE::BuldDocument() { QV_NOT_BUILT(); }

void XDE::SetPerEntityColors(const TDF_Label &, Handle(XCAFDoc_ShapeTool) &) { QV_NOT_BUILT(); }

void XDE::SetPerFaceColors(const TDF_Label &, Handle(XCAFDoc_ShapeTool) &) { QV_NOT_BUILT(); }

void XDE::SetPerFaceColorsSolid(const TopoDS_Shape &, BRepGeometry *, const TDF_Label &, Handle(XCAFDoc_ShapeTool) &) {
  QV_NOT_BUILT();
}

void XDE::FlagPersistentEntities(std::set<Entity *> &) { QV_NOT_BUILT(); }

TDF_Label XDE::AddParentEntity(Entity *, std::set<Entity *> &, TopoDS_Compound &, const TDF_Label &,
                               Handle(XCAFDoc_ShapeTool) &, Handle(XCAFDoc_ColorTool) &) {
  QV_NOT_BUILT();
}

void XDE::AddPerFaceColors(const TDF_Label &, const TopoDS_Shape &, Handle(XCAFDoc_ShapeTool) &,
                           Handle(XCAFDoc_ColorTool) &, std::vector<Color> &) {
  QV_NOT_BUILT();
}

void XDE::listColors(const TopoDS_Shape &, std::vector<FaceQv *> &, std::vector<Color> &) { QV_NOT_BUILT(); }

Color XDE::findColor(std::vector<FaceQv *> &, const TopoDS_Face &) { QV_NOT_BUILT(); }

}  // namespace QV
