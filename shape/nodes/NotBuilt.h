#pragma once
// The body of a node operation that is declared but not built yet: it raises
// Standard_NotImplemented with the operation's signature. `grep -rn QV_NOT_BUILT shape/nodes`
// lists every one of them; none may remain when the node tree is complete.
#include <Standard_NotImplemented.hxx>

namespace QV {
[[noreturn]] inline void NotBuilt(const char* signature) { throw Standard_NotImplemented(signature); }
}  // namespace QV

#define QV_NOT_BUILT() ::QV::NotBuilt(__PRETTY_FUNCTION__)
