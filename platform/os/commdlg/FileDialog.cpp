// GetOpenFileName and GetSaveFileName: one modal dialog whose procedure
// keeps its run on the dialog window while it is up.
#include "platform/os/commdlg/ExtendedError.h"
#include "platform/os/commdlg/FileDialogLayout.h"
#include "platform/os/commdlg/FileFilters.h"
#include "platform/os/commdlg/FileNames.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using commdlg::FileFilter;
using kernel::PathKind;

// Runs the open and save dialogs for GetOpenFileName and GetSaveFileName, which share one path
// through fileDialog. It checks the caller's structure, builds a run on its own stack and shows a
// modal dialog, so the run outlives the window. The dialog procedure ties the run to the window at
// WM_INITDIALOG, fills the controls, then sends each command to a handler that changes the run's
// directory or patterns and refills the lists. An accepted name passes through acceptName, which
// writes the result into the caller's structure before it ends the dialog; a refused one leaves
// the dialog up.
struct FileDialogRun {
    OPENFILENAME* ofn = nullptr;
    bool openDialog = true;
    std::string caption;
    std::vector<FileFilter> filters;
    std::vector<std::string> patterns; // what the file list shows
    std::string directory;
    std::vector<std::string> directoryLines; // the path of each line of the directory list
    std::vector<std::string> volumes;
    std::string initialName;
    HWND dialog = 0;
    bool hookStarted = false; // the hook sees nothing before its WM_INITDIALOG

    // The flags are read from the caller's structure at each call, and the result is null until
    // hookStarted is set, so callers can test this one pointer and nothing else.
    LPOFNHOOKPROC hook() const { return hookStarted && (ofn->Flags & OFN_ENABLEHOOK) ? ofn->lpfnHook : nullptr; }
};

// The window state holds only a pointer to the run, which belongs to fileDialog; dropping the link
// at WM_DESTROY leaves the run itself intact.
struct FileDialogLink {
    FileDialogRun* run = nullptr;
};

FileDialogRun* runOf(HWND dialog) {
    FileDialogLink* link = user::findWindowState<FileDialogLink>(dialog);
    return link ? link->run : nullptr;
}

HWND control(const FileDialogRun& run, INT id) { return GetDlgItem(run.dialog, id); }

std::string controlText(HWND hwnd) {
    INT length = GetWindowTextLength(hwnd);
    if (length <= 0)
        return {};
    // The extra byte is for the terminator that GetWindowText writes. The string is then built up
    // to the first zero, so a text that came out shorter than its announced length carries no
    // padding.
    std::vector<char> text(size_t(length) + 1, '\0');
    GetWindowText(hwnd, text.data(), INT(text.size()));
    return std::string(text.data());
}

std::string listLine(HWND list, INT index) {
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, WPARAM(index), 0);
    // LB_GETTEXTLEN answers with a negative LB_ERR for an index outside the list, which must not
    // reach the size computation below.
    if (length < 0)
        return {};
    std::vector<char> text(size_t(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, WPARAM(index), user::paramFromPointer(text.data()));
    return std::string(text.data());
}

std::string withoutBlanksAround(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Only spaces are stripped, and those inside stay: in "  a b " the first kept index is 2 and
    // the last is 4, so three characters, "a b", are taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The path with each of its parts found without case, as far as they exist.
std::string existingPathNoCase(const std::string& path) {
    std::string found;
    for (size_t start = 1; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // Each part is looked up below the spelling already found for the parts before it. For
        // "/Home/Docs" the first pass looks up "/Home"; if that gives "/home", the second looks up
        // "/home/Docs".
        found = kernel::existingPathNoCase(found + "/" + path.substr(start, end - start));
        start = end + 1;
    }
    return found.empty() ? path : found;
}

// ---------------------------------------------------------------------------
// Messages over the dialog

void tell(const FileDialogRun& run, const std::string& text) {
    MessageBox(run.dialog, text.c_str(), run.caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void tellAbout(const FileDialogRun& run, const std::string& name, const char* what) {
    tell(run, commdlg::shortenedForMessage(name) + "\n" + what);
}

// After a refusal the name stays for the user to mend.
void backToName(const FileDialogRun& run) {
    HWND edit = control(run, edt1);
    SetFocus(edit);
    // The low word is the start and the high word the end of the selection, so the whole name is
    // selected and the next key typed replaces it.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
}

// ---------------------------------------------------------------------------
// The lists

void fillFiles(FileDialogRun& run) {
    HWND files = control(run, lst1);
    // Drawing is off while the list is emptied and filled, so the user doesn't see each step; the
    // matching WM_SETREDRAW with TRUE and the InvalidateRect at the end are needed for the new
    // content to appear.
    SendMessage(files, WM_SETREDRAW, FALSE, 0);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    const std::string prefix = run.directory == "/" ? "/" : run.directory + "/";
    for (const std::string& pattern : run.patterns) {
        const std::string pathPattern = prefix + pattern;
        // LB_DIR adds to what the list holds, so the files of all patterns gather in one list.
        SendMessage(files, LB_DIR, DDL_READWRITE | DDL_READONLY, user::paramFromPointer(pathPattern.c_str()));
    }
    // Two patterns may take the same file; the sorted list keeps them side by side.
    for (LRESULT i = SendMessage(files, LB_GETCOUNT, 0, 0) - 1; i > 0; --i)
        if (listLine(files, INT(i)) == listLine(files, INT(i - 1)))
            SendMessage(files, LB_DELETESTRING, WPARAM(i), 0);
    SendMessage(files, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(files, nullptr, TRUE);
}

// "/" first, then each directory down to the one shown, each further in,
// then the one shown's subdirectories one step further.
void fillDirectories(FileDialogRun& run, const std::vector<std::string>& subdirectories) {
    HWND list = control(run, lst2);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    run.directoryLines.clear();
    // Each line goes into the list box and into directoryLines together, because openDirectoryLine
    // uses the selected index to find the path. The list box must therefore keep lines in the
    // order added; sorting it would open the wrong directories.
    auto addLine = [&](size_t depth, const std::string& name, const std::string& path) {
        const std::string line = std::string(depth * 2, ' ') + name;
        SendMessage(list, LB_ADDSTRING, 0, user::paramFromPointer(line.c_str()));
        run.directoryLines.push_back(path);
    };
    addLine(0, "/", "/");
    size_t depth = 0;
    std::string path;
    // For "/usr/lib" this adds "usr" with path "/usr" at depth 1 and "lib" with path "/usr/lib" at
    // depth 2, after which the subdirectories are indented by six blanks. For "/" the loop doesn't
    // run.
    for (size_t start = 1; start < run.directory.size();) {
        size_t end = run.directory.find('/', start);
        if (end == std::string::npos)
            end = run.directory.size();
        path += "/" + run.directory.substr(start, end - start);
        addLine(++depth, run.directory.substr(start, end - start), path);
        start = end + 1;
    }
    // This must be taken before the subdirectories are added, while the last line is still the
    // directory shown.
    const INT current = INT(run.directoryLines.size() - 1);
    const std::string prefix = run.directory == "/" ? "/" : run.directory + "/";
    for (const std::string& name : subdirectories)
        addLine(depth + 1, name, prefix + name);
    SendMessage(list, LB_SETCURSEL, WPARAM(current), 0);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void selectVolume(FileDialogRun& run) {
    INT best = 0;
    size_t bestLength = 0;
    for (size_t i = 0; i < run.volumes.size(); ++i) {
        const std::string& volume = run.volumes[i];
        // A matching prefix is not enough: "/mnt2/x" begins with "/mnt", but the character after
        // the prefix is "2" and not a slash, so it isn't inside. The root needs its own case
        // because its slash is part of the prefix.
        const bool inside =
            run.directory == volume || (run.directory.rfind(volume, 0) == 0 && run.directory.size() > volume.size() &&
                                        (volume == "/" || run.directory[volume.size()] == '/'));
        // Volumes nest, so the longest match wins: for "/mnt/usb/docs" the volume "/mnt/usb",
        // length 8, beats "/", length 1. With no match the first line is selected.
        if (inside && volume.size() > bestLength) {
            best = INT(i);
            bestLength = volume.size();
        }
    }
    SendDlgItemMessage(run.dialog, cmb2, CB_SETCURSEL, WPARAM(best), 0);
}

// False, with nothing changed, when the directory cannot be read.
bool showDirectory(FileDialogRun& run, const std::string& directory) {
    std::vector<std::string> subdirectories;
    // The names are read before the run or a control is touched, so a failure leaves the old
    // directory, its lists and its volume consistent.
    if (!kernel::subdirectoryNames(directory, subdirectories))
        return false;
    run.directory = directory;
    SetDlgItemText(run.dialog, stc1, commdlg::shortenedForMessage(directory).c_str());
    fillDirectories(run, subdirectories);
    fillFiles(run);
    selectVolume(run);
    return true;
}

bool changeDirectory(FileDialogRun& run, const std::string& directory) {
    if (showDirectory(run, directory))
        return true;
    tellAbout(run, directory, "This directory cannot be read.\nYou may not have permission to see its contents.");
    return false;
}

void showPatternsInName(FileDialogRun& run) {
    SetDlgItemText(run.dialog, edt1, commdlg::joinPatterns(run.patterns).c_str());
    backToName(run);
}

// ---------------------------------------------------------------------------
// Start

std::string startDirectory(const FileDialogRun& run) {
    // The order is the precedence: the caller's initial directory, the directory in the initial
    // name, the current directory, then the root. Relative ones are completed from the current
    // directory, and the first that can be read is taken.
    std::vector<std::string> candidates;
    const OPENFILENAME& ofn = *run.ofn;
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir)
        candidates.push_back(commdlg::fullPath(kernel::currentDirectory(), ofn.lpstrInitialDir));
    const std::string nameDirectory = commdlg::directoryPart(run.initialName);
    if (!nameDirectory.empty())
        candidates.push_back(commdlg::fullPath(kernel::currentDirectory(), nameDirectory));
    candidates.push_back(kernel::currentDirectory());
    candidates.push_back("/");
    std::vector<std::string> ignored;
    for (const std::string& candidate : candidates)
        if (kernel::subdirectoryNames(candidate, ignored))
            return candidate;
    return "/";
}

void startFilters(FileDialogRun& run) {
    HWND types = control(run, cmb1);
    for (const FileFilter& filter : run.filters)
        SendMessage(types, CB_ADDSTRING, 0, user::paramFromPointer(filter.name.c_str()));
    const OPENFILENAME& ofn = *run.ofn;
    std::vector<std::string> custom;
    // The custom pair is used only when nFilterIndex is 0, so an index of 1 or more chooses from
    // the filter list even if a custom buffer is given.
    if (ofn.nFilterIndex == 0 && ofn.lpstrCustomFilter && ofn.nMaxCustFilter > 0) {
        // The custom pair: its name, then its pattern, inside nMaxCustFilter bytes.
        const size_t room = std::min<size_t>(ofn.nMaxCustFilter, kMaxFilterBytes);
        const size_t nameLength = strnlen(ofn.lpstrCustomFilter, room);
        // The pattern is read only if the name's terminator and at least one more byte fit in the
        // room. With "Notes", a zero and "*.txt", nameLength is 5 and the pattern starts at offset
        // 6.
        if (nameLength + 1 < room) {
            const char* pattern = ofn.lpstrCustomFilter + nameLength + 1;
            custom = commdlg::splitPatterns(std::string(pattern, strnlen(pattern, room - nameLength - 1)));
        }
    }
    if (!custom.empty()) {
        run.patterns = custom;
    } else if (!run.filters.empty()) {
        // nFilterIndex counts from 1: with three filters, 2 selects index 1, while 0 or 5 falls
        // back to index 0.
        size_t index = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= run.filters.size() ? ofn.nFilterIndex - 1 : 0;
        run.patterns = run.filters[index].patterns;
        SendMessage(types, CB_SETCURSEL, WPARAM(index), 0);
    } else {
        run.patterns = {"*.*"};
    }
    if (run.filters.empty())
        EnableWindow(types, FALSE);
}

void centreOnScreen(HWND dialog) {
    RECT r{};
    GetWindowRect(dialog, &r);
    const INT cx = INT(r.right - r.left), cy = INT(r.bottom - r.top);
    // A dialog wider than the screen would get a negative position: (640 - 700) / 2 is -30, which
    // becomes 0 so that its left edge stays visible.
    const INT x = INT(std::max(0, (GetSystemMetrics(SM_CXSCREEN) - cx) / 2));
    const INT y = INT(std::max(0, (GetSystemMetrics(SM_CYSCREEN) - cy) / 2));
    SetWindowPos(dialog, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void startDialog(FileDialogRun& run) {
    // A template of the caller's keeps its own caption unless a title is given.
    const bool ownTemplate = run.ofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    if (ownTemplate && !run.ofn->lpstrTitle)
        run.caption = controlText(run.dialog);
    else
        SetWindowText(run.dialog, run.caption.c_str());
    centreOnScreen(run.dialog);
    startFilters(run);
    run.volumes = kernel::mountedVolumes();
    for (const std::string& volume : run.volumes)
        SendDlgItemMessage(run.dialog, cmb2, CB_ADDSTRING, 0, user::paramFromPointer(volume.c_str()));
    const DWORD flags = run.ofn->Flags;
    CheckDlgButton(run.dialog, chx1, (flags & OFN_READONLY) ? 1 : 0);
    if (flags & OFN_HIDEREADONLY)
        ShowWindow(control(run, chx1), SW_HIDE);
    if (!(flags & OFN_SHOWHELP))
        ShowWindow(control(run, psh15), SW_HIDE);
    // The patterns and volumes must be in place before this, since showing a directory lists the
    // files by run.patterns and selects a line of the volume box.
    showDirectory(run, startDirectory(run));
    const std::string name = commdlg::namePart(run.initialName);
    if (name.empty())
        showPatternsInName(run);
    else
        SetDlgItemText(run.dialog, edt1, name.c_str());
    backToName(run);
}

// ---------------------------------------------------------------------------
// The name chosen

// The caller's structure takes the path, its parts and the user's choices.
void giveResult(FileDialogRun& run, const std::string& path) {
    OPENFILENAME& ofn = *run.ofn;
    // The copy includes the terminator and relies on tooLong having kept the path within nMaxFile
    // - 1 characters.
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    // The offset is that of the first character after the last slash: in "/home/a.txt" the slash
    // is at 5, so nFileOffset is 6.
    const size_t nameOffset = path.rfind('/') + 1;
    ofn.nFileOffset = UINT(nameOffset);
    ofn.nFileExtension = UINT(commdlg::extensionOffset(path));
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        // A title is only shown; one too long for its buffer is cut.
        const std::string title = path.substr(nameOffset);
        const size_t count = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, title.data(), count);
        ofn.lpstrFileTitle[count] = '\0';
    }
    if (IsDlgButtonChecked(run.dialog, chx1))
        ofn.Flags |= OFN_READONLY;
    else
        ofn.Flags &= ~DWORD(OFN_READONLY);
    LRESULT type = SendDlgItemMessage(run.dialog, cmb1, CB_GETCURSEL, 0, 0);
    // With no type selected, as after a start with the custom pattern, CB_GETCURSEL is negative
    // and the caller's nFilterIndex stays as it was.
    if (type >= 0 && size_t(type) < run.filters.size())
        ofn.nFilterIndex = DWORD(type + 1);
}

bool tooLong(const FileDialogRun& run, const std::string& path) {
    // refusal has already turned away an nMaxFile below 2, so the subtraction cannot wrap. It
    // leaves room for the terminator: a buffer of 128 allows at most 127 characters, or fewer if
    // kMaxFileDialogPath is smaller.
    const size_t limit = std::min<size_t>(kMaxFileDialogPath, run.ofn->nMaxFile - 1);
    if (path.size() <= limit)
        return false;
    tellAbout(run, path,
              ("This path is too long.\nUse a path of no more than " + std::to_string(limit) + " characters.").c_str());
    return true;
}

// The error of opening the file as given, 0 when it opens.
WORD openError(const std::string& path, INT access) {
    // The file is opened only as a test and closed at once; _lopen neither creates nor truncates
    // it, so trying OF_WRITE keeps its contents.
    HFILE file = _lopen(path.c_str(), access | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR)
        return kernel::lastDosError();
    _lclose(file);
    return 0;
}

// The checks of the open dialog; true when the path may be returned.
bool acceptableToOpen(FileDialogRun& run, const std::string& path, PathKind kind) {
    if (kind == PathKind::Missing) {
        if (!(run.ofn->Flags & OFN_FILEMUSTEXIST))
            return true;
        tellAbout(run, path, "File not found.\nCheck that the correct file name was given.");
        return false;
    }
    // Only a denied access refuses the name. Other errors of the trial open let the path through,
    // and the caller meets them when it opens the file.
    if (openError(path, OF_READ) == kernel::dos::AccessDenied) {
        tellAbout(run, path, "This file cannot be read.\nYou do not have permission to open it.");
        return false;
    }
    return true;
}

bool acceptableToSave(FileDialogRun& run, const std::string& path, PathKind kind) {
    if (kind == PathKind::Missing)
        return true;
    if (openError(path, OF_WRITE) == kernel::dos::AccessDenied) {
        tellAbout(run, path, "This file is read-only.\nSave it under a different name.");
        return false;
    }
    if (!(run.ofn->Flags & OFN_OVERWRITEPROMPT))
        return true;
    const std::string text = commdlg::shortenedForMessage(path) + "\nThis file already exists.\nReplace it?";
    // No is the default button, so pressing Enter without reading doesn't agree to the
    // replacement.
    return MessageBox(run.dialog, text.c_str(), run.caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) ==
           IDYES;
}

std::string withDefaultExtension(const FileDialogRun& run, const std::string& path) {
    const char* ext = run.ofn->lpstrDefExt;
    if (!ext)
        return path;
    while (*ext == '.')
        ++ext;
    // A dot anywhere in the name counts as an extension, so "notes.old" stays as typed, and so
    // does "notes." with its final dot.
    if (!*ext || commdlg::namePart(path).find('.') != std::string::npos)
        return path;
    // At most three characters are used: with "html" as the default, "page" becomes "page.htm".
    return path + "." + std::string(ext, strnlen(ext, 3));
}

void acceptName(FileDialogRun& run) {
    const std::string typed = withoutBlanksAround(controlText(control(run, edt1)));
    if (typed.empty())
        return;
    if (commdlg::hasRefusedCharacter(typed)) {
        tellAbout(run, typed,
                  "This file name is not valid.\nA name may not contain \" < > | : \\ or control characters.");
        return backToName(run);
    }
    // A relative name is completed from the directory shown in the dialog, which may differ from
    // the process's current directory.
    std::string path = commdlg::fullPath(run.directory, typed);
    if (tooLong(run, path))
        return backToName(run);
    const std::string directory = commdlg::directoryPart(path);
    // A name with a wildcard is a request to list, not a file to return: this branch may change
    // the directory, takes the last part as the new patterns and leaves the dialog open.
    if (commdlg::hasWildcard(typed)) {
        if (commdlg::hasWildcard(directory)) {
            tellAbout(run, typed, "This file name is not valid.\nOnly the name's last part may hold * or ?.");
            return backToName(run);
        }
        const std::string found = existingPathNoCase(directory);
        // When the typed directory is the one already shown, both the check and the change are
        // skipped, and only the files are listed again.
        if (found != run.directory && kernel::pathKind(found) != PathKind::Directory) {
            tellAbout(run, directory, "Path not found.\nCheck that the directory was given correctly.");
            return backToName(run);
        }
        if (found != run.directory && !changeDirectory(run, found))
            return backToName(run);
        run.patterns = commdlg::splitPatterns(commdlg::namePart(path));
        fillFiles(run);
        SetDlgItemText(run.dialog, edt1, commdlg::joinPatterns(run.patterns).c_str());
        return backToName(run);
    }
    // From here on the path has the spelling found on disk, so the checks and the caller's result
    // refer to the existing file even if it was typed in another case.
    path = existingPathNoCase(path);
    PathKind kind = kernel::pathKind(path);
    if (kind == PathKind::Directory) {
        if (changeDirectory(run, path))
            showPatternsInName(run);
        return backToName(run);
    }
    // Saving needs an existing directory whatever the flags say, as the file is to be created
    // there; opening needs one only if the caller asked for an existing path or file.
    const bool pathMustExist = !run.openDialog || (run.ofn->Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
    if (pathMustExist && kernel::pathKind(commdlg::directoryPart(path)) != PathKind::Directory) {
        tellAbout(run, path, "Path not found.\nCheck that the directory was given correctly.");
        return backToName(run);
    }
    if (!run.openDialog || kind == PathKind::Missing) {
        const std::string extended = kernel::existingPathNoCase(withDefaultExtension(run, path));
        // Opening takes the extended name only if it exists: with "txt" as the default, a missing
        // "notes" becomes "notes.txt" when that is there and otherwise stays "notes". Saving
        // always takes it, even if a plain "notes" exists.
        if (extended != path && (!run.openDialog || kernel::pathKind(extended) != PathKind::Missing)) {
            path = extended;
            kind = kernel::pathKind(path);
            if (tooLong(run, path))
                return backToName(run);
        }
    }
    // This comes after the extension step because the extended name may itself turn out to be a
    // directory.
    if (kind == PathKind::Directory || kind == PathKind::Other) {
        tellAbout(run, path, "This is not a file.\nChoose a file or type another name.");
        return backToName(run);
    }
    const bool acceptable = run.openDialog ? acceptableToOpen(run, path, kind) : acceptableToSave(run, path, kind);
    if (!acceptable)
        return backToName(run);
    // The read-only box and the type are read from the controls here, so this must come before the
    // dialog is ended.
    giveResult(run, path);
    EndDialog(run.dialog, IDOK);
}

void openDirectoryLine(FileDialogRun& run) {
    LRESULT line = SendDlgItemMessage(run.dialog, lst2, LB_GETCURSEL, 0, 0);
    if (line < 0 || size_t(line) >= run.directoryLines.size())
        return;
    // The path is copied because changing the directory clears directoryLines, and a reference
    // into it would be left dangling.
    const std::string target = run.directoryLines[size_t(line)];
    if (target != run.directory && !changeDirectory(run, target))
        fillDirectories(run, [&] {
            // Back on the line of the directory still shown.
            std::vector<std::string> names;
            kernel::subdirectoryNames(run.directory, names);
            return names;
        }());
}

void typeChanged(FileDialogRun& run) {
    LRESULT type = SendDlgItemMessage(run.dialog, cmb1, CB_GETCURSEL, 0, 0);
    if (type < 0 || size_t(type) >= run.filters.size())
        return;
    run.patterns = run.filters[size_t(type)].patterns;
    fillFiles(run);
    const std::string typed = controlText(control(run, edt1));
    // Only an empty name or old patterns are replaced; a file name the user has typed survives a
    // change of type.
    if (typed.empty() || commdlg::hasWildcard(typed))
        SetDlgItemText(run.dialog, edt1, commdlg::joinPatterns(run.patterns).c_str());
}

void volumeChanged(FileDialogRun& run) {
    LRESULT volume = SendDlgItemMessage(run.dialog, cmb2, CB_GETCURSEL, 0, 0);
    if (volume < 0 || size_t(volume) >= run.volumes.size())
        return;
    // The user's click has already moved the selection, so after a failure it is put back on the
    // volume of the directory still shown.
    if (!changeDirectory(run, run.volumes[size_t(volume)]))
        selectVolume(run);
}

BOOL command(FileDialogRun& run, WORD id, WORD notification) {
    switch (id) {
    case IDOK:
        // Enter in the directory list opens its directory; elsewhere it takes the name.
        if (GetFocus() == control(run, lst2))
            openDirectoryLine(run);
        else
            acceptName(run);
        return TRUE;
    case IDCANCEL:
        EndDialog(run.dialog, IDCANCEL);
        return TRUE;
    case lst1:
        if (notification == LBN_SELCHANGE || notification == LBN_DBLCLK) {
            HWND files = control(run, lst1);
            LRESULT line = SendMessage(files, LB_GETCURSEL, 0, 0);
            if (line >= 0)
                SetDlgItemText(run.dialog, edt1, listLine(files, INT(line)).c_str());
            // The double-clicked line has just been copied into the name field, which is where
            // acceptName reads it, so it goes through the same checks as a typed name.
            if (notification == LBN_DBLCLK && line >= 0)
                acceptName(run);
        }
        return TRUE;
    case lst2:
        if (notification == LBN_DBLCLK)
            openDirectoryLine(run);
        return TRUE;
    case cmb1:
        if (notification == CBN_SELCHANGE)
            typeChanged(run);
        return TRUE;
    case cmb2:
        if (notification == CBN_SELCHANGE)
            volumeChanged(run);
        return TRUE;
    case psh15:
        if (notification == BN_CLICKED && run.ofn->hwndOwner)
            SendMessage(run.ofn->hwndOwner, WM_COMMAND, psh15, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL fileDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        FileDialogRun* run = user::pointerFromParam<FileDialogRun>(lParam);
        FileDialogLink* link = run ? user::newWindowState<FileDialogLink>(dialog) : nullptr;
        if (!link)
            return TRUE;
        link->run = run;
        run->dialog = dialog;
        startDialog(*run);
        // This is set only after startDialog, whose changes to the controls send notifications
        // back to this procedure; set earlier, it would show them to the hook too soon.
        run->hookStarted = true;
        // The hook gets the caller's OPENFILENAME as lParam, not the internal run that
        // DialogBoxParam passed. Its answer becomes the procedure's, and so decides whether the
        // default focus is set.
        if (LPOFNHOOKPROC hook = run->hook())
            return BOOL(hook(dialog, msg, wParam, user::paramFromPointer(run->ofn)));
        return FALSE; // the focus is on the name already
    }
    // Messages that come before WM_INITDIALOG or after the link is dropped find no run and are
    // left to the default handling.
    FileDialogRun* run = runOf(dialog);
    if (!run)
        return FALSE;
    if (LPOFNHOOKPROC hook = run->hook())
        if (hook(dialog, msg, wParam, lParam) || !(run = runOf(dialog)))
            return TRUE;
    switch (msg) {
    case WM_COMMAND:
        // The control's id is in wParam and the notification code in the high word of lParam.
        return command(*run, WORD(wParam), HIWORD(lParam));
    case WM_DESTROY:
        user::dropWindowState<FileDialogLink>(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------------------
// The calls

DWORD refusal(const OPENFILENAME* ofn) {
    if (!ofn)
        return CDERR_INITIALIZATION;
    if (ofn->lStructSize != sizeof(OPENFILENAME))
        return CDERR_STRUCTSIZE;
    if (!ofn->lpstrFile)
        return CDERR_INITIALIZATION;
    // Two bytes hold the shortest path, "/", and its terminator.
    if (ofn->nMaxFile < 2)
        return FNERR_BUFFERTOOSMALL;
    if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook)
        return CDERR_NOHOOK;
    // With this flag hInstance holds a global memory handle in place of an instance, so it is
    // tested by its size. It takes precedence over OFN_ENABLETEMPLATE here and must do so in
    // runDialog too.
    if (ofn->Flags & OFN_ENABLETEMPLATEHANDLE)
        return GlobalSize(HGLOBAL(ofn->hInstance)) ? 0 : CDERR_NOTEMPLATE;
    if (ofn->Flags & OFN_ENABLETEMPLATE) {
        if (!ofn->hInstance)
            return CDERR_NOHINSTANCE;
        if (!ofn->lpTemplateName)
            return CDERR_NOTEMPLATE;
        if (!FindResource(ofn->hInstance, ofn->lpTemplateName, RT_DIALOG))
            return CDERR_FINDRESFAILURE;
    }
    return 0;
}

INT runDialog(FileDialogRun& run) {
    OPENFILENAME& ofn = *run.ofn;
    const LPARAM param = user::paramFromPointer(&run);
    if (ofn.Flags & OFN_ENABLETEMPLATEHANDLE)
        return DialogBoxIndirectParam(0, HGLOBAL(ofn.hInstance), ofn.hwndOwner, fileDialogProc, param);
    if (ofn.Flags & OFN_ENABLETEMPLATE)
        return DialogBoxParam(ofn.hInstance, ofn.lpTemplateName, ofn.hwndOwner, fileDialogProc, param);
    const std::vector<uint8_t> bytes =
        user::writeDialogTemplate(commdlg::fileDialogTemplate(run.openDialog, run.caption));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        commdlg::setExtendedError(CDERR_MEMALLOCFAILURE);
        // -2 tells fileDialog that the extended error is already set; other negative results are
        // reported there as CDERR_DIALOGFAILURE.
        return -2;
    }
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(block);
    // The destructor frees the block after DialogBoxIndirectParam returns, when the modal dialog
    // is over. A template handle from the caller never gets here and stays the caller's to free.
    struct FreeBlock {
        HGLOBAL block;
        ~FreeBlock() { GlobalFree(block); }
    } freeBlock{block};
    return DialogBoxIndirectParam(0, block, ofn.hwndOwner, fileDialogProc, param);
}

BOOL fileDialog(OPENFILENAME* ofn, bool openDialog) {
    if (DWORD error = refusal(ofn)) {
        commdlg::setExtendedError(error);
        return FALSE;
    }
    // The error is cleared first, so that a caller who gets FALSE can tell a cancel, which leaves
    // 0, from a failure.
    commdlg::setExtendedError(0);
    FileDialogRun run;
    run.ofn = ofn;
    run.openDialog = openDialog;
    run.caption = ofn->lpstrTitle ? ofn->lpstrTitle : (openDialog ? "Open" : "Save As");
    run.filters = commdlg::readFilterList(ofn->lpstrFilter);
    // The caller's buffer is read for at most nMaxFile bytes, so a name without a terminator
    // doesn't lead past its end.
    run.initialName = std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    INT result = runDialog(run);
    if (result == -2)
        return FALSE;
    if (result < 0) {
        commdlg::setExtendedError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    return result == IDOK;
}

} // namespace

BOOL GetOpenFileName(OPENFILENAME* lpofn) { return fileDialog(lpofn, true); }
BOOL GetSaveFileName(OPENFILENAME* lpofn) { return fileDialog(lpofn, false); }
