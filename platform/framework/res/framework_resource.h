// Ids of the framework's own resources: the status-bar indicator texts, the
// framework's standard message strings (61440 up), its dialogs and cursors.
#pragma once

// Status-bar indicators.
#define ID_INDICATOR_EXT 0xE700  // 59136
#define ID_INDICATOR_CAPS 0xE701 // 59137
#define ID_INDICATOR_NUM 0xE702  // 59138
#define ID_INDICATOR_SCRL 0xE703 // 59139
#define ID_INDICATOR_OVR 0xE704  // 59140
#define ID_INDICATOR_REC 0xE705  // 59141

// General strings.
#define AFX_IDS_OPENFILE 0xF000  // 61440
#define AFX_IDS_SAVEFILE 0xF001  // 61441
#define AFX_IDS_ALLFILTER 0xF002 // 61442
#define AFX_IDS_UNTITLED 0xF003  // 61443

// Messages the framework shows in its message boxes.
#define AFX_IDP_INVALID_FILENAME 0xF100      // 61696
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101    // 61697
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102    // 61698
#define AFX_IDP_ASK_TO_SAVE 0xF103           // 61699
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104  // 61700
#define AFX_IDP_FILE_TOO_LARGE 0xF105        // 61701
#define AFX_IDP_FAILED_TO_START_PRINT 0xF106 // 61702
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107 // 61703
#define AFX_IDP_INTERNAL_FAILURE 0xF108      // 61704
#define AFX_IDP_COMMAND_FAILURE 0xF109       // 61705
#define AFX_IDP_FAILED_MEMORY_ALLOC 0xF10A   // 61706
#define AFX_IDP_ASK_TO_REPLACE 0xF10B        // 61707: a save would replace data the document did not read

// Messages of the data exchange and validation.
#define AFX_IDP_PARSE_INT 0xF110          // 61712
#define AFX_IDP_PARSE_REAL 0xF111         // 61713
#define AFX_IDP_PARSE_INT_RANGE 0xF112    // 61714
#define AFX_IDP_PARSE_REAL_RANGE 0xF113   // 61715
#define AFX_IDP_PARSE_STRING_SIZE 0xF114  // 61716
#define AFX_IDP_PARSE_RADIO_BUTTON 0xF115 // 61717

// Messages of file errors; %1 stands for the file name.
#define AFX_IDP_FAILED_INVALID_FORMAT 0xF120 // 61728
#define AFX_IDP_FAILED_INVALID_PATH 0xF121   // 61729
#define AFX_IDP_FAILED_DISK_FULL 0xF122      // 61730
#define AFX_IDP_FAILED_ACCESS_READ 0xF123    // 61731
#define AFX_IDP_FAILED_ACCESS_WRITE 0xF124   // 61732
#define AFX_IDP_FAILED_IO_ERROR_READ 0xF125  // 61733
#define AFX_IDP_FAILED_IO_ERROR_WRITE 0xF126 // 61734

// Dialogs and their controls.
#define AFX_IDD_NEWTYPEDLG 0x7801 // 30721: File New's choice of document type
#define AFX_IDC_LISTBOX 100       // its list of document types

// Cursors.
#define AFX_IDC_MAGNIFY 0x7902 // 30978: print preview's zoom
