#pragma once
// Module identifiers and the fixed guard values of guarded commands and query contexts. The host
// and the module both include this one header, so each value is defined once. Guard values share
// the prefix 0x5156 ("QV").
#include <cstdint>

#include "platform/com/Guid.h"

// Dynamic modules.
inline constexpr GUID DMID_DEREZIZO = ParseGuid("{CDA6C451-3BA5-4BE0-996F-01F3CAC7C6F5}");
inline constexpr GUID DMID_TARROW = ParseGuid("{6CA54C3D-50E2-4EB5-AE73-92F41A4ED28C}");
inline constexpr GUID DMID_GRAPHICS = ParseGuid("{73CE7AF5-FC86-4270-AAFF-07AC8EC5161B}");

// The host's module-interface request: asked of a module object, it is answered through the
// module's GetInterface(QC&).
inline constexpr GUID IID_IModuleInterface = ParseGuid("{2AD64E57-8FD9-4C76-A305-2AD75FDFF229}");

// The two 32-bit codes of a material request, in QC::materialQuery[0] and [1].
inline constexpr int32_t QC_MATERIAL_QUERY[2] = {40, 41};

// "CallId" values of the guarded string sub-commands.
inline constexpr int32_t CALLID_CONSTRUCT_MODELRV = 0x51560101;
inline constexpr int32_t CALLID_CONSTRUCT_TRIANGULATOR = 0x51560102;
inline constexpr int32_t CALLID_CONSTRUCT_INTERFACE = 0x51560103;
inline constexpr int32_t CALLID_GET_NORMAL = 0x51560201;
inline constexpr int32_t CALLID_GET_NORMALCONE = 0x51560202;
inline constexpr int32_t CALLID_GET_INTERFACE = 0x51560203;

// Guard words and guard values of query contexts.
inline constexpr uint32_t QCGUARD_FORMAT_TEST = 0x51560301u;   // command 25, argument 6, kind 2 (guard word)
inline constexpr uint32_t QCGUARD_CAD_FILE = 0x51560302u;      // command 20 (guard word)
inline constexpr int32_t QCGUARD_SECTION_TYPE = 0x51560303;    // command 25, kind 20 (value 2)
inline constexpr int32_t QCGUARD_TAG_REQUEST = 0x51560304;     // command 26, argument 4, kinds 20 and 46 (value 1)
inline constexpr int32_t QCGUARD_SPHERE_REQUEST = 0x51560305;  // command 26, argument 4, kind 23 (value 1)
inline constexpr int32_t QCGUARD_THIN_PLATE = 0x51560306;      // command 26, argument 12, kind 20 (value 3)
inline constexpr uint32_t QCGUARD_BOOLEAN_1 = 0x51560401u;     // set by the host's modelling layer
inline constexpr uint32_t QCGUARD_BOOLEAN_2 = 0x51560402u;     // set by the module's own caller
