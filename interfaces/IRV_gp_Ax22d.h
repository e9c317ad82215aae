/*
 * Gives COM callers access to a 2D coordinate system: a location and two perpendicular unit
 * directions, which may be right-handed or left-handed. The Init calls set up the value, the
 * setters change one part of it and bring the rest into line, and the transformations either
 * change it in place or leave it alone and hand out a new object. The stub template answers
 * E_NOTIMPL for slots that an implementing class does not override.
 */
#pragma once
// The mirror of gp_Ax22d, a 2D coordinate system. Points and vectors go in as two doubles (x, y)
// and come out in a QV2D; a pair that becomes a direction is normalised.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Forward declarations are enough here because the types appear just as pointers; code that calls
// through them needs their full definitions.
struct IRV_gp_Ax2d;
struct IRV_gp_Trsf2d;

struct IRV_gp_Ax22d : IUnknown {
  // Back to the default system: location (0, 0), X (1, 0), Y (0, 1).
  virtual HRESULT Init() = 0;                                                            // 3
  // In OCCT vy picks the side and is not kept as given, since Y must be perpendicular to X. With
  // vx (1, 0) and vy (1, 1) the cross product is 1, so Y becomes (0, 1); with vy (1, -1) it
  // becomes (0, -1).
  virtual HRESULT Init2(const double p[2], const double vx[2], const double vy[2]) = 0;  // 4
  // Right-handed when sense is not 0.
  virtual HRESULT Init3(const double p[2], const double v[2], VARIANT_BOOL sense) = 0;  // 5
  // As Init3, with the location and the X direction taken from the axis.
  virtual HRESULT Init4(IRV_gp_Ax2d* axis, VARIANT_BOOL sense) = 0;                     // 6
  // Takes over the whole of another system, its handedness included, unlike the two setters below.
  virtual HRESULT SetAxis(IRV_gp_Ax22d* axis) = 0;                                      // 7
  // Takes both location and X direction from the axis, then rebuilds Y so that the handedness
  // stays as it was. A left-handed system given X (0, 1) gets Y (1, 0).
  virtual HRESULT SetXAxis(IRV_gp_Ax2d* axis) = 0;                                      // 8
  virtual HRESULT SetYAxis(IRV_gp_Ax2d* axis) = 0;                                      // 9
  virtual HRESULT SetLocation(const double p[2]) = 0;                                   // 10
  // Keeps the location, but turns Y along with X to stay perpendicular; SetYDirection does the
  // same to X.
  virtual HRESULT SetXDirection(const double v[2]) = 0;                                 // 11
  virtual HRESULT SetYDirection(const double v[2]) = 0;                                 // 12
  // New axis objects.
  virtual HRESULT XAxis(IUnknown** out) = 0;  // 13
  // The axis starts at the system's location and runs along Y. The caller releases the reference.
  virtual HRESULT YAxis(IUnknown** out) = 0;  // 14
  virtual HRESULT Location(QV2D* out) = 0;    // 15
  virtual HRESULT XDirection(QV2D* out) = 0;  // 16
  virtual HRESULT YDirection(QV2D* out) = 0;  // 17
  // The transformations: in place, each followed by the form that hands out a new object.
  virtual HRESULT Mirror(const double p[2]) = 0;                                            // 18
  // Mirroring about a point reverses both directions, so handedness is kept: about (2, 1),
  // location (0, 0) goes to (4, 2) and X (1, 0) to (-1, 0).
  virtual HRESULT Mirrored(const double p[2], IUnknown** out) = 0;                          // 19
  // Mirroring about an axis flips the handedness: about the line y = 0, X (1, 0) stays and Y (0,
  // 1) becomes (0, -1).
  virtual HRESULT Mirror2(IRV_gp_Ax2d* axis) = 0;                                           // 20
  virtual HRESULT Mirrored2(IRV_gp_Ax2d* axis, IUnknown** out) = 0;                         // 21
  // The angle is in radians, counterclockwise when positive.
  virtual HRESULT Rotate(const double p[2], double angle) = 0;                              // 22
  virtual HRESULT Rotated(const double p[2], double angle, IUnknown** out) = 0;             // 23
  // Scales the location's distance from p and leaves the directions at unit length; a negative s
  // reverses both of them.
  virtual HRESULT Scale(const double p[2], double s) = 0;                                   // 24
  virtual HRESULT Scaled(const double p[2], double s, IUnknown** out) = 0;                  // 25
  virtual HRESULT Transform(IRV_gp_Trsf2d* t) = 0;                                          // 26
  virtual HRESULT Transformed(IRV_gp_Trsf2d* t, IUnknown** out) = 0;                        // 27
  // Moves the location and leaves the directions unchanged.
  virtual HRESULT Translate(const double v[2]) = 0;                                         // 28
  virtual HRESULT Translated(const double v[2], IUnknown** out) = 0;                        // 29
  // Moves by p2 - p1: from (1, 1) to (4, 5) is a shift of (3, 4).
  virtual HRESULT Translate2(const double p1[2], const double p2[2]) = 0;                   // 30
  virtual HRESULT Translated2(const double p1[2], const double p2[2], IUnknown** out) = 0;  // 31
  // The reserved methods occupy the last three slots; anything inserted before them shifts their
  // numbers.
  virtual HRESULT Reserved32() = 0;                                                         // 32
  virtual HRESULT Reserved33() = 0;                                                         // 33
  virtual HRESULT Reserved34() = 0;                                                         // 34
};

template <class Outer>
struct IRV_gp_Ax22dStubs : InterfacePart<Outer, IRV_gp_Ax22d> {
  using InterfacePart<Outer, IRV_gp_Ax22d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  // These still override the p[2] forms above, because an array parameter is a pointer to the
  // compiler; the length is not checked, so the caller must supply two doubles.
  HRESULT Init2(const double*, const double*, const double*) override { return E_NOTIMPL; }
  HRESULT Init3(const double*, const double*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Init4(IRV_gp_Ax2d*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT SetAxis(IRV_gp_Ax22d*) override { return E_NOTIMPL; }
  HRESULT SetXAxis(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetYAxis(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double*) override { return E_NOTIMPL; }
  HRESULT SetXDirection(const double*) override { return E_NOTIMPL; }
  HRESULT SetYDirection(const double*) override { return E_NOTIMPL; }
  HRESULT XAxis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT YAxis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Location(QV2D*) override { return E_NOTIMPL; }
  HRESULT XDirection(QV2D*) override { return E_NOTIMPL; }
  HRESULT YDirection(QV2D*) override { return E_NOTIMPL; }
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
  HRESULT Reserved32() override { return E_NOTIMPL; }
  HRESULT Reserved33() override { return E_NOTIMPL; }
  HRESULT Reserved34() override { return E_NOTIMPL; }
};
