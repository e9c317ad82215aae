/*
 * Runs a host boolean command on two B-rep entities. The context is checked first, then the tool's
 * shape is brought into the target's coordinates, and OCCT computes the result there. Cut, fuse
 * and common write back into the target geometry, while section leaves both operands alone and
 * hands out a new entity through the context.
 */
#include "shape/geometry/BRepBooleanCommand.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAlgoAPI_Section.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/Entity.h"
#include "host/modelext/EntityEx.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"

namespace QV {

namespace {

// The values are matched directly against context.command, so they must stay equal to the host's
// codes.
enum BooleanCode { Cut = 1, Fuse = 2, Common = 3, Section = 5 };
constexpr int32_t kBooleanContext = 14;

BRepGeometry* BRepOf(Entity* e) { return dynamic_cast<BRepGeometry*>(e->GetGeometry()); }

// A new "SurfaceIntersection" entity in the target's frame holding the section shape; null when
// the host makes no B-rep geometry for it.
Entity* SectionEntity(Entity* target, const TopoDS_Shape& section) {
  auto* entity = new Entity("BRep");
  BRepGeometry* geometry = BRepOf(entity);
  if (!geometry) {
    entity->Release();
    return nullptr;
  }
  entity->SetName("SurfaceIntersection");
  // The section was computed in the target's local coordinates, so only the target's frame places
  // it correctly.
  entity->SetFrame(target->GetFrame());
  geometry->AttachShape(section);
  entity->Init(false);
  return entity;
}

}  // namespace

bool ExecuteBRepBooleanCommand(QC& context) {
  auto* target = static_cast<Entity*>(context.subject);
  Entity* tool = context.operand;
  // The static_cast above checks nothing; target may be dereferenced only once the subject kind
  // has matched here.
  if (!target || !EntityEx::IsBooolOpCommand(context.command) || context.subjectKind != kBooleanContext || !tool ||
      (context.guard != QCGUARD_BOOLEAN_1 && context.guard != QCGUARD_BOOLEAN_2))
    return false;

  const bool targetBRep = target->GetGeometryType() == "BRep";
  const bool toolBRep = tool->GetGeometryType() == "BRep";
  if (!targetBRep && !toolBRep) return false;
  if (targetBRep != toolBRep) {
    context.result = target;
    return true;
  }
  BRepGeometry* targetGeometry = BRepOf(target);
  BRepGeometry* toolGeometry = BRepOf(tool);
  if (!targetGeometry || !toolGeometry) return false;
  const TopoDS_Shape a = targetGeometry->TDS();
  if (a.IsNull() || toolGeometry->TDS().IsNull()) return false;
  // With pure shifts, a target at x = 10 and a tool at x = 15 put the tool's origin at x = 5 for
  // the operation.
  const TopoDS_Shape b =
      ShapeAdaptor::ToLocal(target->GetFrame(), ShapeAdaptor::ToGlobal(tool->GetFrame(), toolGeometry->TDS()));

  TopoDS_Shape result;
  switch (context.command) {
    case Cut:
      result = BRepAlgoAPI_Cut(a, b).Shape();
      break;
    case Fuse:
      result = BRepAlgoAPI_Fuse(a, b).Shape();
      break;
    case Common:
      result = BRepAlgoAPI_Common(a, b).Shape();
      break;
    case Section: {
      Entity* section = SectionEntity(target, BRepAlgoAPI_Section(a, b, true).Shape());
      if (!section) return false;
      context.result = section;
      return true;
    }
    default:
      break;  // a host code this command does not know: no result
  }
  // This catches a missing shape only; an empty compound is not null and would still be attached.
  if (result.IsNull()) return false;
  targetGeometry->AttachShapeEnt(result, target);
  // Both flags must be set to skip this: with only one set, the target is still marked and the
  // tool hidden.
  if (!(context.keepOperands[0] && context.keepOperands[1])) {
    target->SetModified(4);
    tool->SetVisible(false, false);
  }
  return true;
}

}  // namespace QV
