// The about box of backdrop: the skeleton's, opened where its template puts it.
#pragma once

#include "skeleton/about/CSkeletonAboutDlg.h"

class CAboutDlg : public CSkeletonAboutDlg {
public:
    CAboutDlg() : CSkeletonAboutDlg(FALSE) {}
};
