/*
 * Keeps a call count and a list of failing ranges for each call name, under one mutex. FailCall
 * turns a relative request into absolute call numbers; CallMustFail advances the count and looks
 * for a range that holds it.
 */
#include "platform/win/fs/FailureInjection.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win/fs/LastError.h"

namespace QV {
namespace {
struct Plan {
  long long first;  // call number, counted from 1
  long long last;   // -1: no end
  DWORD error;
};
struct Calls {
  long long count = 0;
  std::vector<Plan> plans;
};
std::mutex g_mutex;
std::map<std::string, Calls>& Table() {
  static std::map<std::string, Calls> table;
  return table;
}
}  // namespace

void FailCall(const char* name, int nth, int count, DWORD error) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Calls& calls = Table()[name ? name : ""];
  // With 3 calls counted, nth 2 and count 2 give first 5 and last 6.
  long long first = calls.count + (nth < 1 ? 1 : nth);
  calls.plans.push_back({first, count < 0 ? -1 : first + count - 1, error});
}

void ClearCallFailures() {
  std::lock_guard<std::mutex> lock(g_mutex);
  Table().clear();
}

bool CallMustFail(const char* name) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = Table().find(name ? name : "");
  // Calls are counted only once a plan exists; FailCall starts from the current count, so its
  // relative numbers still hold.
  if (it == Table().end() || it->second.plans.empty()) return false;
  long long n = ++it->second.count;
  for (const Plan& p : it->second.plans) {
    if (n >= p.first && (p.last < 0 || n <= p.last)) {
      SetLastError(p.error);
      return true;
    }
  }
  return false;
}
}  // namespace QV
