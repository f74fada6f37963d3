// Resource ids of PICTOREL, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDR_DOCTYPE 3 // the .dib document type
#define IDR_BMPTYPE 4 // the .bmp document type
#define IDD_ABOUTBOX 100
