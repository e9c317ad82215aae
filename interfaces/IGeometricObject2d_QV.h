#pragma once
// The placement interface of the 2D geometry wrappers. Points and vectors are two doubles; angles
// are in radians; frames arrive as host 2D frame interfaces.
#include "host/planar/IFrame2d_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IGeometricObject2d_QV : IUnknown {
  virtual HRESULT Translate(const double v[2]) = 0;                  // 3
  virtual HRESULT Translate(double dx, double dy) = 0;               // 4
  virtual HRESULT Rotate(double angle, const double centre[2]) = 0;  // 5
  virtual HRESULT Rotate(double angle, double cx, double cy) = 0;    // 6
  virtual HRESULT Scale(const double centre[2], double factor) = 0;  // 7
  // Symmetry about the X axis (0) or the Y axis (1) through the origin.
  virtual HRESULT MirrorCoordinateAxis(unsigned int axis) = 0;  // 8
  // Symmetry about the line through (axis[0], axis[1]) along (axis[2], axis[3]).
  virtual HRESULT Mirror(const double axis[4]) = 0;                 // 9
  virtual HRESULT TransformByFrame(IFrame2d_QV* frame) = 0;         // 10
  virtual HRESULT TransformByInverseFrame(IFrame2d_QV* frame) = 0;  // 11
  // A new block of four doubles (point, direction) that the caller owns and frees with delete[]
  // (from another module with GeometricObject2dOI::FreeLocation), or null.
  virtual HRESULT GetLocation(double** out) = 0;  // 12
};

template <class Outer>
struct IGeometricObject2d_QVStubs : InterfacePart<Outer, IGeometricObject2d_QV> {
  using InterfacePart<Outer, IGeometricObject2d_QV>::InterfacePart;
  HRESULT Translate(const double[2]) override { return E_NOTIMPL; }
  HRESULT Translate(double, double) override { return E_NOTIMPL; }
  HRESULT Rotate(double, const double[2]) override { return E_NOTIMPL; }
  HRESULT Rotate(double, double, double) override { return E_NOTIMPL; }
  HRESULT Scale(const double[2], double) override { return E_NOTIMPL; }
  HRESULT MirrorCoordinateAxis(unsigned int) override { return E_NOTIMPL; }
  HRESULT Mirror(const double[4]) override { return E_NOTIMPL; }
  HRESULT TransformByFrame(IFrame2d_QV*) override { return E_NOTIMPL; }
  HRESULT TransformByInverseFrame(IFrame2d_QV*) override { return E_NOTIMPL; }
  HRESULT GetLocation(double**) override { return E_NOTIMPL; }
};
