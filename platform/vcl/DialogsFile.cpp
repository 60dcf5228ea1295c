/*
 * Publishes the common and file dialog properties and runs a file dialog: Execute turns the
 * component's options into a TFileDialogForm setup, shows that form modally and copies the chosen
 * file and filter back on confirmation. StartFolder picks where the form opens, falling back to
 * the folder remembered from the last confirmed dialog. OnCanClose is bridged into the form's
 * CanClose callback, so the handler can veto a name before the form closes.
 */
#include "DialogsFile.h"

#include "DialogsFileForm.h"
#include "DialogsFileSystem.h"
#include "DialogsFilter.h"

bool ForceCurrentDirectory = false;

namespace {
// The folder of the last confirmed file dialog, where the next one starts without other advice.
std::string& LastFolder() {
    // A function-local static, created on first use and shared by every file dialog in the
    // process.
    static std::string Folder;
    return Folder;
}
} // namespace

void TCommonDialog::Publish(TPublisher<TCommonDialog>& P) {
    P.Property("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D).Default(true);
    P.Property("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext)
        .Default(0);
    P.Property("OnShow", &TCommonDialog::OnShow);
    P.Property("OnClose", &TCommonDialog::OnClose);
}

void TOpenDialog::Publish(TPublisher<TOpenDialog>& P) {
    P.Property("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
    P.Property("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
    P.Property("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
    P.Property("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1);
    P.Property("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
    P.Property("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions)
        .Default(TOpenOptions{ofHideReadOnly, ofEnableSizing});
    P.Property("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
    P.Property("OnCanClose", &TOpenDialog::OnCanClose);
}

std::string TOpenDialog::StartFolder() const {
    const std::string Cwd = GetCurrentDir();
    const std::string NamedFolder = ExtractFilePath(FFileName);
    // Relative folders are resolved against the current directory: FileName "docs/a.txt" with
    // current directory /home gives /home/docs, if it exists.
    if (!NamedFolder.empty() && DirectoryExists(ExpandFileName(NamedFolder, Cwd)))
        return ExpandFileName(NamedFolder, Cwd);
    if (!FInitialDir.empty() && DirectoryExists(ExpandFileName(FInitialDir, Cwd)))
        return ExpandFileName(FInitialDir, Cwd);
    // An empty or vanished remembered folder also falls back to the current directory.
    if (ForceCurrentDirectory || LastFolder().empty() || !DirectoryExists(LastFolder()))
        return Cwd;
    return LastFolder();
}

bool TOpenDialog::Execute() {
    TFileDialogForm::TSetup Setup;
    Setup.Title = !FTitle.empty() ? FTitle : IsSaveDialog() ? "Save As" : "Open";
    Setup.OkCaption = IsSaveDialog() ? "&Save" : "&Open";
    Setup.Folder = StartFolder();
    Setup.FileName = ExtractFileName(FFileName);
    Setup.Filters = ParseFilter(FFilter);
    Setup.FilterIndex = FFilterIndex;
    Setup.Rules.DefaultExt = FDefaultExt;
    // FileMustExist applies only to opening, but it still implies PathMustExist for both kinds of
    // dialog.
    Setup.Rules.FileMustExist = FOptions.Contains(ofFileMustExist) && !IsSaveDialog();
    Setup.Rules.PathMustExist =
        FOptions.Contains(ofPathMustExist) || FOptions.Contains(ofFileMustExist);
    Setup.Rules.OverwritePrompt = FOptions.Contains(ofOverwritePrompt) && IsSaveDialog();
    Setup.ShowHidden = FOptions.Contains(ofForceShowHidden);
    // The chosen name is put in FileName so that the handler can read it; a refusal puts the old
    // name back, so a vetoed name never stays in FileName.
    Setup.CanClose = [this](const std::string& Chosen) {
        if (!OnCanClose.Assigned())
            return true;
        const std::string Old = FFileName;
        FFileName = Chosen;
        bool CanClose = true;
        OnCanClose(this, CanClose);
        if (!CanClose)
            FFileName = Old;
        return CanClose;
    };

    TFileDialogForm* Form = TFileDialogForm::Create(nullptr);
    // The guard frees the form on every way out, including an exception from ShowModal or from the
    // OnShow and OnClose handlers.
    struct TFreeOnExit {
        TFileDialogForm* F;
        ~TFreeOnExit() { F->Free(); }
    } Guard{Form};
    Form->Setup(Setup);
    OnShow(this);
    const bool Confirmed = Form->ShowModal() == mrOk;
    // OnClose runs after both confirmation and cancel.
    OnClose(this);
    if (!Confirmed)
        return false;
    FFileName = Form->ChosenFile();
    FFilterIndex = Form->FilterIndex();
    // Remembers the chosen file's folder for the next StartFolder; a cancelled dialog leaves the
    // remembered folder as it was.
    LastFolder() = ExpandFileName(ExtractFilePath(FFileName), "/");
    return true;
}
