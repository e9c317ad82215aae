/*
 * Lets COM clients define, move and query an infinite 3D line, with a template part that answers
 * E_NOTIMPL by default. A line is a point plus a unit direction, and the parameter is the signed
 * distance from that point. The Init and Set methods and Transform change this pair, so they also
 * change what a given parameter means. Points along the line are evaluated through the part that
 * Jet hands out, as this table has no evaluation methods of its own.
 */
#pragma once
// The mirror of Geom_Line, one slot per OCCT operation. Points and directions go in as three
// doubles; booleans are written 1 for true.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Forward declarations are enough here because the methods take only pointers to these types.
struct IRV_gp_Ax1;
struct IRV_gp_Lin;
struct IRV_gp_Trsf;

struct IRV_Geom_Line : IUnknown {
  virtual HRESULT Init(IRV_gp_Ax1* axis) = 0;                                   // 3
  virtual HRESULT Init2(IRV_gp_Lin* line) = 0;                                  // 4
  // OCCT normalises the direction: (0, 0, 2) becomes (0, 0, 1), so parameter 3 lies 3 units from
  // the point, not 6. A zero-length direction raises Standard_ConstructionError.
  virtual HRESULT Init3(const double point[3], const double direction[3]) = 0;  // 5
  virtual HRESULT SetDirection(const double direction[3]) = 0;                  // 6
  // Moves the zero of the parameter too, even when the new point lies on the same line.
  virtual HRESULT SetLocation(const double point[3]) = 0;                       // 7
  virtual HRESULT SetPosition(IRV_gp_Ax1* axis) = 0;                            // 8
  virtual HRESULT Position(IUnknown** out) = 0;                                 // 9
  // Flips the direction and keeps the point, so the point formerly at u is now at -u.
  virtual HRESULT Reverse() = 0;                                                // 10
  virtual HRESULT ReversedParameter(double u, double* out) = 0;                 // 11
  // A line has no ends: OCCT reports -2e100 here and 2e100 in LastParameter.
  virtual HRESULT FirstParameter(double* out) = 0;                              // 12
  virtual HRESULT LastParameter(double* out) = 0;                               // 13
  // False for a line, as is IsPeriodic.
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                              // 14
  virtual HRESULT IsPeriodic(VARIANT_BOOL* out) = 0;                            // 15
  // The GeomAbs_Shape number.
  virtual HRESULT Continuity(int* out) = 0;            // 16
  virtual HRESULT IsCN(int n, VARIANT_BOOL* out) = 0;  // 17
  // The object's own IRV_JetUnivar part.
  virtual HRESULT Jet(IUnknown** out) = 0;                                             // 18
  // Changes this line in place; to keep the original, take a Copy first.
  virtual HRESULT Transform(IRV_gp_Trsf* trsf) = 0;                                    // 19
  // Multiplies u by the absolute scale factor: with a scale of -2, u = 3 gives 6.
  virtual HRESULT TransformedParameter(double u, IRV_gp_Trsf* trsf, double* out) = 0;  // 20
  virtual HRESULT ParametricTransformation(IRV_gp_Trsf* trsf, double* out) = 0;        // 21
  virtual HRESULT Copy(IUnknown** out) = 0;                                            // 22
};

// Inheriting the constructors lets a concrete part be built as InterfacePart itself is, with no
// forwarding code here.
template <class Outer>
struct IRV_Geom_LineStubs : InterfacePart<Outer, IRV_Geom_Line> {
  using InterfacePart<Outer, IRV_Geom_Line>::InterfacePart;
  HRESULT Init(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Lin*) override { return E_NOTIMPL; }
  HRESULT Init3(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetPosition(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Position(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT ReversedParameter(double, double*) override { return E_NOTIMPL; }
  HRESULT FirstParameter(double*) override { return E_NOTIMPL; }
  HRESULT LastParameter(double*) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Continuity(int*) override { return E_NOTIMPL; }
  HRESULT IsCN(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Jet(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Transform(IRV_gp_Trsf*) override { return E_NOTIMPL; }
  HRESULT TransformedParameter(double, IRV_gp_Trsf*, double*) override { return E_NOTIMPL; }
  HRESULT ParametricTransformation(IRV_gp_Trsf*, double*) override { return E_NOTIMPL; }
  HRESULT Copy(IUnknown**) override { return E_NOTIMPL; }
};
