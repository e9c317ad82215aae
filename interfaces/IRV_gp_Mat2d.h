/*
 * Declares the COM interface through which callers set, read and combine a 2 x 2 matrix, plus a
 * template that answers every one of its own slots with E_NOTIMPL. IUnknown fills slots 0 to 2, so
 * the numbers beside the methods start at 3 and follow the declaration order. Setters and plain
 * verbs such as Invert work on the matrix itself, while forms such as Inverted leave it alone and
 * hand a result object back through out. A class derived from the template overrides just the
 * slots it supports.
 */
#pragma once
// The mirror of gp_Mat2d, a 2 x 2 matrix. Rows and columns count from 1, as in OCCT, which raises
// Standard_OutOfRange outside 1 to 2. Pairs are two doubles; results come out in a QV2D. Booleans
// are written as 1 or 0.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Callers reach a method by its position in the virtual table. Inserting, removing or reordering
// one shifts those behind it and breaks code built against the old order.
struct IRV_gp_Mat2d : IUnknown {
  // Back to the zero matrix.
  virtual HRESULT Init() = 0;                                               // 3
  // The pairs are columns, not rows: (1, 2) and (3, 4) give Value(1, 2) = 3 and the determinant 1
  // * 4 - 3 * 2 = -2.
  virtual HRESULT Init2(const double col1[2], const double col2[2]) = 0;    // 4
  virtual HRESULT SetCol(int col, const double value[2]) = 0;               // 5
  virtual HRESULT SetCols(const double col1[2], const double col2[2]) = 0;  // 6
  // As in OCCT, only the two diagonal coefficients change; the other two keep their values, so
  // start from Init to get a purely diagonal matrix.
  virtual HRESULT SetDiagonal(double x1, double x2) = 0;                    // 7
  virtual HRESULT SetIdentity() = 0;                                        // 8
  // The angle is in radians and all four coefficients are replaced: pi / 2 gives the rows (0, -1)
  // and (1, 0).
  virtual HRESULT SetRotation(double angle) = 0;                            // 9
  virtual HRESULT SetRow(int row, const double value[2]) = 0;               // 10
  virtual HRESULT SetRows(const double row1[2], const double row2[2]) = 0;  // 11
  // Replaces the matrix by s times the identity. To scale the present coefficients use Multiply2.
  virtual HRESULT SetScale(double s) = 0;                                   // 12
  virtual HRESULT SetValue(int row, int col, double value) = 0;             // 13
  virtual HRESULT Column(int col, QV2D* out) = 0;                           // 14
  virtual HRESULT Determinant(double* out) = 0;                             // 15
  virtual HRESULT Diagonal(QV2D* out) = 0;                                  // 16
  virtual HRESULT Row(int row, QV2D* out) = 0;                              // 17
  virtual HRESULT Value(int row, int col, double* out) = 0;                 // 18
  // Reads the coefficient as Value does; nothing is changed.
  virtual HRESULT ChangeValue(int row, int col, double* out) = 0;       // 19
  // OCCT compares the absolute determinant with gp::Resolution(), not with exact zero. True
  // arrives as 1, so test for nonzero instead of comparing with VARIANT_TRUE, which is -1.
  virtual HRESULT IsSingular(VARIANT_BOOL* out) = 0;                    // 20
  virtual HRESULT Add(IRV_gp_Mat2d* other) = 0;                         // 21
  virtual HRESULT Added(IRV_gp_Mat2d* other, IUnknown** out) = 0;       // 22
  virtual HRESULT Divide(double scalar) = 0;                            // 23
  virtual HRESULT Divided(double scalar, IUnknown** out) = 0;           // 24
  // OCCT raises Standard_ConstructionError for a singular matrix; IsSingular tells beforehand.
  virtual HRESULT Invert() = 0;                                         // 25
  virtual HRESULT Inverted(IUnknown** out) = 0;                         // 26
  virtual HRESULT Multiplied(IRV_gp_Mat2d* other, IUnknown** out) = 0;  // 27
  // this = this * other; PreMultiply gives other * this, which in general is a different matrix.
  virtual HRESULT Multiply(IRV_gp_Mat2d* other) = 0;                    // 28
  virtual HRESULT PreMultiply(IRV_gp_Mat2d* other) = 0;                 // 29
  virtual HRESULT Multiplied2(double scalar, IUnknown** out) = 0;       // 30
  virtual HRESULT Multiply2(double scalar) = 0;                         // 31
  // An exponent of 0 gives the identity and a negative one works on the inverse, so it needs a
  // non-singular matrix: Power(-2) is the inverse times itself.
  virtual HRESULT Power(int n) = 0;                                     // 32
  virtual HRESULT Powered(int n, IUnknown** out) = 0;                   // 33
  virtual HRESULT Subtract(IRV_gp_Mat2d* other) = 0;                    // 34
  virtual HRESULT Subtracted(IRV_gp_Mat2d* other, IUnknown** out) = 0;  // 35
  virtual HRESULT Transpose() = 0;                                      // 36
  virtual HRESULT Transposed(IUnknown** out) = 0;                       // 37
  virtual HRESULT Reserved38() = 0;                                     // 38
};

// Deriving from this keeps a partial implementation instantiable as far as these slots go. Each
// override must match the interface exactly, so a signature changed above fails to compile here
// until both agree.
template <class Outer>
struct IRV_gp_Mat2dStubs : InterfacePart<Outer, IRV_gp_Mat2d> {
  using InterfacePart<Outer, IRV_gp_Mat2d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  // An array parameter is adjusted to a pointer, so const double* overrides const double[2]; the
  // length 2 is a convention the compiler does not check.
  HRESULT Init2(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT SetCol(int, const double*) override { return E_NOTIMPL; }
  HRESULT SetCols(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT SetDiagonal(double, double) override { return E_NOTIMPL; }
  HRESULT SetIdentity() override { return E_NOTIMPL; }
  HRESULT SetRotation(double) override { return E_NOTIMPL; }
  HRESULT SetRow(int, const double*) override { return E_NOTIMPL; }
  HRESULT SetRows(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT SetScale(double) override { return E_NOTIMPL; }
  HRESULT SetValue(int, int, double) override { return E_NOTIMPL; }
  HRESULT Column(int, QV2D*) override { return E_NOTIMPL; }
  HRESULT Determinant(double*) override { return E_NOTIMPL; }
  HRESULT Diagonal(QV2D*) override { return E_NOTIMPL; }
  HRESULT Row(int, QV2D*) override { return E_NOTIMPL; }
  HRESULT Value(int, int, double*) override { return E_NOTIMPL; }
  HRESULT ChangeValue(int, int, double*) override { return E_NOTIMPL; }
  HRESULT IsSingular(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Add(IRV_gp_Mat2d*) override { return E_NOTIMPL; }
  HRESULT Added(IRV_gp_Mat2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Divide(double) override { return E_NOTIMPL; }
  HRESULT Divided(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Invert() override { return E_NOTIMPL; }
  HRESULT Inverted(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiplied(IRV_gp_Mat2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiply(IRV_gp_Mat2d*) override { return E_NOTIMPL; }
  HRESULT PreMultiply(IRV_gp_Mat2d*) override { return E_NOTIMPL; }
  HRESULT Multiplied2(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiply2(double) override { return E_NOTIMPL; }
  HRESULT Power(int) override { return E_NOTIMPL; }
  HRESULT Powered(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Subtract(IRV_gp_Mat2d*) override { return E_NOTIMPL; }
  HRESULT Subtracted(IRV_gp_Mat2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Transpose() override { return E_NOTIMPL; }
  HRESULT Transposed(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reserved38() override { return E_NOTIMPL; }
};
