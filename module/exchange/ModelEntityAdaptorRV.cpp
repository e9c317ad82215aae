#include "module/exchange/ModelEntityAdaptorRV.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

ModelEntityAdaptorRV::ModelEntityAdaptorRV(Model* model) : m_model(model) {}

ModelEntityAdaptorRV::ModelEntityAdaptorRV(Model* model, Entity* parent) : m_model(model), m_parent(parent) {}

ModelEntityAdaptorRV& ModelEntityAdaptorRV::operator=(ModelEntityAdaptorRV&& other) {
  m_model = other.m_model;
  m_parent = other.m_parent;
  return *this;
}

Entity* ModelEntityAdaptorRV::AddNewAssembly(const TDF_Label&) { QV_NOT_BUILT(); }

Entity* ModelEntityAdaptorRV::AddShape(const TopoDS_Shape&) { QV_NOT_BUILT(); }

}  // namespace QV
