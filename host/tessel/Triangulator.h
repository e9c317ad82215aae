#pragma once
// The host's triangulators: objects that, given an entity, make a triangulation result for its
// display and picking. Each triangulator may be attached to one geometry, on which it holds one
// reference, and carries the chord deviation of its results. A counted object with its creation
// reference (count 1); one built on the stack is marked by-value.
//
// Virtual operations keep the host's order: 0 to 3 are RefObj's, 4 to 12 the triangulator's own.
#include "host/basis/RefObj.h"
#include "host/basis/Updatable.h"

namespace QV {
class Dictionary;
class Entity;
class Geometry;
class MoMC;
class Ray;
class Triangulation;

class QV_API Triangulator : public RefObj, public Updatable {
 public:
  Triangulator();
  // Attached to the other's geometry (with a reference of its own) and with its deviation.
  Triangulator(const Triangulator& other);
  // Takes the other's geometry and deviation; the count and the by-value mark stay.
  Triangulator& operator=(const Triangulator& other);
  // Gives back the geometry's reference.
  ~Triangulator() override;

  // 4: drops what the triangulator keeps between calls; nothing here.
  virtual void Clear(bool all);
  // 5: a new result for the entity, owned by the caller; null here.
  virtual Triangulation* CreateTriangulation(Entity* entity);
  // 6: nothing here.
  virtual void OnModified(MoMC* context);
  // 7 to 12: false here.
  virtual bool Is(const char* what, Dictionary* params);
  virtual bool GetPrizmIntersectionRangeSlow(Ray& axis, Dictionary* result);
  virtual bool Update();
  virtual bool IsValid();
  virtual bool InitEx();
  virtual bool Init(bool force);

  // Takes a reference on the geometry and gives back the previous one (null detaches); the update
  // stamp follows the geometry's modifications.
  void AttachGeometry(Geometry* geometry);
  Geometry* GetGeometry() const { return m_geometry; }

  // The chord deviation: the value the host set, else the host's default for the attached
  // geometry's size (theState.GetParametricToMeshDeviation).
  double GetDeviation() const;
  void SetDeviation(double deviation) { m_deviation = deviation; }

 private:
  Geometry* m_geometry = nullptr;
  double m_deviation = -1.0;  // negative: not set by the host
};

}  // namespace QV
