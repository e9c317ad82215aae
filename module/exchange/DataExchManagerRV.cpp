#include "module/exchange/DataExchManagerRV.h"

#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

ECADFormat DataExchManagerRV::DetectType(CString &) { QV_NOT_BUILT(); }

bool DataExchManagerRV::IsOCC_CADFormat(ECADFormat) { QV_NOT_BUILT(); }

bool DataExchManagerRV::IsOCC_CADFormat(CString &) { QV_NOT_BUILT(); }

bool DataExchManagerRV::IsOCC_CADFormat(PC &) { QV_NOT_BUILT(); }

Handle(TopTools_HSequenceOfShape) DataExchManagerRV::Load(PC &, Handle(TDocStd_Document) &) { QV_NOT_BUILT(); }

void DataExchManagerRV::Save(PC &, Model *) { QV_NOT_BUILT(); }

bool DataExchManagerRV::Persist(PC &) { QV_NOT_BUILT(); }

void DataExchManagerRV::Serialize(PC &, CArchive &, DocumentRV *) { QV_NOT_BUILT(); }

void DataExchManagerRV::AddShape(Handle(TDocStd_Document) &, const TopoDS_Shape &) { QV_NOT_BUILT(); }

void DataExchManagerRV::AddShapes(Handle(TDocStd_Document) &, Handle(TopTools_HSequenceOfShape) &) { QV_NOT_BUILT(); }

void DataExchManagerRV::UpdateExtendedData(PC &, Model *, Handle(TDocStd_Document) &) { QV_NOT_BUILT(); }

void DataExchManagerRV::UpdatePostResourceLoad(PCExBase &) { QV_NOT_BUILT(); }

}  // namespace QV
