// Owner drawing through the control's object: the parent's WM_MEASUREITEM,
// WM_DRAWITEM, WM_DELETEITEM and WM_COMPAREITEM reach the MeasureItem,
// DrawItem, DeleteItem and CompareItem of the control they name, with the
// structures the control filled in; before the control has an object they
// get the parent's own handling.
#include "tests/framework/FrameworkFixture.h"

#include <string>
#include <vector>

namespace {

using OwnerDrawTest = fwtest::FrameworkFixture;

// What a line of an owner-drawn list holds: the program's own record.
struct Item {
    int id;
};

std::string itemName(DWORD itemData) {
    const Item* item = user::pointerFromParam<Item>((LPARAM)itemData);
    return item ? std::to_string(item->id) : "none";
}

struct Drawn {
    UINT itemID, itemAction, itemState;
    RECT rcItem;
    std::string item;
};

class CRecordingList : public CListBox {
public:
    std::vector<std::string> log;
    std::vector<Drawn> drawn;
    UINT nextHeight = 26;

    void MeasureItem(LPMEASUREITEMSTRUCT p) override {
        log.push_back("measure " + itemName(p->itemData) + " at " + std::to_string(p->itemID) + " of " +
                      std::to_string(p->CtlID) + " type " + std::to_string(p->CtlType));
        p->itemHeight = nextHeight;
    }
    void DrawItem(LPDRAWITEMSTRUCT p) override {
        EXPECT_EQ(p->hwndItem, m_hWnd);
        EXPECT_NE(p->hDC, 0);
        drawn.push_back({p->itemID, p->itemAction, p->itemState, p->rcItem, itemName(p->itemData)});
    }
    void DeleteItem(LPDELETEITEMSTRUCT p) override {
        log.push_back("delete " + itemName(p->itemData) + " at " + std::to_string(p->itemID));
    }
    int CompareItem(LPCOMPAREITEMSTRUCT p) override {
        const Item* a = user::pointerFromParam<Item>((LPARAM)p->itemData1);
        const Item* b = user::pointerFromParam<Item>((LPARAM)p->itemData2);
        log.push_back("compare " + itemName(p->itemData1) + " " + itemName(p->itemData2));
        return a && b ? (a->id < b->id ? -1 : a->id > b->id ? 1 : 0) : 0;
    }
};

// The dialog subclasses its lists in OnInitDialog, after the dialog
// manager made them, as a program does.
class COwnerDrawDlg : public CDialog {
public:
    CRecordingList varList, sortedList, fixedList;
    int fixedHeightAtInit = 0;
    std::vector<UINT> measuredHere; // the ids of the measures the dialog saw

    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
        measuredHere.push_back((UINT)nIDCtl);
        CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        fixedHeightAtInit = (int)::SendDlgItemMessage(m_hWnd, IDC_FIXEDLIST, LB_GETITEMHEIGHT, 0, 0);
        varList.SubclassDlgItem(IDC_VARLIST, this);
        sortedList.SubclassDlgItem(IDC_SORTEDLIST, this);
        fixedList.SubclassDlgItem(IDC_FIXEDLIST, this);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDrawDlg, CDialog)
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

TEST_F(OwnerDrawTest, AMeasureBeforeSubclassingGetsTheDialogsOwnAnswer) {
    COwnerDrawDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_OWNERDRAW));
    // The fixed lists measured their lines while the dialog manager made
    // them, before they had objects: the dialog's own handling answered,
    // and each kept the height it proposed.
    EXPECT_EQ(dlg.measuredHere, (std::vector<UINT>{IDC_FIXEDLIST, IDC_SORTEDLIST}));
    EXPECT_GT(dlg.fixedHeightAtInit, 0);
    EXPECT_EQ(dlg.fixedList.GetItemHeight(0), dlg.fixedHeightAtInit);
    EXPECT_TRUE(dlg.fixedList.log.empty());
    EXPECT_EQ(dlg.fixedList.AddString("line"), 0);
    EXPECT_TRUE(dlg.fixedList.log.empty()) << "lines of one height are not measured one by one";
    dlg.DestroyWindow();
}

TEST_F(OwnerDrawTest, AVariableListMeasuresDrawsAndDeletesThroughItsObject) {
    COwnerDrawDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_OWNERDRAW));
    CRecordingList& list = dlg.varList;
    Item items[] = {{10}, {11}, {12}};
    const UINT heights[] = {26, 30, 20};
    for (int i = 0; i < 3; ++i) {
        list.nextHeight = heights[i];
        // A list without strings keeps what stands for the text as the line's data.
        EXPECT_EQ(list.AddString(reinterpret_cast<LPCSTR>(&items[i])), i);
        EXPECT_EQ(list.GetItemHeight(i), (int)heights[i]);
    }
    EXPECT_EQ(list.log, (std::vector<std::string>{"measure 10 at 0 of 31 type 2", "measure 11 at 1 of 31 type 2",
                                                  "measure 12 at 2 of 31 type 2"}))
        << "each line measured while it is added, with its data";
    EXPECT_EQ(list.GetItemDataPtr(1), &items[1]);

    list.drawn.clear();
    list.Invalidate();
    list.UpdateWindow();
    ASSERT_EQ(list.drawn.size(), 3u);
    RECT client;
    list.GetClientRect(&client);
    int top = 0;
    for (UINT i = 0; i < 3; ++i) {
        const Drawn& d = list.drawn[i];
        EXPECT_EQ(d.itemID, i);
        EXPECT_EQ(d.itemAction, (UINT)ODA_DRAWENTIRE);
        EXPECT_EQ(d.itemState & ODS_SELECTED, 0u);
        EXPECT_EQ(d.item, std::to_string(10 + i));
        EXPECT_EQ(d.rcItem.top, top);
        EXPECT_EQ(d.rcItem.bottom, top + (int)heights[i]);
        EXPECT_EQ(d.rcItem.right, client.right);
        top += (int)heights[i];
    }

    // The list has the focus (its dialog's one tab stop): choosing a line
    // selects it, then moves the focus frame from the first line to it.
    list.drawn.clear();
    list.SetCurSel(1);
    ASSERT_EQ(list.drawn.size(), 3u);
    const UINT sequence[][3] = {
        {1, ODA_SELECT, ODS_SELECTED}, {0, ODA_FOCUS, 0}, {1, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.drawn[i].itemID, sequence[i][0]) << i;
        EXPECT_EQ(list.drawn[i].itemAction, sequence[i][1]) << i;
        EXPECT_EQ(list.drawn[i].itemState, sequence[i][2]) << i;
    }
    EXPECT_EQ(list.drawn[0].item, "11");

    list.log.clear();
    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.log, (std::vector<std::string>{"delete 10 at 0"}));
    // The lines left go with the window, each to DeleteItem with its data.
    list.log.clear();
    dlg.DestroyWindow();
    EXPECT_EQ(list.log, (std::vector<std::string>{"delete 11 at 0", "delete 12 at 1"}));
    EXPECT_EQ(list.m_hWnd, 0);
}

TEST_F(OwnerDrawTest, ASortedListWithoutStringsIsOrderedByItsObject) {
    COwnerDrawDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_OWNERDRAW));
    CRecordingList& list = dlg.sortedList;
    Item items[] = {{5}, {1}, {3}, {4}};
    for (Item& item : items)
        list.AddString(reinterpret_cast<LPCSTR>(&item));
    std::vector<int> order;
    for (int i = 0; i < list.GetCount(); ++i)
        order.push_back(static_cast<Item*>(list.GetItemDataPtr(i))->id);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5}));
    ASSERT_FALSE(list.log.empty());
    EXPECT_EQ(list.log.front(), "compare 1 5") << "the new line first, a line of the list second";
    dlg.DestroyWindow();
}

// Controls that a framework window makes itself, with a parent that looks
// at owner drawing before it passes it on.
class CRecordingCombo : public CComboBox {
public:
    std::vector<std::string> log;
    void MeasureItem(LPMEASUREITEMSTRUCT p) override {
        log.push_back("measure " + std::to_string((INT)p->itemID));
        p->itemHeight = 18;
    }
    void DrawItem(LPDRAWITEMSTRUCT p) override {
        log.push_back("draw " + std::to_string(p->CtlType) + ((p->itemState & ODS_COMBOBOXEDIT) ? " field" : ""));
    }
};

class CRecordingButton : public CButton {
public:
    std::vector<UINT> drawnTypes;
    void DrawItem(LPDRAWITEMSTRUCT p) override { drawnTypes.push_back(p->CtlType); }
};

class CParentWnd : public CWnd {
public:
    std::vector<UINT> seen;
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
        seen.push_back((UINT)nIDCtl);
        CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

TEST_F(OwnerDrawTest, ControlsMadeByTheFrameworkAreMeasuredAndDrawnFromTheirCreation) {
    CParentWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0));
    CRecordingCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 110, 100), &parent, 40));
    EXPECT_EQ(combo.log, (std::vector<std::string>{"measure -1", "measure 0"}))
        << "the field and the lines, while the combo box is made";
    EXPECT_EQ(combo.AddString("one"), 0);
    combo.SetCurSel(0);
    CRecordingButton button;
    ASSERT_TRUE(button.Create("drawn", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(150, 10, 250, 40), &parent, 41));

    combo.log.clear();
    parent.seen.clear();
    parent.RedrawWindow(nullptr, 0, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_EQ(combo.log, (std::vector<std::string>{"draw 3 field"}));
    EXPECT_EQ(button.drawnTypes, (std::vector<UINT>{ODT_BUTTON}));
    EXPECT_EQ(parent.seen, (std::vector<UINT>{40, 41})) << "the parent's own handler sees each first";
    parent.DestroyWindow();
}

} // namespace
