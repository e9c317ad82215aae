#include "module/exchange/CImportExport.h"

#include "shape/nodes/NotBuilt.h"

CImportExport::~CImportExport() = default;

bool CImportExport::ReadBREP(CString, TopoDS_Shape &) { QV_NOT_BUILT(); }

int CImportExport::ReadIGES(const Standard_CString &, Handle(TopTools_HSequenceOfShape) &) { QV_NOT_BUILT(); }

IFSelect_ReturnStatus CImportExport::ReadSTEP(const Standard_CString &, Handle(TopTools_HSequenceOfShape) &) {
  QV_NOT_BUILT();
}

bool CImportExport::SaveBREP(CString, const TopoDS_Shape &) { QV_NOT_BUILT(); }

bool CImportExport::SaveIGES(const Standard_CString &, const Handle(TopTools_HSequenceOfShape) &) { QV_NOT_BUILT(); }

IFSelect_ReturnStatus CImportExport::SaveSTEP(const Standard_CString &, const Handle(TopTools_HSequenceOfShape) &,
                                              STEPControl_StepModelType) {
  QV_NOT_BUILT();
}

bool CImportExport::SaveSTL(const Standard_CString &, const Handle(TopTools_HSequenceOfShape) &,
                            TCollection_AsciiString &) {
  QV_NOT_BUILT();
}

bool CImportExport::SaveVRML(const Standard_CString &, const Handle(TopTools_HSequenceOfShape) &,
                             const Handle(Quantity_HArray1OfColor) &, const Handle(TColStd_HArray1OfReal) &,
                             TCollection_AsciiString &) {
  QV_NOT_BUILT();
}

void CImportExport::SaveBREP(CString, QV::EntityList &) { QV_NOT_BUILT(); }

void CImportExport::SaveIGES(CString, QV::EntityList &) { QV_NOT_BUILT(); }

void CImportExport::SaveSTEP(CString, QV::EntityList &) { QV_NOT_BUILT(); }

void CImportExport::SaveSTEP(CString, Handle(AIS_InteractiveContext) &) { QV_NOT_BUILT(); }

Handle(TopTools_HSequenceOfShape) CImportExport::BuildSequence(QV::EntityList &, Handle(Quantity_HArray1OfColor) &,
                                                               Handle(TColStd_HArray1OfReal) &) {
  QV_NOT_BUILT();
}

Handle(TopTools_HSequenceOfShape) CImportExport::BuildSequenceFromContext(const Handle(AIS_InteractiveContext) &,
                                                                          Handle(Quantity_HArray1OfColor) &,
                                                                          Handle(TColStd_HArray1OfReal) &) {
  QV_NOT_BUILT();
}

bool CImportExport::CheckFacetedBrep(const Handle(TopTools_HSequenceOfShape) &) { QV_NOT_BUILT(); }
