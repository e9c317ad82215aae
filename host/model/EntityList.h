#pragma once
// An ordered list of entities. It holds no references: whoever fills it keeps the entities alive.
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Dictionary;
class Entity;

class QV_API EntityList : public std::vector<Entity*> {
 public:
  // The entities of the list (with `deep` also their descendants, parents first) that match the
  // query, as Entity::Matches.
  EntityList List(Dictionary* query, bool deep) const;
  // The entities of the list (with `deep` also their descendants, parents first) whose geometry
  // answers Geometry::Is(keyword, nullptr) true.
  EntityList List(const char* keyword, bool deep) const;
};

}  // namespace QV
