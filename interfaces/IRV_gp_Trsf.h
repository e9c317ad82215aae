/*
 * Declares the COM interface for building, composing and applying a 3D transformation made of a
 * rotation, a scale factor and a translation. Most setters replace the whole transformation,
 * whereas SetTranslationPart and SetScaleFactor alter one part and keep the rest. Multiply then
 * composes with another transformation, and the Transforms methods apply the result to
 * coordinates. The template below supplies E_NOTIMPL for each slot declared here.
 */
#pragma once
// The mirror of gp_Trsf. Points and vectors go in as three doubles by pointer; the translation
// part comes out as a WXVect record.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax2;
struct IRV_gp_Ax3;
struct IRV_gp_Quaternion;

struct IRV_gp_Trsf : IUnknown {
  // Point symmetry.
  virtual HRESULT SetMirror(const double p[3]) = 0;  // 3
  // Axial symmetry.
  virtual HRESULT SetMirror2(IRV_gp_Ax1* axis) = 0;  // 4
  // Planar symmetry.
  virtual HRESULT SetMirror3(IRV_gp_Ax2* plane) = 0;                                                 // 5
  virtual HRESULT SetRotation(IRV_gp_Ax1* axis, double angle) = 0;                                   // 6: radians
  // The rotation is about the origin; the earlier translation and scale are dropped.
  virtual HRESULT SetRotation2(IRV_gp_Quaternion* rotation) = 0;                                     // 7
  // The point p stays fixed: with p = (1, 0, 0) and factor 3, (2, 0, 0) goes to 1 + 3 * (2 - 1) =
  // 4 on x, and the translation part is (1 - 3) * 1 = -2.
  virtual HRESULT SetScale(const double p[3], double factor) = 0;                                    // 8
  // Moves geometry so that the frame from lands on the frame to. With to shifted by 5 along x, the
  // origin goes to (5, 0, 0).
  virtual HRESULT SetDisplacement(IRV_gp_Ax3* from, IRV_gp_Ax3* to) = 0;                             // 9
  // Changes coordinates instead of moving anything: the same point is re-expressed from one frame
  // in the other. With to shifted by 5 along x, (5, 0, 0) becomes (0, 0, 0), the inverse of
  // SetDisplacement.
  virtual HRESULT SetTransformation(IRV_gp_Ax3* from, IRV_gp_Ax3* to) = 0;                           // 10
  // As above, with the absolute coordinate system as the source.
  virtual HRESULT SetTransformation2(IRV_gp_Ax3* to) = 0;                                            // 11
  virtual HRESULT SetTransformation3(IRV_gp_Quaternion* rotation, const double translation[3]) = 0;  // 12
  // The whole transformation becomes the translation by v.
  virtual HRESULT SetTranslation(const double v[3]) = 0;  // 13
  // The translation by p2 - p1.
  virtual HRESULT SetTranslation2(const double p1[3], const double p2[3]) = 0;  // 14
  // Only the translation part becomes v.
  virtual HRESULT SetTranslationPart(const double v[3]) = 0;  // 15
  virtual HRESULT SetScaleFactor(double factor) = 0;          // 16
  // Given row by row, with a14, a24 and a34 as the translation. OCCT takes the scale from the cube
  // root of the 3 x 3 determinant and orthogonalizes the rest, so a diagonal of 2, 2, 2 gives
  // scale 2, while sheared input does not read back unchanged. A zero determinant raises
  // Standard_ConstructionError.
  virtual HRESULT SetValues(double a11, double a12, double a13, double a14, double a21, double a22, double a23,
                            double a24, double a31, double a32, double a33, double a34) = 0;  // 17
  virtual HRESULT TranslationPart(WXVect* out) = 0;                                           // 18
  // A new quaternion object holding the rotation; null out: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT GetRotation(IUnknown** out) = 0;  // 19
  // Row 1 to 3, column 1 to 4 (OCCT raises Standard_OutOfRange outside).
  virtual HRESULT Value(int row, int col, double* out) = 0;  // 20
  virtual HRESULT Invert() = 0;                              // 21
  // this = this * t.
  virtual HRESULT Multiply(IRV_gp_Trsf* t) = 0;  // 22
  // The three doubles are transformed in place.
  virtual HRESULT Transforms(double* x, double* y, double* z) = 0;  // 23
  // The record is treated as a point, so the translation is added even though its type is a
  // vector.
  virtual HRESULT Transforms2(WXVect* coord) = 0;                   // 24
};

// The overrides repeat the interface's signatures, so both lists have to change together.
template <class Outer>
struct IRV_gp_TrsfStubs : InterfacePart<Outer, IRV_gp_Trsf> {
  using InterfacePart<Outer, IRV_gp_Trsf>::InterfacePart;
  HRESULT SetMirror(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetMirror2(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT SetMirror3(IRV_gp_Ax2*) override { return E_NOTIMPL; }
  HRESULT SetRotation(IRV_gp_Ax1*, double) override { return E_NOTIMPL; }
  HRESULT SetRotation2(IRV_gp_Quaternion*) override { return E_NOTIMPL; }
  HRESULT SetScale(const double[3], double) override { return E_NOTIMPL; }
  HRESULT SetDisplacement(IRV_gp_Ax3*, IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT SetTransformation(IRV_gp_Ax3*, IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT SetTransformation2(IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT SetTransformation3(IRV_gp_Quaternion*, const double[3]) override { return E_NOTIMPL; }
  HRESULT SetTranslation(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetTranslation2(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT SetTranslationPart(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetScaleFactor(double) override { return E_NOTIMPL; }
  HRESULT SetValues(double, double, double, double, double, double, double, double, double, double, double,
                    double) override {
    return E_NOTIMPL;
  }
  HRESULT TranslationPart(WXVect*) override { return E_NOTIMPL; }
  HRESULT GetRotation(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Value(int, int, double*) override { return E_NOTIMPL; }
  HRESULT Invert() override { return E_NOTIMPL; }
  HRESULT Multiply(IRV_gp_Trsf*) override { return E_NOTIMPL; }
  HRESULT Transforms(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Transforms2(WXVect*) override { return E_NOTIMPL; }
};
