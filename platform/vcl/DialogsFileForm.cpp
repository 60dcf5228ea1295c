/*
 * Builds and runs the modal window that asks for a file: a folder label with an Up button, an
 * owner-drawn list of the folder's entries, a name entry, a filter list and OK and Cancel buttons.
 * Setup loads the options and lists a start folder. List clicks, the Up button and the filter list
 * move through OpenFolder, which brings back the old folder on an OS error. OK and double-clicked
 * files go through Confirm, which hands the typed name to ResolveTypedName and acts on the
 * outcome. Only AcceptFile sets ChosenFile and closes with mrOk.
 */
#include "DialogsFileForm.h"

#include "DialogsFileSystem.h"
#include "DialogsMessage.h"
#include "StdCtrlsButtons.h"
#include "StdCtrlsEdit.h"
#include "StdCtrlsLabel.h"

#include "rtl/Exceptions.h"
#include "rtl/Method.h"
#include "win32/WinGdi.h"

#include <algorithm>

namespace {

template <class C>
C* AddControl(TForm* Form, const char* Name, TRect Bounds) {
    // The form owns each control; the parent is set last, after the name and bounds.
    C* Control = C::Create(Form);
    Control->SetName(Name);
    Control->SetBoundsRect(Bounds);
    Control->SetParent(Form);
    return Control;
}

TLabel* AddCaption(TForm* Form, const char* Name, const char* Caption, TPoint At) {
    TLabel* Label = AddControl<TLabel>(Form, Name, {At.X, At.Y, At.X + 80, At.Y + 16});
    Label->SetCaption(Caption);
    return Label;
}

// A folder (a tab on top of a box) or a page with a turned corner, 16 by 16 at Left, Top.
void DrawEntryGlyph(TCanvas* C, int Left, int Top, bool IsFolder) {
    C->Brush()->SetStyle(bsSolid);
    C->Pen()->SetWidth(1);
    if (IsFolder) {
        C->Pen()->SetColor(clOlive);
        C->Brush()->SetColor(clYellow);
        C->Rectangle(Left + 1, Top + 3, Left + 7, Top + 5);
        // The body starts one row inside the tab, so it draws over the tab's lower edge and the
        // two shapes join.
        C->Rectangle(Left + 1, Top + 4, Left + 15, Top + 14);
    } else {
        C->Pen()->SetColor(clGray);
        C->Brush()->SetColor(clWhite);
        C->Rectangle(Left + 3, Top + 1, Left + 13, Top + 15);
        // The turned corner: a line down from the top edge and then across to the right edge.
        C->MoveTo(Left + 10, Top + 1);
        C->LineTo(Left + 10, Top + 4);
        C->LineTo(Left + 13, Top + 4);
    }
}

} // namespace

TFileDialogForm::TFileDialogForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetPosition(poScreenCenter);
    BuildControls();
}

void TFileDialogForm::BuildControls() {
    SetClientWidth(460);
    SetClientHeight(314);
    AddCaption(this, "LookInLabel", "Look in:", {8, 12});
    FFolderLabel = AddControl<TLabel>(this, "FolderLabel", {72, 12, 392, 28});
    FFolderLabel->SetAutoSize(false);
    // With AutoSize off the width stays at 320, so the label ends at 392, before the Up button at
    // 400.
    FFolderLabel->SetBounds(72, 12, 320, 16); // a long path is cut at the Up button
    FFolderLabel->SetShowAccelChar(false);
    FUpButton = AddControl<TButton>(this, "UpButton", {400, 7, 452, 30});
    FUpButton->SetCaption("&Up");
    FUpButton->OnClick = MakeEvent<&TFileDialogForm::UpButtonClick>(this);

    FFileList = AddControl<TListBox>(this, "FileList", {8, 36, 452, 216});
    // Rows are drawn by FileListDrawItem at a fixed 18 pixels, enough for the 16-pixel glyph.
    FFileList->SetStyle(lbOwnerDrawFixed);
    FFileList->SetItemHeight(18);
    FFileList->OnClick = MakeEvent<&TFileDialogForm::FileListClick>(this);
    FFileList->OnDblClick = MakeEvent<&TFileDialogForm::FileListDblClick>(this);
    FFileList->OnDrawItem = MakeEvent<&TFileDialogForm::FileListDrawItem>(this);

    AddCaption(this, "NameLabel", "File name:", {8, 228});
    FNameEdit = AddControl<TEdit>(this, "NameEdit", {96, 224, 364, 245});
    FOkButton = AddControl<TButton>(this, "OkButton", {376, 222, 452, 247});
    // As the default button, OK also answers Enter when the file list has focus, which is why
    // Confirm checks the list's focus.
    FOkButton->SetDefault(true);
    FOkButton->OnClick = MakeEvent<&TFileDialogForm::OkButtonClick>(this);

    AddCaption(this, "TypeLabel", "Files of type:", {8, 256});
    FTypeList = AddControl<TListBox>(this, "TypeList", {96, 252, 364, 304});
    FTypeList->OnClick = MakeEvent<&TFileDialogForm::TypeListClick>(this);
    FCancelButton = AddControl<TButton>(this, "CancelButton", {376, 252, 452, 277});
    FCancelButton->SetCaption("Cancel");
    FCancelButton->SetCancel(true);
    // Escape or Cancel closes with mrCancel without passing through Confirm.
    FCancelButton->SetModalResult(mrCancel);
    SetActiveControl(FNameEdit);
}

void TFileDialogForm::Setup(const TSetup& Value) {
    FSetup = Value;
    SetCaption(FSetup.Title);
    FOkButton->SetCaption(FSetup.OkCaption);
    FNameEdit->SetText(FSetup.FileName);
    FTypeList->Items()->BeginUpdate();
    FTypeList->Items()->Clear();
    for (const TFileFilter& F : FSetup.Filters)
        FTypeList->Items()->Add(F.Description);
    FTypeList->Items()->EndUpdate();
    FTypeList->SetEnabled(!FSetup.Filters.empty());
    const Integer Count = static_cast<Integer>(FSetup.Filters.size());
    // The index is kept within the filters: 5 with three filters gives 3, 0 gives 1; with no
    // filters it stays 1 and the type list selects nothing.
    FFilterIndex = Count == 0 ? 1 : std::clamp(FSetup.FilterIndex, 1, Count);
    FTypeList->SetItemIndex(Count == 0 ? -1 : FFilterIndex - 1);
    // An unreadable start folder falls back quietly: the user has not asked for it.
    for (const std::string& Dir : {FSetup.Folder, GetCurrentDir(), std::string("/")}) {
        try {
            FFolder = ExpandFileName(Dir, GetCurrentDir());
            Relist();
            return;
        } catch (const EOSError&) {
        }
    }
}

std::vector<std::string> TFileDialogForm::CurrentMasks() const {
    // A mask typed in the name entry overrides the chosen filter until another filter is picked,
    // because TypeListClick clears it.
    if (!FTypedMask.empty())
        return {FTypedMask};
    if (FSetup.Filters.empty())
        return {};
    // FFilterIndex stays within 1 to the filter count through Setup and TypeListClick, so the
    // index is in range.
    return FSetup.Filters[static_cast<size_t>(FFilterIndex - 1)].Masks;
}

void TFileDialogForm::Relist() {
    FEntries = ListFolder(FFolder, CurrentMasks(), FSetup.ShowHidden);
    FFileList->Items()->BeginUpdate();
    FFileList->Items()->Clear();
    for (const TFolderEntry& E : FEntries)
        FFileList->Items()->Add(E.Name);
    FFileList->Items()->EndUpdate();
    // The old selection and scroll position belong to the previous folder's entries, so both are
    // reset.
    FFileList->SetItemIndex(-1);
    FFileList->SetTopIndex(0);
    FFolderLabel->SetCaption(FFolder);
    // The root has no parent, so Up is disabled there.
    FUpButton->SetEnabled(FFolder != "/");
}

bool TFileDialogForm::OpenFolder(const std::string& Dir) {
    const std::string Old = FFolder;
    try {
        // Relist reads FFolder, so it is set first; ListFolder runs before any control changes, so
        // on EOSError restoring FFolder leaves the old listing in place.
        FFolder = Dir;
        Relist();
        return true;
    } catch (const EOSError& E) {
        FFolder = Old;
        MessageDlg(E.Message(), mtError, TMsgDlgButtons{mbOK}, 0);
        return false;
    }
}

const TFolderEntry* TFileDialogForm::SelectedEntry() const {
    const Integer Index = FFileList->ItemIndex();
    // No selection (-1) and any index past the entries both give null.
    return Index >= 0 && Index < static_cast<Integer>(FEntries.size())
               ? &FEntries[static_cast<size_t>(Index)]
               : nullptr;
}

void TFileDialogForm::FileListClick(TObject*) {
    // Only a file's name is copied into the entry; clicking a folder leaves the typed text alone.
    if (const TFolderEntry* E = SelectedEntry(); E && !E->IsFolder)
        FNameEdit->SetText(E->Name);
}

void TFileDialogForm::FileListDblClick(TObject*) {
    const TFolderEntry* E = SelectedEntry();
    if (!E)
        return;
    if (E->IsFolder)
        OpenFolder(ExpandFileName(E->Name, FFolder));
    else
        Confirm();
}

void TFileDialogForm::FileListDrawItem(TWinControl*, Integer Index, TRect Rect, TOwnerDrawState) {
    TCanvas* C = FFileList->Canvas();
    // The brush colour the list chose for this row, highlighted or not, is saved so that it can be
    // restored after the glyph paints with its own colours.
    const TColor Back = C->Brush()->Color();
    C->FillRect(Rect);
    const bool IsFolder = Index < static_cast<Integer>(FEntries.size()) &&
                          FEntries[static_cast<size_t>(Index)].IsFolder;
    // The glyph is centred vertically: an 18-pixel row gives an offset of 1.
    DrawEntryGlyph(C, Rect.Left + 2, Rect.Top + (Rect.Height() - 16) / 2, IsFolder);
    C->Brush()->SetColor(Back);
    C->Brush()->SetStyle(bsClear);
    // Text starts 22 pixels in: a 2-pixel margin, the 16-pixel glyph and a 4-pixel gap.
    TRect Text{Rect.Left + 22, Rect.Top, Rect.Right, Rect.Bottom};
    C->DrawText(FFileList->Items()->Get(Index), Text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void TFileDialogForm::TypeListClick(TObject*) {
    if (FTypeList->ItemIndex() < 0)
        return;
    // The list counts from 0 and the filters from 1.
    FFilterIndex = FTypeList->ItemIndex() + 1;
    // The typed mask is dropped so that the picked filter applies, and the same folder is listed
    // again.
    FTypedMask.clear();
    OpenFolder(FFolder);
}

void TFileDialogForm::UpButtonClick(TObject*) {
    OpenFolder(ParentDirectory(FFolder));
}

void TFileDialogForm::OkButtonClick(TObject*) {
    Confirm();
}

void TFileDialogForm::Confirm() {
    // Enter on a folder in the list opens it, whatever the name entry holds.
    if (const TFolderEntry* E = SelectedEntry(); E && E->IsFolder && FFileList->Focused()) {
        OpenFolder(ExpandFileName(E->Name, FFolder));
        return;
    }
    const TNameResult R = ResolveTypedName(FFolder, FNameEdit->Text(), FSetup.Rules);
    switch (R.Outcome) {
    case TNameOutcome::Nothing:
        break;
    case TNameOutcome::OpenFolder:
        // The entry is cleared only when the folder opened; otherwise the typed text stays for
        // correcting.
        if (OpenFolder(R.Path))
            FNameEdit->SetText("");
        break;
    case TNameOutcome::UseMask: {
        const std::string OldMask = FTypedMask;
        FTypedMask = R.Mask;
        // The mask is rolled back when the folder cannot be listed, so the old listing and its
        // mask still agree.
        if (!OpenFolder(R.Path))
            FTypedMask = OldMask;
        break;
    }
    case TNameOutcome::Refuse:
        MessageDlg(R.Message, mtWarning, TMsgDlgButtons{mbOK}, 0);
        break;
    case TNameOutcome::Accept:
        AcceptFile(R.Path, R.AskOverwrite);
        break;
    }
}

void TFileDialogForm::AcceptFile(const std::string& Path, bool AskOverwrite) {
    // The overwrite question defaults to No, and any answer but Yes keeps the dialog open.
    if (AskOverwrite &&
        MessageDlg(OverwriteQuestion(Path), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    // The dialog component's handler can veto the name, keeping the dialog open.
    if (FSetup.CanClose && !FSetup.CanClose(Path))
        return;
    FChosenFile = Path;
    // Setting the modal result ends ShowModal with mrOk, which Execute treats as confirmation.
    SetModalResult(mrOk);
}
