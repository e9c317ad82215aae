#pragma once
// A model entity: a placed item with an optional geometry, appearances and child entities. It
// carries the creation reference (count 1) until its holder gives it back. A parent (or the
// model) takes over the reference of each child it is given and gives it back when the child is
// removed or the parent destroyed.
#include <vector>

#include "host/model/EntityList.h"
#include "host/model/GeometricItem.h"
#include "host/model/IEntity_QV.h"

namespace QV {
class Appearance;
class Box;
class Dictionary;
class Model;

class QV_API Entity : public GeometricItem {
  DECLARE_DYNAMIC(Entity)
 public:
  // No geometry.
  Entity();
  // The geometry comes from the geometry factory, which receives a dictionary whose pointer
  // "Entity" is this entity; no geometry when the factory knows no such type.
  explicit Entity(const char* geometryType);
  // Shares `geometry`: a new reference is taken on it.
  explicit Entity(Geometry* geometry);
  ~Entity() override;

  // IEntity_QV, the entity interface and IUnknown with its part; the implementation pointer with
  // the Entity; anything else is asked of the geometry.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Inserts at `pos` (-1 or past the end appends) and takes over the passed reference. With
  // `attach`, the child and its descendants join this entity's model. Refused (false) for null,
  // for this entity or one of its ancestors, and for an entity that already has a place in a
  // model or under a parent; a refused non-null child gets its passed reference back.
  bool AddChild(Entity* child, int pos = -1, bool attach = true);
  // Direct children, or with `deep` all descendants.
  int GetChildCount(bool deep = false) const;
  Entity* GetChild(int i) const;
  Entity* GetParent() const { return m_parent; }

  // Children (with `deep` all descendants, parents first) that match the query: "Top" (bool
  // true: direct children only), "Leaf" (three-state: 1 without children, 0 with children),
  // "GeomType" (bool: has a geometry) and "GeometryType" (string: the geometry's type name).
  EntityList ListEntities(bool deep, Dictionary* query = nullptr) const;
  // The first entity below this one, depth-first, that matches every key of the query.
  Entity* FindEntity(Dictionary* query) const;
  // Whether this entity matches every key of the query ("Top" aside); a null query matches.
  bool Matches(Dictionary* query) const;

  // Appearances by dimension: 0 points (a StyleBase), 1 lines (a LineStyle), 2 the surface
  // material. With `create` a missing one is made; the entity holds one reference on each.
  void CreateDefaultAppearence();
  Appearance* GetAppearenceDim(int dim, bool create);
  Appearance* GetAppearance(int dim) { return GetAppearenceDim(dim, false); }
  Appearance* GetMaterial(bool create) { return GetAppearenceDim(2, create); }
  // `which`: "Points", "Lines" or "Surface"; the appearance is made when missing.
  bool SetColor(const char* which, float r, float g, float b, float a);
  // ("Appearance", "Width", w): the width of the point style for a point geometry, of the line
  // style otherwise.
  bool Set(const char* group, const char* key, double value);

  // Initialise the geometry; true without geometry.
  bool Init(bool force);
  bool InitEx();

  // Called when the entity's content changed below it; the number of calls is kept.
  void SetModifiedEx() { ++m_modifiedExCount; }
  int GetModifiedExCount() const { return m_modifiedExCount; }
  void SetVisible(bool visible, bool flag) {
    m_visible = visible;
    m_visibleFlag = flag;
  }
  bool IsVisible() const { return m_visible; }
  bool GetVisibleFlag() const { return m_visibleFlag; }

  // The geometry's box in the entity's own coordinates; empty without geometry.
  void GetDims(Box& out) const;
  // With `local`, as GetDims; otherwise in model coordinates, through the frames of the entity
  // and of its parents.
  void GetBoundingBox(Box& out, bool local) const;
  // The frame that maps the entity's own coordinates into model coordinates.
  Frame GetGlobalFrame() const;

  // A new entity (count 1, owned by the caller, in no model) with the name, frame, visibility,
  // point and line styles, a clone of the geometry and clones of the children. Null when the
  // geometry cannot be cloned.
  Entity* Clone(Dictionary* params);

 private:
  friend class Model;
  // Gives this entity and its descendants to `model`.
  void AttachModelDeep(Model* model);
  // Gives the entities whose model is `model` to no model.
  void DetachModelDeep(Model* model);
  // Takes `child` out of the child list; the caller receives the reference the list held.
  bool TakeChild(Entity* child);
  bool HasPlace() const { return m_parent || m_listed; }
  bool IsAncestorOrSelf(const Entity* e) const;
  void AppendMatching(EntityList& out, bool deep, bool topOnly, Dictionary* query) const;
  Entity* FindBelow(Dictionary* query) const;

  IEntity_QVStubs<Entity> m_xEntity{this};
  Entity* m_parent = nullptr;
  bool m_listed = false;  // in a model's top-level list
  std::vector<Entity*> m_children;
  Appearance* m_appearances[3] = {nullptr, nullptr, nullptr};
  int m_modifiedExCount = 0;
  bool m_visible = true;
  bool m_visibleFlag = false;
};

}  // namespace QV
