// Resource ids of dialogmode, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDD_ABOUTBOX 100
#define IDD_SAMPLE_DIALOG 102
#define IDC_MODE 1000 // the sample dialog's text naming how it was opened
#define ID_DIALOG_MODAL 32771
#define ID_DIALOG_MODELESS 32772
#define ID_DIALOG_TIMEDMODELESS 32773
