#pragma once
// The mirror of TopoDS_Shape. Orientation is TopAbs_Orientation's number, shape types are in
// OCCT's numbering; the getters write 1 for true. The flag operations act on the TShape, which
// every copy of the shape shares.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"

struct IRV_TopoDS_Shape : IUnknown {
  virtual HRESULT Location(IUnknown** out) = 0;                       // 3: a new host frame object
  virtual HRESULT SetLocation(IUnknown* frame) = 0;                   // 4
  virtual HRESULT Orientation(int* out) = 0;                          // 5
  virtual HRESULT SetOrientation(int orientation) = 0;                // 6
  virtual HRESULT ShapeType(int* out) = 0;                            // 7
  virtual HRESULT Free(VARIANT_BOOL* out) = 0;                        // 8
  virtual HRESULT SetFree(VARIANT_BOOL on) = 0;                       // 9
  virtual HRESULT Modified(VARIANT_BOOL* out) = 0;                    // 10
  virtual HRESULT SetModified(VARIANT_BOOL on) = 0;                   // 11
  virtual HRESULT Orientable(VARIANT_BOOL* out) = 0;                  // 12
  virtual HRESULT SetOrientable(VARIANT_BOOL on) = 0;                 // 13
  virtual HRESULT Closed(VARIANT_BOOL* out) = 0;                      // 14
  virtual HRESULT SetClosed(VARIANT_BOOL on) = 0;                     // 15
  virtual HRESULT Infinite(VARIANT_BOOL* out) = 0;                    // 16
  virtual HRESULT SetInfinite(VARIANT_BOOL on) = 0;                   // 17
  virtual HRESULT Convex(VARIANT_BOOL* out) = 0;                      // 18
  virtual HRESULT SetConvex(VARIANT_BOOL on) = 0;                     // 19
  virtual HRESULT Move(IUnknown* frame) = 0;                          // 20
  virtual HRESULT Reverse() = 0;                                      // 21
  virtual HRESULT Complement() = 0;                                   // 22
  virtual HRESULT Compose(int orientation) = 0;                       // 23
  virtual HRESULT IsPartner(IUnknown* other, VARIANT_BOOL* out) = 0;  // 24
  virtual HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) = 0;     // 25
  virtual HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* out) = 0;    // 26
  virtual HRESULT Reserved27() = 0;                                   // 27: 0x80004001
};
