#pragma once
// What a wrapper class is written with: the count-0 base, the QueryInterface table, the typed
// hand-out and query helpers, and the checked and unchecked unwraps.
#include "host/basis/WrapperObj.h"
#include "objects/core/InverseOf.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "platform/com/QiTable.h"
