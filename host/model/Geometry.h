#pragma once
// The base of every geometry kind an entity can hold. A counted object whose constructor leaves
// the count at 0: whoever keeps a geometry takes a reference (an entity, a triangulator), and a
// Release at count 0 deletes it. Geometries are made by type name through the geometry factory.
#include <string>

#include "host/basis/ModifiableMin.h"
#include "host/basis/RefManager.h"
#include "host/basis/WrapperObj.h"
#include "host/bounds/Box.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/model/EDim.h"
#include "host/model/PointVsSurfaceLocation_QV.h"

namespace QV {
class Dictionary;
class Entity;
class EntityInfoEx;
class MoMC;
struct ObjectContext;
struct QC;

class QV_API Geometry : public WrapperObj, public ModifiableMin, public RefManager {
 public:
  using Maker = Geometry* (*)(Dictionary* params);

  // Count 0, no type name.
  Geometry();
  explicit Geometry(const char* type);
  // Count 0; copies the type name; no owner, the box cache and the flags start afresh.
  Geometry(const Geometry& other);
  Geometry& operator=(const Geometry&) = delete;

  // Null out: DISP_E_PARAMNOTOPTIONAL; every identifier: null and E_NOINTERFACE. A geometry answers neither
  // IUnknown nor the implementation-pointer identifier.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  ~Geometry() override;

  // False for null or for another type name.
  virtual bool IsSame(const Geometry* other, double tol) const;
  virtual PointVsSurfaceLocation_QV GetPointLocation(const SMat& point, double tol);
  // Sets the initialised flag; true.
  virtual bool Init(bool force);
  virtual bool Init(MoMC& context);
  virtual bool IsTriangulatable();
  // The owner entity is being destroyed or gives the geometry up: when it is the owner, the
  // geometry is detached from it (AttachEntity(null)).
  virtual void OnOwnerDelete(Entity* entity);
  virtual void UpdateTimeModified();
  // Makes `entity` the owner (borrowed).
  virtual void AttachEntity(Entity* entity);
  virtual void UpdateAttributes(Entity* entity);
  // 4 (mixed or unknown).
  virtual EDim GetDimension();
  virtual bool InitDefaultGeometry();
  virtual void SwapSides();
  // True.
  virtual bool IsEmpty();
  virtual void Empty();
  virtual bool GetProperty(int index, Dictionary* out);
  virtual int GetPropertyCount();
  virtual bool Execute(QC& context);
  virtual bool Execute(const char* command, Dictionary* params);
  virtual void SetCurrent(bool current);
  virtual bool InitGeometry(EntityInfoEx* info);
  virtual bool Rotate(Ray& axis, double angle);
  // A new geometry owned by the caller; null here.
  virtual Geometry* Clone(Dictionary* params);
  virtual bool Translate(SMat& offset);
  virtual bool GetPrizmIntersectionRangeSlow(Ray& axis, Dictionary* result);
  virtual bool IsValid();
  // Sets the extended-initialisation flag; true.
  virtual bool InitEx();
  // The box in the geometry's own coordinates; empty here.
  virtual void GetDims(Box& out);
  // Init(false).
  virtual bool Update();
  // A new geometry of another type, owned by the caller; null here.
  virtual Geometry* SetType(std::string& type, bool flag, Dictionary* params);
  // The attributes every kind shares: the copy must be initialised again and is stamped as
  // modified. Runs before the derived copy; false for a null source.
  virtual bool Copy(Geometry* source, bool share, Dictionary* params);
  // Leaves the context unanswered.
  virtual void GetContext(ObjectContext& context);
  virtual bool Is(const char* what, Dictionary* params);

  // Clears the initialised flag and the box cache.
  virtual void Reset();
  // Section type; 0 here.
  virtual int GetSectType() const;
  // Stamps the geometry and marks the owner entity modified.
  void SetModifiedNow() override;

  // The diagonal of GetDims; 0 for an empty box.
  double GetSize();
  const std::string& GetGeometryType() const { return m_type; }
  Entity* GetOwner() const { return m_owner; }
  bool IsInitialized() const { return m_initialized; }
  bool IsInitializedEx() const { return m_initializedEx; }

  // The geometry factory. A registered maker serves its type name (null unregisters it); any
  // other name is asked of the started modules (DynaModuleRegistry::ConstructObject).
  static void Register(const char* type, Maker make);
  static Geometry* Create(const char* type, Dictionary* params);

 protected:
  void SetGeometryType(const char* type) { m_type = type ? type : ""; }
  void SetOwner(Entity* entity) { m_owner = entity; }
  void SetInitialized(bool on) { m_initialized = on; }
  void SetInitializedEx(bool on) { m_initializedEx = on; }
  // The cached box with the stamp of its last update.
  Box& GetBoxCache() { return m_box; }
  bool IsBoxOutOfDate() const { return m_boxStamp == 0 || m_boxStamp < GetTimeModified(); }
  void SetBoxUpdatedNow() { m_boxStamp = NewStamp(); }

 private:
  std::string m_type;
  Entity* m_owner = nullptr;
  Box m_box;
  uint64_t m_boxStamp = 0;
  bool m_initialized = false;
  bool m_initializedEx = false;
};

}  // namespace QV
