#pragma once
// Unit normals of surfaces and faces at a parameter point, for the module's own use.
#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace QV {

// p := the surface point at (u, v), cross := D1U x D1V there. n := cross normalised when its norm
// exceeds 1e-10; where the product vanishes (the poles of a sphere, the apex of a cone) n := the
// normal that GeomLProp_SLProps defines there. False, n unchanged, when neither gives one.
bool SurfaceUnitNormal(const Handle(Geom_Surface) & s, double u, double v, gp_Pnt& p, gp_Vec& cross, gp_Dir& n);

// TopoDS_FaceAdaptor::GetNormal where the surface defines a normal at uv (SurfaceUnitNormal): the
// point and the unit normal, turned for a REVERSED face, both moved by the face's location. False,
// nothing written, for a face without surface or without a normal there.
bool FaceUnitNormal(const TopoDS_Face& face, const double uv[2], gp_Pnt& p, gp_Dir& n);

}  // namespace QV
