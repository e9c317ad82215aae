/*
 * Keeps one table from class name to maker and checked cast; Register fills it, and both look-ups
 * go through Find, so an unknown or null name ends as null.
 */
#include "shape/services/WrapperRegistry.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace QV {

namespace {

struct Entry {
  WrapperRegistry::Make make;
  WrapperRegistry::Cast cast;
};

// Built on first use, so that registrations from other sources' static initialisers find it.
std::unordered_map<std::string, Entry>& Entries() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

const Entry* Find(const char* name) {
  if (!name) return nullptr;
  // The key is a std::string, so names match by text, not by address.
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : &it->second;
}

}  // namespace

void WrapperRegistry::Register(const char* name, Make make, Cast cast) {
  // A null name is ignored; a known one is overwritten in place.
  if (name) Entries()[name] = Entry{make, cast};
}

WrapperRegistry::Make WrapperRegistry::FindMake(const char* name) {
  const Entry* e = Find(name);
  return e ? e->make : nullptr;
}

WrapperRegistry::Cast WrapperRegistry::FindCast(const char* name) {
  const Entry* e = Find(name);
  return e ? e->cast : nullptr;
}

}  // namespace QV
