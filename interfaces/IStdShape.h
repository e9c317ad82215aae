#pragma once
// The primitive shapes as new entities of the model of a bound document context. Primitives are
// built in the global frame: boxes from the origin along +X, +Y, +Z; round primitives about the Z
// axis through the origin, in the XY plane where planar. Lengths are doubles, points are three
// doubles by pointer; the last argument receives the new entity.
#include "host/linalg/XYZRecord.h"
#include "host/model/IEntity_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IStdShape : IUnknown {
  // A cylinder when the radii differ by less than 1e-6, else a cone.
  virtual HRESULT Cylinder(double r1, double r2, double h, IEntity_QV** out) = 0;  // 3
  // A solid cylinder 0.02 r high; the second argument is not read.
  virtual HRESULT Disk(double r, double unused, IEntity_QV** out) = 0;                                      // 4
  virtual HRESULT Sphere(double r, IEntity_QV** out) = 0;                                                   // 5
  virtual HRESULT Box(double dx, double dy, double dz, IEntity_QV** out) = 0;                               // 6
  virtual HRESULT Torus(double r1, double r2, IEntity_QV** out) = 0;                                        // 7
  virtual HRESULT Triangle(const WXPoint* p1, const WXPoint* p2, const WXPoint* p3, IEntity_QV** out) = 0;  // 8
  virtual HRESULT Polygon(const WXPoint* p1, const WXPoint* p2, const WXPoint* p3, const WXPoint* p4,
                          IEntity_QV** out) = 0;                                     // 9
  virtual HRESULT Line(const WXPoint* p1, const WXPoint* p2, IEntity_QV** out) = 0;  // 10
  virtual HRESULT Circle(double r, IEntity_QV** out) = 0;                            // 11
  // The quadrilateral (0, 0, 0), (a, 0, 0), (a, b, 0), (0, b, 0).
  virtual HRESULT Rectangle(double a, double b, IEntity_QV** out) = 0;  // 12
  // ray -1: the edge from p to p + 10000 d; otherwise the infinite line through p along d.
  virtual HRESULT Line2(const WXPoint* p, const WXPoint* d, short ray, IEntity_QV** out) = 0;  // 13
  virtual HRESULT Ellipse(double a, double b, IEntity_QV** out) = 0;                           // 14
};

template <class Outer>
struct IStdShapeStubs : InterfacePart<Outer, IStdShape> {
  using InterfacePart<Outer, IStdShape>::InterfacePart;
  HRESULT Cylinder(double, double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Disk(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Sphere(double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Box(double, double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Torus(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Triangle(const WXPoint*, const WXPoint*, const WXPoint*, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Polygon(const WXPoint*, const WXPoint*, const WXPoint*, const WXPoint*, IEntity_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT Line(const WXPoint*, const WXPoint*, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Circle(double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Rectangle(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Line2(const WXPoint*, const WXPoint*, short, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Ellipse(double, double, IEntity_QV**) override { return E_NOTIMPL; }
};
