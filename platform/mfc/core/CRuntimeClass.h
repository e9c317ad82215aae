#pragma once
// Run-time class record of a CObject class: its name, its base and, for dynamically creatable
// classes, its factory. Records are constant data, complete before any code of a library runs.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

class CObject;

struct QV_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of the class, or null when the class is not dynamically creatable.
  CObject* CreateObject() const;
  // True when this class is `base` or derives from it through the registered base chain.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};
