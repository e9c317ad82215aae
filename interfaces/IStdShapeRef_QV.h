#pragma once
// The twin of IStdShape_QV: the same slots, each doing what the same slot of IStdShape_QV does on
// the same object.
#include "interfaces/IStdShape_QV.h"

struct IStdShapeRef_QV : IStdShape_QV {};

template <class Outer>
using IStdShapeRef_QVStubs = IStdShape_QVStubs<Outer, IStdShapeRef_QV>;
