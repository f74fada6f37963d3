// The ids of the framework tests' resources, shared by FrameworkTests.rc and
// the tests. Only preprocessor lines: the resource compiler reads it too.
#pragma once

#define IDD_EXCHANGE 200    // a dialog with one text to exchange data with
#define IDC_VALUE 10        // its text
#define IDS_TWO_INSERTS 300 // "Hello %1 and %2"
#define IDS_LETTER 301      // "A"
