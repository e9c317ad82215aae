/*
 * Supplies neutral answers for a curve that has no geometry, so that a derived kind overrides just
 * the operations it supports. Queries return zero, false or nothing, and most output arguments are
 * left as the caller passed them.
 */
#include "host/curves/Curve.h"

#include "host/bounds/Box.h"

namespace QV {

// Both bases are assigned explicitly, since a user-written operator does not do so by itself.
Curve& Curve::operator=(const Curve& other) {
  ObjectQV::operator=(other);
  ModifiableBasic::operator=(other);
  return *this;
}

Curve::~Curve() = default;

bool Curve::Execute(const char*, Dictionary&) { return false; }
bool Curve::IsValid() { return true; }
int Curve::GetDimension() { return 1; }
bool Curve::Translate(const SMat&) { return false; }
bool Curve::Rotate(const Ray&, double) { return false; }
bool Curve::Transform(const Frame&) { return false; }
void Curve::Reverse() {}
double Curve::GetParameterAt(const SMat&) { return 0.0; }
bool Curve::GetClosestPoint(const SMat&, SMat&) { return false; }
unsigned Curve::GetSamplingArray(double, CArray<double, double>&) { return 0; }
void Curve::PrepareDraw() {}
void Curve::Draw() {}
void Curve::GetPoint(double, SMat&) {}
void Curve::GetEnd(unsigned char, SMat&) {}
// Unlike the point queries, this overwrites its output, so bounds from an earlier use do not
// survive.
void Curve::GetDims(Box& box) { box.SetEmpty(); }
bool Curve::IsClosed() { return false; }
void Curve::GetTangent(double, Ray&) {}
double Curve::GetNormalisedStripLength() { return 0.0; }
double Curve::GetLength() { return 0.0; }

}  // namespace QV
