#pragma once
// The body of an operation that is declared but not built yet: it raises Standard_NotImplemented
// with the operation's signature. A destructor must not raise, so a destructor whose steps are not
// built yet does nothing and says so with QV_NOT_BUILT_DESTRUCTOR. `grep -rn QV_NOT_BUILT` lists
// every one of them; none may remain when the classes of a layer are complete.
#include <Standard_NotImplemented.hxx>

namespace QV {
[[noreturn]] inline void NotBuilt(const char* signature) { throw Standard_NotImplemented(signature); }
}  // namespace QV

#define QV_NOT_BUILT() ::QV::NotBuilt(__PRETTY_FUNCTION__)
#define QV_NOT_BUILT_DESTRUCTOR() static_cast<void>(0)
