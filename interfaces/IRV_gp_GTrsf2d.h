/*
 * Declares the calls that build, combine and apply a planar affine map, and a stub base that
 * answers them with E_NOTIMPL. The map is a 2 by 2 matrix followed by a shift, and the setters can
 * replace either part alone. Composition changes the map itself or hands out a new object, while
 * the point methods only read the map and write to the caller's coordinates.
 */
#pragma once
// The mirror of gp_GTrsf2d, a general affine 2D transformation. Rows count from 1 to 2 and columns
// from 1 to 3, as in OCCT, which raises Standard_OutOfRange outside. Pairs are two doubles; results
// come out in a QV2D. Booleans are written as 1 or 0.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax2d;
struct IRV_gp_Mat2d;
struct IRV_gp_Trsf2d;

struct IRV_gp_GTrsf2d : IUnknown {
  // Back to the identity.
  virtual HRESULT Init() = 0;                                        // 3
  virtual HRESULT Init2(IRV_gp_Trsf2d* t) = 0;                       // 4
  virtual HRESULT Init3(IRV_gp_Mat2d* m, const double v[2]) = 0;     // 5
  // Multiplies the distance from the axis by ratio and leaves the position along it. With the X
  // axis and ratio 2, (3, 2) goes to (3, 4); ratio 0 flattens the plane onto the axis and makes
  // the map singular.
  virtual HRESULT SetAffinity(IRV_gp_Ax2d* axis, double ratio) = 0;  // 6
  // Columns 1 and 2 address the matrix and column 3 the shift, so (1, 3, 5.0) sets the shift in x
  // to 5.
  virtual HRESULT SetValue(int row, int col, double value) = 0;      // 7
  virtual HRESULT SetTranslationPart(const double v[2]) = 0;         // 8
  virtual HRESULT SetTrsf2d(IRV_gp_Trsf2d* t) = 0;                   // 9
  virtual HRESULT SetVectorialPart(IRV_gp_Mat2d* m) = 0;             // 10
  // True for a negative determinant, meaning the map turns figures over.
  virtual HRESULT IsNegative(VARIANT_BOOL* out) = 0;                 // 11
  virtual HRESULT IsSingular(VARIANT_BOOL* out) = 0;                 // 12
  // The gp_TrsfForm number.
  virtual HRESULT Form(int* out) = 0;                                 // 13
  virtual HRESULT TranslationPart(QV2D* out) = 0;                     // 14
  virtual HRESULT VectorialPart(IUnknown** out) = 0;                  // 15
  virtual HRESULT Value(int row, int col, double* out) = 0;           // 16
  // A singular map has no inverse and makes OCCT raise; IsSingular tells beforehand.
  virtual HRESULT Invert() = 0;                                       // 17
  virtual HRESULT Inverted(IUnknown** out) = 0;                       // 18
  // The argument acts first, then the old map. If the old map shifts by (1, 0) and t doubles, (1,
  // 1) goes to (2, 2) and then (3, 2).
  virtual HRESULT Multiply(IRV_gp_GTrsf2d* t) = 0;                    // 19
  virtual HRESULT Multiplied(IRV_gp_GTrsf2d* t, IUnknown** out) = 0;  // 20
  // The old map acts first, then the argument. The same pair as for Multiply takes (1, 1) to (2,
  // 1) and then (4, 2).
  virtual HRESULT PreMultiply(IRV_gp_GTrsf2d* t) = 0;                 // 21
  // 0 gives the identity and a negative n uses the inverse, so a shift by (1, 2) becomes (3, 6)
  // for 3 and (-2, -4) for -2.
  virtual HRESULT Power(int n) = 0;                                   // 22
  virtual HRESULT Powered(int n, IUnknown** out) = 0;                 // 23
  // Transforms the point in place.
  virtual HRESULT Transforms(QV2D* coord) = 0;                        // 24
  virtual HRESULT Transformed(const double coord[2], QV2D* out) = 0;  // 25
  // Both values are input and output, and each result can depend on both inputs, so neither may be
  // overwritten before both are read.
  virtual HRESULT Transforms2(double* x, double* y) = 0;              // 26
  // A new gp_Trsf2d object; OCCT raises when the transformation is not one.
  virtual HRESULT Trsf2d(IUnknown** out) = 0;  // 27
  // Positions 28 to 33 keep the table at its full length.
  virtual HRESULT Reserved28() = 0;            // 28
  virtual HRESULT Reserved29() = 0;            // 29
  virtual HRESULT Reserved30() = 0;            // 30
  virtual HRESULT Reserved31() = 0;            // 31
  virtual HRESULT Reserved32() = 0;            // 32
  virtual HRESULT Reserved33() = 0;            // 33
};

// The override keyword ties these signatures to the interface: changing one side alone stops the
// build instead of leaving a method unimplemented.
template <class Outer>
struct IRV_gp_GTrsf2dStubs : InterfacePart<Outer, IRV_gp_GTrsf2d> {
  using InterfacePart<Outer, IRV_gp_GTrsf2d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Trsf2d*) override { return E_NOTIMPL; }
  HRESULT Init3(IRV_gp_Mat2d*, const double*) override { return E_NOTIMPL; }
  HRESULT SetAffinity(IRV_gp_Ax2d*, double) override { return E_NOTIMPL; }
  HRESULT SetValue(int, int, double) override { return E_NOTIMPL; }
  HRESULT SetTranslationPart(const double*) override { return E_NOTIMPL; }
  HRESULT SetTrsf2d(IRV_gp_Trsf2d*) override { return E_NOTIMPL; }
  HRESULT SetVectorialPart(IRV_gp_Mat2d*) override { return E_NOTIMPL; }
  HRESULT IsNegative(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsSingular(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Form(int*) override { return E_NOTIMPL; }
  HRESULT TranslationPart(QV2D*) override { return E_NOTIMPL; }
  HRESULT VectorialPart(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Value(int, int, double*) override { return E_NOTIMPL; }
  HRESULT Invert() override { return E_NOTIMPL; }
  HRESULT Inverted(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiply(IRV_gp_GTrsf2d*) override { return E_NOTIMPL; }
  HRESULT Multiplied(IRV_gp_GTrsf2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT PreMultiply(IRV_gp_GTrsf2d*) override { return E_NOTIMPL; }
  HRESULT Power(int) override { return E_NOTIMPL; }
  HRESULT Powered(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Transforms(QV2D*) override { return E_NOTIMPL; }
  HRESULT Transformed(const double*, QV2D*) override { return E_NOTIMPL; }
  HRESULT Transforms2(double*, double*) override { return E_NOTIMPL; }
  HRESULT Trsf2d(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reserved28() override { return E_NOTIMPL; }
  HRESULT Reserved29() override { return E_NOTIMPL; }
  HRESULT Reserved30() override { return E_NOTIMPL; }
  HRESULT Reserved31() override { return E_NOTIMPL; }
  HRESULT Reserved32() override { return E_NOTIMPL; }
  HRESULT Reserved33() override { return E_NOTIMPL; }
};
