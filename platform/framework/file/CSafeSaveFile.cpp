// The one place where the framework puts a written file in another's place.
// The platform's kernel has no rename, so this uses the C run time's; the
// permissions of the file replaced are the only other thing taken from the
// host, so that a private file stays private.
#include "platform/framework/file/CSafeSaveFile.h"

#include "platform/framework/exceptions/CFileException.h"
#include "platform/framework/file/AfxPathNames.h"
#include "platform/os/windows.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

IMPLEMENT_DYNAMIC(CSafeSaveFile, CFile)

namespace {

// A link is replaced where it leads, so that the link stays a link.
CString replacedFile(LPCSTR lpszFileName) {
    const CString full = AfxFullPath(lpszFileName);
    std::error_code error;
    const std::filesystem::path path((LPCSTR)full);
    if (!std::filesystem::is_symlink(path, error))
        return full;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? full : CString(target.string().c_str());
}

CString directoryPart(const CString& path) {
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

bool fileExists(LPCSTR lpszPath) {
    OFSTRUCT info{};
    return ::OpenFile(lpszPath, &info, OF_EXIST) != HFILE_ERROR ||
           (info.nErrCode != kernel::dos::FileNotFound && info.nErrCode != kernel::dos::PathNotFound);
}

// A name in the directory that no file has yet.
CString unusedTemporaryName(const CString& directory) {
    for (int n = 1; n < 10000; ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "~SAVE%03d.TMP", n);
        CString candidate = directory + name;
        if (!fileExists(candidate))
            return candidate;
    }
    return directory + "~SAVE.TMP";
}

} // namespace

CSafeSaveFile::CSafeSaveFile() = default;

CSafeSaveFile::~CSafeSaveFile() {
    if (!m_strTemp.IsEmpty())
        Abort();
}

BOOL CSafeSaveFile::Open(LPCSTR lpszFileName, CFileException* pError) {
    if (!m_strTemp.IsEmpty())
        Abort();
    if (!lpszFileName || !*lpszFileName) {
        if (pError) {
            pError->m_cause = CFileException::badPath;
            pError->m_lOsError = kernel::dos::PathNotFound;
        }
        return FALSE;
    }
    m_strFinal = replacedFile(lpszFileName);
    CFileException finalError;
    if (!m_final.Open(m_strFinal, modeReadWrite | shareExclusive, &finalError) &&
        finalError.m_cause != CFileException::fileNotFound) {
        if (pError) {
            pError->m_cause = finalError.m_cause;
            pError->m_lOsError = finalError.m_lOsError;
        }
        return FALSE;
    }
    const CString temp = unusedTemporaryName(directoryPart(m_strFinal));
    if (!CFile::Open(temp, modeCreate | modeReadWrite | shareExclusive, pError)) {
        m_final.Abort();
        return FALSE;
    }
    m_strTemp = temp;
    return TRUE;
}

void CSafeSaveFile::Commit() {
    if (m_strTemp.IsEmpty())
        return;
    try {
        CFile::Close();
    } catch (CException*) {
        Abort();
        throw;
    }
    std::error_code error;
    if (m_final.m_hFile != hFileNull) {
        const auto permissions = std::filesystem::status((LPCSTR)m_strFinal, error).permissions();
        if (!error)
            std::filesystem::permissions((LPCSTR)m_strTemp, permissions, error);
        m_final.Abort();
    }
    if (std::rename(m_strTemp, m_strFinal) != 0) {
        const int nErrno = errno;
        Abort();
        AfxThrowFileException(CFileException::ErrnoToException(nErrno), nErrno);
    }
    m_strTemp.Empty();
}

void CSafeSaveFile::Abort() {
    CFile::Abort();
    m_final.Abort();
    RemoveTemporary();
}

void CSafeSaveFile::RemoveTemporary() {
    if (m_strTemp.IsEmpty())
        return;
    OFSTRUCT info{};
    ::OpenFile(m_strTemp, &info, OF_DELETE);
    m_strTemp.Empty();
}
