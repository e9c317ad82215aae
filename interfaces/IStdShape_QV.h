#pragma once
// The primitive shapes into a given entity or a new "BRep" entity. The last argument of every
// operation is an in/out entity pointer: set, the entity receives the shape and keeps its name;
// null, it receives a new entity. Primitives are placed as with IStdShape; points are three
// doubles by pointer.
#include "host/model/IEntity_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IStdShape_QV : IUnknown {
  virtual HRESULT Cylinder(double r1, double r2, double h, IEntity_QV** entity) = 0;  // 3
  // A planar disk of radius rOut, with a hole of radius rIn when rIn is above 1e-6.
  virtual HRESULT Disk(double rIn, double rOut, IEntity_QV** entity) = 0;                                   // 4
  virtual HRESULT Sphere(double r, IEntity_QV** entity) = 0;                                                // 5
  virtual HRESULT Box(double dx, double dy, double dz, IEntity_QV** entity) = 0;                            // 6
  virtual HRESULT Torus(double r1, double r2, IEntity_QV** entity) = 0;                                     // 7
  virtual HRESULT Triangle(const double* p1, const double* p2, const double* p3, IEntity_QV** entity) = 0;  // 8
  virtual HRESULT Rectangle(double a, double b, IEntity_QV** entity) = 0;                                   // 9
  virtual HRESULT Polygon(const double* p1, const double* p2, const double* p3, const double* p4,
                          IEntity_QV** entity) = 0;                                   // 10
  virtual HRESULT Line(const double* p1, const double* p2, IEntity_QV** entity) = 0;  // 11
  // ray -1: the segment of length 10000 from p along d normalised; otherwise the infinite line.
  virtual HRESULT Line2(const double* p, const double* d, short ray, IEntity_QV** entity) = 0;  // 12
  virtual HRESULT Circle(double r, IEntity_QV** entity) = 0;                                    // 13
  // The arc of radius r from parameter 0 to angle.
  virtual HRESULT Arc(double r, double angle, IEntity_QV** entity) = 0;  // 14
  virtual HRESULT Ellipse(double a, double b, IEntity_QV** entity) = 0;  // 15
};

// The stub base of IStdShape_QV and of its twin IStdShapeRef_QV, which has the same slots.
template <class Outer, class I = IStdShape_QV>
struct IStdShape_QVStubs : InterfacePart<Outer, I> {
  using InterfacePart<Outer, I>::InterfacePart;
  HRESULT Cylinder(double, double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Disk(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Sphere(double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Box(double, double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Torus(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Triangle(const double*, const double*, const double*, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Rectangle(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Polygon(const double*, const double*, const double*, const double*, IEntity_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT Line(const double*, const double*, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Line2(const double*, const double*, short, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Circle(double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Arc(double, double, IEntity_QV**) override { return E_NOTIMPL; }
  HRESULT Ellipse(double, double, IEntity_QV**) override { return E_NOTIMPL; }
};
