/*
 * Declares the COM interface for defining a sphere by centre or frame and radius, reading its
 * measures and duplicating it, with a template that answers its slots with E_NOTIMPL.
 */
#pragma once
// The product interface of the spherical-surface wrapper. Points go in as three doubles and come
// out as WXVect; frames arrive as host frame interfaces.
#include "host/linalg/IFrame_QV.h"
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct ISphere_QV : IUnknown {
  virtual HRESULT Init(const double centre[3], double radius) = 0;  // 3
  virtual HRESULT Init2(IFrame_QV* frame, double radius) = 0;       // 4
  virtual HRESULT GetRadius(double* out) = 0;                       // 5
  virtual HRESULT SetRadius(double radius) = 0;                     // 6
  // The result is a WXVect, while SetCenter takes a pointer to three doubles, so the two types are
  // not interchangeable in a call.
  virtual HRESULT GetCenter(WXVect* out) = 0;                       // 7
  virtual HRESULT SetCenter(const double centre[3]) = 0;            // 8
  // The frame comes out as IUnknown, but SetFrame and Init2 take IFrame_QV; query for that
  // interface before passing it on. By COM convention the caller releases the returned reference.
  virtual HRESULT GetFrame(IUnknown** out) = 0;                     // 9
  virtual HRESULT SetFrame(IFrame_QV* frame) = 0;                   // 10
  virtual HRESULT GetArea(double* out) = 0;                         // 11
  virtual HRESULT GetVolume(double* out) = 0;                       // 12
  virtual HRESULT CopyFrom(ISphere_QV* other) = 0;                  // 13
  // Unlike CopyFrom, which fills an existing sphere from another, this hands out an object as
  // IUnknown that must be queried for ISphere_QV.
  virtual HRESULT Clone(IUnknown** out) = 0;                        // 14
};

// Overrides must keep the signatures above, or the build fails.
template <class Outer>
struct ISphere_QVStubs : InterfacePart<Outer, ISphere_QV> {
  using InterfacePart<Outer, ISphere_QV>::InterfacePart;
  HRESULT Init(const double[3], double) override { return E_NOTIMPL; }
  HRESULT Init2(IFrame_QV*, double) override { return E_NOTIMPL; }
  HRESULT GetRadius(double*) override { return E_NOTIMPL; }
  HRESULT SetRadius(double) override { return E_NOTIMPL; }
  HRESULT GetCenter(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetCenter(const double[3]) override { return E_NOTIMPL; }
  HRESULT GetFrame(IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetFrame(IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT GetArea(double*) override { return E_NOTIMPL; }
  HRESULT GetVolume(double*) override { return E_NOTIMPL; }
  HRESULT CopyFrom(ISphere_QV*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
};
