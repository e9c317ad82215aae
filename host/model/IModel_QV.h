#pragma once
// The interface of a host model. It has no operations of its own: clients use it to recognise a
// model and reach it through the implementation-pointer identifier.
#include "platform/com/IUnknown.h"

struct IModel_QV : IUnknown {};

inline constexpr GUID IID_IModel_QV = ParseGuid("{9F53224C-1A78-4591-A502-B68B4FD7FB74}");
