#pragma once
// Engraves lines of text into a target entity, or embosses them onto it: characters built as
// prism solids are placed along the target's surface from a location ray and cut from the target
// (positive depth) or fused to it. Getters with a null out-pointer write nothing and answer 0
// (GetText excepted); setters of doubles take any value.
#include "host/linalg/PointDirRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IEngrave_QV : IUnknown {
  // Null resets the object.
  virtual HRESULT SetTarget(IUnknown* entity) = 0;  // 3
  virtual HRESULT GetTarget(IUnknown** out) = 0;    // 4
  virtual HRESULT AddLine(const char* text) = 0;    // 5
  // The single text, or the lines joined by "\r\n".
  virtual HRESULT GetText(BSTR* out) = 0;  // 6
  // Split into lines at each "\r\n".
  virtual HRESULT SetText(const char* text) = 0;             // 7
  virtual HRESULT GetHeight(double* out) = 0;                // 8
  virtual HRESULT SetHeight(double height) = 0;              // 9
  virtual HRESULT GetCutterDepth(double* out) = 0;           // 10
  virtual HRESULT SetCutterDepth(double depth) = 0;          // 11
  virtual HRESULT GetSpacing(double* out) = 0;               // 12
  virtual HRESULT SetSpacing(double spacing) = 0;            // 13
  virtual HRESULT GetLineSpacing(double* out) = 0;           // 14
  virtual HRESULT SetLineSpacing(double factor) = 0;         // 15
  virtual HRESULT GetFont(BSTR* out) = 0;                    // 16
  virtual HRESULT SetFont(const char* font) = 0;             // 17
  virtual HRESULT GetDepth(double* out) = 0;                 // 18
  virtual HRESULT SetDepth(double depth) = 0;                // 19
  virtual HRESULT GetLocation(Line_QV* out) = 0;             // 20
  virtual HRESULT SetLocation(const Line_QV* location) = 0;  // 21
  // out (may be null): -1 when the engraving ran, else 0.
  virtual HRESULT Perform(VARIANT_BOOL* out) = 0;  // 22
  virtual HRESULT Reset() = 0;                     // 23
};

template <class Outer>
struct IEngrave_QVStubs : InterfacePart<Outer, IEngrave_QV> {
  using InterfacePart<Outer, IEngrave_QV>::InterfacePart;
  HRESULT SetTarget(IUnknown*) override { return E_NOTIMPL; }
  HRESULT GetTarget(IUnknown**) override { return E_NOTIMPL; }
  HRESULT AddLine(const char*) override { return E_NOTIMPL; }
  HRESULT GetText(BSTR*) override { return E_NOTIMPL; }
  HRESULT SetText(const char*) override { return E_NOTIMPL; }
  HRESULT GetHeight(double*) override { return E_NOTIMPL; }
  HRESULT SetHeight(double) override { return E_NOTIMPL; }
  HRESULT GetCutterDepth(double*) override { return E_NOTIMPL; }
  HRESULT SetCutterDepth(double) override { return E_NOTIMPL; }
  HRESULT GetSpacing(double*) override { return E_NOTIMPL; }
  HRESULT SetSpacing(double) override { return E_NOTIMPL; }
  HRESULT GetLineSpacing(double*) override { return E_NOTIMPL; }
  HRESULT SetLineSpacing(double) override { return E_NOTIMPL; }
  HRESULT GetFont(BSTR*) override { return E_NOTIMPL; }
  HRESULT SetFont(const char*) override { return E_NOTIMPL; }
  HRESULT GetDepth(double*) override { return E_NOTIMPL; }
  HRESULT SetDepth(double) override { return E_NOTIMPL; }
  HRESULT GetLocation(Line_QV*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const Line_QV*) override { return E_NOTIMPL; }
  HRESULT Perform(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Reset() override { return E_NOTIMPL; }
};
