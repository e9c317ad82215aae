#pragma once
// A path kept in one normal form: backslashes, no quotes, no surrounding blanks, single
// separators (a network path keeps its leading pair), "." and ".." steps resolved, and a folder
// path ends with "\" while a file path (one whose last "." stands after its last separator) does
// not. The static members are text functions on paths and the folder-chain maker.
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"

namespace QV {

class QV_API WXPath : public CObject, public CString {
  DECLARE_DYNAMIC(WXPath)
 public:
  WXPath();
  WXPath(const char* path);  // NOLINT: implicit, as a string
  WXPath(const WXPath& other);
  ~WXPath() override;
  WXPath& operator=(const char* path);
  WXPath& operator=(const WXPath& other);

  // Brings the held text into the normal form.
  void Normalize();
  // True when the last "." stands after the last separator; with `checkDisk`, a path that
  // exists as a folder is not a file name.
  bool IsFileName(bool checkDisk = false) const;
  bool HasSeparator() const;
  // True for a "~" anywhere (an 8.3 short name).
  bool HasShortName() const;
  // Appends a relative path: its leading ".." steps each remove the last folder of this path.
  WXPath& Append(const char* relative);
  // The path with short-name folders looked up on disk and the file `hint` found at its end
  // (depth-first over every matching folder); unchanged without a "~", empty when nothing is
  // found. An empty hint looks for the path's own file name.
  CString ResolveShortPath(const char* hint) const;

  // The long form of a path with 8.3 short names ("PROGRA~1" is looked up as "PROGRA*"). A name
  // with a number above 1 leaves the whole path unchanged; more than 100 components give "".
  static CString ExpandShortNames(const char* path);
  // The text before the last separator, only for a path that holds a ":" (else empty).
  static CString GetFolder(const char* path);
  // The text after the last separator (all of it without one).
  static CString GetFileName(const char* path);
  // The file name without its extension; a name without "." is kept whole.
  static CString GetFileTitle(const char* path);
  // The text after the last "." of the file name; empty without one.
  static CString GetExtension(const char* path);
  // The path up to and including the last "." of its file name, then `extension` without its
  // leading "."; unchanged without such a "." or without an extension.
  static CString ReplaceExtension(const char* path, const char* extension);
  // The drive with "\" appended (empty without a drive), the normalised folder, name and extension.
  static void SplitPath(const char* path, CString& drive, CString& folder, CString& name);
  // The first component and the rest, or the rest and the last component (trailing separators
  // ignored; the rest keeps its own). False when the path has a single component.
  static bool SplitFirst(const char* path, CString& first, CString& rest);
  static bool SplitLast(const char* path, CString& rest, CString& last);
  // Makes every missing folder of `path`. A drive component is only passed; a component that
  // holds a "." and is longer than 4 characters is taken for a file name and not made. False when
  // a folder cannot be made or the path has more than 100 components.
  static bool CreateFolderChain(const char* path);
};

}  // namespace QV
