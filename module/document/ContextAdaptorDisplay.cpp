// The context bridge's side of the viewer: presentations of curves, the model rebuilt from the
// displayed shapes, shapes taken out of the viewer, presentations found, display modes and colours.
#include "module/document/ContextAdaptor.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

Entity *ContextAdaptor::AddGeometry(Handle(Geom_Geometry) &) { QV_NOT_BUILT(); }

void ContextAdaptor::AddGeometry2(BRepGeometry *) { QV_NOT_BUILT(); }

bool ContextAdaptor::AddOCCShapes(bool) { QV_NOT_BUILT(); }

void ContextAdaptor::RemoveShape(const TopoDS_Shape &) { QV_NOT_BUILT(); }

void ContextAdaptor::RemoveAll() { QV_NOT_BUILT(); }

void ContextAdaptor::OnShapeDeleted(Entity *) { QV_NOT_BUILT(); }

Handle(AIS_Shape) ContextAdaptor::FindShape(const TopoDS_Shape &) { QV_NOT_BUILT(); }

Handle(AIS_Shape) ContextAdaptor::FindLabel(TCollection_AsciiString &,
                                            NCollection_List<Handle(AIS_InteractiveObject)> &) {
  QV_NOT_BUILT();
}

Handle(AIS_Shape) ContextAdaptor::FindIndex(int, NCollection_List<Handle(AIS_InteractiveObject)> &) { QV_NOT_BUILT(); }

void ContextAdaptor::UpdateDisplayMode(Handle(AIS_Shape) &) { QV_NOT_BUILT(); }

void ContextAdaptor::CopyColor(Handle(AIS_InteractiveContext), Handle(AIS_InteractiveContext)) { QV_NOT_BUILT(); }

}  // namespace QV
