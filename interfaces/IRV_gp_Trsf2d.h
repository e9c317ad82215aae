/*
 * Declares the COM interface for a 2D transformation: setters define it, accessors take it apart
 * into scale, rotation and translation, and further methods compose it or apply it to coordinates.
 * Invert, Multiply and Power change the transformation itself, while Inverted, Multiplied and
 * Powered return the result through out. The template below answers each slot declared here with
 * E_NOTIMPL, so a derived class overrides what it supports.
 */
#pragma once
// The mirror of gp_Trsf2d, a non-degenerate 2D transformation. Rows count from 1 to 2 and columns
// from 1 to 3, as in OCCT, which raises Standard_OutOfRange outside. Pairs are two doubles; results
// come out in a QV2D. Booleans are written as 1 or 0.
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax2d;
struct IRV_gp_Trsf;

struct IRV_gp_Trsf2d : IUnknown {
  // Back to the identity.
  virtual HRESULT Init() = 0;  // 3
  // The 2D part of a 3D transformation.
  virtual HRESULT Init2(IRV_gp_Trsf* trsf) = 0;                                 // 4
  // Point symmetry, x' = 2p - x: with p = (1, 2) the origin goes to (2, 4).
  virtual HRESULT SetMirror(const double p[2]) = 0;                             // 5
  virtual HRESULT SetMirror2(IRV_gp_Ax2d* axis) = 0;                            // 6
  // The angle is in radians, counted counterclockwise, and p stays fixed.
  virtual HRESULT SetRotation(const double p[2], double angle) = 0;             // 7
  virtual HRESULT SetScale(const double p[2], double s) = 0;                    // 8
  // A change of coordinates, not a movement: a point given relative to from is re-expressed
  // relative to to.
  virtual HRESULT SetTransformation(IRV_gp_Ax2d* from, IRV_gp_Ax2d* to) = 0;    // 9
  // The source is the absolute coordinate system.
  virtual HRESULT SetTransformation2(IRV_gp_Ax2d* to) = 0;                      // 10
  // Replaces the whole transformation, so any rotation or scale is lost; SetTranslationPart keeps
  // them.
  virtual HRESULT SetTranslation(const double v[2]) = 0;                        // 11
  // The translation is p2 - p1, so swapping the points reverses it.
  virtual HRESULT SetTranslation2(const double p1[2], const double p2[2]) = 0;  // 12
  // Only the translation part; rotation and scale stay.
  virtual HRESULT SetTranslationPart(const double v[2]) = 0;  // 13
  virtual HRESULT SetScaleFactor(double s) = 0;               // 14
  // Tells whether orientation is reversed, from the sign of the determinant. An axis mirror is
  // negative; a point mirror is not, since in 2D it equals a half turn.
  virtual HRESULT IsNegative(VARIANT_BOOL* out) = 0;          // 15
  // The gp_TrsfForm number.
  virtual HRESULT Form(int* out) = 0;              // 16
  virtual HRESULT ScaleFactor(double* out) = 0;    // 17
  virtual HRESULT TranslationPart(QV2D* out) = 0;  // 18
  // New matrix objects: with the scale factor, then without.
  virtual HRESULT VectorialPart(IUnknown** out) = 0;                 // 19
  virtual HRESULT HVectorialPart(IUnknown** out) = 0;                // 20
  // The angle in radians, not a matrix.
  virtual HRESULT RotationPart(double* out) = 0;                     // 21
  // Columns 1 and 2 include the scale factor, and column 3 is the translation.
  virtual HRESULT Value(int row, int col, double* out) = 0;          // 22
  virtual HRESULT Invert() = 0;                                      // 23
  virtual HRESULT Inverted(IUnknown** out) = 0;                      // 24
  virtual HRESULT Multiplied(IRV_gp_Trsf2d* t, IUnknown** out) = 0;  // 25
  // this = this * t, so t acts on a point first. With this a quarter turn about the origin and t
  // the translation by (1, 0), the origin goes to (1, 0) and then to (0, 1).
  virtual HRESULT Multiply(IRV_gp_Trsf2d* t) = 0;                    // 26
  // this = t * this, so t acts last. In the same example the origin stays put under the turn and
  // ends at (1, 0).
  virtual HRESULT PreMultiply(IRV_gp_Trsf2d* t) = 0;                 // 27
  // An exponent of 0 gives the identity; a negative one repeats the inverse.
  virtual HRESULT Power(int n) = 0;                                  // 28
  virtual HRESULT Powered(int n, IUnknown** out) = 0;                // 29
  // Transforms the point in place.
  virtual HRESULT Transforms(double* x, double* y) = 0;  // 30
  // The pair is treated as a point, so the translation is added.
  virtual HRESULT Transforms2(QV2D* coord) = 0;          // 31
  // These keep slots 32 to 37 present in the table. Dropping them would leave a call through one
  // of those positions reading past its end.
  virtual HRESULT Reserved32() = 0;                      // 32
  virtual HRESULT Reserved33() = 0;                      // 33
  virtual HRESULT Reserved34() = 0;                      // 34
  virtual HRESULT Reserved35() = 0;                      // 35
  virtual HRESULT Reserved36() = 0;                      // 36
  virtual HRESULT Reserved37() = 0;                      // 37
};

// The pointer parameters here match the interface's two-element arrays, because an array parameter
// is a pointer to the compiler.
template <class Outer>
struct IRV_gp_Trsf2dStubs : InterfacePart<Outer, IRV_gp_Trsf2d> {
  using InterfacePart<Outer, IRV_gp_Trsf2d>::InterfacePart;
  HRESULT Init() override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Trsf*) override { return E_NOTIMPL; }
  HRESULT SetMirror(const double*) override { return E_NOTIMPL; }
  HRESULT SetMirror2(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetRotation(const double*, double) override { return E_NOTIMPL; }
  HRESULT SetScale(const double*, double) override { return E_NOTIMPL; }
  HRESULT SetTransformation(IRV_gp_Ax2d*, IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetTransformation2(IRV_gp_Ax2d*) override { return E_NOTIMPL; }
  HRESULT SetTranslation(const double*) override { return E_NOTIMPL; }
  HRESULT SetTranslation2(const double*, const double*) override { return E_NOTIMPL; }
  HRESULT SetTranslationPart(const double*) override { return E_NOTIMPL; }
  HRESULT SetScaleFactor(double) override { return E_NOTIMPL; }
  HRESULT IsNegative(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Form(int*) override { return E_NOTIMPL; }
  HRESULT ScaleFactor(double*) override { return E_NOTIMPL; }
  HRESULT TranslationPart(QV2D*) override { return E_NOTIMPL; }
  HRESULT VectorialPart(IUnknown**) override { return E_NOTIMPL; }
  HRESULT HVectorialPart(IUnknown**) override { return E_NOTIMPL; }
  HRESULT RotationPart(double*) override { return E_NOTIMPL; }
  HRESULT Value(int, int, double*) override { return E_NOTIMPL; }
  HRESULT Invert() override { return E_NOTIMPL; }
  HRESULT Inverted(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiplied(IRV_gp_Trsf2d*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Multiply(IRV_gp_Trsf2d*) override { return E_NOTIMPL; }
  HRESULT PreMultiply(IRV_gp_Trsf2d*) override { return E_NOTIMPL; }
  HRESULT Power(int) override { return E_NOTIMPL; }
  HRESULT Powered(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Transforms(double*, double*) override { return E_NOTIMPL; }
  HRESULT Transforms2(QV2D*) override { return E_NOTIMPL; }
  HRESULT Reserved32() override { return E_NOTIMPL; }
  HRESULT Reserved33() override { return E_NOTIMPL; }
  HRESULT Reserved34() override { return E_NOTIMPL; }
  HRESULT Reserved35() override { return E_NOTIMPL; }
  HRESULT Reserved36() override { return E_NOTIMPL; }
  HRESULT Reserved37() override { return E_NOTIMPL; }
};
