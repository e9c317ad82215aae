/*
 * Presents a 3D line as a point plus a direction, with calls to define it, measure it against
 * points and other lines, and move it. Init, InitFromTwoPoints and SetRay take the whole line,
 * while SetLocation and SetDirection take one half. Positions along the line travel as a single
 * double, which GetProjectionParam and IntersectLine write and GetPoint takes. The other line of a
 * pair is passed as ILine_QV too, so both are reached through the same calls.
 */
#pragma once
// The product interface of the 3D line wrapper, in the host's ray terms. Points and vectors go in
// as three doubles and come out as WXVect; booleans are written -1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct ILine_QV : IUnknown {
  virtual HRESULT Init(const double location[3], const double direction[3]) = 0;  // 3
  // The argument types equal those of slot 3, so mixing up the two calls compiles. With p1 = (0,
  // 0, 5) and p2 = (1, 0, 5) the line runs along X, whereas Init would take (1, 0, 5) itself as
  // the direction.
  virtual HRESULT InitFromTwoPoints(const double p1[3], const double p2[3]) = 0;  // 4
  // Origin, then direction (the layout of Line_QV).
  virtual HRESULT SetRay(const double ray[6]) = 0;                                     // 5
  virtual HRESULT GetLocation(WXVect* out) = 0;                                        // 6
  virtual HRESULT SetLocation(const double point[3]) = 0;                              // 7
  virtual HRESULT GetDirection(WXVect* out) = 0;                                       // 8
  virtual HRESULT SetDirection(const double direction[3]) = 0;                         // 9
  // A point that coincides with the line's location gives no direction, so done has to be read as
  // well as the HRESULT.
  virtual HRESULT SetDirectionToPoint(const double point[3], VARIANT_BOOL* done) = 0;  // 10
  virtual HRESULT GetPoint(double t, WXVect* out) = 0;                                 // 11
  virtual HRESULT Reverse() = 0;                                                       // 12
  virtual HRESULT GetDistanceToPoint(const double point[3], WXVect* foot, double* footOffset,
                                     double* distance) = 0;  // 13
  // paramHere belongs to this line and paramOther to the argument. For parallel lines the closest
  // pair is not unique, so the distance is meaningful there but the two parameters are just one
  // choice among many.
  virtual HRESULT GetDistanceToLine(ILine_QV* other, double* paramHere, double* paramOther,
                                    double* distance) = 0;  // 14
  virtual HRESULT IntersectLine(ILine_QV* other, double tolerance, double* paramHere, double* paramOther, WXVect* point,
                                VARIANT_BOOL* intersects) = 0;  // 15
  virtual HRESULT GetAngle(ILine_QV* other, double* out) = 0;   // 16
  // A PointVsLineLocation_QV value.
  virtual HRESULT GetPointLocation(const double point[3], double tolerance, int* out) = 0;  // 17
  virtual HRESULT GetProjectionParam(const double point[3], double* out) = 0;               // 18
  virtual HRESULT IsCollinear(ILine_QV* other, double tolerance, VARIANT_BOOL* out) = 0;    // 19
  // The second argument is not read.
  virtual HRESULT IsCoplanar(ILine_QV* other, double unused, VARIANT_BOOL* out) = 0;  // 20
  // A LineVsLineLocation_QV value.
  virtual HRESULT GetLineOrientation(ILine_QV* other, double tolerance, int* out) = 0;  // 21
  // The axis comes before the angle, the reverse of the order in IGeometricObject_QV. It is a full
  // line, so its position matters as well as its direction.
  virtual HRESULT Rotate(ILine_QV* axis, double angle) = 0;                             // 22
  virtual HRESULT Shift(double d) = 0;                                                  // 23
  virtual HRESULT CopyFrom(ILine_QV* other) = 0;                                        // 24
  // The copy comes out as IUnknown; it has to be queried for ILine_QV before it can be passed to
  // CopyFrom or to the calls that take another line.
  virtual HRESULT Clone(IUnknown** out) = 0;                                            // 25
  virtual HRESULT GetProjection(const double point[3], WXVect* out) = 0;                // 26
  // Takes and writes the same types as slot 18 but holds a slot of its own. Folding the two into
  // one would move ProjectVector off slot 28.
  virtual HRESULT GetProjectionParamEx(const double point[3], double* out) = 0;         // 27
  virtual HRESULT ProjectVector(const double v[3], WXVect* out) = 0;                    // 28
};

// The override on each body ties it to the interface: changing a parameter type in ILine_QV stops
// compilation here instead of silently leaving a slot without its stub.
template <class Outer>
struct ILine_QVStubs : InterfacePart<Outer, ILine_QV> {
  using InterfacePart<Outer, ILine_QV>::InterfacePart;
  HRESULT Init(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT InitFromTwoPoints(const double[3], const double[3]) override { return E_NOTIMPL; }
  // Elements 0 to 2 are the origin and 3 to 5 the direction: {0, 0, 5, 1, 0, 0} is the line
  // through (0, 0, 5) along X.
  HRESULT SetRay(const double[6]) override { return E_NOTIMPL; }
  HRESULT GetLocation(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT GetDirection(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetDirectionToPoint(const double[3], VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPoint(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT GetDistanceToPoint(const double[3], WXVect*, double*, double*) override { return E_NOTIMPL; }
  HRESULT GetDistanceToLine(ILine_QV*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT IntersectLine(ILine_QV*, double, double*, double*, WXVect*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetAngle(ILine_QV*, double*) override { return E_NOTIMPL; }
  HRESULT GetPointLocation(const double[3], double, int*) override { return E_NOTIMPL; }
  HRESULT GetProjectionParam(const double[3], double*) override { return E_NOTIMPL; }
  HRESULT IsCollinear(ILine_QV*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsCoplanar(ILine_QV*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetLineOrientation(ILine_QV*, double, int*) override { return E_NOTIMPL; }
  HRESULT Rotate(ILine_QV*, double) override { return E_NOTIMPL; }
  HRESULT Shift(double) override { return E_NOTIMPL; }
  HRESULT CopyFrom(ILine_QV*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetProjection(const double[3], WXVect*) override { return E_NOTIMPL; }
  HRESULT GetProjectionParamEx(const double[3], double*) override { return E_NOTIMPL; }
  HRESULT ProjectVector(const double[3], WXVect*) override { return E_NOTIMPL; }
};
