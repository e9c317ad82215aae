#pragma once
// The host's extension layer of a model entity: an ObjectEx whose owner is the entity (borrowed).
// Its own operations answer "nothing done"; the modules derive their entity layers from it. It
// also carries booleans between entities to the modules that can do them.
#include <cstdint>

#include "host/basis/ObjectEx.h"
#include "host/modelext/BoolOpContext.h"

namespace QV {
class BiNearVertexSet;
class Entity;
class Frame;
class Plane;
class SMat;

class QV_API EntityEx : public ObjectEx {
 public:
  // The query kind of a boolean between two entities.
  static constexpr int32_t kBooleanKind = 14;
  // "Nothing found" of the distances.
  static constexpr double kNoDistance = 1e307;

  EntityEx() = default;
  explicit EntityEx(Entity* entity);
  EntityEx(const EntityEx&) = default;
  EntityEx& operator=(const EntityEx&) = default;
  ~EntityEx() override;

  // The two identifiers of the host's entity extension with the layer itself (a reference added);
  // anything else as ObjectEx.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The host's answers: false, no-op, kNoDistance or null. No Part calls those without a module
  // override; their arguments are the host's.
  virtual bool Clip(Plane& plane, bool keepBoth);
  virtual bool Clip(Plane& plane);
  virtual double GetNearSurfacePointVirt(const SMat& point, SMat& nearest);
  virtual double Dist(Entity* other, BiNearVertexSet& set);
  virtual Entity* CreateIntersection(Frame& frame);
  virtual bool IsCloserThanCore(Entity* other, double limit);
  virtual bool BoolOpPlanar(Entity* tool, BoolOpContext& context);

  // The entity that carries the layer; null when the owner is not an entity.
  Entity* O() const;

  // The boolean `context.kind` of this entity with `tool`: a query context (subject this entity,
  // kind 14, command the boolean code, operand the tool, the host's boolean guard
  // QCGUARD_BOOLEAN_1) goes to each user of dynaModuleGeomEx in turn, addressed with the user's
  // own module identifier, until one answers true. Whether one did; false without entity or tool.
  bool BoolOperation(Entity* tool, BoolOpContext& context);

  // The command codes the host takes for booleans: 1 cut, 2 fuse, 3 common, 5 section, and 4
  // and 6, which it accepts too.
  static bool IsBooolOpCommand(int code);
};

}  // namespace QV
