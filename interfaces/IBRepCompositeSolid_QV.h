#pragma once
// The product interface of a composite-solid node: its solids. A null or foreign node argument
// answers 0x8002000F.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"

struct IBRepCompositeSolid_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;  // 3
  // Solid i for IBRepSolid_QV.
  virtual HRESULT Get(int i, IUnknown** out) = 0;  // 4
  virtual HRESULT Add(IUnknown* solid) = 0;        // 5
  // A new solid node holding a new empty solid, added and handed out.
  virtual HRESULT AddNew(IUnknown** out) = 0;   // 6
  virtual HRESULT Remove(IUnknown* solid) = 0;  // 7
};
