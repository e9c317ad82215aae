/*
 * Carries geometric values between the host's types and OCCT's through stateless static functions.
 * Compound values are built from small ones: lines, rays and planes are taken apart into a point
 * and a direction, and frames become a gp_Trsf before they become a TopLoc_Location. Interface
 * versions first get hold of a plain Frame or read the origin and axes through the interface.
 * Where a direction has to be normalised it is built before the target is written, so an exception
 * leaves the target as it was.
 */
#include "shape/convert/MatrOCCAdaptor.h"

#include <memory>

#include <Standard_NullObject.hxx>
#include <gp_Mat.hxx>

#include "host/linalg/Circle.h"
#include "host/linalg/Frame.h"
#include "host/linalg/FrameOI.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/planar/Frame2D.h"
#include "host/planar/Point2D.h"
#include "host/planar/Ray2D.h"
#include "platform/com/HandOut.h"

namespace QV {

namespace {

gp_Pnt PntOf(const SMat& p) { return gp_Pnt(p[0], p[1], p[2]); }
// gp_Dir divides by the length, so (0, 0, 2) becomes (0, 0, 1); a zero vector raises here, before
// the callers below have changed their target.
gp_Dir DirOf(const SMat& v) { return gp_Dir(v[0], v[1], v[2]); }
SMat SMatOf(const gp_XYZ& v) { return SMat(v.X(), v.Y(), v.Z()); }

// The OCCT object that a conversion writes into must exist.
template <class T>
void RequireTarget(const Handle(T) & h, const char* where) {
  if (h.IsNull()) throw Standard_NullObject(where);
}

}  // namespace

// ---- Points, vectors and directions, 3D ------------------------------------------------------

void MatrOCCAdaptor::Copy(WXVect& out, const gp_XYZ& v) { out = {v.X(), v.Y(), v.Z()}; }
void MatrOCCAdaptor::Copy(WXVect& out, const gp_Pnt& p) { out = {p.X(), p.Y(), p.Z()}; }
void MatrOCCAdaptor::Copy(WXVect& out, const gp_Vec& v) { out = {v.X(), v.Y(), v.Z()}; }
void MatrOCCAdaptor::Copy(WXVect& out, const gp_Dir& d) { out = {d.X(), d.Y(), d.Z()}; }
void MatrOCCAdaptor::CopyDirection(WXVect& out, const gp_Dir& d) { out = {d.X(), d.Y(), d.Z()}; }
void MatrOCCAdaptor::CopyDirection(SMat& out, const gp_Dir& d) { out.Set(d.X(), d.Y(), d.Z()); }
void MatrOCCAdaptor::CopyPoint(WXPoint& out, const gp_Pnt& p) { out = {p.X(), p.Y(), p.Z()}; }
void MatrOCCAdaptor::CopyVector(WXVect& out, const gp_Dir& d) { out = {d.X(), d.Y(), d.Z()}; }
void MatrOCCAdaptor::CopyVector(WXVect& out, const gp_Vec& v) { out = {v.X(), v.Y(), v.Z()}; }
void MatrOCCAdaptor::CopyPoint(SMat& out, const gp_Pnt& p) { out.Set(p.X(), p.Y(), p.Z()); }
void MatrOCCAdaptor::CopyPoint(SMat& out, const gp_XYZ& p) { out.Set(p.X(), p.Y(), p.Z()); }
void MatrOCCAdaptor::CopyVector(SMat& out, const gp_Vec& v) { out.Set(v.X(), v.Y(), v.Z()); }

void MatrOCCAdaptor::CopyVectorTo(const WXVect& v, gp_Vec& out) { out.SetCoord(v.x, v.y, v.z); }
void MatrOCCAdaptor::CopyVectorTo(const SMat& v, gp_Vec& out) { out.SetCoord(v[0], v[1], v[2]); }
void MatrOCCAdaptor::CopyVector_QVTo(const Vect_QV& v, gp_Vec& out) { out.SetCoord(v.x, v.y, v.z); }
void MatrOCCAdaptor::WXPointTo(const WXPoint& p, gp_Pnt& out) { out.SetCoord(p.x, p.y, p.z); }
void MatrOCCAdaptor::WXPointTo(const WXPoint& p, gp_Vec& out) { out.SetCoord(p.x, p.y, p.z); }
void MatrOCCAdaptor::Point_QVTo(const Point_QV& p, gp_Pnt& out) { out.SetCoord(p.x, p.y, p.z); }
void MatrOCCAdaptor::CopyTo(const SMat& v, gp_XYZ& out) { out.SetCoord(v[0], v[1], v[2]); }
void MatrOCCAdaptor::PointTo(const SMat& p, gp_Pnt& out) { out.SetCoord(p.GetElem(0), p.GetElem(1), p.GetElem(2)); }

// Unlike the gp_Vec overload this drops the length: (0, 3, 4) arrives as (0, 0.6, 0.8), while a
// gp_Vec keeps (0, 3, 4).
void MatrOCCAdaptor::CopyVectorTo(const SMat& v, gp_Dir& out) { out = DirOf(v); }
void MatrOCCAdaptor::CopyTo(const Vect_QV& v, gp_Dir& out) { out = gp_Dir(v.x, v.y, v.z); }

gp_Pnt MatrOCCAdaptor::To_gp_Pnt(const Point_QV* p) { return p ? gp_Pnt(p->x, p->y, p->z) : gp_Pnt(0.0, 0.0, 0.0); }

void MatrOCCAdaptor::CopyVertex(SMat& out, const Graphic3d_Vertex& v) {
  out.SetValues(double(v.X()), double(v.Y()), double(v.Z()));
}
void MatrOCCAdaptor::CopyVertexTo(const SMat& p, Graphic3d_Vertex& out) {
  // A float holds about seven decimal digits, so coordinates need not survive a round trip
  // exactly: 16777217 comes back as 16777216.
  out.SetCoord(float(p[0]), float(p[1]), float(p[2]));
}

// ---- Lines, rays and planes, 3D --------------------------------------------------------------

void MatrOCCAdaptor::Copy(Line_QV& out, const gp_Ax1& a) {
  CopyPoint(out.point, a.Location());
  CopyDirection(out.dir, a.Direction());
}

void MatrOCCAdaptor::Copy(Ray& out, const gp_Ax1& a) {
  out.origin.Set(a.Location().X(), a.Location().Y(), a.Location().Z());
  CopyDirection(out.direction, a.Direction());
}

void MatrOCCAdaptor::Copy(Ray& out, const gp_Lin& l) { Copy(out, l.Position()); }
void MatrOCCAdaptor::Copy_gp_Lin(Ray& out, const gp_Lin& l) { Copy(out, l.Position()); }

void MatrOCCAdaptor::CopyRay(Ray& out, const gp_Pnt& p, const gp_Dir& d) {
  CopyPoint(out.origin, p);
  CopyDirection(out.direction, d);
}

void MatrOCCAdaptor::CopyGeom_Line(Ray& out, Handle(Geom_Line) line) {
  if (line.IsNull()) return;
  Copy(out, line->Lin().Position());
}

void MatrOCCAdaptor::Copy_gp_Pln(Ray& out, const gp_Pln& p) {
  CopyPoint(out.origin, p.Location());
  // Only the normal survives; the plane's X and Y directions are dropped, so converting back
  // cannot restore its turn about the normal.
  CopyDirection(out.direction, p.Axis().Direction());
}

void MatrOCCAdaptor::CopyGeom_Plane(Ray& out, Handle(Geom_Plane) plane) {
  if (plane.IsNull()) return;
  Copy_gp_Pln(out, plane->Pln());
}

void MatrOCCAdaptor::CopyTo(const Line_QV& l, gp_Lin& out) {
  out = gp_Lin(gp_Pnt(l.point.x, l.point.y, l.point.z), gp_Dir(l.dir.x, l.dir.y, l.dir.z));
}

void MatrOCCAdaptor::CopyTo(const Line_QV& l, gp_Ax1& out) {
  out = gp_Ax1(gp_Pnt(l.point.x, l.point.y, l.point.z), gp_Dir(l.dir.x, l.dir.y, l.dir.z));
}

void MatrOCCAdaptor::CopyTo(const Ray& r, gp_Ax1& out) { out = gp_Ax1(PntOf(r.origin), DirOf(r.direction)); }
void MatrOCCAdaptor::CopyTo(const Ray& r, gp_Lin& out) { out = gp_Lin(PntOf(r.origin), DirOf(r.direction)); }
void MatrOCCAdaptor::RayToOc(const Ray& r, gp_Lin& out) { CopyTo(r, out); }

void MatrOCCAdaptor::CopyTo_gp_Pln(const Ray& r, gp_Pln& out) {
  // Builds on the plane passed in, so the resulting X direction depends on what out held before;
  // CopyToGeom_Plane avoids that by starting from a fresh gp_Pln.
  out.SetAxis(gp_Ax1(PntOf(r.origin), DirOf(r.direction)));
}

void MatrOCCAdaptor::CopyToGeom_Plane(const Ray& r, Handle(Geom_Plane) plane) {
  // The handle is a copy but the plane behind it is shared, so SetPln changes the caller's surface
  // for everything that refers to it.
  RequireTarget(plane, "MatrOCCAdaptor::CopyToGeom_Plane");
  gp_Pln pln;  // origin, Z (0, 0, 1), X (1, 0, 0)
  CopyTo_gp_Pln(r, pln);
  plane->SetPln(pln);
}

Handle(Geom_Circle) MatrOCCAdaptor::CircleToGeom_Circle(const Circle& c) {
  // The explicit X direction fixes where the circle starts: parameter 0 lies at centre + radius *
  // vx, so centre (0, 0, 0), radius 2 and vx (1, 0, 0) start at (2, 0, 0).
  const gp_Dir vx = DirOf(c.normal.GetAnyOrthoVect());
  const gp_Dir n = DirOf(c.normal);
  return new Geom_Circle(gp_Ax2(PntOf(c.centre), n, vx), c.radius);
}

// ---- Frames, transformations and locations ---------------------------------------------------

void MatrOCCAdaptor::CopyGp(Frame& out, const gp_Ax2& a) {
  SMat v;
  CopyPoint(v, a.Location());
  out.SetOrigin(v);
  CopyDirection(v, a.XDirection());
  out.SetAxis(0, v);
  CopyDirection(v, a.YDirection());
  out.SetAxis(1, v);
  // Index 2 names the one axis not set above, so this call follows the other two; CopyGp_Ax3 sets
  // axes 2 and 0 and passes 1.
  out.Init(2, true);
}

void MatrOCCAdaptor::CopyGp(IFrame_QV* out, const gp_Ax2& a) {
  if (ComPtr<IUnknown> keep; Frame* f = FrameOI::GetFrame(out, keep)) CopyGp(*f, a);
}

void MatrOCCAdaptor::CopyGp_Ax3(Frame& out, const gp_Ax3& a) {
  SMat v;
  CopyDirection(v, a.Direction());
  out.SetAxis(2, v);
  CopyDirection(v, a.XDirection());
  out.SetAxis(0, v);
  CopyPoint(v, a.Location());
  out.SetOrigin(v);
  // A gp_Ax3 can be left-handed, but its Y is not read, so that property does not reach the frame.
  out.Init(1, true);
}

void MatrOCCAdaptor::CopyGp_Ax3(IFrame_QV* out, const gp_Ax3& a) {
  if (ComPtr<IUnknown> keep; Frame* f = FrameOI::GetFrame(out, keep)) CopyGp_Ax3(*f, a);
}

void MatrOCCAdaptor::CopyFrameTo(const Frame& f, gp_Ax3& out) {
  const gp_Pnt p = PntOf(f.GetOrigin());
  // Axis 0 is only a hint for X: with axis 2 = (0, 0, 1) and axis 0 = (1, 0, 1), gp_Ax3 keeps the
  // part normal to axis 2 and X becomes (1, 0, 0).
  const gp_Dir vx = DirOf(f.GetAxis(0));
  const gp_Dir n = DirOf(f.GetAxis(2));
  out = gp_Ax3(p, n, vx);
}

void MatrOCCAdaptor::CopyTo(const Frame* f, gp_Ax2& out) {
  if (!f) return;
  const gp_Pnt p = PntOf(f->GetOrigin());
  const gp_Dir vx = DirOf(f->GetAxis(0));
  const gp_Dir n = DirOf(f->GetAxis(2));
  out = gp_Ax2(p, n, vx);
}

void MatrOCCAdaptor::CopyIFrameTo(IFrame_QV* f, gp_Ax3& out) {
  if (!f) return;
  double o[3], x[3], z[3];
  // All three reads must answer exactly S_OK before out is touched; another success code such as
  // S_FALSE counts as no answer.
  if (f->GetOrigin(o) != S_OK || f->GetAxis(0, x) != S_OK || f->GetAxis(2, z) != S_OK) return;
  const gp_Dir vx(x[0], x[1], x[2]);
  const gp_Dir n(z[0], z[1], z[2]);
  out = gp_Ax3(gp_Pnt(o[0], o[1], o[2]), n, vx);
}

void MatrOCCAdaptor::CopyFrameToOcc(const Frame& f, gp_Trsf& out) {
  const SMat& a0 = f.GetAxis(0);
  const SMat& a1 = f.GetAxis(1);
  const SMat& a2 = f.GetAxis(2);
  const SMat& o = f.GetOrigin();
  // SetValues takes rows, so listing one component of each axis per line puts the axes in the
  // columns. With axes (0, 1, 0), (-1, 0, 0), (0, 0, 1) and origin (5, 0, 0), the local point (1,
  // 0, 0) goes to (5, 1, 0).
  out.SetValues(a0[0], a1[0], a2[0], o[0],  //
                a0[1], a1[1], a2[1], o[1],  //
                a0[2], a1[2], a2[2], o[2]);
}

void MatrOCCAdaptor::CopyIFrameTo(IFrame_QV* f, gp_Trsf& out) { CopyFrameToOcc(Frame(f), out); }

void MatrOCCAdaptor::CopyOccTransform(Frame& out, const gp_Trsf& t) {
  out.SetOrigin(SMatOf(t.TranslationPart()));
  // Frame::SetAxis makes each column a unit axis, so the scale's size drops out while its sign
  // stays: a mirror comes back as the left-handed frame it was made from. The matrix without the
  // scale (HVectorialPart) would reverse all three axes of a mirror.
  const gp_Mat m = t.VectorialPart();
  // OCCT counts columns from 1 and Frame counts axes from 0. A scale of 2 can give the column (2,
  // 0, 0), which is stored as (1, 0, 0).
  for (int i = 0; i < 3; ++i) out.SetAxis(i, SMatOf(m.Column(i + 1)));
}

void MatrOCCAdaptor::CopyOccLocation(Frame& out, const TopLoc_Location& loc) {
  // True only for a location without any datum; one built by CopyToOccLocation from an identity
  // frame has a datum and takes the other branch.
  if (loc.IsIdentity())
    out.Reset();
  else
    CopyOccTransform(out, loc.Transformation());
}

void MatrOCCAdaptor::CopyToOccLocation(const Frame& f, TopLoc_Location& out) {
  gp_Trsf t;
  CopyFrameToOcc(f, t);
  out = TopLoc_Location(t);
}

HRESULT MatrOCCAdaptor::OcLocationToIFrame(const TopLoc_Location& loc, IFrame** out) {
  if (!out) return S_OK;
  // The unique_ptr frees the object if the conversion throws; from release() on, HandOut has
  // charge of it.
  auto obj = std::make_unique<FrameOI>(1);
  CopyOccLocation(*obj->GetFrame(), loc);
  return HandOut(obj.release(), IID_IFrame, out);
}

bool MatrOCCAdaptor::IsSameLocation(const TopLoc_Location& a, const TopLoc_Location& b, double tol) {
  Frame fa, fb;
  CopyOccLocation(fa, a);
  CopyOccLocation(fb, b);
  // Compares the resulting frames, not the chains of datums, so locations composed differently can
  // match. The size of a scale has dropped out by then and is not compared.
  return Frame::IsSame(fa, fb, tol);
}

TopLoc_Location MatrOCCAdaptor::ToGlobal(const Frame& f, const TopLoc_Location& loc) {
  TopLoc_Location fl;
  CopyToOccLocation(f, fl);
  // loc acts first, then the frame: a frame moved by (1, 0, 0) and a loc moved by (0, 2, 0) give a
  // move by (1, 2, 0).
  return fl.Multiplied(loc);
}

TopLoc_Location MatrOCCAdaptor::ToLocal(const Frame& f, const TopLoc_Location& loc) {
  TopLoc_Location fl;
  CopyToOccLocation(f, fl);
  // Predivided multiplies by the inverse of fl from the left, which undoes ToGlobal: the move by
  // (1, 2, 0) from there becomes (0, 2, 0) again.
  return loc.Predivided(fl);
}

void MatrOCCAdaptor::ToGlobal(const Frame& f, gp_Pnt& p) {
  SMat s(p.X(), p.Y(), p.Z());
  f.ToGlobal(s);
  p.SetCoord(s[0], s[1], s[2]);
}

void MatrOCCAdaptor::ToLocal(const Frame& f, gp_Pnt& p) {
  SMat s(p.X(), p.Y(), p.Z());
  f.ToLocal(s);
  p.SetCoord(s[0], s[1], s[2]);
}

void MatrOCCAdaptor::ToGlobal(const Frame& f, gp_Vec& v) {
  SMat s(v.X(), v.Y(), v.Z());
  f.ToGlobalVector(s);
  v.SetCoord(s[0], s[1], s[2]);
}

void MatrOCCAdaptor::ToLocal(const Frame& f, gp_Vec& v) {
  SMat s(v.X(), v.Y(), v.Z());
  f.ToLocalVector(s);
  v.SetCoord(s[0], s[1], s[2]);
}

// ---- 2D values -------------------------------------------------------------------------------

void MatrOCCAdaptor::CopyPoint2D(QV2D& out, const gp_Pnt2d& p) { out = {p.X(), p.Y()}; }
void MatrOCCAdaptor::CopyPoint2D(TW2D& out, const gp_XY& p) { out = {p.X(), p.Y()}; }
void MatrOCCAdaptor::CopyVector2D(QV2D& out, const gp_Vec2d& v) { out = {v.X(), v.Y()}; }
void MatrOCCAdaptor::CopyPoint2D(Point2D& out, const gp_Pnt2d& p) { out.Set(p.X(), p.Y()); }
void MatrOCCAdaptor::CopyDirection2D(Point2D& out, const gp_Dir2d& d) { out.Set(d.X(), d.Y()); }

void MatrOCCAdaptor::CopyPoint2Dto(const QV2D& p, gp_Pnt2d& out) { out.SetCoord(p.x, p.y); }
void MatrOCCAdaptor::CopyPoint2Dto(const Point2D& p, gp_Pnt2d& out) { out.SetCoord(p[0], p[1]); }
void MatrOCCAdaptor::CopyVector2DTo(const QV2D& v, gp_Vec2d& out) { out.SetCoord(v.x, v.y); }
void MatrOCCAdaptor::CopyDirection2Dto(const Point2D& d, gp_Dir2d& out) { out = gp_Dir2d(d[0], d[1]); }

void MatrOCCAdaptor::Copy(Ray2D& out, const gp_Ax2d& a) {
  out.origin.Set(a.Location().X(), a.Location().Y());
  out.direction.Set(a.Direction().X(), a.Direction().Y());
}

void MatrOCCAdaptor::CopyTo(const Ray2D& r, gp_Ax2d& out) {
  const gp_Dir2d d(r.direction[0], r.direction[1]);
  out = gp_Ax2d(gp_Pnt2d(r.origin[0], r.origin[1]), d);
}

void MatrOCCAdaptor::CopyGeom2d_Line(Ray2D& out, Handle(Geom2d_Line) line) {
  if (line.IsNull()) return;
  out.origin.Set(line->Location().X(), line->Location().Y());
  out.direction.Set(line->Direction().X(), line->Direction().Y());
  out.direction.Normalize();
}

void MatrOCCAdaptor::Lineal2D_to_Geom2d_Line(const Ray2D& r, Handle(Geom2d_Line) & line) {
  RequireTarget(line, "MatrOCCAdaptor::Lineal2D_to_Geom2d_Line");
  // Built before either setter runs, so a zero direction raises while the line still has its old
  // location and direction.
  const gp_Dir2d d(r.direction[0], r.direction[1]);
  line->SetLocation(gp_Pnt2d(r.origin[0], r.origin[1]));
  line->SetDirection(d);
}

void MatrOCCAdaptor::Frame2DToTransform(const Frame2D& f, gp_Trsf2d& out) {
  const Point2D& x = f.GetXAxis();
  const Point2D y = f.GetYAxis();
  const Point2D& o = f.GetOrigin();
  // Each axis fills a row. With X = (0, 1), Y = (-1, 0) and origin (0, 0), the point (1, 0) goes
  // to (0, -1), where columns, as in CopyFrameToOcc, would give (0, 1).
  out.SetValues(x[0], x[1], o[0],  //
                y[0], y[1], o[1]);
}

}  // namespace QV
