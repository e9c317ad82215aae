#pragma once
// A list of identifiers of different interfaces: identifiers are typed by their interface, so a
// braced list of their addresses needs the element type named.
#include <initializer_list>

#include "platform/com/Guid.h"

using IidList = std::initializer_list<const GUID*>;
