/*
 * Keeps the user's options in memory and moves them to and from one small file. Load and Save both
 * get the path from MakePath, which also makes the folder, and both must use the same field order
 * and widths. Failures are reported through Message to the attached log, if there is one. The
 * object is itself the open file during either call.
 */
#include "module/app/UserOptionsFile.h"

#include "host/basis/Color.h"
#include "module/app/LogFile.h"
#include "module/app/WXFolders.h"
#include "platform/mfc/file/CArchive.h"
#include "platform/win/fs/FileSystem.h"

namespace QV {

UserOptionsFile::UserOptionsFile() : m_param1(DefaultColor()) {}

UserOptionsFile::~UserOptionsFile() { DeleteViewPoints(); }

DWORD UserOptionsFile::DefaultColor() { return Color(0.78f, 0.98f, 1.0f).ToColorref(); }

// The array holds plain pointers and does not delete what they point to. Emptying it afterwards
// lets Load fill it anew and the destructor run without deleting twice.
void UserOptionsFile::DeleteViewPoints() {
  for (INT_PTR i = 0; i < m_viewPoints.GetSize(); ++i) delete m_viewPoints.GetAt(i);
  m_viewPoints.RemoveAll();
}

CString UserOptionsFile::GetPath() const {
  CString planned;
  return MakePath(planned);
}

CString UserOptionsFile::MakePath(CString& planned) const {
  planned.Empty();
  if (m_name.IsEmpty()) return CString();
  CString data = WXFolders::GetUserDataFolder(true);
  if (data.IsEmpty()) return CString();
  CString folder = data + "\\" + m_name;
  // The name "Foo" gives "Foo\Foo.opt" under the data folder. It is set before the folder is made,
  // so that Load can name the path when that fails.
  planned = folder + "\\" + m_name + ".opt";
  if (GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(folder, nullptr)) return CString();
  return planned;
}

void UserOptionsFile::Message(int number, const CString& path) {
  // Taken before anything else, since later calls may replace the system's last error.
  CString error = WXFolders::GetLastErrorText();
  if (!m_log) return;
  CString text;
  text.Format("%d %s", number, static_cast<const char*>(path));
  m_log->Write(text + error);
}

bool UserOptionsFile::Load() {
  // Done before the path is known, so after a false answer the colour is the default while the
  // other options keep their values.
  m_param1 = DefaultColor();
  CString planned;
  CString path = MakePath(planned);
  if (path.IsEmpty()) {
    // The folder could not be made: said like a file that cannot be opened.
    if (!m_name.IsEmpty()) Message(135, planned);
    return false;
  }
  if (!Open(path, modeRead | shareDenyWrite | modeNoFollow)) {
    Message(135, path);
    return false;
  }
  // Read whole before anything is taken: a damaged file changes nothing.
  CArchive ar(this, CArchive::load, 4096);
  // Declared in file order, not by parameter number. The record is 46 bytes: eleven 4-byte fields
  // and the 2-byte flag, whose width must stay or all later fields shift. The leading number is
  // read but not checked.
  DWORD unused = 0, p1 = 0, p4 = 0, p3 = 0, p7 = 0, p6 = 0, p5 = 0, precision = 0, p9 = 0, p10 = 0;
  WORD flag = 0;
  int count = 0;
  ar >> unused >> p1 >> flag >> p4 >> p3 >> p7 >> p6 >> p5 >> precision >> p9 >> p10 >> count;
  m_param1 = p1;
  m_param2 = flag != 0;
  m_param4 = p4;
  m_param3 = p3;
  m_param7 = p7;
  m_param6 = p6;
  m_param5 = p5;
  m_precision = precision;
  m_param9 = p9 > kMaxStoredCount ? 0 : p9;
  m_param10 = p10 > kMaxStoredCount ? 0 : p10;
  // The count comes from the file and drives the allocations below: 10000 is accepted, 10001 or -1
  // becomes 0. The view points made are default ones, as only their number is stored.
  if (count < 0 || uint32_t(count) > kMaxStoredCount) count = 0;
  DeleteViewPoints();
  for (int i = 0; i < count; ++i) m_viewPoints.Add(new ViewPointQv());
  ar.Close();
  Close();
  return true;
}

bool UserOptionsFile::Save() {
  CString path = GetPath();
  if (path.IsEmpty()) return false;
  // Opened first without modeCreate, which would empty an existing file. A file that exists but
  // cannot be opened ends with 134; only a missing one is created, with 133 when that fails.
  if (!Open(path, modeWrite | shareDenyWrite | modeNoFollow)) {
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
      Message(134, path);
      return false;
    }
    if (!Open(path, modeCreate | modeWrite | shareDenyWrite | modeNoFollow)) {
      Message(133, path);
      return false;
    }
  }
  try {
    CArchive ar(this, CArchive::store, 4096);
    ar << DWORD(0) << m_param1 << WORD(m_param2) << m_param4 << m_param3 << m_param7 << m_param6 << m_param5
       << m_precision << m_param9 << m_param10 << int(m_viewPoints.GetSize());
    // The record is smaller than the archive's 4096-byte buffer, so it reaches the file only at
    // this flush. It must stay inside the try for a write error to become a false answer.
    ar.Close();
    Close();
  } catch (CException* e) {
    e->Delete();
    Message(134, path);
    Abort();
    return false;
  }
  return true;
}

DWORD UserOptionsFile::Get(EPersistParam which) const {
  switch (which) {
    case PersistParam1:
      return m_param1;
    case PersistParam2:
      return DWORD(m_param2);
    case PersistParam3:
      return m_param3;
    case PersistParam4:
      return m_param4;
    case PersistParam5:
      return m_param5;
    case PersistParam6:
      return m_param6;
    case PersistParam7:
      return m_param7;
    case PersistParam9:
      return m_param9;
    case PersistParam10:
      return m_param10;
  }
  return 0;
}

// Values are taken as given; the limit of 10000 for parameters 9 and 10 is applied only by Load.
void UserOptionsFile::Set(EPersistParam which, DWORD value) {
  switch (which) {
    case PersistParam1:
      m_param1 = value;
      break;
    case PersistParam2:
      m_param2 = BOOL(value);
      break;
    case PersistParam3:
      m_param3 = value;
      break;
    case PersistParam4:
      m_param4 = value;
      break;
    case PersistParam5:
      m_param5 = value;
      break;
    case PersistParam6:
      m_param6 = value;
      break;
    case PersistParam7:
      m_param7 = value;
      break;
    case PersistParam9:
      m_param9 = value;
      break;
    case PersistParam10:
      m_param10 = value;
      break;
  }
}

}  // namespace QV
