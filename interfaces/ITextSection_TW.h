#pragma once
// A text in a font as B-rep geometry, one child entity per character under one parent entity:
// outlines, flat faces or prism solids. The build operations take the document and device context
// from a view of the module's control (solids also from the parent's model when no view is given).
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct ITextSection_TW : IUnknown {
  // Null empties the text.
  virtual HRESULT SetText(const char* text) = 0;  // 3
  virtual HRESULT GetText(BSTR* out) = 0;         // 4
  // Faces when faces is non-zero, else outlines.
  virtual HRESULT CreateGeometryFlat(int faces, double height, double spacing, const char* font,
                                     IUnknown* view) = 0;  // 5
  virtual HRESULT CreateGeometrySolid(double height, double depth, double spacing, const char* font,
                                      IUnknown* view) = 0;  // 6
  // The kind of geometry of the last build: 0 outlines, 1 faces, 2 solids.
  virtual HRESULT GetType(int* out) = 0;  // 7
  // The same as GetText.
  virtual HRESULT GetText2(BSTR* out) = 0;    // 8
  virtual HRESULT GetWidth(double* out) = 0;  // 9
};

template <class Outer>
struct ITextSection_TWStubs : InterfacePart<Outer, ITextSection_TW> {
  using InterfacePart<Outer, ITextSection_TW>::InterfacePart;
  HRESULT SetText(const char*) override { return E_NOTIMPL; }
  HRESULT GetText(BSTR*) override { return E_NOTIMPL; }
  HRESULT CreateGeometryFlat(int, double, double, const char*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT CreateGeometrySolid(double, double, double, const char*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT GetType(int*) override { return E_NOTIMPL; }
  HRESULT GetText2(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetWidth(double*) override { return E_NOTIMPL; }
};
