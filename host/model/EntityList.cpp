/*
 * Filters a list of entities, and on request their subtrees, by one walk that both List overloads
 * drive with their own test.
 */
#include "host/model/EntityList.h"

#include "host/model/Entity.h"
#include "host/model/Geometry.h"

namespace QV {
namespace {
template <class Pred>
void Collect(const std::vector<Entity*>& from, bool deep, const Pred& pred, EntityList& out) {
  for (Entity* e : from) {
    if (!e) continue;
    if (pred(e)) out.push_back(e);
    // Descends whether or not the entity itself passed. The deep argument alone decides; a "Top"
    // key in the query has no effect here.
    if (deep) {
      std::vector<Entity*> children;
      for (int i = 0; i < e->GetChildCount(false); ++i) children.push_back(e->GetChild(i));
      Collect(children, true, pred, out);
    }
  }
}
}  // namespace

EntityList EntityList::List(Dictionary* query, bool deep) const {
  EntityList out;
  Collect(
      *this, deep, [query](Entity* e) { return e->Matches(query); }, out);
  return out;
}

EntityList EntityList::List(const char* keyword, bool deep) const {
  EntityList out;
  Collect(
      *this, deep, [keyword](Entity* e) { return e->GetGeometry() && e->GetGeometry()->Is(keyword, nullptr); }, out);
  return out;
}

}  // namespace QV
