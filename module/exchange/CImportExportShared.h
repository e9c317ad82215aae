#pragma once
// What the plain writers share: the target of a write and the warning for an empty sequence.
#include <string>

#include <TopTools_HSequenceOfShape.hxx>

#include "platform/win/ui/MessageBox.h"

namespace QV::exchange {

// The target of a write; a null path names no file.
inline std::string Target(const char* path) { return path ? std::string(path) : std::string(); }

// True, after the warning box, when there is no shape to write.
inline bool WarnEmpty(const Handle(TopTools_HSequenceOfShape) & shapes) {
  if (!shapes.IsNull() && shapes->Length() > 0) return false;
  MessageBoxA(nullptr, "No Shape in the HSequence!!", "CasCade Warning", MB_ICONWARNING | MB_OK);
  return true;
}

}  // namespace QV::exchange
