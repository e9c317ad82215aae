#pragma once
// Holds the creation reference of a diagnostic dump (an entity made for the geometry debugger)
// and gives it back at the end of the scope.
#include "host/model/Entity.h"

namespace qvtest {

struct Dump {
  explicit Dump(QV::Entity* e) : entity(e) {}
  ~Dump() {
    if (entity) entity->Release();
  }
  Dump(const Dump&) = delete;
  Dump& operator=(const Dump&) = delete;
  QV::Entity* entity;
};

}  // namespace qvtest
