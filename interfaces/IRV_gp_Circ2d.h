/*
 * Declares the table of calls through which a planar circle is reached, plus a base class that
 * answers those calls with E_NOTIMPL until a derived class overrides them. A caller sets the
 * circle with an Init form or the setters, then measures it, asks for its axes or moves it.
 * In-place methods change the circle behind the pointer, while the forms with an IUnknown** hand
 * out another object. Placement goes in either as one axis or as a full system, and only the
 * latter carries its own handedness.
 */
#pragma once
// The mirror of gp_Circ2d. Points go in as two doubles (x, y) and come out in a QV2D. Booleans
// are written as 1 or 0.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Forward declarations are enough because these types appear only as pointers; code that calls
// through them needs their full definitions.
struct IRV_gp_Ax2d;
struct IRV_gp_Ax22d;
struct IRV_gp_Trsf2d;

// The trailing number is the method's position in the virtual table. IUnknown takes 0 to 2, so the
// first method here is 3. Inserting, removing or reordering a method shifts the later positions,
// and already built callers would then reach the wrong method.
struct IRV_gp_Circ2d : IUnknown {
  // Back to OCCT's default circle, whose radius is the largest double.
  virtual HRESULT Init() = 0;  // 3
  // Right-handed when sense is not 0.
  virtual HRESULT Init2(IRV_gp_Ax2d* xAxis, double radius, VARIANT_BOOL sense) = 0;                    // 4
  // Needs no sense argument: the handedness comes with the given system.
  virtual HRESULT Init3(IRV_gp_Ax22d* axis, double radius) = 0;                                        // 5
  virtual HRESULT SetLocation(const double p[2]) = 0;                                                  // 6
  // In OCCT the axis supplies centre and X direction, and Y is recomputed with the handedness
  // kept. With X set to (0, 1), Y becomes (-1, 0) if right-handed and (1, 0) if left-handed.
  virtual HRESULT SetXAxis(IRV_gp_Ax2d* axis) = 0;                                                     // 7
  // Replaces the whole position, so unlike SetXAxis and SetYAxis it can change the handedness.
  virtual HRESULT SetAxis(IRV_gp_Ax22d* axis) = 0;                                                     // 8
  virtual HRESULT SetYAxis(IRV_gp_Ax2d* axis) = 0;                                                     // 9
  virtual HRESULT SetRadius(double radius) = 0;                                                        // 10
  // Pi times the radius squared; for the circle left by Init the square overflows to infinity.
  virtual HRESULT Area(double* out) = 0;                                                               // 11
  // OCCT's form is a x² + b y² + 2c xy + 2d x + 2e y + f = 0, with the factor 2 outside the
  // coefficients. Centre (1, 2) and radius 3 give a = b = 1, c = 0, d = -1, e = -2 and f = 1 + 4 -
  // 9 = -4.
  virtual HRESULT Coefficients(double* a, double* b, double* c, double* d, double* e, double* f) = 0;  // 12
  // Tests the curve, not the disc: the centre of a circle of radius 5 is contained only with a
  // tolerance of at least 5.
  virtual HRESULT Contains(const double p[2], double linearTol, VARIANT_BOOL* out) = 0;                // 13
  // Distance to the curve, not negative inside it. With centre (0, 0) and radius 5, (3, 4) gives 0
  // and (0, 0) gives 5.
  virtual HRESULT Distance(const double p[2], double* out) = 0;                                        // 14
  virtual HRESULT SquareDistance(const double p[2], double* out) = 0;                                  // 15
  virtual HRESULT Length(double* out) = 0;                                                             // 16
  virtual HRESULT Location(QV2D* out) = 0;                                                             // 17
  virtual HRESULT Radius(double* out) = 0;                                                             // 18
  // New placement objects: the whole position (Axis and Position alike), then its axes.
  virtual HRESULT Axis(IUnknown** out) = 0;      // 19
  virtual HRESULT Position(IUnknown** out) = 0;  // 20
  virtual HRESULT XAxis(IUnknown** out) = 0;     // 21
  virtual HRESULT YAxis(IUnknown** out) = 0;     // 22
  // OCCT turns the Y direction round and keeps X, so IsDirect changes its answer while centre and
  // radius stay.
  virtual HRESULT Reverse() = 0;                 // 23
  virtual HRESULT Reversed(IUnknown** out) = 0;  // 24
  // 1 when the position is right-handed.
  virtual HRESULT IsDirect(VARIANT_BOOL* out) = 0;  // 25
  // The transformations: in place, each followed by the form that hands out a new object.
  virtual HRESULT Mirror(const double p[2]) = 0;                                            // 26
  virtual HRESULT Mirrored(const double p[2], IUnknown** out) = 0;                          // 27
  // Mirroring in an axis swaps the handedness; mirroring in a point, as Mirror does, keeps it.
  virtual HRESULT Mirror2(IRV_gp_Ax2d* axis) = 0;                                           // 28
  virtual HRESULT Mirrored2(IRV_gp_Ax2d* axis, IUnknown** out) = 0;                         // 29
  virtual HRESULT Rotate(const double p[2], double angle) = 0;                              // 30
  virtual HRESULT Rotated(const double p[2], double angle, IUnknown** out) = 0;             // 31
  // A negative factor still leaves a positive radius. Scaling centre (1, 0), radius 3 about (0, 0)
  // by -2 gives centre (-2, 0), radius 6.
  virtual HRESULT Scale(const double p[2], double s) = 0;                                   // 32
  virtual HRESULT Scaled(const double p[2], double s, IUnknown** out) = 0;                  // 33
  virtual HRESULT Transform(IRV_gp_Trsf2d* t) = 0;                                          // 34
  virtual HRESULT Transformed(IRV_gp_Trsf2d* t, IUnknown** out) = 0;                        // 35
  virtual HRESULT Translate(const double v[2]) = 0;                                         // 36
  virtual HRESULT Translated(const double v[2], IUnknown** out) = 0;                        // 37
  // Moves by p2 - p1: from (1, 1) to (4, 5) is a shift of (3, 4).
  virtual HRESULT Translate2(const double p1[2], const double p2[2]) = 0;                   // 38
  virtual HRESULT Translated2(const double p1[2], const double p2[2], IUnknown** out) = 0;  // 39
  // These hold the last three positions, so the table keeps its length.
  virtual HRESULT Reserved40() = 0;                                                         // 40
  virtual HRESULT Reserved41() = 0;                                                         // 41
  virtual HRESULT Reserved42() = 0;                                                         // 42
};

// A derived class overrides what it supports. An override left out still compiles and shows up
// only at run time as E_NOTIMPL, with the out arguments unwritten. A method added to the interface
// needs a stub here too, or classes built on this one become abstract.
template <class Outer>
struct IRV_gp_Circ2dStubs : InterfacePart<Outer, IRV_gp_Circ2d> {
  using InterfacePart<Outer, IRV_gp_Circ2d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Ax2d*, double, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Init3(IRV_gp_Ax22d*, double) override { return E_NOTIMPL; }
  // An array parameter is really a pointer, so this matches const double p[2]; the length 2 is a
  // promise by the caller that the compiler does not check.
  HRESULT SetLocation(const double*) override { return E_NOTIMPL; }
  HRESULT SetXAxis(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetAxis(IRV_gp_Ax22d*) override { return E_NOTIMPL; }
  HRESULT SetYAxis(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetRadius(double) override { return E_NOTIMPL; }
  HRESULT Area(double*) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Contains(const double*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Distance(const double*, double*) override { return E_NOTIMPL; }
  HRESULT SquareDistance(const double*, double*) override { return E_NOTIMPL; }
  HRESULT Length(double*) override { return E_NOTIMPL; }
  HRESULT Location(QV2D*) override { return E_NOTIMPL; }
  HRESULT Radius(double*) override { return E_NOTIMPL; }
  HRESULT Axis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Position(IUnknown**) override { return E_NOTIMPL; }
  HRESULT XAxis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT YAxis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT Reversed(IUnknown**) override { return E_NOTIMPL; }
  HRESULT IsDirect(VARIANT_BOOL*) override { return E_NOTIMPL; }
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
  HRESULT Reserved40() override { return E_NOTIMPL; }
  HRESULT Reserved41() override { return E_NOTIMPL; }
  HRESULT Reserved42() override { return E_NOTIMPL; }
};
