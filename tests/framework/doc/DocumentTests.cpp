// Documents and templates: the document strings, File New and File Open in
// the single-document shape, the save prompt, saving an empty document, the
// refused replacement of data the document does not hold, the save written
// beside the file, the messages of failed opens and saves by cause, the
// views of a document and its end with the last one, and the choice of
// template for File New and by extension.
#include "tests/framework/DocViewFixture.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using fwtest::CTestDocument;
using fwtest::CTestFrame;
using fwtest::CTestView;
using fwtest::readFile;
using fwtest::writeFile;
using DocumentTest = fwtest::DocViewFixture;

// Names come without their directory, and sorted because directory_iterator gives entries in no
// specified order. Callers can therefore compare the result with a whole expected vector, where
// one stray file fails the comparison.
std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The template is a local object that is never added to the application, so the test calls
// LoadTemplate itself before it asks for the strings.
TEST_F(DocumentTest, DocumentStringFieldsComeByIndex) {
    CSingleDocTemplate docTemplate(IDR_TEXTTYPE, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                   RUNTIME_CLASS(CTestView));
    docTemplate.LoadTemplate();
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* text;
    } fields[] = {
        {CDocTemplate::windowTitle, ""},
        {CDocTemplate::docName, "Text"},
        {CDocTemplate::fileNewName, "Text Document"},
        {CDocTemplate::filterName, "Text Files (*.txt)"},
        {CDocTemplate::filterExt, ".txt"},
        {CDocTemplate::regFileTypeId, "Test.Text"},
        {CDocTemplate::regFileTypeName, "Text Document"},
    };
    // GetDocString reports through its result whether the field holds text: windowTitle is empty
    // and must give FALSE, docName gives TRUE with "Text". A fresh CString for each field keeps
    // the text of the one before from passing for an answer.
    for (const auto& f : fields) {
        CString text;
        EXPECT_EQ(docTemplate.GetDocString(text, f.index), *f.text != 0) << f.index;
        EXPECT_EQ(text, CString(f.text)) << f.index;
    }
}

// The same frame, view and document objects must survive File New; what changes is the document's
// contents. The pointers taken at the start are compared afterwards to show that nothing was made
// anew.
TEST_F(DocumentTest, FileNewReusesTheSingleDocumentAndAsksOnlyWhenModified) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CTestDocument* pDoc = activeDocument();
    CTestView* pView = activeView();
    ASSERT_NE(pDoc, nullptr);
    // Recording begins after the program has started, so the check below for no windows concerns
    // File New alone.
    recordCreatedWindows();
    pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    EXPECT_TRUE(createdWindowTexts().empty()) << "not modified: no question";
    EXPECT_EQ(activeDocument(), pDoc);
    EXPECT_EQ(activeView(), pView);
    EXPECT_EQ(mainFrame(), pFrame);
    // One initial update came with the start and the second with File New, counted on the same
    // view object.
    EXPECT_EQ(pView->initialUpdates, 2) << "the view starts over with the document";

    // Escape cancels the command, so the document stays modified and its contents are not deleted.
    // N throws the changes away: the contents are deleted and the modified flag is cleared.
    const struct {
        uint16_t key;
        const char* text;
        bool newDocument; // the document started over
    } answers[] = {{VK_ESCAPE, "", false}, {'N', "n", true}};
    for (const auto& answer : answers) {
        pDoc->SetModifiedFlag();
        const int deletesBefore = pDoc->deleteContentsCalls;
        // The key has to be supplied before the command, because SendMessage does not return until
        // the question has been answered.
        press(answer.key, answer.text);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
        EXPECT_TRUE(created("Save Changes to Untitled?"));
        EXPECT_EQ(pDoc->IsModified(), !answer.newDocument) << answer.key;
        // Only growth of the counter is checked, so File New may clear the contents more than once
        // without failing the test.
        EXPECT_EQ(pDoc->deleteContentsCalls > deletesBefore, answer.newDocument) << answer.key;
    }
}

// Two runs of the same command: one prompt without an answer, which must leave the document
// unnamed, then one that names an existing file.
TEST_F(DocumentTest, FileOpenAsksForANameAndOpensIt) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0); // cancelled
    // A cancelled prompt is recorded like an answered one, which shows that the command got as far
    // as asking.
    ASSERT_EQ(m_app->prompts.size(), 1u);
    EXPECT_TRUE(m_app->prompts[0].bOpen);
    EXPECT_EQ(activeDocument()->GetPathName(), CString());

    const std::string path = pathOf("chosen.tst");
    writeFile(path, "");
    // The fixture's application takes file names from this list in place of a dialog; with the
    // list empty, the prompt above counted as cancelled.
    m_app->fileNameAnswers = {path};
    pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    EXPECT_EQ(activeDocument()->GetPathName(), CString(path.c_str()));
    EXPECT_FALSE(activeDocument()->IsModified());
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - chosen.tst") << "an empty file opens as any other";
}

// A plain Save of a document without a path has to act as Save As, and on success the document
// takes over the path, the title and the first place among the recent files.
TEST_F(DocumentTest, SaveAsWritesTheEmptyDocumentAndNamesItAfterTheFile) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const std::string path = pathOf("new.tst");
    m_app->fileNameAnswers = {path};
    activeDocument()->SetModifiedFlag();
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0); // no name yet: asks for one
    ASSERT_EQ(m_app->prompts.size(), 1u);
    // The suggested name is the title of the unnamed document.
    EXPECT_EQ(m_app->prompts[0].startName, "Untitled");
    EXPECT_FALSE(m_app->prompts[0].bOpen);
    // Existence and size are separate checks: a document with nothing to write must still leave a
    // file of zero bytes, not skip the save.
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(activeDocument()->IsModified());
    EXPECT_EQ(activeDocument()->GetPathName(), CString(path.c_str()));
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - new.tst");
    EXPECT_EQ(m_app->m_strRecentFiles[0], CString(path.c_str()));

    // Saving again under its own name asks nothing; a cancelled Save As changes nothing.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_EQ(m_app->prompts.size(), 1u);
    // The single answer was used up by the first save, so this prompt is cancelled. It still
    // counts, which takes the prompts from 1 to 2.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    EXPECT_EQ(m_app->prompts.size(), 2u);
    EXPECT_EQ(activeDocument()->GetPathName(), CString(path.c_str()));
}

// Four situations in order on one file: foreign data with the answer No, the same with Yes, data
// the document wrote itself, and data changed from outside after the last save. Each depends on
// what the step before left in the file.
TEST_F(DocumentTest, SavingOverDataTheDocumentDoesNotHoldAsksFirst) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const std::string path = pathOf("letter.txt");
    // readAll is not set here, so the document opens the file without taking in its text. Saving
    // would therefore lose the letter.
    writeFile(path, "the user's letter");
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr) << "any file opens";
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - letter.txt");

    recordCreatedWindows();
    press(VK_RETURN); // the default answer is No
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_TRUE(created(path + " already holds data that this program does not keep. Replace it?"));
    EXPECT_EQ(readFile(path), "the user's letter");

    // Yes lets the save through, and as the document has nothing to write, the letter is replaced
    // by an empty file.
    press('Y', "y");
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_EQ(readFile(path), "");

    // What the document wrote itself it replaces without a word.
    CTestDocument::toWrite = "kept";
    // The first save meets an empty file and puts "kept" there; the second meets data that the
    // document itself wrote. No key is supplied for either, as no question is expected.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_EQ(readFile(path), "kept");
    // Unless the file changed since.
    writeFile(path, "changed by another program");
    // Return picks the default No again, so the text written from outside must still be there
    // after the command.
    press(VK_RETURN);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_EQ(readFile(path), "changed by another program");
}

// The counterpart of the test before: once the document has read the file to its end, replacing
// the contents loses nothing unseen, and the question is left out.
TEST_F(DocumentTest, ADocumentThatReadItsWholeFileSavesOverItWithoutAsking) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const std::string path = pathOf("whole.txt");
    writeFile(path, "all of it");
    // The switch is static and has to be set before the open, since the document reads the file
    // during OpenDocumentFile.
    CTestDocument::readAll = true;
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(activeDocument()->read, "all of it");
    CTestDocument::toWrite = "all of it, edited";
    recordCreatedWindows();
    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    // An empty record means that neither the replace question nor an error message appeared.
    EXPECT_TRUE(createdWindowTexts().empty());
    EXPECT_EQ(readFile(path), "all of it, edited");
}

// The failure is made to happen after the new data has been written. A save that wrote straight
// into the file would by then have destroyed the old contents; one that writes beside it can still
// drop the new data.
TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileWholeAndNothingBeside) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const std::string path = pathOf("precious.txt");
    writeFile(path, "old contents");
    ::chmod(path.c_str(), 0640);
    // Having read the whole file, the document may replace it without a question, so the Return
    // supplied below goes to the error message.
    CTestDocument::readAll = true;
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    CTestDocument::toWrite = "new contents, cut short";
    CTestDocument::throwAfterWrite = true;
    activeDocument()->SetModifiedFlag();
    recordCreatedWindows();
    press(VK_RETURN);
    // DoFileSave is called directly, not through the menu command, because its result is part of
    // what is checked.
    EXPECT_FALSE(activeDocument()->DoFileSave());
    EXPECT_TRUE(created("An unexpected error occurred while writing " + path + "."));
    EXPECT_EQ(readFile(path), "old contents");
    // The changes are still unsaved, so the modified flag has to stay set; otherwise closing the
    // document would lose them without asking.
    EXPECT_TRUE(activeDocument()->IsModified());
    // The exact list of the directory shows that the file written beside the old one was removed.
    // It is used again after the successful save, where that file must have taken the old one's
    // place.
    const std::vector<std::string> expected{"precious.txt"};
    EXPECT_EQ(filesIn(windowsDirectory()), expected);

    // A save that works keeps the file's permissions.
    CTestDocument::throwAfterWrite = false;
    EXPECT_TRUE(activeDocument()->DoFileSave());
    EXPECT_EQ(readFile(path), "new contents, cut short");
    // These bits are 0640, the mode set above. The comparison is for equality, so added
    // permissions fail as well as lost ones: a save that left a new file with the common 0644
    // would not pass.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(filesIn(windowsDirectory()), expected);
}

// The exceptions are built by hand and passed straight to ReportSaveLoadException, so the path
// need not exist and no file is touched.
TEST_F(DocumentTest, FailuresAreReportedByCause) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CTestDocument* pDoc = activeDocument();
    const std::string path = "/some/file.tst";
    // bSaving chooses the wording where reading and writing differ: accessDenied while loading
    // says "Unable to read from", sharingViolation while saving says "Unable to write to". The
    // messages for a missing file or path are the same text.
    const struct {
        int cause;
        BOOL bSaving;
        std::string text;
    } cases[] = {
        {CFileException::fileNotFound, FALSE,
         path + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {CFileException::badPath, TRUE,
         path + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {CFileException::accessDenied, FALSE, "Unable to read from " + path + ", it is opened by someone else."},
        {CFileException::sharingViolation, TRUE,
         "Unable to write to " + path + ", it is read-only or opened by someone else."},
        {CFileException::diskFull, TRUE, "Destination disk drive is full."},
        {CFileException::hardIO, FALSE, "An unexpected error occurred while reading " + path + "."},
        {CFileException::endOfFile, TRUE, "An unexpected error occurred while writing " + path + "."},
        {CFileException::generic, FALSE, "Failed to open document."}, // the caller's default
    };
    for (const auto& c : cases) {
        recordCreatedWindows();
        press(VK_RETURN);
        CFileException e(c.cause);
        // The same default message is passed for each cause, but it may appear just for the
        // generic one. The other cases show that a specific cause takes precedence over it.
        pDoc->ReportSaveLoadException(path.c_str(), &e, c.bSaving, AFX_IDP_FAILED_TO_OPEN_DOC);
        EXPECT_TRUE(created(c.text)) << c.cause;
    }
}

// Each failure needs its own Return to dismiss its message. Through all of them the document has
// to stay untitled and without a path.
TEST_F(DocumentTest, FilesThatCannotBeOpenedOrWrittenAreReportedAndChangeNothing) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    const std::string missing = pathOf("missing.tst");
    recordCreatedWindows();
    press(VK_RETURN);
    EXPECT_EQ(m_app->OpenDocumentFile(missing.c_str()), nullptr);
    EXPECT_TRUE(
        created(missing + "\nCannot find this file.\nPlease verify that the correct path and file name are given."));
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - Untitled") << "the document stays as it was";

    // A file another open holds.
    const std::string held = pathOf("held.tst");
    writeFile(held, "x");
    // While this object holds the file with shareExclusive, a further open is refused with a
    // sharing violation, even one that merely reads. That gives the "opened by someone else"
    // message.
    CFile holder;
    ASSERT_TRUE(holder.Open(held.c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    press(VK_RETURN);
    EXPECT_EQ(m_app->OpenDocumentFile(held.c_str()), nullptr);
    EXPECT_TRUE(created("Unable to read from " + held + ", it is opened by someone else."));
    holder.Close();

    // Saving into a directory that does not exist, and over a read-only file.
    const std::string noDirectory = pathOf("no/such/dir.tst");
    press(VK_RETURN);
    // DoSave is given the path, so it asks for no name and goes straight on to writing.
    EXPECT_FALSE(activeDocument()->DoSave(noDirectory.c_str()));
    EXPECT_TRUE(created(noDirectory +
                        "\nCannot find this file.\nPlease verify that the correct path and file name are given."));
    const std::string readOnly = pathOf("readonly.tst");
    // The file is left empty on purpose: with data in it, the replace question could come first
    // and take the Return meant for the error message.
    writeFile(readOnly, "");
    ::chmod(readOnly.c_str(), 0444);
    press(VK_RETURN);
    EXPECT_FALSE(activeDocument()->DoSave(readOnly.c_str()));
    EXPECT_TRUE(created("Unable to write to " + readOnly + ", it is read-only or opened by someone else."));
    // A path is adopted after success alone, so neither the refused opens nor the refused saves
    // may have left one behind.
    EXPECT_EQ(activeDocument()->GetPathName(), CString());
}

TEST_F(DocumentTest, ViewsHearUpdatesAndTheDocumentGoesWithItsLastView) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CTestDocument* pDoc = activeDocument();
    CDocTemplate* pTemplate = pDoc->GetDocTemplate();
    // A second window on the same document.
    CFrameWnd* pSecond = pTemplate->CreateNewFrame(pDoc, pFrame);
    ASSERT_NE(pSecond, nullptr);
    pTemplate->InitialUpdateFrame(pSecond, pDoc, TRUE);
    // GetNextView moves the position on and sets it to null after the last view. The null check
    // below thus proves that there are exactly two views, in the order they were added.
    POSITION pos = pDoc->GetFirstViewPosition();
    auto* pFirstView = static_cast<CTestView*>(pDoc->GetNextView(pos));
    auto* pSecondView = static_cast<CTestView*>(pDoc->GetNextView(pos));
    ASSERT_NE(pSecondView, nullptr);
    EXPECT_EQ(pos, nullptr);
    // The numbers appear while a document has more than one window, so the first frame's title
    // changes too, though the first frame was not itself touched.
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - Untitled:1");
    EXPECT_EQ(windowText(pSecond->m_hWnd), "Test Frame - Untitled:2");

    const int firstBefore = pFirstView->updates, secondBefore = pSecondView->updates;
    // The view passed as sender is the one that made the change and already shows it. Counting
    // from the values before the call leaves out the updates that came with creating the views.
    pDoc->UpdateAllViews(pFirstView);
    EXPECT_EQ(pFirstView->updates, firstBefore) << "the sender is not told";
    EXPECT_EQ(pSecondView->updates, secondBefore + 1);

    // The first frame's view still holds the document, so it must survive this. The remaining
    // title loses its number.
    pSecond->DestroyWindow();
    EXPECT_EQ(CTestDocument::liveCount, 1);
    EXPECT_EQ(windowText(pFrame->m_hWnd), "Test Frame - Untitled") << "one window again";
    // This destroys the last view and with it the document, so pDoc and both view pointers must
    // not be used below. The template belongs to the application and can still be asked for its
    // documents.
    pFrame->DestroyWindow();
    EXPECT_EQ(CTestDocument::liveCount, 0) << "gone with its last view";
    EXPECT_EQ(pTemplate->GetFirstDocPosition(), nullptr);
}

// Fixture for programs with several templates. The tests call addTypes themselves, before anything
// that creates or opens a document.
class DocumentTypesTest : public fwtest::DocViewFixture {
protected:
    // Two document types of a multiple-document program, whose frames stand alone here.
    void addTypes() {
        // The application takes over the templates, so the tests never delete them. The order of
        // adding matters: the text type comes first, which makes it the one that files of unknown
        // extension fall back to.
        m_app->AddDocTemplate(new CMultiDocTemplate(IDR_TEXTTYPE, RUNTIME_CLASS(CTestDocument),
                                                    RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
        m_app->AddDocTemplate(new CMultiDocTemplate(IDR_HIDDENTYPE, RUNTIME_CLASS(CTestDocument),
                                                    RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
        // Positions run in the order of adding, so the first template found is the text type and
        // the second the hidden one.
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        textType = m_app->GetNextDocTemplate(pos);
        hiddenType = m_app->GetNextDocTemplate(pos);
    }
    // Null until addTypes has run; both point to templates that the application owns.
    CDocTemplate* textType = nullptr;
    CDocTemplate* hiddenType = nullptr;
};

// Two templates are registered, but the hidden one is not offered, which leaves a single choice
// and no need to ask.
TEST_F(DocumentTypesTest, FileNewTakesTheOnlyTypeOfferedWithoutADialog) {
    addTypes();
    recordCreatedWindows();
    m_app->OnFileNew();
    m_app->OnFileNew();
    EXPECT_FALSE(created("New")) << "no document-type dialog";
    // A multiple-document template keeps each new document, in contrast to the single-document one
    // that reuses its own. GetNextDoc moves the position on, so the second null check proves that
    // a second document exists.
    POSITION pos = textType->GetFirstDocPosition();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(textType->GetNextDoc(pos)->GetTitle(), CString("Text1"));
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(textType->GetNextDoc(pos)->GetTitle(), CString("Text2"));
    EXPECT_EQ(hiddenType->GetFirstDocPosition(), nullptr);
}

TEST_F(DocumentTypesTest, FileNewAsksWhichTypeWhenSeveralAreOffered) {
    addTypes();
    m_app->AddDocTemplate(new CMultiDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDocument), RUNTIME_CLASS(CTestFrame),
                                                RUNTIME_CLASS(CTestView)));
    // Two steps pass over the types from addTypes, and the third template is the one added here.
    POSITION pos = m_app->GetFirstDocTemplatePosition();
    m_app->GetNextDocTemplate(pos);
    m_app->GetNextDocTemplate(pos);
    CDocTemplate* testType = m_app->GetNextDocTemplate(pos);
    recordCreatedWindows();
    // The list names the offered types in the templates' order, the first
    // one chosen: Escape makes nothing, Down and Enter the second type.
    press(VK_ESCAPE);
    m_app->OnFileNew();
    EXPECT_TRUE(created("New")) << "the document-type dialog";
    EXPECT_EQ(textType->GetFirstDocPosition(), nullptr);
    EXPECT_EQ(testType->GetFirstDocPosition(), nullptr);
    // The list starts on the text type, so one Down must land on the test type. The hidden type
    // lies between them in template order; if it were listed, the same keys would create a
    // document of that type and the checks below would fail.
    press(VK_DOWN);
    press(VK_RETURN);
    m_app->OnFileNew();
    EXPECT_EQ(textType->GetFirstDocPosition(), nullptr);
    EXPECT_NE(testType->GetFirstDocPosition(), nullptr);
    EXPECT_EQ(hiddenType->GetFirstDocPosition(), nullptr) << "a type File New does not offer";
}

// Extensions are compared without regard to case, so "B.TWO" goes to the second template. "d.dat"
// matches neither and falls to the first, as does "noextension". In "dir.two/e" the dot belongs to
// the directory, which must not be taken for the file's extension.
TEST_F(DocumentTypesTest, FilesOpenWithTheTemplateOfTheirExtensionAndOnlyOnce) {
    addTypes();
    const struct {
        const char* name;
        int templateIndex;
    } files[] = {{"a.two", 1}, {"B.TWO", 1}, {"c.txt", 0}, {"d.dat", 0}, {"noextension", 0}, {"dir.two/e", 0}};
    std::filesystem::create_directories(pathOf("dir.two"));
    for (const auto& f : files) {
        writeFile(pathOf(f.name), "");
        CDocument* pDoc = m_app->OpenDocumentFile(pathOf(f.name).c_str());
        ASSERT_NE(pDoc, nullptr) << f.name;
        // The type that File New hides is still chosen for files of its extension.
        EXPECT_EQ(pDoc->GetDocTemplate(), f.templateIndex == 0 ? textType : hiddenType) << f.name;
    }
    // Counted after the six opens, so the number may not rise when c.txt is asked for twice more.
    // The "./" spelling shows that paths are compared after being made uniform, not as typed.
    const int frames = CTestFrame::liveCount;
    EXPECT_EQ(m_app->OpenDocumentFile(pathOf("c.txt").c_str()), m_app->OpenDocumentFile(pathOf("./c.txt").c_str()));
    EXPECT_EQ(CTestFrame::liveCount, frames) << "an open file is not opened again";
}

TEST_F(DocumentTypesTest, TheFileDialogsFiltersComeFromTheTemplates) {
    addTypes();
    CDocManager* pManager = m_app->m_pDocManager;
    CString defaultExt;
    // Each entry is a description and a pattern, both ended by a bar; the pattern is the
    // template's extension behind a star. Without a particular template, all are listed and no
    // default extension is given.
    EXPECT_EQ(pManager->GetFileDialogFilter(TRUE, nullptr, &defaultExt),
              CString("Text Files (*.txt)|*.txt|Two Files (*.two)|*.two|All Files (*.*)|*.*|"));
    EXPECT_EQ(defaultExt, CString());
    // With a template given, the list shrinks to its own entry and the one for all files, and its
    // extension becomes the default.
    EXPECT_EQ(pManager->GetFileDialogFilter(FALSE, hiddenType, &defaultExt),
              CString("Two Files (*.two)|*.two|All Files (*.*)|*.*|"));
    EXPECT_EQ(defaultExt, CString(".two"));
}

TEST_F(DocumentTypesTest, ADocumentThatWillNotStartOrOpenLeavesNoWindow) {
    addTypes();
    // With this static switch on, the document refuses to start anew, which makes the template
    // give up without a message of its own.
    CTestDocument::refuseNew = true;
    recordCreatedWindows();
    // A null path asks the template for a new, untitled document.
    EXPECT_EQ(textType->OpenDocumentFile(nullptr), nullptr);
    EXPECT_TRUE(createdWindowTexts().empty()) << "silently";
    press(VK_RETURN);
    EXPECT_EQ(textType->OpenDocumentFile(pathOf("absent.txt").c_str()), nullptr);
    // Both attempts had to clean up after themselves: the document as well as the frame made to
    // show it.
    EXPECT_EQ(CTestDocument::liveCount, 0);
    EXPECT_EQ(CTestFrame::liveCount, 0);
}

} // namespace
