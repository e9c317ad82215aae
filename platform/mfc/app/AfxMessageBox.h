#pragma once
// A message box captioned with the current application's name, or "Derezizo" when there is no
// application or it has no name.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/ui/MessageBox.h"

QV_API int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
