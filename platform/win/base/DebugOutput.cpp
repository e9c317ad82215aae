/*
 * Sends debugger text to a process-wide sink, or to stderr while none is set. One mutex covers
 * both the write and the swap, so SetDebugOutputSink waits for a sink still running on another
 * thread.
 */
#include "platform/win/base/DebugOutput.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Recursive, so that a sink may itself write debugger output.
std::recursive_mutex& SinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

QV::DebugOutputSink& Sink() {
  static QV::DebugOutputSink sink;
  return sink;
}

}  // namespace

void WINAPI OutputDebugStringA(const char* text) {
  if (!text) return;
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  if (Sink()) {
    Sink()(text);
  } else {
    std::fputs(text, stderr);
    std::fflush(stderr);
  }
}

QV::DebugOutputSink QV::SetDebugOutputSink(DebugOutputSink sink) {
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  return std::exchange(Sink(), std::move(sink));
}
