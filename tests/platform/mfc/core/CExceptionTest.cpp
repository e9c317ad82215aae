/*
 * Checks exceptions that are thrown as heap pointers and caught through a base pointer. The
 * handler reads the run-time class or the cause, then calls Delete to release the object, which
 * C++ does not do for a thrown pointer. An exception built as not auto-deleted must survive that
 * call.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/mfc/core/CArchiveException.h"
#include "platform/mfc/core/CException.h"
#include "platform/mfc/core/CFileException.h"
#include "platform/mfc/core/CInvalidArgException.h"

namespace {

TEST(CExceptionTest, ExceptionsAreThrownByPointerAndCaughtAsTheirBase) {
  struct Case {
    std::function<void()> raise;
    const CRuntimeClass* cls;
  } cases[] = {
      {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)},
      {[] { throw new CArchiveException(CArchiveException::endOfFile, "a.bin"); }, RUNTIME_CLASS(CArchiveException)},
      {[] { throw new CFileException(CFileException::fileNotFound, 2, "/tmp/x"); }, RUNTIME_CLASS(CFileException)},
  };
  for (const Case& c : cases) {
    try {
      c.raise();
      // ADD_FAILURE records the problem and lets the loop go on to the remaining cases, where FAIL
      // would leave the test.
      ADD_FAILURE() << "nothing thrown for " << c.cls->m_lpszClassName;
    } catch (CException* e) {
      // The static type is only the base, so the run-time class is what shows that the derived
      // object arrived.
      EXPECT_EQ(e->GetRuntimeClass(), c.cls);
      EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
      e->Delete();
    }
  }
}

TEST(CExceptionTest, ArchiveAndFileExceptionsCarryCauseAndFileName) {
  try {
    throw new CFileException(CFileException::accessDenied, 13, "/data/opts.bin");
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::accessDenied);
    EXPECT_EQ(e->m_lOsError, 13);
    EXPECT_STREQ(e->m_strFileName, "/data/opts.bin");
    e->Delete();
  }
  try {
    throw new CArchiveException(CArchiveException::endOfFile);
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
    EXPECT_TRUE(e->m_strFileName.IsEmpty());
    e->Delete();
  }
  const CFileException plain;
  EXPECT_EQ(plain.m_cause, CFileException::none);
  // A default-constructed exception reports -1 as the system error, which keeps it apart from 0.
  EXPECT_EQ(plain.m_lOsError, -1);
}

TEST(CExceptionTest, DeleteLeavesAnExceptionThatIsNotAutoDeleted) {
  CException kept(FALSE);
  kept.Delete();  // would free a stack object if it deleted
  EXPECT_TRUE(kept.IsKindOf(RUNTIME_CLASS(CException)));
}

}  // namespace
