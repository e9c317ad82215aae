#pragma once
// The extension layer of a model item: a counted object attached to an owner (the model or the
// entity it extends). The owner is borrowed: no reference is taken on it.
#include "host/basis/ETri.h"
#include "host/basis/RefObj.h"

namespace QV {
class Dictionary;
class MoMC;
struct QC;

class QV_API ObjectEx : public RefObj {
 public:
  ObjectEx() = default;
  explicit ObjectEx(RefObj* owner) : m_owner(owner) {}
  // Copies the owner and the data pointer; the counting state is the new object's own.
  ObjectEx(const ObjectEx& other) : RefObj(other), m_owner(other.m_owner), m_data(other.m_data) {}
  ObjectEx& operator=(const ObjectEx& other);
  ~ObjectEx() override;

  // -1 (undetermined) for every question.
  virtual ETri Is(const char* what, Dictionary* dict);
  // Notice of a change of the owner; nothing here.
  virtual void OnModified(MoMC* context);
  // Deletes the layer unless it is marked by-value.
  virtual void Delete();
  virtual bool Execute(QC& context);
  virtual bool Execute(const char* command, Dictionary* dict);
  virtual void* GetData();
  virtual void SetData(void* data);

  RefObj* GetOwner() const { return m_owner; }
  void SetOwner(RefObj* owner) { m_owner = owner; }

 private:
  RefObj* m_owner = nullptr;
  void* m_data = nullptr;
};

}  // namespace QV
