#pragma once
// The kind of a CAD file as the module recognises it by the file's extension; the host's
// persistence context caches it (PC::format). The module's own formats, the OCC CAD formats, are
// 9 to 12; 0 and 14 are formats of the host's own, which the module treats as not recognised.
#include <cstdint>

#include "host/basis/PC.h"

enum ECADFormat : int32_t {
  ECADFormat_HostModel = 0,   // a format of the host's own
  ECADFormat_STEP = 9,        // "stp", "step"
  ECADFormat_IGES = 10,       // "iges", "igs"
  ECADFormat_BREP = 11,       // "brep", "rle": OCCT's native shape text
  ECADFormat_CSFDB = 12,      // "csf", "csfdb": recognised, never read or written
  ECADFormat_HostOther = 14,  // a format of the host's own
  ECADFormat_None = 16,       // not recognised, or not yet detected
};

static_assert(ECADFormat_None == QV::PC_FORMAT_UNKNOWN, "a context's undetected format is ECADFormat_None");
