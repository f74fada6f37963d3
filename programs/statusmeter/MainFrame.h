// The main frame of statusmeter: the single-document skeleton's, whose
// message pane is a meter pane, and View > Meter Test, a simulated job that
// fills the meter ten percent every half second while the pane reads
// "Loading file, wait...", then clears it and shows the idle text again.
#pragma once

#include "programs/statusmeter/MeterStatusBar.h"
#include "skeleton/docview/CSkeletonFrame.h"

class CMainFrame : public CSkeletonFrame<CFrameWnd, CMeterStatusBar> {
    DECLARE_DYNCREATE(CMainFrame)
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMeterTest();
    void OnUpdateMeterTest(CCmdUI* pCmdUI);
    void OnTimer(UINT nIDEvent);

protected:
    CMainFrame() = default;

    DECLARE_MESSAGE_MAP()

private:
    // The job's end: the idle text back (shown at the bar's next paint), the
    // meter cleared, the timer stopped and the command enabled again.
    void EndMeterTest();

    SHORT m_nProgress = 0; // percent of the job done; 0 while none runs
};
