#pragma once
// IObject_QV and its identifier are declared with the host, whose ObjectQV::GetOiType calls it.
#include "host/basis/IObject_QV.h"
