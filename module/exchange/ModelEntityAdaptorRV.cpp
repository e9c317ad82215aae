/*
 * Adds entities to a model at one place, either below the parent given at construction or at top
 * level when that is null, and keeps only borrowed pointers to both.
 */
#include "module/exchange/ModelEntityAdaptorRV.h"

#include <string>

#include "host/model/Entity.h"
#include "module/exchange/XDESupport.h"
#include "module/model/ModelRV.h"

namespace QV {

ModelEntityAdaptorRV::ModelEntityAdaptorRV(Model* model) : m_model(model) {}

ModelEntityAdaptorRV::ModelEntityAdaptorRV(Model* model, Entity* parent) : m_model(model), m_parent(parent) {}

ModelEntityAdaptorRV& ModelEntityAdaptorRV::operator=(ModelEntityAdaptorRV&& other) {
  m_model = other.m_model;
  m_parent = other.m_parent;
  return *this;
}

Entity* ModelEntityAdaptorRV::AddNewAssembly(const TDF_Label& label) {
  ModelRV* layer = LayerWithContext(m_model);
  // Without a context the entity would find no place.
  if (!layer || !layer->GetContextAdaptor()) return nullptr;
  auto* entity = new Entity();
  std::string name;
  // A label with no name, an empty name or one that cannot be converted gets the same fallback, so
  // the entity always has a name.
  if (!LabelName(label, name) || name.empty()) name = "Assembly";
  entity->SetName(name);
  layer->AddEntity(entity, m_parent, false);
  return entity;
}

Entity* ModelEntityAdaptorRV::AddShape(const TopoDS_Shape& shape) {
  if (!m_parent) return ModelRV::AddShapeEx(m_model, shape);
  ModelRV* layer = LayerWithContext(m_model);
  return layer ? layer->AddChildShape(m_parent, shape) : nullptr;
}

}  // namespace QV
