#pragma once
// Windows types and constants. Linux is LP64, so nothing here may be `long`: every width is
// fixed, as the Windows ABI (LLP64) has it. Status codes shared with the COM layer
// (ERROR_INVALID_STATE, ERROR_INVALID_INDEX ...) come from platform/com/Status.h.
#include <cstdint>

#include "platform/com/ComTypes.h"
#include "platform/com/Status.h"

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using COLORREF = uint32_t;  // 0x00BBGGRR
using REGSAM = uint32_t;
using INT_PTR = intptr_t;
using LRESULT = intptr_t;
using errno_t = int;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

// Other libraries (FreeType among them) define these as macros too.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles: distinct opaque pointer types, so that one kind cannot be passed for another. A font
// handle converts to a GDI object handle, as it does for SelectObject on Windows.
namespace QV {
struct HwndTag {};
struct HdcTag {};
struct HgdiobjTag {};
struct HfontTag : HgdiobjTag {};
struct HkeyTag {};
struct HinstanceTag {};
struct HcursorTag {};
struct HandleTag {};
}  // namespace QV

using HWND = QV::HwndTag*;
using HDC = QV::HdcTag*;
using HGDIOBJ = QV::HgdiobjTag*;
using HFONT = QV::HfontTag*;
using HKEY = QV::HkeyTag*;
using HINSTANCE = QV::HinstanceTag*;
using HMODULE = HINSTANCE;
using HCURSOR = QV::HcursorTag*;
using HANDLE = QV::HandleTag*;

// The predefined root key keeps its Windows value (a sign-extended 32-bit number).
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<intptr_t>(static_cast<int32_t>(0x80000002u))))

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// A resource identifier carried in a text pointer.
#define MAKEINTRESOURCEA(id) (reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<WORD>(id))))
#define MAKEINTRESOURCE(id) MAKEINTRESOURCEA(id)

constexpr UINT MAX_PATH = 260;

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONWARNING = 0x30;

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_WAIT MAKEINTRESOURCEA(32514)

constexpr int CSIDL_APPDATA = 26;
constexpr int CSIDL_COMMON_APPDATA = 35;

constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_SZ = 1;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_GEN_FAILURE = 31;
constexpr LONG ERROR_LOCK_VIOLATION = 33;
constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
constexpr LONG ERROR_ALREADY_EXISTS = 183;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr UINT WM_CLOSE = 0x0010;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_ENABLETEMPLATE = 0x40;
constexpr DWORD OFN_EXPLORER = 0x80000;

constexpr int CB_ERR = -1;

static_assert(sizeof(BOOL) == 4 && sizeof(WORD) == 2 && sizeof(DWORD) == 4 && sizeof(UINT) == 4 && sizeof(LONG) == 4 &&
              sizeof(COLORREF) == 4);
static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16);
