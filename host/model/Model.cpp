/*
 * Keeps the tree of entities and tells registered clients about changes to it. Each top-level
 * entry stands for one reference that AddEntity took over. A removal first unlinks the entity,
 * then Dispose detaches its subtree and releases that reference; RemoveEntity and Reset send their
 * notice between the two steps, ClearAll and RemoveEntities2 after both. Send delivers every
 * notice, choosing clients by mask.
 */
#include "host/model/Model.h"

#include <algorithm>

#include "host/basis/ObjectEx.h"
#include "host/model/Entity.h"
#include "host/model/Geometry.h"
#include "host/model/ObjectContext.h"

namespace QV {
namespace {
// Recursive pre-order walk: top-level A with child B, followed by C, gives A, B, C.
void Flatten(const std::vector<Entity*>& level, EntityList& out) {
  for (Entity* e : level) {
    out.push_back(e);
    std::vector<Entity*> children;
    for (int i = 0; i < e->GetChildCount(false); ++i) children.push_back(e->GetChild(i));
    Flatten(children, out);
  }
}
}  // namespace

Model::~Model() {
  if (ObjectEx* layer = m_layer) {
    // The layer's destructor unregisters from and detaches itself from this model, which is
    // still whole at this point.
    const bool byVal = layer->IsByVal();
    // IsByVal is read before this call because only a by-value layer is touched again afterwards.
    layer->Delete();
    if (byVal && layer->GetOwner() == this) layer->SetOwner(nullptr);
    m_layer = nullptr;
  }
  // Clients go before the entities, so no notice reaches them during the teardown below.
  m_clients.clear();
  for (Entity* e : TakeAll()) Dispose(e);
}

HRESULT Model::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Model> table{
      QiPart<&Model::m_xModel>(IID_IModel_QV),
      QiPart<&Model::m_xModel>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// The passed reference is used up on refusal too, so the caller may not touch the entity
// afterwards unless it holds another.
bool Model::AddEntity(Entity* entity, int pos) {
  if (!entity) return false;
  if (entity->HasPlace()) {
    entity->Release();
    return false;
  }
  if (pos < 0 || size_t(pos) > m_entities.size())
    m_entities.push_back(entity);
  else
    m_entities.insert(m_entities.begin() + pos, entity);
  entity->m_listed = true;
  entity->AttachModelDeep(this);
  // Sent last, when the entity is already listed and attached to this model.
  SendChanged(entity);
  return true;
}

bool Model::AddEntityEx(Entity* entity, Entity* parent, bool attach) {
  if (!parent) return AddEntity(entity, -1);
  if (!parent->AddChild(entity, -1, attach)) return false;
  // The parent may belong to another model or to none; clients hear only of entities that joined
  // this one.
  if (entity->GetModel() == this) SendChanged(entity);
  return true;
}

int Model::FindEntity(Entity* entity, bool deep) const {
  if (!entity) return -1;
  if (!deep) {
    auto it = std::find(m_entities.begin(), m_entities.end(), entity);
    return it == m_entities.end() ? -1 : int(it - m_entities.begin());
  }
  // With top-level A (child B) and C, C has index 1 at the top level but 2 here.
  EntityList flat;
  ListEntitiesFlat(flat);
  auto it = std::find(flat.begin(), flat.end(), entity);
  return it == flat.end() ? -1 : int(it - flat.begin());
}

void Model::ListEntitiesFlat(EntityList& out) const { Flatten(m_entities, out); }

EntityList Model::ListGeometryType(const char* type, bool deep) const {
  EntityList out;
  if (!type) return out;
  EntityList all;
  if (deep)
    ListEntitiesFlat(all);
  else
    all = m_entities;
  for (Entity* e : all)
    if (e->GetGeometry() && e->GetGeometryType() == type) out.push_back(e);
  return out;
}

// The entity must already be unlinked. Detaching comes first because Release may destroy it.
void Model::Dispose(Entity* entity) {
  entity->DetachModelDeep(this);
  entity->Release();
}

bool Model::RemoveEntity(Entity* entity) {
  // The search compares pointers only, so the entity is not dereferenced until it is known to be
  // held here.
  if (FindEntity(entity, true) < 0) return false;
  auto top = std::find(m_entities.begin(), m_entities.end(), entity);
  if (top != m_entities.end()) {
    m_entities.erase(top);
    entity->m_listed = false;
  } else if (!entity->m_parent || !entity->m_parent->TakeChild(entity)) {
    return false;
  }
  ModelNotice n;
  n.code = kNoticeDeleted;
  n.code2 = 1;
  n.code3 = 4;
  n.code4 = 2;
  n.entity = entity;
  Send(kEntityChanges, n);
  Dispose(entity);
  return true;
}

// `level` is either the top-level list or the child list of `parent`, and a null parent selects
// the first when unlinking.
int Model::RemoveMatching(std::vector<Entity*>& level, Entity* parent, ObjectContext& c) {
  const intptr_t param = c.param;
  const bool handled = c.handled;
  int removed = 0;
  // Removal edits the list behind `level`, so the loop walks a copy.
  const std::vector<Entity*> snapshot = level;
  for (Entity* e : snapshot) {
    bool hit = false;
    if (Geometry* g = e->GetGeometry()) {
      // Both fields are put back before each question, so one geometry's answer is not mistaken
      // for the next one's. With param 5, a geometry that writes 7 matches; one that writes 5
      // again does not.
      c.param = param;
      c.handled = handled;
      g->GetContext(c);
      hit = c.param != param || c.handled != handled;
    }
    if (hit) {
      if (parent)
        parent->TakeChild(e);
      else {
        m_entities.erase(std::find(m_entities.begin(), m_entities.end(), e));
        e->m_listed = false;
      }
      // A match takes its whole subtree along: the descendants are not asked, and the count rises
      // by 1.
      Dispose(e);
      ++removed;
    } else {
      removed += RemoveMatching(e->m_children, e, c);
    }
  }
  c.param = param;
  c.handled = handled;
  return removed;
}

int Model::RemoveEntities2(ObjectContext& context) {
  const int removed = RemoveMatching(m_entities, nullptr, context);
  // One notice without an entity covers the whole batch; nothing is sent when nothing matched.
  if (removed > 0) SendChanged(nullptr);
  return removed;
}

bool Model::GetContext(ObjectContext& context) {
  const intptr_t param = context.param;
  const bool handled = context.handled;
  EntityList flat;
  ListEntitiesFlat(flat);
  for (Entity* e : flat) {
    Geometry* g = e->GetGeometry();
    if (!g) continue;
    context.param = param;
    context.handled = handled;
    g->GetContext(context);
    // The context keeps the answer of the geometry that matched.
    if (context.param != param || context.handled != handled) return true;
  }
  context.param = param;
  context.handled = handled;
  return false;
}

// The swap empties the model before any entity is released, so clients and destructors see no
// half-removed list.
EntityList Model::TakeAll() {
  EntityList all;
  all.swap(m_entities);
  for (Entity* e : all) e->m_listed = false;
  return all;
}

void Model::Reset() {
  EntityList all = TakeAll();
  ModelNotice n;
  n.code = kNoticeDeleted;
  n.code2 = 1;
  n.code3 = 4;
  n.code4 = 2;
  // The model is already empty here, but the entities still hold their references until the loop
  // below.
  Send(kEntityChanges, n);
  for (Entity* e : all) Dispose(e);
}

void Model::Refresh(bool full) {
  ++m_refreshCount;
  m_lastRefreshFull = full;
}

void Model::ClearAll() {
  EntityList all = TakeAll();
  for (Entity* e : all) Dispose(e);
  SendChanged(nullptr);
}

bool Model::Execute(const char* command, Dictionary* params) {
  return m_layer ? m_layer->Execute(command, params) : false;
}

void Model::AttachExLayerRV(ObjectEx* layer) {
  m_layer = layer;
  if (layer) layer->SetOwner(this);
}

void Model::RegisterClient(INotify* client, unsigned mask) {
  if (!client) return;
  auto it = std::find_if(m_clients.begin(), m_clients.end(), [client](const Client& c) { return c.client == client; });
  if (mask == 0) {
    if (it != m_clients.end()) m_clients.erase(it);
  } else if (it != m_clients.end()) {
    // A new mask replaces the old one: registering with 1 and then 2 leaves only model changes,
    // while 3 gives both.
    it->mask = mask;
  } else {
    m_clients.push_back({client, mask});
  }
}

void Model::Notify(int code, void* p) {
  ModelNotice n;
  n.code = code;
  // The cast is unchecked, so `p` must be an Entity pointer or null.
  n.entity = static_cast<Entity*>(p);
  Send(kModelChanges, n);
}

void Model::SendChanged(Entity* entity) {
  ModelNotice n;
  n.code = kNoticeChanged;
  n.entity = entity;
  Send(kEntityChanges, n);
}

void Model::Send(unsigned bit, const ModelNotice& notice) {
  // A client may unregister while it is notified; the ones still registered are asked in order.
  const std::vector<Client> clients = m_clients;
  // The mask comes from the copied list: a mask changed during delivery counts from the next
  // notice, and a client added meanwhile is not called in this round.
  for (const Client& c : clients) {
    if (!(c.mask & bit)) continue;
    const bool still =
        std::any_of(m_clients.begin(), m_clients.end(), [&c](const Client& x) { return x.client == c.client; });
    if (!still) continue;
    // Each client gets its own copy, so what one writes into the notice does not reach the next.
    ModelNotice copy = notice;
    c.client->Notify(&copy);
  }
}

}  // namespace QV
