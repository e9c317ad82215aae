#pragma once
// The placement and comparison interface of every 3D geometry wrapper, and of the views that a
// B-rep geometry or a topology node hands out. Points are three doubles x, y, z; an axis is six
// doubles (a point, then a direction); frames arrive as host frame interfaces.
#include "host/linalg/IFrame_QV.h"
#include "host/linalg/PointDirRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IGeometricObject_QV : IUnknown {
  // result 1 (not -1) when geometrically the same within tol, else 0.
  virtual HRESULT IsSameGeometricaly(IGeometricObject_QV* other, double tol, VARIANT_BOOL* result) = 0;  // 3
  // result -1 when both stand for the very same object, else 0.
  virtual HRESULT IsSame(IGeometricObject_QV* other, VARIANT_BOOL* result) = 0;  // 4
  virtual HRESULT CopyFrom(IGeometricObject_QV* other) = 0;                      // 5
  virtual HRESULT Clone(IUnknown** out) = 0;                                     // 6
  virtual HRESULT Translate(const double v[3]) = 0;                              // 7
  virtual HRESULT Translate(double dx, double dy, double dz) = 0;                // 8
  virtual HRESULT Rotate(double angle, const double dir[3]) = 0;                 // 9
  virtual HRESULT Rotate(double angle, double dx, double dy, double dz) = 0;     // 10
  virtual HRESULT RotateAboutAxis(double angle, const double axis[6]) = 0;       // 11
  virtual HRESULT RotateAboutAxis(double angle, double px, double py, double pz, double dx, double dy,
                                  double dz) = 0;                                                // 12
  virtual HRESULT Scale(const double centre[3], double factor) = 0;                              // 13
  virtual HRESULT ScaleNonUniform(const double centre[3], double fx, double fy, double fz) = 0;  // 14
  virtual HRESULT TransformByFrame(IFrame_QV* frame) = 0;                                        // 15
  virtual HRESULT TransformByInverseFrame(IFrame_QV* frame) = 0;                                 // 16
  virtual HRESULT TransformFrameToFrame(IFrame_QV* from, IFrame_QV* to) = 0;                     // 17
  // The same operation as slot 15 on a slot of its own.
  virtual HRESULT TransformByFrame_18(IFrame_QV* frame) = 0;  // 18
  // Mirror about the plane normal to coordinate axis `axis` (0 X, 1 Y, 2 Z) at `offset`.
  virtual HRESULT MirrorCoordinatePlane(int axis, double offset) = 0;  // 19
  virtual HRESULT Mirror(const Plane_QV* plane) = 0;                   // 20
};

template <class Outer>
struct IGeometricObject_QVStubs : InterfacePart<Outer, IGeometricObject_QV> {
  using InterfacePart<Outer, IGeometricObject_QV>::InterfacePart;
  HRESULT IsSameGeometricaly(IGeometricObject_QV*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsSame(IGeometricObject_QV*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT CopyFrom(IGeometricObject_QV*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Translate(const double[3]) override { return E_NOTIMPL; }
  HRESULT Translate(double, double, double) override { return E_NOTIMPL; }
  HRESULT Rotate(double, const double[3]) override { return E_NOTIMPL; }
  HRESULT Rotate(double, double, double, double) override { return E_NOTIMPL; }
  HRESULT RotateAboutAxis(double, const double[6]) override { return E_NOTIMPL; }
  HRESULT RotateAboutAxis(double, double, double, double, double, double, double) override { return E_NOTIMPL; }
  HRESULT Scale(const double[3], double) override { return E_NOTIMPL; }
  HRESULT ScaleNonUniform(const double[3], double, double, double) override { return E_NOTIMPL; }
  HRESULT TransformByFrame(IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT TransformByInverseFrame(IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT TransformFrameToFrame(IFrame_QV*, IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT TransformByFrame_18(IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT MirrorCoordinatePlane(int, double) override { return E_NOTIMPL; }
  HRESULT Mirror(const Plane_QV*) override { return E_NOTIMPL; }
};
