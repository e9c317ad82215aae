#pragma once
// Conversions between the host's math values and OCCT's: points, vectors, directions, lines,
// rays, planes, circles, frames, transformations, locations and 2D values.
//
// Naming: a plain name (Copy, CopyPoint, CopyGp, CopyOccLocation ...) fills the first argument,
// the host value, from the OCCT value; a name that ends in "To"/"to" or says where the value goes
// (CopyTo, PointTo, CopyFrameToOcc, RayToOc ...) fills the OCCT value from the host value.
//
// Host directions that become gp_Dir/gp_Dir2d are normalised; OCCT raises
// Standard_ConstructionError for a vector not longer than gp::Resolution(). Nothing here catches
// an exception. The host records that share one layout (WXVect, WXPoint, Vect_QV, Point_QV; QV2D,
// TW2D; Qv2d and Point2D) are one type, so each of their conversions is declared once.
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_Vertex.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include "host/linalg/IFrame_QV.h"
#include "host/linalg/PointDirRecord.h"
#include "host/linalg/XYZRecord.h"
#include "host/planar/XYRecord.h"
#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"

namespace QV {

class SMat;
class Ray;
class Frame;
class Circle;
class Point2D;
class Ray2D;
class Frame2D;

class QV_API MatrOCCAdaptor {
 public:
  MatrOCCAdaptor() {}
  MatrOCCAdaptor(const MatrOCCAdaptor&) {}
  MatrOCCAdaptor& operator=(const MatrOCCAdaptor&) { return *this; }
  ~MatrOCCAdaptor() {}

  // ---- Points, vectors and directions, 3D ----------------------------------------------------
  // OCCT to host: the three components as they are.
  static void Copy(WXVect& out, const gp_XYZ& v);
  static void Copy(WXVect& out, const gp_Pnt& p);  // also WXPoint, Vect_QV, Point_QV
  static void Copy(WXVect& out, const gp_Vec& v);
  static void Copy(WXVect& out, const gp_Dir& d);
  static void CopyDirection(WXVect& out, const gp_Dir& d);  // also Vect_QV
  static void CopyDirection(SMat& out, const gp_Dir& d);
  static void CopyPoint(WXPoint& out, const gp_Pnt& p);  // also Point_QV
  static void CopyVector(WXVect& out, const gp_Dir& d);  // also Vect_QV
  static void CopyVector(WXVect& out, const gp_Vec& v);  // also Vect_QV
  static void CopyPoint(SMat& out, const gp_Pnt& p);
  static void CopyPoint(SMat& out, const gp_XYZ& p);
  static void CopyVector(SMat& out, const gp_Vec& v);
  // Host to OCCT: the three components as they are.
  static void CopyVectorTo(const WXVect& v, gp_Vec& out);
  static void CopyVectorTo(const SMat& v, gp_Vec& out);
  static void CopyVector_QVTo(const Vect_QV& v, gp_Vec& out);
  static void WXPointTo(const WXPoint& p, gp_Pnt& out);
  static void WXPointTo(const WXPoint& p, gp_Vec& out);
  static void Point_QVTo(const Point_QV& p, gp_Pnt& out);
  static void CopyTo(const SMat& v, gp_XYZ& out);
  static void PointTo(const SMat& p, gp_Pnt& out);
  // Host to OCCT, normalised.
  static void CopyVectorTo(const SMat& v, gp_Dir& out);
  static void CopyTo(const Vect_QV& v, gp_Dir& out);
  // The point; null gives the origin.
  static gp_Pnt To_gp_Pnt(const Point_QV* p);
  // Floats widened to doubles, and doubles narrowed to floats.
  static void CopyVertex(SMat& out, const Graphic3d_Vertex& v);
  static void CopyVertexTo(const SMat& p, Graphic3d_Vertex& out);

  // ---- Lines, rays and planes, 3D ------------------------------------------------------------
  // Point = location, direction = direction.
  static void Copy(Line_QV& out, const gp_Ax1& a);
  static void Copy(Ray& out, const gp_Ax1& a);
  static void Copy(Ray& out, const gp_Lin& l);  // the line's position, as Copy_gp_Lin
  static void Copy_gp_Lin(Ray& out, const gp_Lin& l);
  static void CopyRay(Ray& out, const gp_Pnt& p, const gp_Dir& d);
  static void CopyGeom_Line(Ray& out, Handle(Geom_Line) line);
  // Origin = the plane's location, direction = its normal.
  static void Copy_gp_Pln(Ray& out, const gp_Pln& p);
  static void CopyGeom_Plane(Ray& out, Handle(Geom_Plane) plane);
  // Location = point or origin, direction = the normalised direction.
  static void CopyTo(const Line_QV& l, gp_Lin& out);
  static void CopyTo(const Line_QV& l, gp_Ax1& out);
  static void CopyTo(const Ray& r, gp_Ax1& out);
  static void CopyTo(const Ray& r, gp_Lin& out);
  static void RayToOc(const Ray& r, gp_Lin& out);
  // Moves the given plane onto the ray (origin, normal = unit direction) by gp_Pln::SetAxis, so
  // the plane keeps its X direction as far as gp_Ax3::SetDirection allows.
  static void CopyTo_gp_Pln(const Ray& r, gp_Pln& out);
  // The given surface becomes the plane of the ray, starting from the standard position: a
  // normal (1, 0, 0) gives X (0, 1, 0), (-1, 0, 0) gives X (0, 0, 1), any other the projection of
  // (1, 0, 0).
  static void CopyToGeom_Plane(const Ray& r, Handle(Geom_Plane) plane);
  // A new circle on (centre, normal, X = the normal's GetAnyOrthoVect) with the circle's radius.
  static Handle(Geom_Circle) CircleToGeom_Circle(const Circle& c);

  // ---- Frames, transformations and locations -------------------------------------------------
  // Origin, axis 0 = X, axis 1 = Y, then Frame::Init(2, true).
  static void CopyGp(Frame& out, const gp_Ax2& a);
  // The same into the frame behind a host frame interface; null or foreign changes nothing.
  static void CopyGp(IFrame_QV* out, const gp_Ax2& a);
  // Axis 2 = main direction, axis 0 = X, origin, then Frame::Init(1, true) (Y is not read).
  static void CopyGp_Ax3(Frame& out, const gp_Ax3& a);
  // The same into the frame behind a host frame interface; null or foreign changes nothing.
  static void CopyGp_Ax3(IFrame_QV* out, const gp_Ax3& a);
  // (origin, main direction = axis 2, X = axis 0 projected normal to axis 2); axis 1 is not
  // read, so the result is right-handed. Axis 0 parallel to axis 2 raises.
  static void CopyFrameTo(const Frame& f, gp_Ax3& out);
  // The same as a gp_Ax2; null changes nothing.
  static void CopyTo(const Frame* f, gp_Ax2& out);
  // The same with the origin and axes 0 and 2 read through the interface; null, or an interface
  // that does not answer them, changes nothing.
  static void CopyIFrameTo(IFrame_QV* f, gp_Ax3& out);
  // The axes as matrix columns and the origin as translation: frame-local to global.
  static void CopyFrameToOcc(const Frame& f, gp_Trsf& out);
  // A Frame built from the interface (null: identity), then CopyFrameToOcc.
  static void CopyIFrameTo(IFrame_QV* f, gp_Trsf& out);
  // Origin = translation; axis i = column i of the matrix as a unit vector (a scale factor drops
  // out, a mirror stays); no Init.
  static void CopyOccTransform(Frame& out, const gp_Trsf& t);
  // Identity location: Frame::Reset; any other: CopyOccTransform of its transformation.
  static void CopyOccLocation(Frame& out, const TopLoc_Location& loc);
  // Always a location with one datum, also for the identity frame.
  static void CopyToOccLocation(const Frame& f, TopLoc_Location& out);
  // A new host frame object filled by CopyOccLocation, handed out as IFrame. Null out: 0 and
  // nothing made; otherwise the status of the hand-out.
  static HRESULT OcLocationToIFrame(const TopLoc_Location& loc, IFrame** out);
  // Both as frames, compared by Frame::IsSame.
  static bool IsSameLocation(const TopLoc_Location& a, const TopLoc_Location& b, double tol);
  // F * loc and F^-1 * loc, F being the frame's location.
  static TopLoc_Location ToGlobal(const Frame& f, const TopLoc_Location& loc);
  static TopLoc_Location ToLocal(const Frame& f, const TopLoc_Location& loc);
  // In place, through the frame's own point and vector transforms.
  static void ToGlobal(const Frame& f, gp_Pnt& p);
  static void ToLocal(const Frame& f, gp_Pnt& p);
  static void ToGlobal(const Frame& f, gp_Vec& v);
  static void ToLocal(const Frame& f, gp_Vec& v);

  // ---- 2D values -----------------------------------------------------------------------------
  // OCCT to host: x, y as they are.
  static void CopyPoint2D(QV2D& out, const gp_Pnt2d& p);   // also TW2D
  static void CopyPoint2D(TW2D& out, const gp_XY& p);      // also QV2D
  static void CopyVector2D(QV2D& out, const gp_Vec2d& v);  // also TW2D
  static void CopyPoint2D(Point2D& out, const gp_Pnt2d& p);
  static void CopyDirection2D(Point2D& out, const gp_Dir2d& d);
  // Host to OCCT: x, y as they are.
  static void CopyPoint2Dto(const QV2D& p, gp_Pnt2d& out);     // also TW2D
  static void CopyPoint2Dto(const Point2D& p, gp_Pnt2d& out);  // also Qv2d
  static void CopyVector2DTo(const QV2D& v, gp_Vec2d& out);
  // Host to OCCT, normalised.
  static void CopyDirection2Dto(const Point2D& d, gp_Dir2d& out);
  // Origin = location, direction = direction.
  static void Copy(Ray2D& out, const gp_Ax2d& a);
  static void CopyTo(const Ray2D& r, gp_Ax2d& out);
  // Origin = location, direction = the line's direction, normalised.
  static void CopyGeom2d_Line(Ray2D& out, Handle(Geom2d_Line) line);
  // The existing line object gets the ray's origin and normalised direction.
  static void Lineal2D_to_Geom2d_Line(const Ray2D& r, Handle(Geom2d_Line) & line);
  // The frame's axes as matrix ROWS (unlike the 3D conversion): (x, y) goes to
  // (X.x x + X.y y + O.x, Y.x x + Y.y y + O.y).
  static void Frame2DToTransform(const Frame2D& f, gp_Trsf2d& out);
};

}  // namespace QV
