#pragma once
// A plain two-double vector: the same type as Point2D.
#include "host/planar/Point2D.h"
