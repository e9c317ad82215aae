/*
 * Base sampler that answers false and leaves the passed sampling untouched.
 */
#include "host/tessel/CurveSampler.h"

namespace QV {

bool CurveSampler::Sample(CurveSampling*) { return false; }

}  // namespace QV
