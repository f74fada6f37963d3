// A fresh kernel, so that every test starts with an empty file table, and a
// temporary folder for the test's files.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/os/kernel/internal.h"
#include "tests/os/kernel/TempDirectory.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <string>

class FileFixture : public sixteen::testing::PlatformTest {
protected:
    sixteen::testing::PlatformSetup platformSetup() const override {
        sixteen::testing::PlatformSetup setup;
        setup.width = setup.height = 16;
        setup.layers = sixteen::PlatformLayers::Kernel;
        return setup;
    }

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
