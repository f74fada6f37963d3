// Resource ids of drawdibview, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDR_DOCTYPE 129
#define IDD_ABOUTBOX 100
