/*
 * Declares the root class and the macros that give each derived class a static record and a
 * GetRuntimeClass override. A DECLARE macro in the class needs the matching IMPLEMENT macro in one
 * source file; the records then link to their bases by address.
 */
#pragma once
// Polymorphic root of the MFC-style classes. Virtual order: GetRuntimeClass, destructor,
// Serialize, AssertValid, Dump. Objects are not copyable.
#include "platform/com/Export.h"
#include "platform/mfc/core/CRuntimeClass.h"
#include "platform/win/base/WinTypes.h"

class CArchive;
class CDumpContext;

class QV_API CObject {
 public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject();
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

  // True when the object's class is `cls` or derives from it.
  BOOL IsKindOf(const CRuntimeClass* cls) const;

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
};

// The cast only fits the non-const pointer type of the interface; the record is constant and must
// not be written through it.
#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

// Leaves the access at public, so members declared after it need their own access specifier.
#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// Stores the base record's address, which is the link that IsDerivedFrom follows.
#define QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, create)                                                   \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), 0xFFFFu, \
                                                       create, RUNTIME_CLASS(base_name)};                          \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_name) QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

// The class needs a default constructor, as the factory calls it without arguments.
#define IMPLEMENT_DYNCREATE(class_name, base_name)               \
  CObject* class_name::CreateObject() { return new class_name; } \
  QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, &class_name::CreateObject)
