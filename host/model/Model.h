#pragma once
// The host model: the owner of its top-level entities, the clients it notifies of changes, its
// OCCT layer and its control back end. A counted object with the creation reference (count 1).
#include <cstdint>
#include <vector>

#include "host/basis/RefObj.h"
#include "host/model/EntityList.h"
#include "host/model/IModel_QV.h"
#include "host/model/INotify.h"
#include "platform/com/InterfacePart.h"

namespace QV {
class Dictionary;
class Entity;
class ObjectEx;
struct ObjectContext;

class QV_API Model : public RefObj {
 public:
  // Client masks of RegisterClient.
  static constexpr unsigned kEntityChanges = 1;
  static constexpr unsigned kModelChanges = 2;

  Model() = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  // Ends the OCCT layer first (its virtual Delete), then gives back every entity reference.
  ~Model() override;

  // IModel_QV and IUnknown with its part, the implementation pointer with the Model.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  EntityList& GetEntityList() { return m_entities; }
  const EntityList& GetEntityList() const { return m_entities; }
  // Inserts at `pos` (-1 or past the end appends) and takes over the passed reference; the entity
  // and its descendants join this model. Refused (false) for null and for an entity that already
  // has a place in a model or under a parent; a refused entity gets its passed reference back.
  bool AddEntity(Entity* entity, int pos = -1);
  // Null parent: AddEntity at the end; otherwise parent->AddChild(entity, -1, attach).
  bool AddEntityEx(Entity* entity, Entity* parent, bool attach);
  // Top-level index, or with `deep` the index in the depth-first order of ListEntitiesFlat; -1
  // when absent.
  int FindEntity(Entity* entity, bool deep) const;
  // Appends every entity, depth-first, parents before children.
  void ListEntitiesFlat(EntityList& out) const;
  EntityList ListGeometryType(const char* type, bool deep) const;

  // Removes an entity of this model (top-level or below), sends (17, 1, 4, 2, entity) while the
  // entity is still alive, then gives back the reference. False when the model does not hold it.
  bool RemoveEntity(Entity* entity);
  // Asks every geometry, depth-first, with the caller's param and handled flag; removes each
  // entity whose geometry changed the param or set the flag. Answers the number removed.
  int RemoveEntities2(ObjectContext& context);
  // Asks every geometry, depth-first, with the caller's param and handled flag, and stops at the
  // first that changes the param or sets the flag (true then).
  bool GetContext(ObjectContext& context);
  // Removes every entity after sending (17, 1, 4, 2, null).
  virtual void Reset();
  // Recorded only.
  virtual void Refresh(bool full);
  // Bit 0: 0 wireframe, 1 shaded.
  virtual int GetDisplayStyle() { return m_displayStyle; }
  void SetDisplayStyle(int style) { m_displayStyle = style; }
  // Removes every entity and sends code 1.
  virtual void ClearAll();

  // Forwarded to the OCCT layer; false without one.
  bool Execute(const char* command, Dictionary* params);
  // The OCCT layer is not counted; attaching makes this model its owner, null clears it.
  ObjectEx* GetModelRV() const { return m_layer; }
  void AttachExLayerRV(ObjectEx* layer);

  // Mask 0 unregisters; clients are not counted.
  void RegisterClient(INotify* client, unsigned mask);
  // The control back end; null detaches it.
  void AttachBackend(void* backend) { m_backend = backend; }
  void* GetBackend() const { return m_backend; }
  // Sends (code, 0, 0, 0, p) to the clients of model changes.
  void Notify(int code, void* p);

  int GetRefreshCount() const { return m_refreshCount; }
  bool GetLastRefreshFull() const { return m_lastRefreshFull; }

 private:
  void Send(unsigned bit, const ModelNotice& notice);
  void SendChanged(Entity* entity);
  // Takes every top-level entity out of the list; the caller receives their references.
  EntityList TakeAll();
  void Dispose(Entity* entity);
  int RemoveMatching(std::vector<Entity*>& level, Entity* parent, ObjectContext& c);

  struct Client {
    INotify* client;
    unsigned mask;
  };

  IModel_QVStubs<Model> m_xModel{this};
  EntityList m_entities;
  std::vector<Client> m_clients;
  ObjectEx* m_layer = nullptr;
  void* m_backend = nullptr;
  int m_displayStyle = 1;
  int m_refreshCount = 0;
  bool m_lastRefreshFull = false;
};

using BaseModel = Model;

}  // namespace QV
