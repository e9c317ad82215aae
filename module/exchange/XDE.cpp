// XCAF exchange: reading STEP and IGES files into a model.
#include "module/exchange/XDE.h"

#include "module/exchange/ModelEntityAdaptorRV.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

XDE::XDE() = default;

XDE::XDE(Model* model) : m_model(model) {}

XDE::XDE(const XDE& other) = default;

XDE& XDE::operator=(const XDE& other) = default;

XDE::~XDE() = default;

bool XDE::LoadStep(const std::string&) { QV_NOT_BUILT(); }

bool XDE::LoadIges(const std::string&) { QV_NOT_BUILT(); }

bool XDE::LoadDocument(Handle(TDocStd_Document) &) { QV_NOT_BUILT(); }

Entity* XDE::LoadAssembly(const TDF_Label&, ModelEntityAdaptorRV&, GeometrySharingMap&) { QV_NOT_BUILT(); }

void XDE::TransferExtendedDataFromXdeToModel(Model*, Handle(TDocStd_Document) &) { QV_NOT_BUILT(); }

void XDE::ColorToQuantityColor(const Color&, Quantity_Color&) { QV_NOT_BUILT(); }

}  // namespace QV
