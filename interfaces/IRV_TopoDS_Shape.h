/*
 * Gives COM callers access to a shape's placement, orientation, type, flags and identity tests.
 * Placement and orientation belong to the individual shape value, while the flags sit on shared
 * data, so a flag set through one wrapper shows in others over the same TShape. The stub template
 * supplies E_NOTIMPL for slots an implementing class leaves out. Method order fixes the vtable
 * slots.
 */
#pragma once
// The mirror of TopoDS_Shape. Orientation is TopAbs_Orientation's number, shape types are in
// OCCT's numbering; the getters write 1 for true. The flag operations act on the TShape, which
// every copy of the shape shares.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TopoDS_Shape : IUnknown {
  // By COM's rules the caller owns the reference handed out and releases it.
  virtual HRESULT Location(IUnknown** out) = 0;                       // 3: a new host frame object
  // Replaces the placement, whereas Move combines the given frame with the present one.
  virtual HRESULT SetLocation(IUnknown* frame) = 0;                   // 4
  virtual HRESULT Orientation(int* out) = 0;                          // 5
  virtual HRESULT SetOrientation(int orientation) = 0;                // 6
  virtual HRESULT ShapeType(int* out) = 0;                            // 7
  // True comes out as 1, not VARIANT_TRUE (-1), so test flags against 0.
  virtual HRESULT Free(VARIANT_BOOL* out) = 0;                        // 8
  // In OCCT a builder refuses to add sub-shapes to a shape whose Free flag is off.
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
  // Swaps forward (0) and reversed (1); internal and external stay as they are.
  virtual HRESULT Reverse() = 0;                                      // 21
  // Differs from Reverse in also swapping internal (2) and external (3).
  virtual HRESULT Complement() = 0;                                   // 22
  // Combines the given orientation with the current one: reversed (1) on reversed gives forward
  // (0).
  virtual HRESULT Compose(int orientation) = 0;                       // 23
  // The three tests grow stricter: IsPartner compares the TShape, IsSame adds the location,
  // IsEqual adds the orientation. A reversed copy is still the same but not equal; a copy moved
  // elsewhere is just a partner.
  virtual HRESULT IsPartner(IUnknown* other, VARIANT_BOOL* out) = 0;  // 24
  virtual HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) = 0;     // 25
  virtual HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* out) = 0;    // 26
  virtual HRESULT Reserved27() = 0;                                   // 27: E_NOTIMPL
};

// The inherited constructors come from InterfacePart, so a class using these stubs builds the part
// as it would the bare one.
template <class Outer>
struct IRV_TopoDS_ShapeStubs : InterfacePart<Outer, IRV_TopoDS_Shape> {
  using InterfacePart<Outer, IRV_TopoDS_Shape>::InterfacePart;
  HRESULT Location(IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetLocation(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Orientation(int*) override { return E_NOTIMPL; }
  HRESULT SetOrientation(int) override { return E_NOTIMPL; }
  HRESULT ShapeType(int*) override { return E_NOTIMPL; }
  HRESULT Free(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetFree(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Modified(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetModified(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Orientable(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetOrientable(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Closed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetClosed(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Infinite(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetInfinite(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Convex(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetConvex(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Move(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT Complement() override { return E_NOTIMPL; }
  HRESULT Compose(int) override { return E_NOTIMPL; }
  HRESULT IsPartner(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsSame(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsEqual(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Reserved27() override { return E_NOTIMPL; }
};
