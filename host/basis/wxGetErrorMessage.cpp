/*
 * Keeps the text in thread-local storage, so threads never see each other's errors.
 */
#include "host/basis/wxGetErrorMessage.h"

namespace QV {
namespace {
thread_local std::string t_lastError;
}

void SetLastErrorText(const char* text) { t_lastError = text ? text : ""; }
std::string wxGetErrorMessage() { return t_lastError; }
}  // namespace QV
