/*
 * Turns path text into one normal form, takes paths apart and makes folders. Normalize, the
 * short-name lookups and CreateFolderChain split the path with Parts and work on its components,
 * while the small text helpers search the raw string and accept both separators. Assigning text to
 * a WXPath runs Normalize, which is how Append gets its result into the normal form. The disk is
 * touched only by attribute checks, short-name searches and folder creation.
 */
#include "module/app/WXPath.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/mfc/file/CFileFind.h"
#include "platform/win/fs/FileSystem.h"
#include "platform/win/fs/PathApi.h"

namespace QV {

IMPLEMENT_DYNAMIC(WXPath, CObject)

namespace {
constexpr size_t kMaxComponents = 100;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string Backslashes(const char* path) {
  std::string p = path ? path : "";
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

// A path taken apart: its root ("\\" network, "\" rooted, or nothing), its components (the drive
// "X:" is one) and whether it ended with a separator.
struct Parts {
  std::string root;
  std::vector<std::string> items;
  bool trailing = false;

  explicit Parts(const std::string& p) {
    size_t at = 0;
    if (p.compare(0, 2, "\\\\") == 0) {
      root = "\\\\";
      at = 2;
    } else if (!p.empty() && p[0] == '\\') {
      root = "\\";
      at = 1;
    }
    trailing = p.size() > at && p.back() == '\\';
    while (at < p.size()) {
      size_t end = p.find('\\', at);
      if (end == std::string::npos) end = p.size();
      if (end > at) items.push_back(p.substr(at, end - at));
      at = end + 1;
    }
  }
  std::string Join(size_t count) const {
    std::string out = root;
    for (size_t i = 0; i < count && i < items.size(); ++i) {
      if (i) out += '\\';
      out += items[i];
    }
    return out;
  }
  std::string Text() const {
    std::string out = Join(items.size());
    if (trailing && !items.empty()) out += '\\';
    return out;
  }
};

bool IsDrive(const std::string& c) {
  return c.size() == 2 && c[1] == ':' && std::isalpha(static_cast<unsigned char>(c[0]));
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFileText(const std::string& p) {
  size_t dot = p.rfind('.');
  size_t sep = p.find_last_of("\\/");
  return dot != std::string::npos && (sep == std::string::npos || dot > sep);
}

// An 8.3 short name ("PROGRA~1", "LONGFI~1.TXT"): its wildcard form and its number.
bool ShortName(const std::string& c, std::string& wildcard, long& number) {
  // PROGRA~1 has 8 characters and LONGFI~1.TXT has 12; the first becomes PROGRA* with number 1,
  // the second LONGFI*.TXT.
  if (c.size() < 8 || c.size() > 12) return false;
  size_t tilde = c.find('~');
  if (tilde == std::string::npos) return false;
  size_t end = tilde + 1;
  while (end < c.size() && std::isdigit(static_cast<unsigned char>(c[end]))) ++end;
  // At least one digit must follow the tilde, and after the digits only the end or an extension,
  // so BACKUP~old is an ordinary name.
  if (end == tilde + 1 || (end < c.size() && c[end] != '.')) return false;
  number = std::stol(c.substr(tilde + 1, end - tilde - 1));
  wildcard = c.substr(0, tilde) + "*" + c.substr(end);
  return true;
}

std::string FolderPrefix(const std::string& built) {
  return built.empty() || built.back() == '\\' ? built : built + "\\";
}

// Depth-first search of `items` from `base` (a folder ending with "\"), then of the file `target`.
std::string Search(const std::string& base, const std::vector<std::string>& items, size_t i,
                   const std::string& target) {
  CFileFind find;
  if (i == items.size()) {
    if (!find.FindFile((base + target).c_str())) return std::string();
    BOOL more = TRUE;
    while (more) {
      // FindNextFile loads an entry and returns FALSE on the last one, so the entry must be looked
      // at even after a FALSE.
      more = find.FindNextFile();
      if (!find.IsDots() && !find.IsDirectory()) return base + static_cast<const char*>(find.GetFileName());
    }
    return std::string();
  }
  std::string wildcard;
  long number = 0;
  // An ordinary component is added without a look at the disk; if it does not exist, the search
  // for what follows finds nothing.
  if (!ShortName(items[i], wildcard, number)) return Search(base + items[i] + "\\", items, i + 1, target);
  if (!find.FindFile((base + wildcard).c_str())) return std::string();
  BOOL more = TRUE;
  while (more) {
    more = find.FindNextFile();
    if (find.IsDots() || !find.IsDirectory()) continue;
    // An empty result is a dead end, and the loop goes on with the next matching folder. The short
    // name's number is not used here, so a file under the second match is found too.
    std::string found = Search(base + static_cast<const char*>(find.GetFileName()) + "\\", items, i + 1, target);
    if (!found.empty()) return found;
  }
  return std::string();
}
}  // namespace

WXPath::WXPath() = default;
WXPath::WXPath(const char* path) : CString(path) { Normalize(); }
WXPath::WXPath(const WXPath& other) : CObject(), CString(other) {}
WXPath::~WXPath() = default;

WXPath& WXPath::operator=(const char* path) {
  CString::operator=(path);
  Normalize();
  return *this;
}

WXPath& WXPath::operator=(const WXPath& other) {
  CString::operator=(other);
  return *this;
}

void WXPath::Normalize() {
  if (IsEmpty()) return;
  // Quotes go before the trim, so that blanks just inside them are trimmed as well.
  Replace("\"", "");
  Trim();
  std::string p = Backslashes(*this);
  if (p.empty()) return;
  Parts parts(p);
  std::vector<std::string> kept;
  for (const std::string& c : parts.items) {
    // A leading "." of a relative path stays: .\a keeps its dot, while a\.\b becomes a\b.
    if (c == "." && !(kept.empty() && parts.root.empty())) continue;
    if (c == "..") {
      // A step up cancels the folder kept before it, so C:\a\..\b becomes C:\b. An earlier "..", a
      // leading "." or a drive cannot be cancelled.
      if (!kept.empty() && kept.back() != ".." && kept.back() != "." && !IsDrive(kept.back())) {
        kept.pop_back();
        continue;
      }
      // There is nothing above a drive or a root, so C:\..\a becomes C:\a. In a relative path the
      // leading ".." is kept, and Append resolves it.
      if ((!kept.empty() && IsDrive(kept.back())) || (kept.empty() && !parts.root.empty())) continue;
    }
    kept.push_back(c);
  }
  parts.items = kept;
  std::string out = parts.Text();
  if (out.empty()) out = parts.root;
  if (!IsFileText(out) && (out.empty() || out.back() != '\\')) out += '\\';
  // The base class's assignment must be named: WXPath's own operator= calls Normalize and would
  // recurse without end.
  CString::operator=(out.c_str());
}

bool WXPath::IsFileName(bool checkDisk) const {
  if (!IsFileText(static_cast<const char*>(*this))) return false;
  return !(checkDisk && GetFileAttributesA(*this) == FILE_ATTRIBUTE_DIRECTORY);
}

bool WXPath::HasSeparator() const { return Find('\\') >= 0 || Find('/') >= 0; }

bool WXPath::HasShortName() const { return Find('~') >= 0; }

WXPath& WXPath::Append(const char* relative) {
  WXPath rel(relative);
  std::string r = static_cast<const char*>(rel);
  std::string base = static_cast<const char*>(*this);
  while (r == ".." || r.compare(0, 3, "..\\") == 0) {
    r = r.size() > 3 ? r.substr(3) : std::string();
    while (!base.empty() && base.back() == '\\') base.pop_back();
    size_t sep = base.rfind('\\');
    base = sep == std::string::npos ? std::string() : base.substr(0, sep + 1);
  }
  // PathCombineA reads a leading separator as a jump to the root and would drop the folders of
  // base.
  if (!base.empty() && base.back() == '\\' && !r.empty() && r[0] == '\\') r.erase(0, 1);
  char out[MAX_PATH];
  // Fails when the result does not fit in MAX_PATH; the two texts are then simply joined.
  if (PathCombineA(out, base.c_str(), r.c_str()))
    *this = out;
  else
    *this = (base + r).c_str();
  return *this;
}

CString WXPath::ResolveShortPath(const char* hint) const {
  if (!HasShortName()) return *this;
  CString drive, folder, name;
  SplitPath(*this, drive, folder, name);
  std::string target = hint && *hint ? hint : static_cast<const char*>(name);
  if (target.empty()) return CString();
  Parts parts(Backslashes(folder));
  std::string base = static_cast<const char*>(drive);
  // The drive from SplitPath already ends with a separator, so the folder's own root is used only
  // when there is no drive.
  if (base.empty()) base = parts.root;
  return Search(base, parts.items, 0, target).c_str();
}

CString WXPath::ExpandShortNames(const char* path) {
  std::string p = Backslashes(path);
  Parts parts(p);
  if (parts.items.size() > kMaxComponents) return CString();
  std::string built = parts.root;
  for (size_t i = 0; i < parts.items.size(); ++i) {
    std::string item = parts.items[i];
    std::string wildcard;
    long number = 0;
    if (ShortName(item, wildcard, number)) {
      // The search below takes the first match, which need not be the folder that PROGRA~2 stands
      // for, so the path is returned as given.
      if (number > 1) return path;
      CFileFind find;
      if (find.FindFile((FolderPrefix(built) + wildcard).c_str())) {
        BOOL more = TRUE;
        while (more) {
          more = find.FindNextFile();
          if (find.IsDots()) continue;
          item = static_cast<const char*>(find.GetFileName());
          break;
        }
      }
    }
    built = (i == 0 ? built : FolderPrefix(built)) + item;
  }
  if (parts.trailing && !parts.items.empty()) built += '\\';
  return built.c_str();
}

CString WXPath::GetFolder(const char* path) {
  std::string p = path ? path : "";
  if (p.find(':') == std::string::npos) return CString();
  size_t sep = p.find_last_of("\\/");
  return sep == std::string::npos ? CString() : CString(p.substr(0, sep).c_str());
}

CString WXPath::GetFileName(const char* path) {
  std::string p = path ? path : "";
  size_t sep = p.find_last_of("\\/");
  return sep == std::string::npos ? CString(p.c_str()) : CString(p.substr(sep + 1).c_str());
}

CString WXPath::GetFileTitle(const char* path) {
  CString name = GetFileName(path);
  // Only the file name is searched, so C:\v1.2\readme gives "readme", and a.tar.gz gives "a.tar".
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

CString WXPath::GetExtension(const char* path) {
  CString name = GetFileName(path);
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString WXPath::ReplaceExtension(const char* path, const char* extension) {
  std::string p = path ? path : "";
  if (!extension || !*extension) return p.c_str();
  size_t dot = p.rfind('.');
  size_t sep = p.find_last_of("\\/");
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return p.c_str();
  // The dot is kept from the path and skipped in the extension, so "txt" and ".txt" both turn
  // a.old into a.txt.
  return (p.substr(0, dot + 1) + (extension[0] == '.' ? extension + 1 : extension)).c_str();
}

void WXPath::SplitPath(const char* path, CString& drive, CString& folder, CString& name) {
  char d[MAX_PATH], dir[MAX_PATH], n[MAX_PATH], e[MAX_PATH];
  if (_splitpath_s(path ? path : "", d, sizeof d, dir, sizeof dir, n, sizeof n, e, sizeof e) != 0) {
    drive.Empty();
    folder.Empty();
    name.Empty();
    return;
  }
  drive = d;
  if (!drive.IsEmpty()) drive += "\\";
  folder = static_cast<const char*>(WXPath(dir));
  name = CString(n) + e;
}

bool WXPath::SplitFirst(const char* path, CString& first, CString& rest) {
  // The copy lets a caller pass the same string as path and rest, and so walk a path component by
  // component.
  std::string p = path ? path : "";
  size_t sep = p.find_first_of("\\/");
  if (sep == std::string::npos) {
    first = p.c_str();
    rest.Empty();
    return false;
  }
  first = p.substr(0, sep).c_str();
  rest = p.substr(sep + 1).c_str();
  return true;
}

bool WXPath::SplitLast(const char* path, CString& rest, CString& last) {
  std::string p = path ? path : "";
  size_t end = p.size();
  while (end > 0 && IsSeparator(p[end - 1])) --end;
  size_t sep = p.find_last_of("\\/", end == 0 ? 0 : end - 1);
  if (end == 0 || sep == std::string::npos) {
    last = p.substr(0, end).c_str();
    rest.Empty();
    return false;
  }
  rest = p.substr(0, sep + 1).c_str();
  last = p.substr(sep + 1, end - sep - 1).c_str();
  return true;
}

bool WXPath::CreateFolderChain(const char* path) {
  std::string p = Backslashes(path);
  if (p.empty() || Exists(p)) return true;
  Parts parts(p);
  if (parts.items.size() > kMaxComponents) return false;
  // A network path's server and share are passed like a drive.
  size_t passed = parts.root == "\\\\" ? 2 : 0;
  for (size_t i = 0; i < parts.items.size(); ++i) {
    const std::string& item = parts.items[i];
    if (i < passed || item.find(':') != std::string::npos) continue;
    // report.txt is passed over as a file name, while v1.2, with its four characters, is made as a
    // folder.
    if (item.find('.') != std::string::npos && item.size() > 4) continue;
    std::string built = parts.Join(i + 1);
    // CreateDirectoryA makes one level only, so the chain grows from the outermost folder inwards.
    // Folders made before a failure stay.
    if (!Exists(built) && !CreateDirectoryA(built.c_str(), nullptr)) return false;
  }
  return true;
}

}  // namespace QV
