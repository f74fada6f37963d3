// Resource ids of statusmeter, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDD_ABOUTBOX 100
#define ID_VIEW_METERTEST 32772 // View > Meter Test
