#pragma once
// The base of everything a model holds: a counted object (count 1 at creation) that is also an
// MFC object, so that code holding a CObject* can test whether it is an entity.
#include <string>

#include "host/basis/RefObj.h"
#include "platform/mfc/core/CObject.h"

namespace QV {
class Model;
using BaseModel = Model;
class ObjectEx;

class QV_API ModelItem : public RefObj, public CObject {
  DECLARE_DYNAMIC(ModelItem)
 public:
  ModelItem() = default;
  ModelItem(const ModelItem&) = delete;
  ModelItem& operator=(const ModelItem&) = delete;
  ~ModelItem() override;

  // The model the item belongs to (borrowed); null when none.
  BaseModel* GetModel() const { return m_model; }
  void AttachModel(BaseModel* model) { m_model = model; }

  void SetName(const char* name) { m_name = name ? name : ""; }
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }

  // Marks the item modified at the given level; the last level and the number of calls are kept.
  void SetModified(int level);
  int GetModifiedLevel() const { return m_modifiedLevel; }
  int GetModifiedCount() const { return m_modifiedCount; }

  // The item's extension layer (borrowed, not counted); null detaches it.
  ObjectEx* GetEx() const { return m_ex; }
  void AttachExLayer(ObjectEx* layer) { m_ex = layer; }

 private:
  BaseModel* m_model = nullptr;
  std::string m_name;
  ObjectEx* m_ex = nullptr;
  int m_modifiedLevel = 0;
  int m_modifiedCount = 0;
};

}  // namespace QV
