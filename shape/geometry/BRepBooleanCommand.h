#pragma once
// Boolean operations between two B-rep entities asked for through the host's query context.
#include "platform/com/Export.h"

namespace QV {

struct QC;

// The context names the target entity (subject, kind 14), the tool entity (operand), the command
// (1 cut, 2 fuse, 3 common, 5 section) and one of the two boolean guard words; any other context
// is declined (false, untouched). With exactly one B-rep side the target is the result and nothing
// is done. Cut, fuse and common give the target the result shape (the tool moved into the
// target's frame) and, unless both keep-operands flags are set, mark the target modified and hide
// the tool; section makes a new "SurfaceIntersection" entity (the caller's) in the target's frame.
// OCCT's exceptions reach the caller.
QV_API bool ExecuteBRepBooleanCommand(QC& context);

}  // namespace QV
