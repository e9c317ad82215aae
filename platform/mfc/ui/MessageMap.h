#pragma once
// Message maps: a static table per window class naming the messages it handles, chained to the
// table of its base class. There is no message loop; the tables are data that can be read.
#include "platform/win/base/WinTypes.h"

class CWnd;
using AFX_PMSG = void (CWnd::*)();

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the table
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
                                                \
 public:                                        \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    static_cast<void>(sizeof(ThisClass));                                           \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  { 0, nullptr }                                                             \
  }                                                                          \
  ;                                                                          \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

// WM_CLOSE goes to the class's OnClose (CWnd's default processing unless the class has its own).
#define ON_WM_CLOSE() {WM_CLOSE, static_cast<AFX_PMSG>(&ThisClass::OnClose)},
