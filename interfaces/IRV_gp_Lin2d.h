/*
 * Declares the calls for an infinite directed line in the plane, and a stub base that answers them
 * with E_NOTIMPL. The line is held as a point and a unit direction, and the Init forms reach that
 * state from an axis, a point with a vector, or an equation. Measurements take either a point or
 * another line. The direction matters although the point set does not depend on it: it decides the
 * sign of angles and of the coefficients.
 */
#pragma once
// The mirror of gp_Lin2d. Points and vectors go in as two doubles (x, y) and come out in a QV2D;
// a pair that becomes a direction is normalised. Booleans are written as 1 or 0.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax2d;
struct IRV_gp_Trsf2d;

// Numbers after the methods are table positions, counted on from the three of IUnknown; callers
// depend on them, so the order must stay.
struct IRV_gp_Lin2d : IUnknown {
  // Back to the default line: through (0, 0) along (1, 0).
  virtual HRESULT Init() = 0;                                       // 3
  virtual HRESULT Init2(IRV_gp_Ax2d* axis) = 0;                     // 4
  // v needs a length above zero because it is normalised: (3, 4) becomes (0.6, 0.8), and (0, 0)
  // makes OCCT raise.
  virtual HRESULT Init3(const double p[2], const double v[2]) = 0;  // 5
  // The line a x + b y + c = 0.
  virtual HRESULT Init4(double a, double b, double c) = 0;                               // 6
  // Turns the direction round and keeps the point, so the signs of the coefficients change too.
  virtual HRESULT Reverse() = 0;                                                         // 7
  virtual HRESULT Reversed(IUnknown** out) = 0;                                          // 8
  virtual HRESULT SetDirection(const double v[2]) = 0;                                   // 9
  virtual HRESULT SetLocation(const double p[2]) = 0;                                    // 10
  virtual HRESULT SetPosition(IRV_gp_Ax2d* axis) = 0;                                    // 11
  // OCCT derives these from the unit direction, so they come back scaled. Init4 with (3, 4, -10)
  // stores the point (1.2, 1.6) and direction (-0.8, 0.6), and this returns (0.6, 0.8, -2), the
  // input divided by 5.
  virtual HRESULT Coefficients(double* a, double* b, double* c) = 0;                     // 12
  virtual HRESULT Direction(QV2D* out) = 0;                                              // 13
  virtual HRESULT Location(QV2D* out) = 0;                                               // 14
  virtual HRESULT Position(IUnknown** out) = 0;                                          // 15
  // Signed, in radians from -pi to pi, and positive when the turn from this line to the other is
  // counterclockwise. Swapping the two lines changes the sign.
  virtual HRESULT Angle(IRV_gp_Lin2d* other, double* out) = 0;                           // 16
  // True when the distance from p to the line is within the tolerance.
  virtual HRESULT Contains(const double p[2], double linearTol, VARIANT_BOOL* out) = 0;  // 17
  // Perpendicular and not negative: (3, -4) is 4 away from the default line.
  virtual HRESULT Distance(const double p[2], double* out) = 0;                          // 18
  // Lines that are not parallel meet, so OCCT gives 0 for them; only parallel lines have a
  // distance to measure.
  virtual HRESULT Distance2(IRV_gp_Lin2d* other, double* out) = 0;                       // 19
  // The square of Distance, to be compared with a squared tolerance: 4 away gives 16.
  virtual HRESULT SquareDistance(const double p[2], double* out) = 0;                    // 20
  virtual HRESULT SquareDistance2(IRV_gp_Lin2d* other, double* out) = 0;                 // 21
  // A new line through p normal to this one.
  virtual HRESULT Normal(const double p[2], IUnknown** out) = 0;  // 22
  // The transformations: in place, each followed by the form that hands out a new object.
  virtual HRESULT Mirror(const double p[2]) = 0;                                            // 23
  virtual HRESULT Mirrored(const double p[2], IUnknown** out) = 0;                          // 24
  // Unlike symmetry about a point, this does not simply reverse the direction. In the X axis, a
  // line through (0, 1) along (1, 0) becomes one through (0, -1) still along (1, 0); Mirror about
  // (0, 0) would give (-1, 0).
  virtual HRESULT Mirror2(IRV_gp_Ax2d* axis) = 0;                                           // 25
  virtual HRESULT Mirrored2(IRV_gp_Ax2d* axis, IUnknown** out) = 0;                         // 26
  // Radians, counterclockwise when positive; p stays fixed while the line's point and direction
  // both turn.
  virtual HRESULT Rotate(const double p[2], double angle) = 0;                              // 27
  virtual HRESULT Rotated(const double p[2], double angle, IUnknown** out) = 0;             // 28
  // Only the stored point moves, since the direction keeps unit length; a negative factor also
  // reverses it.
  virtual HRESULT Scale(const double p[2], double s) = 0;                                   // 29
  virtual HRESULT Scaled(const double p[2], double s, IUnknown** out) = 0;                  // 30
  virtual HRESULT Transform(IRV_gp_Trsf2d* t) = 0;                                          // 31
  virtual HRESULT Transformed(IRV_gp_Trsf2d* t, IUnknown** out) = 0;                        // 32
  virtual HRESULT Translate(const double v[2]) = 0;                                         // 33
  virtual HRESULT Translated(const double v[2], IUnknown** out) = 0;                        // 34
  // The shift is p2 - p1, so equal points leave the line where it is.
  virtual HRESULT Translate2(const double p1[2], const double p2[2]) = 0;                   // 35
  virtual HRESULT Translated2(const double p1[2], const double p2[2], IUnknown** out) = 0;  // 36
  // Holds the last position of the table.
  virtual HRESULT Reserved37() = 0;                                                         // 37
};

// The inherited constructors let a derived class be built just as InterfacePart is. Until
// overridden, a method changes nothing and writes no out argument, so callers must check the
// result before reading one.
template <class Outer>
struct IRV_gp_Lin2dStubs : InterfacePart<Outer, IRV_gp_Lin2d> {
  using InterfacePart<Outer, IRV_gp_Lin2d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT Init3(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT Init4(double, double, double) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT Reversed(IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetDirection(const double*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double*) override { return E_NOTIMPL; }
  HRESULT SetPosition(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Direction(QV2D*) override { return E_NOTIMPL; }
  HRESULT Location(QV2D*) override { return E_NOTIMPL; }
  HRESULT Position(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Angle(IRV_gp_Lin2d*, double*) override { return E_NOTIMPL; }
  HRESULT Contains(const double*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Distance(const double*, double*) override { return E_NOTIMPL; }
  HRESULT Distance2(IRV_gp_Lin2d*, double*) override { return E_NOTIMPL; }
  HRESULT SquareDistance(const double*, double*) override { return E_NOTIMPL; }
  HRESULT SquareDistance2(IRV_gp_Lin2d*, double*) override { return E_NOTIMPL; }
  HRESULT Normal(const double*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Mirror(const double*) override { return E_NOTIMPL; }
  HRESULT Mirrored(const double*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Mirror2(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT Mirrored2(IRV_gp_Ax2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Rotate(const double*, double) override { return E_NOTIMPL; }
  HRESULT Rotated(const double*, double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Scale(const double*, double) override { return E_NOTIMPL; }
  HRESULT Scaled(const double*, double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Transform(IRV_gp_Trsf2d*) override { return E_NOTIMPL; }
  HRESULT Transformed(IRV_gp_Trsf2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Translate(const double*) override { return E_NOTIMPL; }
  HRESULT Translated(const double*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Translate2(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT Translated2(const double*, const double*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reserved37() override { return E_NOTIMPL; }
};
