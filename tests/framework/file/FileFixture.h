// A fresh kernel, so that every test starts with an empty file table, and a
// temporary folder for the test's files.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

class FileFixture : public ::testing::Test {
protected:
    void SetUp() override { kernel::startup({}); }
    void TearDown() override { kernel::shutdown(); }

    std::string path(const std::string& name) const { return dir.file(name); }

    TempDirectory dir;
};

// The cause and DOS error number of the CFileException that call throws;
// (-2, -2) when it throws none.
template <class Call> std::pair<int, LONG> fileExceptionOf(Call call) {
    try {
        call();
    } catch (CFileException* e) {
        std::pair<int, LONG> thrown{e->m_cause, e->m_lOsError};
        e->Delete();
        return thrown;
    }
    return {-2, -2};
}
