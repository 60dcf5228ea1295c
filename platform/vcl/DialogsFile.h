// TOpenDialog and TSaveDialog: components that ask for a file name in a modal window of our own
// (the folder shown and navigable, its files filtered by the chosen filter, a name entry with the
// default extension added). Execute answers true when the user confirmed a name; FileName holds
// it then, with its full path.
#pragma once

#include "Forms.h"

RVX_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp,
         ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist,
         ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton,
         ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify,
         ofEnableSizing, ofDontAddToRecent, ofForceShowHidden)
RVX_SET(TOpenOptions, TOpenOption)

// Set by programs that want file dialogs without InitialDir to start in the current directory;
// otherwise they start in the folder the last confirmed dialog showed.
extern bool ForceCurrentDirectory;

class TCommonDialog : public TComponent {
    RVX_CLASS(TCommonDialog, TComponent)
public:
    explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
    static void Publish(TPublisher<TCommonDialog>& P);
    virtual bool Execute() = 0;

    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }
    Integer HelpContext() const { return FHelpContext; }
    void SetHelpContext(Integer Value) { FHelpContext = Value; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

private:
    bool FCtl3D = true;
    Integer FHelpContext = 0;
};

class TOpenDialog : public TCommonDialog {
    RVX_CLASS(TOpenDialog, TCommonDialog)
public:
    explicit TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    static void Publish(TPublisher<TOpenDialog>& P);
    bool Execute() override;

    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& Value) { FDefaultExt = Value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    // 1-based, as the filter's description and mask pairs are counted.
    Integer FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(Integer Value) { FFilterIndex = Value; }
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& Value) { FInitialDir = Value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }
    // The window's caption; empty gives "Open" or "Save As".
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    // The folder the dialog starts in: FileName's folder when it names one that exists, else
    // InitialDir, else the current directory (ForceCurrentDirectory) or the last folder used.
    std::string StartFolder() const;
    virtual bool IsSaveDialog() const { return false; }

    // Asked with the chosen name in FileName before the dialog closes; false keeps it open.
    TCloseQueryEvent OnCanClose;

private:
    std::string FDefaultExt;
    std::string FFileName;
    std::string FFilter;
    Integer FFilterIndex = 1;
    std::string FInitialDir;
    TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
    std::string FTitle;
};

class TSaveDialog : public TOpenDialog {
    RVX_CLASS(TSaveDialog, TOpenDialog)
public:
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
    bool IsSaveDialog() const override { return true; }
};
