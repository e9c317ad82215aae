#pragma once
// The record of the object a result was made from: the object (borrowed) and its type name.
#include <string>

namespace QV {
class ObjectQV;

struct OWS {
  ObjectQV* object = nullptr;
  std::string typeName;

  void Set(ObjectQV* source, const char* type) {
    object = source;
    typeName = type ? type : "";
  }
};
}  // namespace QV
