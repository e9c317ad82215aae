#pragma once
// The change notice a model sends to its registered clients. A user deletion of an entity sends
// (17, 1, 4, 2, entity), a reset (17, 1, 4, 2, null); every other change of the entity list sends
// code 1 with zero sub-codes.
#include <cstdint>

namespace QV {
class Entity;

struct ModelNotice {
  int32_t code = 0;
  int32_t code2 = 0;
  int32_t code3 = 0;
  int32_t code4 = 0;
  Entity* entity = nullptr;
};

// Codes of the notices a model sends.
constexpr int32_t kNoticeChanged = 1;
constexpr int32_t kNoticeDeleted = 17;
}  // namespace QV
