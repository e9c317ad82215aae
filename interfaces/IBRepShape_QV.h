/*
 * Declares the questions that can be put to any topology node whatever its kind: type, location,
 * identity, relatives, validity and colour. The slot numbers are positions in the virtual table
 * after IUnknown's three, and callers depend on them. The template below refuses each call with
 * E_NOTIMPL until a derived class overrides it.
 */
#pragma once
// The base product interface of every topology node. A null out-pointer answers 0 and does
// nothing unless said otherwise; booleans are 16-bit.
#include "host/linalg/IFrame_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// The name alone is enough for the pointers below; code that uses the returned array must include
// its definition.
struct IShapeArray_QV;

struct IBRepShape_QV : IUnknown {
  virtual HRESULT GetType(int* out) = 0;                              // 3
  virtual HRESULT GetLocation(IFrame** out) = 0;                      // 4
  // Holds position 5 in the table. Removing it would move ListSubShapes to 5 and shift each later
  // slot with it.
  virtual HRESULT Reserved5() = 0;                                    // 5: E_NOTIMPL
  virtual HRESULT ListSubShapes(int type, IShapeArray_QV** out) = 0;  // 6
  virtual HRESULT ListAncestors(int type, IShapeArray_QV** out) = 0;  // 7
  // 1 (not -1) when the other node holds the same TShape.
  virtual HRESULT IsPartner(IBRepShape_QV* other, VARIANT_BOOL* out) = 0;  // 8
  // In OCCT's terms partners share a TShape, while same shapes also share the location: a moved
  // copy of a shape is its partner but not the same.
  virtual HRESULT IsSame(IBRepShape_QV* other, VARIANT_BOOL* out) = 0;     // 9
  virtual HRESULT IsSameObject(IUnknown* other, VARIANT_BOOL* out) = 0;    // 10
  // Equal hashes do not prove equal shapes; confirm a match with IsSame.
  virtual HRESULT GetHash(int* out) = 0;                                   // 11
  virtual HRESULT GetTolerance(double* out) = 0;                           // 12
  virtual HRESULT IsValid(VARIANT_BOOL* out) = 0;                          // 13
  virtual HRESULT RemoveSubShape(IBRepShape_QV* sub) = 0;                  // 14
  virtual HRESULT GetDimension(int* out) = 0;                              // 15
  virtual HRESULT GetColor(float rgba[4]) = 0;                             // 16
  virtual HRESULT SetColor(const float rgba[4]) = 0;                       // 17
  virtual HRESULT GetAppearance(VARIANT_BOOL create, IUnknown** out) = 0;  // 18
  virtual HRESULT DetachAppearance() = 0;                                  // 19
};

// These defaults ignore their arguments, so even a null out-pointer gets E_NOTIMPL here rather
// than 0, and out-values are left as the caller set them.
template <class Outer>
struct IBRepShape_QVStubs : InterfacePart<Outer, IBRepShape_QV> {
  using InterfacePart<Outer, IBRepShape_QV>::InterfacePart;
  HRESULT GetType(int*) override { return E_NOTIMPL; }
  HRESULT GetLocation(IFrame**) override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT ListSubShapes(int, IShapeArray_QV**) override { return E_NOTIMPL; }
  HRESULT ListAncestors(int, IShapeArray_QV**) override { return E_NOTIMPL; }
  HRESULT IsPartner(IBRepShape_QV*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsSame(IBRepShape_QV*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsSameObject(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetHash(int*) override { return E_NOTIMPL; }
  HRESULT GetTolerance(double*) override { return E_NOTIMPL; }
  HRESULT IsValid(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT RemoveSubShape(IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT GetDimension(int*) override { return E_NOTIMPL; }
  HRESULT GetColor(float[4]) override { return E_NOTIMPL; }
  HRESULT SetColor(const float[4]) override { return E_NOTIMPL; }
  HRESULT GetAppearance(VARIANT_BOOL, IUnknown**) override { return E_NOTIMPL; }
  HRESULT DetachAppearance() override { return E_NOTIMPL; }
};
