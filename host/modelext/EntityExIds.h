#pragma once
// The two identifiers that the host's entity extension (EntityEx) answers; the module's own entity
// layer refuses them. They name no interface of the module's.
#include "platform/com/Guid.h"

inline constexpr GUID IID_IEntityEx1 = ParseGuid("{A68E9F33-554D-4561-B829-CF45BA34456C}");
inline constexpr GUID IID_IEntityEx2 = ParseGuid("{0210EA1B-5503-4DC9-8EB0-12A40B853492}");
