#pragma once
// The interfaces of a host entity. They have no operations of their own: clients use them to
// recognise an entity and reach it through the implementation-pointer identifier.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"

struct IEntity_QV : IUnknown {};

QV_INTERFACE_IID(IEntity_QV, "{9D12AAAE-48C2-454D-9B05-DD987D68D87D}")
// The entity interface that B-rep wrappers keep for their entity; answered by the same part.
inline constexpr Iid<IEntity_QV> IID_IEntity{ParseGuid("{A66D0B80-9A5A-4FCE-835F-F3E0619DE947}")};

template <class Outer>
struct IEntity_QVStubs : InterfacePart<Outer, IEntity_QV> {
  using InterfacePart<Outer, IEntity_QV>::InterfacePart;
};
