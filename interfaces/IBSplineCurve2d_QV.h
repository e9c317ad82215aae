/*
 * Declares a 2D B-spline curve object that is filled by one of the Init, Approximate or
 * Interpolate calls and then queried and edited in place. The curve is described by poles,
 * optional weights, knots with multiplicities and a degree, which depend on each other, so an edit
 * to one has to respect the rest. Positions in the virtual table follow the declaration order,
 * from 3 to 55, after IUnknown's three. A template gives each slot an E_NOTIMPL default for
 * classes to override.
 */
#pragma once
// The product interface of the 2D B-spline curve wrapper, with 0-based knot and pole indices and
// the host's array objects. 2D points and vectors are QV2D; booleans are written -1 for true, and
// a boolean argument is true for any value other than 0.
#include "host/basis/IArrayBool_QV.h"
#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/IArrayInt_QV.h"
#include "host/planar/I2DPointArray_QV.h"
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Variants carry distinct names such as Approximate2 instead of being overloads. That keeps table
// positions equal to declaration order, since some compilers group overloaded virtual methods.
struct IBSplineCurve2d_QV : IUnknown {
  // The arrays must agree. For a curve that is not periodic, the multiplicities add up to poles +
  // degree + 1: degree 2 with multiplicities 3, 1, 3 gives 7, hence 4 poles. knots and
  // multiplicities run in parallel, one entry per distinct knot.
  virtual HRESULT Init(I2DPointArray_QV* poles, IArrayDouble_QV* knots, IArrayInt_QV* multiplicities, int degree,
                       VARIANT_BOOL periodic) = 0;  // 3
  // weights and knots have the same type and stand side by side, so swapping them compiles. There
  // is one weight per pole, and equal weights describe the same curve as Init without any.
  virtual HRESULT InitRational(I2DPointArray_QV* poles, IArrayDouble_QV* weights, IArrayDouble_QV* knots,
                               IArrayInt_QV* multiplicities, int degree, VARIANT_BOOL periodic) = 0;  // 4
  // Three ints in a row, so the order matters: lowest degree, highest degree, continuity.
  virtual HRESULT Approximate(I2DPointArray_QV* points, int degMin, int degMax, int continuity,
                              double tolerance) = 0;  // 5
  virtual HRESULT Approximate2(I2DPointArray_QV* points, IArrayDouble_QV* parameters, int degMin, int degMax,
                               int continuity, double tolerance) = 0;  // 6
  // Has no degMin: three weights stand where the other variants have their degrees, and an int
  // passed there turns silently into a double.
  virtual HRESULT Approximate3(I2DPointArray_QV* points, double weight1, double weight2, double weight3, int degMax,
                               int continuity, double tolerance) = 0;                                  // 7
  // Interpolation runs through the given points, where the Approximate calls only fit a curve near
  // them.
  virtual HRESULT Interpolate(I2DPointArray_QV* points, VARIANT_BOOL periodic, double tolerance) = 0;  // 8
  // One parameter belongs to each point, and they must increase along the curve.
  virtual HRESULT Interpolate2(I2DPointArray_QV* points, IArrayDouble_QV* parameters, VARIANT_BOOL periodic,
                               double tolerance) = 0;  // 9
  // parameters: a real-array wrapper, or null.
  virtual HRESULT Interpolate3(I2DPointArray_QV* points, const QV2D* startTangent, const QV2D* endTangent,
                               IUnknown* parameters, VARIANT_BOOL periodic, double tolerance) = 0;  // 10
  virtual HRESULT Interpolate4(I2DPointArray_QV* points, I2DPointArray_QV* tangents, IArrayBool_QV* tangentFlags,
                               IArrayDouble_QV* parameters, VARIANT_BOOL periodic, double tolerance) = 0;  // 11
  virtual HRESULT GetDegree(int* out) = 0;                                                                 // 12
  virtual HRESULT IncreaseDegree(int degree) = 0;                                                          // 13
  virtual HRESULT GetNbKnots(int* out) = 0;                                                                // 14
  virtual HRESULT GetKnot(int index, double* out) = 0;                                                     // 15
  virtual HRESULT GetKnots(IArrayDouble_QV** out) = 0;                                                     // 16
  // Knots must stay in increasing order: with knots 0, 1, 3, the one at index 1 can only move
  // between 0 and 3.
  virtual HRESULT SetKnot(int index, double knot) = 0;                                                     // 17
  virtual HRESULT SetKnotMult(int index, double knot, int multiplicity) = 0;                               // 18
  // Replaces values only; the multiplicities are not passed, so the number of knots has to match
  // the present one.
  virtual HRESULT SetKnots(IArrayDouble_QV* knots) = 0;                                                    // 19
  virtual HRESULT GetMultiplicity(int index, int* out) = 0;                                                // 20
  virtual HRESULT GetMultiplicities(IArrayInt_QV** out) = 0;                                               // 21
  // A higher multiplicity lowers the smoothness guaranteed at the knot to degree minus
  // multiplicity: for degree 3, multiplicity 1 keeps C2, 2 keeps C1 and 3 keeps only C0.
  virtual HRESULT IncreaseMultiplicity(int index, int multiplicity) = 0;                                   // 22
  virtual HRESULT IncreaseMultiplicityRange(int index1, int index2, int multiplicity) = 0;                 // 23
  // Follows from the other data: without periodicity it is the sum of multiplicities less degree
  // less 1, so 3 + 1 + 3 with degree 2 gives 4, and the last pole has index 3.
  virtual HRESULT GetNbPoles(int* out) = 0;                                                                // 24
  virtual HRESULT GetPole(int index, QV2D* out) = 0;                                                       // 25
  virtual HRESULT GetPoles(I2DPointArray_QV** out) = 0;                                                    // 26
  virtual HRESULT SetPole(int index, const QV2D* point) = 0;                                               // 27
  virtual HRESULT SetPoleWeight(int index, const QV2D* point, double weight) = 0;                          // 28
  virtual HRESULT GetWeight(int index, double* out) = 0;                                                   // 29
  // Weights must be positive, as a point on a rational curve is divided by a weighted sum of them.
  virtual HRESULT SetWeight(int index, double weight) = 0;                                                 // 30
  virtual HRESULT GetWeights(IArrayDouble_QV** out) = 0;                                                   // 31
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                                                         // 32
  virtual HRESULT IsPeriodic(VARIANT_BOOL* out) = 0;                                                       // 33
  // Changes how ends, knots and poles relate, so counts and indices read before the call should be
  // read again.
  virtual HRESULT SetPeriodic(VARIANT_BOOL periodic) = 0;                                                  // 34
  virtual HRESULT IsRational(VARIANT_BOOL* out) = 0;                                                       // 35
  virtual HRESULT GetPoint(double u, QV2D* out) = 0;                                                       // 36
  virtual HRESULT GetD1(double u, QV2D* point, QV2D* d1) = 0;                                              // 37
  virtual HRESULT GetD2(double u, QV2D* point, QV2D* d1, QV2D* d2) = 0;                                    // 38
  // n is the order of the derivative: 1 asks for the vector that GetD1 gives as d1, 2 for d2 of
  // GetD2. Only the vector comes back, not the point.
  virtual HRESULT GetDN(double u, int n, QV2D* out) = 0;                                                   // 39
  // The GeomAbs_Shape number.
  virtual HRESULT GetContinuity(int* out) = 0;                                   // 40
  // The flag selects the first or the last parameter; GetEndPoint uses its own flag the same way
  // for points.
  virtual HRESULT GetEndParam(VARIANT_BOOL first, double* out) = 0;              // 41
  virtual HRESULT GetEndPoint(VARIANT_BOOL start, QV2D* out) = 0;                // 42
  // Inserting a knot refines the description without changing the curve's shape. Keep the argument
  // order: InsertKnot(0.5, 1e-6, 1) compiles, but the multiplicity becomes 0 and the tolerance
  // 1.0.
  virtual HRESULT InsertKnot(double u, int multiplicity, double tolerance) = 0;  // 43
  virtual HRESULT InsertKnots(IArrayDouble_QV* knots, IArrayInt_QV* multiplicities, double tolerance,
                              VARIANT_BOOL add) = 0;            // 44
  // Unlike insertion, removing a knot can alter the shape, and later knots move down an index.
  virtual HRESULT RemoveKnot(int index, int multiplicity) = 0;  // 45
  // Turns the direction round over the same range: on 0 to 4, the point found at 1 is afterwards
  // found at 4 - 1 = 3.
  virtual HRESULT Reverse() = 0;                                // 46
  // There is no out-argument for a result, so the object itself is cut down to the part between u1
  // and u2; a caller who still needs the whole curve must keep another one.
  virtual HRESULT Segment(double u1, double u2) = 0;            // 47
  // In and out.
  virtual HRESULT PeriodicNormalization(double* u) = 0;  // 48
  // Concerns periodic curves, where the start is a matter of choice. Pole and knot indices held
  // from before no longer name the same items.
  virtual HRESULT SetOriginIndex(int index) = 0;         // 49
  // index1 and index2 bound the poles that may move, and the two out-values report which ones did.
  virtual HRESULT MovePoint(double u, const QV2D* point, int index1, int index2, int* firstModified,
                            int* lastModified) = 0;  // 50
  // Has a second result besides the HRESULT: errorStatus has to be read as well to know how the
  // move went.
  virtual HRESULT MovePointAndTangent(double u, const QV2D* point, const QV2D* tangent, double tolerance,
                                      int startingCondition, int endingCondition, int* errorStatus) = 0;  // 51
  virtual HRESULT GetKnotIndexRange(VARIANT_BOOL first, int* out) = 0;                                    // 52
  // The flat knot sequence, each knot repeated by its multiplicity.
  virtual HRESULT GetKnotSequence(IArrayDouble_QV** out) = 0;  // 53
  // The GeomAbs_BSplKnotDistribution number.
  virtual HRESULT GetKnotDistribution(int* out) = 0;  // 54
  // withKnotRepetition selects what the indices count. With knots 0, 1, 3 of multiplicities 3, 1,
  // 3, knot 1 has index 1 among distinct knots but index 3 in the flat sequence 0, 0, 0, 1, 3, 3,
  // 3.
  virtual HRESULT LocateU(double u, double tolerance, int* index1, int* index2,
                          VARIANT_BOOL withKnotRepetition) = 0;  // 55
};

// Each signature must match its slot exactly, or override makes the build fail; that catches a
// type changed on one side, but not two swapped arguments of one type.
template <class Outer>
struct IBSplineCurve2d_QVStubs : InterfacePart<Outer, IBSplineCurve2d_QV> {
  using InterfacePart<Outer, IBSplineCurve2d_QV>::InterfacePart;
  HRESULT Init(I2DPointArray_QV*, IArrayDouble_QV*, IArrayInt_QV*, int, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT InitRational(I2DPointArray_QV*, IArrayDouble_QV*, IArrayDouble_QV*, IArrayInt_QV*, int,
                       VARIANT_BOOL) override {
    return E_NOTIMPL;
  }
  HRESULT Approximate(I2DPointArray_QV*, int, int, int, double) override { return E_NOTIMPL; }
  HRESULT Approximate2(I2DPointArray_QV*, IArrayDouble_QV*, int, int, int, double) override { return E_NOTIMPL; }
  HRESULT Approximate3(I2DPointArray_QV*, double, double, double, int, int, double) override { return E_NOTIMPL; }
  HRESULT Interpolate(I2DPointArray_QV*, VARIANT_BOOL, double) override { return E_NOTIMPL; }
  HRESULT Interpolate2(I2DPointArray_QV*, IArrayDouble_QV*, VARIANT_BOOL, double) override { return E_NOTIMPL; }
  HRESULT Interpolate3(I2DPointArray_QV*, const QV2D*, const QV2D*, IUnknown*, VARIANT_BOOL, double) override {
    return E_NOTIMPL;
  }
  HRESULT Interpolate4(I2DPointArray_QV*, I2DPointArray_QV*, IArrayBool_QV*, IArrayDouble_QV*, VARIANT_BOOL,
                       double) override {
    return E_NOTIMPL;
  }
  HRESULT GetDegree(int*) override { return E_NOTIMPL; }
  HRESULT IncreaseDegree(int) override { return E_NOTIMPL; }
  HRESULT GetNbKnots(int*) override { return E_NOTIMPL; }
  HRESULT GetKnot(int, double*) override { return E_NOTIMPL; }
  HRESULT GetKnots(IArrayDouble_QV**) override { return E_NOTIMPL; }
  HRESULT SetKnot(int, double) override { return E_NOTIMPL; }
  HRESULT SetKnotMult(int, double, int) override { return E_NOTIMPL; }
  HRESULT SetKnots(IArrayDouble_QV*) override { return E_NOTIMPL; }
  HRESULT GetMultiplicity(int, int*) override { return E_NOTIMPL; }
  HRESULT GetMultiplicities(IArrayInt_QV**) override { return E_NOTIMPL; }
  HRESULT IncreaseMultiplicity(int, int) override { return E_NOTIMPL; }
  HRESULT IncreaseMultiplicityRange(int, int, int) override { return E_NOTIMPL; }
  HRESULT GetNbPoles(int*) override { return E_NOTIMPL; }
  HRESULT GetPole(int, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetPoles(I2DPointArray_QV**) override { return E_NOTIMPL; }
  HRESULT SetPole(int, const QV2D*) override { return E_NOTIMPL; }
  HRESULT SetPoleWeight(int, const QV2D*, double) override { return E_NOTIMPL; }
  HRESULT GetWeight(int, double*) override { return E_NOTIMPL; }
  HRESULT SetWeight(int, double) override { return E_NOTIMPL; }
  HRESULT GetWeights(IArrayDouble_QV**) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetPeriodic(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT IsRational(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPoint(double, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetD1(double, QV2D*, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetD2(double, QV2D*, QV2D*, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetDN(double, int, QV2D*) override { return E_NOTIMPL; }
  // An implementation reports a GeomAbs_Shape number, which is not a derivative order: 2 is C1 and
  // 4 is C2.
  HRESULT GetContinuity(int*) override { return E_NOTIMPL; }
  HRESULT GetEndParam(VARIANT_BOOL, double*) override { return E_NOTIMPL; }
  HRESULT GetEndPoint(VARIANT_BOOL, QV2D*) override { return E_NOTIMPL; }
  HRESULT InsertKnot(double, int, double) override { return E_NOTIMPL; }
  HRESULT InsertKnots(IArrayDouble_QV*, IArrayInt_QV*, double, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT RemoveKnot(int, int) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT Segment(double, double) override { return E_NOTIMPL; }
  // The caller's value is both read and rewritten, so it must be set beforehand. On a periodic
  // curve over 0 to 4, 5.5 names the same point as 1.5.
  HRESULT PeriodicNormalization(double*) override { return E_NOTIMPL; }
  HRESULT SetOriginIndex(int) override { return E_NOTIMPL; }
  HRESULT MovePoint(double, const QV2D*, int, int, int*, int*) override { return E_NOTIMPL; }
  HRESULT MovePointAndTangent(double, const QV2D*, const QV2D*, double, int, int, int*) override { return E_NOTIMPL; }
  HRESULT GetKnotIndexRange(VARIANT_BOOL, int*) override { return E_NOTIMPL; }
  HRESULT GetKnotSequence(IArrayDouble_QV**) override { return E_NOTIMPL; }
  HRESULT GetKnotDistribution(int*) override { return E_NOTIMPL; }
  HRESULT LocateU(double, double, int*, int*, VARIANT_BOOL) override { return E_NOTIMPL; }
};
