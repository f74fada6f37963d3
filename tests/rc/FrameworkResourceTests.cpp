// The framework's own resources, compiled from its script: the texts its
// frames and documents show, the prompts it falls back on, File New's
// document-type dialog and print preview's cursor.
#include "ProgramResources.h"

using namespace rctest;

namespace {

TEST(FrameworkResources, MessageTextsOfTheDocumentFlows) {
    KernelModule k(compileFramework());
    const std::pair<UINT, const char*> strings[] = {
        {61696, "Invalid filename."},
        {61697, "Failed to open document."},
        {61698, "Failed to save document."},
        {61699, "Save Changes to %1?"},
        {61706, "Insufficient memory to perform operation."},
        {61707, "%1 already holds data that this program does not keep. Replace it?"},
        {61713, "Please enter a number."},
        {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {61730, "Destination disk drive is full."},
        {61731, "Unable to read from %1, it is opened by someone else."},
        {61732, "Unable to write to %1, it is read-only or opened by someone else."},
        {61733, "An unexpected error occurred while reading %1."},
        {61734, "An unexpected error occurred while writing %1."},
        {61440, "Open"},
        {61441, "Save As"},
        {61442, "All Files (*.*)"},
        {61443, "Untitled"},
    };
    for (const auto& [id, text] : strings)
        EXPECT_EQ(k.loadString(id), text) << id;
    for (UINT id : {61700u, 61701u, 61702u, 61703u, 61704u, 61705u, 61712u, 61714u, 61715u, 61716u, 61717u, 61728u})
        EXPECT_NE(k.loadString(id), "") << id;
}

// A program without strings of its own still shows prompts and the idle
// text; the title is never the framework's, so such a program is named after
// its executable, and the ids that viewstatus uses for its own texts stay free.
TEST(FrameworkResources, IdleTextAndPromptsButNoTitle) {
    KernelModule k(compileFramework());
    const std::pair<UINT, const char*> strings[] = {
        {57345, "Ready"},
        {57600, "Create a new document\nNew"},
        {57607, "Print the active document"},
        {57616, "Open this document"},
        {57619, "Open this document"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57648, "Open another window for the active document\nNew Window"},
        {57653, "Split the active window into panes\nSplit"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {59137, "CAP"},
        {61184, "Change the window size"},
        {61190, "Close the active window and prompts to save the documents"},
        {61203, "Activate Task List"},
        {61215, "Activate this window"},
    };
    for (const auto& [id, text] : strings)
        EXPECT_EQ(k.loadString(id), text) << id;
    for (UINT id : {57344u, 61216u, 61217u})
        EXPECT_EQ(k.loadString(id), "") << id;
}

TEST(FrameworkResources, DocumentTypeDialog) {
    KernelModule k(compileFramework());
    DecodedDialog d = decodeDialog(k.read(30721, 5));
    EXPECT_TRUE(d.consumedAll);
    EXPECT_EQ(d.caption, "New");
    EXPECT_EQ(d.style & 0x80C80000u, 0x80C80000u) << "pop-up with caption and system menu";
    EXPECT_EQ(d.style & 0x10000000u, 0u) << "shown by the dialog manager, not at creation";
    ASSERT_EQ(d.items.size(), 4u);
    // The list of types comes right after its label, so that its mnemonic reaches it.
    EXPECT_EQ(d.items[0].cls, "#130");
    EXPECT_EQ(d.items[0].text, "&New");
    EXPECT_EQ(d.items[1].cls, "#131");
    EXPECT_EQ(d.items[1].id, 100);
    EXPECT_EQ(d.items[1].style & 0x00010001u, 0x00010001u) << "notifies its parent, tab stop";
    EXPECT_EQ(d.items[1].style & 0x0002u, 0u) << "the types keep their registration order";
    EXPECT_EQ(d.items[2].id, 1);
    EXPECT_EQ(d.items[2].style & 0xF, 1u) << "OK is the default button";
    EXPECT_EQ(d.items[3].id, 2);
    EXPECT_EQ(d.items[3].text, "Cancel");
}

TEST(FrameworkResources, MagnifyCursorOfPrintPreview) {
    KernelModule k(compileFramework());
    std::vector<uint8_t> dir = k.read(30978, 12);
    ASSERT_EQ(dir.size(), 6u + 14);
    EXPECT_EQ(dir[2], 2); // a cursor directory
    EXPECT_EQ(dir[4], 1);
    EXPECT_EQ(dir[6], 32);
    EXPECT_EQ(dir[8], 64); // height doubled: colour and mask
    std::vector<uint8_t> image = k.read(static_cast<uint16_t>(dir[18] | dir[19] << 8), 1);
    ASSERT_GE(image.size(), 4u);
    EXPECT_EQ(image[0], 12) << "hot spot at the lens's centre";
    EXPECT_EQ(image[2], 12);
}

} // namespace
