#pragma once
// The host state object of an application: the product's identity and version, the cached path
// of the module's file, the log level, and the application log. The log's class belongs to the
// application library that uses this object, which also supplies GetLog.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/com/Export.h"

namespace QV {
class LogFile;

class QV_API WXASMGeom {
 public:
  WXASMGeom();
  // Product id, the log's second integer (written into every log line), version major and
  // minor, the product key bytes (kept as given, may be null) and the product name (may be null).
  WXASMGeom(uint32_t productId, uint32_t logValue, uint16_t versionMajor, uint16_t versionMinor,
            const unsigned char* productKey, char* productName);
  ~WXASMGeom();
  WXASMGeom(const WXASMGeom&) = delete;
  WXASMGeom& operator=(const WXASMGeom&) = delete;

  // The application log, made on first use (defined by the application library).
  LogFile& GetLog();

  uint32_t GetProductId() const { return m_productId; }
  uint32_t GetLogValue() const { return m_logValue; }
  uint16_t GetVersionMajor() const { return m_versionMajor; }
  uint16_t GetVersionMinor() const { return m_versionMinor; }
  const unsigned char* GetProductKey() const { return m_productKey; }
  const std::string& GetProductName() const { return m_productName; }
  // The cached path of the module's file; empty until set.
  const std::string& GetModulePath() const { return m_modulePath; }
  void SetModulePath(const std::string& path) { m_modulePath = path; }
  int GetLogLevel() const { return m_logLevel; }
  void SetLogLevel(int level) { m_logLevel = level; }

 private:
  uint32_t m_productId = 0;
  uint32_t m_logValue = 0;
  uint16_t m_versionMajor = 0;
  uint16_t m_versionMinor = 0;
  const unsigned char* m_productKey = nullptr;
  std::string m_productName;
  std::string m_modulePath;
  int m_logLevel = 0;
  std::once_flag m_logOnce;
  std::unique_ptr<LogFile, void (*)(LogFile*)> m_log{nullptr, nullptr};
};
}  // namespace QV
