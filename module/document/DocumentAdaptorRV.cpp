#include "module/document/DocumentAdaptorRV.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

DocumentAdaptorRV::DocumentAdaptorRV() = default;

DocumentAdaptorRV::DocumentAdaptorRV(const DocumentAdaptorRV&) { QV_NOT_BUILT(); }

DocumentAdaptorRV& DocumentAdaptorRV::operator=(const DocumentAdaptorRV&) { QV_NOT_BUILT(); }

DocumentAdaptorRV::~DocumentAdaptorRV() { QV_NOT_BUILT_DESTRUCTOR(); }

void DocumentAdaptorRV::Init(Model*) { QV_NOT_BUILT(); }

DocumentAdaptorRV* DocumentAdaptorRV::GetDocAdaptor(Model*) { QV_NOT_BUILT(); }

HRESULT DocumentAdaptorRV::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

Handle(AIS_Shape) DocumentAdaptorRV::AddShape(const TopoDS_Shape&) { QV_NOT_BUILT(); }

void DocumentAdaptorRV::AddShape(BRepGeometry*) { QV_NOT_BUILT(); }

TDF_Label DocumentAdaptorRV::AddShapeTopol(const TopoDS_Shape&) { QV_NOT_BUILT(); }

Handle(AIS_Shape) DocumentAdaptorRV::AddGeometry(Handle(Geom_Geometry) &) { QV_NOT_BUILT(); }

TDF_Label DocumentAdaptorRV::FindLabel(const TopoDS_Shape&) { QV_NOT_BUILT(); }

TDF_Label DocumentAdaptorRV::FindLabel(Handle(AIS_Shape)) { QV_NOT_BUILT(); }

TDF_Label DocumentAdaptorRV::FindDescendantLabel(const TopoDS_Shape&, TDF_Label) { QV_NOT_BUILT(); }

bool DocumentAdaptorRV::HasShape(const TDF_Label&, const TopoDS_Shape&) { QV_NOT_BUILT(); }

TCollection_AsciiString DocumentAdaptorRV::FindShape(const TopoDS_Shape&) { QV_NOT_BUILT(); }

TCollection_AsciiString DocumentAdaptorRV::FindShape(const TopoDS_Shape&, TDF_Label) { QV_NOT_BUILT(); }

TCollection_AsciiString DocumentAdaptorRV::FindShape(Handle(AIS_Shape)) { QV_NOT_BUILT(); }

TopoDS_Shape DocumentAdaptorRV::FindLabelTopol(TCollection_AsciiString&) { QV_NOT_BUILT(); }

TopoDS_Shape DocumentAdaptorRV::FindLabelTopol2(TCollection_AsciiString&, TDF_Label&) { QV_NOT_BUILT(); }

void DocumentAdaptorRV::UpdateOccData(Model*) { QV_NOT_BUILT(); }

void DocumentAdaptorRV::UpdateDocument(Model*) { QV_NOT_BUILT(); }

void DocumentAdaptorRV::ImportEntities(Model&, DocumentAdaptorRV*) { QV_NOT_BUILT(); }

bool DocumentAdaptorRV::IsValid(Model*) { QV_NOT_BUILT(); }

bool DocumentAdaptorRV::IsValid() { QV_NOT_BUILT(); }

void DocumentAdaptorRV::RemoveAll() { QV_NOT_BUILT(); }

void DocumentAdaptorRV::OnCloseDocument(DerezizoCtrlModule*) { QV_NOT_BUILT(); }

}  // namespace QV
