#pragma once
// Adds entities to a model under the current parent while an XCAF assembly is loaded.
#include <TDF_Label.hxx>
#include <TopoDS_Shape.hxx>

#include "platform/com/Export.h"

namespace QV {
class Entity;
class Model;

class QV_API ModelEntityAdaptorRV {
 public:
  // Top level (no parent).
  explicit ModelEntityAdaptorRV(Model* model);
  // Under the parent (null: top level); the adaptor of an assembly's components.
  ModelEntityAdaptorRV(Model* model, Entity* parent);
  ModelEntityAdaptorRV& operator=(ModelEntityAdaptorRV&& other);

  // The parent under which new entities go; null at top level.
  Entity* GetEntity() const { return m_parent; }
  Model* GetModel() const { return m_model; }

  // A new entity without geometry named after the label ("Assembly" when it has no name), added
  // under the parent; null without a model layer.
  Entity* AddNewAssembly(const TDF_Label& label);
  // The shape as a new entity: at top level through ModelRV::AddShapeEx, under the parent through
  // the model layer's AddChildShape.
  Entity* AddShape(const TopoDS_Shape& shape);

 private:
  Model* m_model = nullptr;    // borrowed
  Entity* m_parent = nullptr;  // borrowed
};

}  // namespace QV
