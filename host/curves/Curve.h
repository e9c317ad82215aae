#pragma once
// The framework curve: a counted object with the host's string commands and a modification
// stamp. The base answers as a curve without geometry: no points, an empty box, length 0. Curve
// kinds (polylines along mesh vertices, curves over other libraries) override what they know.
// A CurveGeometry keeps a curve through its count.
#include "host/basis/ModifiableBasic.h"
#include "host/basis/ObjectQV.h"
#include "platform/mfc/core/CArray.h"

namespace QV {
class Box;
class Dictionary;
class Frame;
class Ray;
class SMat;

class QV_API Curve : public ObjectQV, public ModifiableBasic {
 public:
  // Count 1: the creation reference.
  Curve() = default;
  Curve(const Curve& other) : ObjectQV(other), ModifiableBasic(other) {}
  Curve& operator=(const Curve& other);
  ~Curve() override;

  using ObjectQV::Execute;
  // A string command with its arguments and results in `dict`; none here (false).
  virtual bool Execute(const char* command, Dictionary& dict);
  // True.
  virtual bool IsValid();
  // 1.
  virtual int GetDimension();
  // Geometric changes; none here (false or nothing).
  virtual bool Translate(const SMat& offset);
  virtual bool Rotate(const Ray& axis, double angle);
  virtual bool Transform(const Frame& frame);
  virtual void Reverse();
  // The parameter of the curve point nearest to p; 0 here.
  virtual double GetParameterAt(const SMat& p);
  // The curve point nearest to p into `out`; false (and `out` untouched) here.
  virtual bool GetClosestPoint(const SMat& p, SMat& out);
  // Parameters for a polyline within `deviation`, written to `params`; answers their number
  // (0 here, `params` untouched).
  virtual unsigned GetSamplingArray(double deviation, CArray<double, double>& params);
  // Runs before Draw; nothing here.
  virtual void PrepareDraw();
  // Display; nothing here (no display on this host).
  virtual void Draw();
  // The point at parameter t; `out` untouched here.
  virtual void GetPoint(double t, SMat& out);
  // The start (end 0) or the end (any other value); `out` untouched here.
  virtual void GetEnd(unsigned char end, SMat& out);
  // The curve's box; emptied here.
  virtual void GetDims(Box& box);
  // False.
  virtual bool IsClosed();
  // Point and first derivative at t; `out` untouched here.
  virtual void GetTangent(double t, Ray& out);
  // 0.
  virtual double GetNormalisedStripLength();
  // 0.
  virtual double GetLength();
};

}  // namespace QV
