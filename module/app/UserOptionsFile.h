#pragma once
// The user's options in a small binary file "<name>.opt" in the folder "<name>" of the user's
// application-data folder. The file holds, little-endian: a 32-bit 0, the colour (32 bits), the
// Boolean (16 bits), parameters 4, 3, 7, 6, 5, the precision, parameters 9 and 10 (32 bits each)
// and the number of view points (signed 32 bits); no view-point data follows.
#include "host/linalg/ViewPointQv.h"
#include "module/app/AppOptions.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CObArray.h"
#include "platform/mfc/core/CTypedPtrArray.h"
#include "platform/mfc/file/CFile.h"

namespace QV {
class LogFile;

using ViewPointArray = CTypedPtrArray<CObArray, ViewPointQv*>;

class QV_API UserOptionsFile : public CFile {
 public:
  // Parameters 9 and 10 and the number of view points above this read as 0 (the count also
  // when negative).
  static constexpr uint32_t kMaxStoredCount = 10000;

  UserOptionsFile();
  // Deletes the view points.
  ~UserOptionsFile() override;

  void SetName(const char* name) { m_name = name; }
  const CString& GetName() const { return m_name; }
  // "" without a name or when the folder cannot be made (both folders are made when missing).
  CString GetPath() const;

  // The file is opened only as a regular file at the path itself, never through a link, and
  // never waits on a FIFO there.
  //
  // Parameter 1 returns to its default first. False (line "135 <path>" with the error text) when
  // the file cannot be opened or its folder cannot be made. A damaged file throws
  // CArchiveException*, changes no value and leaves the file open.
  bool Load();
  // False (line "134"/"133 <path>" with the error text) when the file cannot be opened or made.
  bool Save();

  // The selected parameter, 0 for a selector that selects nothing.
  DWORD Get(EPersistParam which) const;
  void Set(EPersistParam which, DWORD value);
  DWORD GetPrecision() const { return m_precision; }
  void SetPrecision(DWORD precision) { m_precision = precision; }
  ViewPointArray& GetViewPoints() { return m_viewPoints; }
  void AttachLog(LogFile* log) { m_log = log; }

  static DWORD DefaultColor();

 private:
  // GetPath, with the path it would be in `planned` even when its folder cannot be made.
  CString MakePath(CString& planned) const;
  void Message(int number, const CString& path);
  void DeleteViewPoints();

  DWORD m_param1;
  BOOL m_param2 = 1;
  DWORD m_param9 = 0;
  DWORD m_param10 = 0;
  DWORD m_param4 = 0;
  DWORD m_param3 = 0;
  DWORD m_param7 = 0;
  DWORD m_param6 = 0;
  DWORD m_param5 = 0;
  DWORD m_precision = 4;
  ViewPointArray m_viewPoints;
  CString m_name;
  LogFile* m_log = nullptr;
};

}  // namespace QV
