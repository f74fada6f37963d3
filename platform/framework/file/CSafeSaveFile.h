// A file written beside its final name and put in that name's place only
// when it is complete, so that a save that fails half-way never leaves a cut
// file where a good one was.
//
// Open holds an existing file of the final name for exclusive use, so that
// a read-only file, a directory or a file that another open keeps is
// reported with its cause and stays as it is, and creates the temporary
// file in the same directory. Close (or Commit) renames the temporary over
// the final name, keeping the old file's permissions; Abort, and the
// destructor of a file that was never closed, remove the temporary.
#pragma once

#include "platform/framework/file/CFile.h"
#include "platform/framework/string/CString.h"

class CSafeSaveFile : public CFile {
    DECLARE_DYNAMIC(CSafeSaveFile)
public:
    CSafeSaveFile();
    ~CSafeSaveFile() override;

    // FALSE with the cause in pError (when given) when the final name may
    // not be written or the temporary cannot be made.
    BOOL Open(LPCSTR lpszFileName, CFileException* pError = nullptr);
    // The written file takes the final name's place; a CFileException when
    // it cannot, the final file then as it was.
    void Commit();
    void Close() override { Commit(); }
    void Abort() override;

    // The file whose place the written one takes (a link followed to its file).
    const CString& GetFinalName() const { return m_strFinal; }

private:
    using CFile::Open;
    void RemoveTemporary();

    CFile m_final; // the existing file, held while the new one is written
    CString m_strFinal;
    CString m_strTemp;
};
