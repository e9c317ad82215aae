#pragma once
#include "platform/mfc/core/CInvalidArgException.h"

// Runs `call` and answers whether it threw CInvalidArgException* (which it deletes).
template <class F>
bool ThrowsInvalidArg(F call) {
  try {
    call();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}
