/*
 * Builds a tree of entities in which a parent owns one reference on each child, while the child's
 * parent pointer is uncounted and cleared when they part. Questions about box, initialisation and
 * further interfaces are forwarded to the geometry. Appearances are made on demand in three slots
 * through GetAppearenceDim. Model membership is passed down the tree separately from parenthood,
 * so a subtree can be built first and joined to a model later.
 */
#include "host/model/Entity.h"

#include <algorithm>

#include "host/basis/Dictionary.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/bounds/Box.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Geometry.h"
#include "host/model/Model.h"
#include "host/planar/Appearance.h"
#include "host/planar/LineStyle.h"
#include "host/planar/StyleBase.h"

namespace QV {

IMPLEMENT_DYNAMIC(Entity, GeometricItem)

Entity::Entity() = default;

Entity::Entity(const char* geometryType) {
  // Built on the stack, so marked by-value: no counting by a geometry maker can delete it.
  Dictionary params;
  params.SetByVal();
  params.SetPointer("Entity", this);
  if (Geometry* g = Geometry::Create(geometryType, &params)) AttachGeometry(g);
}

Entity::Entity(Geometry* geometry) { AttachGeometry(geometry); }

Entity::~Entity() {
  std::vector<Entity*> children;
  // A child may outlive this entity through another holder, so its parent pointer is cleared
  // before the release.
  children.swap(m_children);
  for (Entity* c : children) {
    c->m_parent = nullptr;
    c->Release();
  }
  // The geometry must let go here: in the base destructor the dynamic_cast to Entity gives null,
  // and the geometry would keep this entity as its owner.
  DetachGeometry();
  for (Appearance*& a : m_appearances)
    if (Appearance* held = a) {
      a = nullptr;
      held->Release();
    }
}

HRESULT Entity::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Entity> table{
      QiPart<&Entity::m_xEntity>(IID_IEntity_QV),
      QiPart<&Entity::m_xEntity>(IID_IEntity),
      QiPart<&Entity::m_xEntity>(IID_IUnknown),
      QiSelf(),
      QiDelegate<Entity>([](Entity* e, REFIID i, void** o) -> HRESULT {
        Geometry* g = e->GetGeometry();
        return g ? g->QueryInterface(i, o) : E_NOINTERFACE;
      }),
  };
  return table.Query(this, iid, out);
}

bool Entity::IsAncestorOrSelf(const Entity* e) const {
  for (const Entity* p = this; p; p = p->m_parent)
    if (p == e) return true;
  return false;
}

bool Entity::AddChild(Entity* child, int pos, bool attach) {
  if (!child) return false;
  // A child that is this entity or an ancestor would close a loop and make the walks along the
  // parents endless. Refusal still uses up the passed reference, so a child with no other holder
  // is gone afterwards.
  if (child->HasPlace() || IsAncestorOrSelf(child)) {
    child->Release();
    return false;
  }
  if (pos < 0 || size_t(pos) > m_children.size())
    m_children.push_back(child);
  else
    m_children.insert(m_children.begin() + pos, child);
  child->m_parent = this;
  if (attach) child->AttachModelDeep(GetModel());
  return true;
}

bool Entity::TakeChild(Entity* child) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end()) return false;
  // No release happens here: the list's reference passes to the caller, and the child's model is
  // left for the caller to settle.
  m_children.erase(it);
  child->m_parent = nullptr;
  return true;
}

int Entity::GetChildCount(bool deep) const {
  int n = int(m_children.size());
  if (deep)
    for (const Entity* c : m_children) n += c->GetChildCount(true);
  return n;
}

Entity* Entity::GetChild(int i) const {
  return i >= 0 && size_t(i) < m_children.size() ? m_children[size_t(i)] : nullptr;
}

void Entity::AttachModelDeep(Model* model) {
  AttachModel(model);
  for (Entity* c : m_children) c->AttachModelDeep(model);
}

void Entity::DetachModelDeep(Model* model) {
  // Each entity is tested by itself, so a descendant that belongs to another model keeps it while
  // the walk goes on below it.
  if (GetModel() == model) AttachModel(nullptr);
  for (Entity* c : m_children) c->DetachModelDeep(model);
}

// The keys narrow the result together, and an absent key sets no condition. A GeometryType key
// excludes entities without geometry, and a Leaf value other than true or false excludes nothing.
bool Entity::Matches(Dictionary* query) const {
  if (!query) return true;
  if (query->HasBool("GeomType") && query->GetBool("GeomType") != (GetGeometry() != nullptr)) return false;
  if (query->HasString("GeometryType") && (!GetGeometry() || GetGeometryType() != query->GetString("GeometryType")))
    return false;
  if (query->HasThreeState("Leaf")) {
    const ETri leaf = query->GetThreeState("Leaf");
    if (leaf == ETri_True && !m_children.empty()) return false;
    if (leaf == ETri_False && m_children.empty()) return false;
  }
  return true;
}

void Entity::AppendMatching(EntityList& out, bool deep, bool topOnly, Dictionary* query) const {
  for (Entity* c : m_children) {
    // A child that fails the query is still searched below, so a match can sit under a non-match.
    if (c->Matches(query)) out.push_back(c);
    if (deep && !topOnly) c->AppendMatching(out, true, false, query);
  }
}

EntityList Entity::ListEntities(bool deep, Dictionary* query) const {
  EntityList out;
  const bool topOnly = query && query->GetBool("Top");
  AppendMatching(out, deep, topOnly, query);
  return out;
}

Entity* Entity::FindBelow(Dictionary* query) const {
  for (Entity* c : m_children) {
    // "Top" is not read here; the search stops at the first match in the order that a deep listing
    // uses.
    if (c->Matches(query)) return c;
    if (Entity* e = c->FindBelow(query)) return e;
  }
  return nullptr;
}

Entity* Entity::FindEntity(Dictionary* query) const { return FindBelow(query); }

void Entity::CreateDefaultAppearence() {
  for (int dim = 0; dim < 3; ++dim) GetAppearenceDim(dim, true);
}

Appearance* Entity::GetAppearenceDim(int dim, bool create) {
  if (dim < 0 || dim > 2) return nullptr;
  Appearance*& slot = m_appearances[dim];
  if (!slot && create) {
    if (dim == 0) {
      slot = new StyleBase;
    } else if (dim == 1) {
      slot = new LineStyle;
    } else {
      // The default surface material comes from the geometry module's material request; the
      // entity keeps the reference it is handed. A refused request leaves the entity without one.
      QC request;
      request.moduleId = &DMID_GRAPHICS;
      request.materialQuery[0] = QC_MATERIAL_QUERY[0];
      request.materialQuery[1] = QC_MATERIAL_QUERY[1];
      if (dynaModuleGeom.Execute(request)) slot = static_cast<Appearance*>(request.result);
    }
  }
  return slot;
}

bool Entity::SetColor(const char* which, float r, float g, float b, float a) {
  if (!which) return false;
  int dim = -1;
  if (std::string(which) == "Points")
    dim = 0;
  else if (std::string(which) == "Lines")
    dim = 1;
  else if (std::string(which) == "Surface")
    dim = 2;
  Appearance* app = GetAppearenceDim(dim, true);
  if (!app) return false;
  app->SetColor(r, g, b, a);
  return true;
}

bool Entity::Set(const char* group, const char* key, double value) {
  if (!group || !key || std::string(group) != "Appearance" || std::string(key) != "Width") return false;
  const int dim = GetGeometry() && GetGeometry()->GetDimension() == EDim_Points ? 0 : 1;
  // Slots 0 and 1 are filled whenever creation is asked for, so no null check is needed.
  auto* style = static_cast<StyleBase*>(GetAppearenceDim(dim, true));
  style->SetWidth(value);
  return true;
}

bool Entity::Init(bool force) { return GetGeometry() ? GetGeometry()->Init(force) : true; }

bool Entity::InitEx() { return GetGeometry() ? GetGeometry()->InitEx() : true; }

void Entity::GetDims(Box& out) const {
  if (GetGeometry())
    GetGeometry()->GetDims(out);
  else
    out.SetEmpty();
}

Frame Entity::GetGlobalFrame() const {
  Frame f;
  f.Copy(GetFrame());
  // Works from the inside out: a child at (1, 0, 0) under an unrotated parent at (0, 5, 0) ends at
  // (1, 5, 0).
  for (const Entity* p = m_parent; p; p = p->m_parent) p->GetFrame().ToGlobal(f);
  return f;
}

void Entity::GetBoundingBox(Box& out, bool local) const {
  GetDims(out);
  if (!local && !out.IsEmpty()) out.ToGlobal(GetGlobalFrame());
}

Entity* Entity::Clone(Dictionary* params) {
  Entity* copy = new Entity;
  if (Geometry* g = GetGeometry()) {
    Geometry* gc = g->Clone(params);
    // Geometry::Clone gives null unless overridden, so one such geometry anywhere in the tree
    // fails the whole copy.
    if (!gc) {
      copy->Release();
      return nullptr;
    }
    copy->AttachGeometry(gc);
  }
  copy->SetName(GetName());
  copy->SetFrameCore(GetFrame(), false);
  copy->m_visible = m_visible;
  // The surface material is not copied; the new entity gets a default one when it is first
  // requested with creation.
  for (int dim = 0; dim < 2; ++dim)
    if (m_appearances[dim]) copy->GetAppearenceDim(dim, true)->Copy(*m_appearances[dim]);
  for (Entity* c : m_children) {
    Entity* cc = c->Clone(params);
    // Releasing the copy also releases the child clones it already took over, so no part of a
    // failed tree remains.
    if (!cc) {
      copy->Release();
      return nullptr;
    }
    copy->AddChild(cc, -1, false);
  }
  return copy;
}

}  // namespace QV
