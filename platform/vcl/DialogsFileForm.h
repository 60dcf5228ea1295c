// The window of the file dialogs: the folder shown (with an Up button), its folders and filtered
// files in a list, a name entry, the filter list, and the Open/Save and Cancel buttons. Folders
// open on a double-click or Enter, typed names may be folders, paths or masks, and a typed name
// without extension gets the default one.
#pragma once

#include "DialogsFileName.h"
#include "DialogsFilter.h"
#include "DialogsFolder.h"
#include "Forms.h"
#include "StdCtrlsListBox.h"

#include <functional>

class TButton;
class TEdit;
class TLabel;

class TFileDialogForm : public TForm {
    RVX_CLASS(TFileDialogForm, TForm)
public:
    explicit TFileDialogForm(TComponent* AOwner);

    struct TSetup {
        std::string Title;
        std::string OkCaption;
        std::string Folder;
        std::string FileName; // shown in the name entry
        std::vector<TFileFilter> Filters;
        Integer FilterIndex = 1; // 1-based
        TNameRules Rules;
        bool ShowHidden = false;
        // Asked with the chosen file before the dialog closes; false keeps it open.
        std::function<bool(const std::string&)> CanClose;
    };
    void Setup(const TSetup& Value);

    const std::string& Folder() const { return FFolder; }
    const std::string& ChosenFile() const { return FChosenFile; }
    Integer FilterIndex() const { return FFilterIndex; }
    const std::vector<TFolderEntry>& Entries() const { return FEntries; }
    // Opens a folder; a folder that cannot be read is reported and the old one stays.
    bool OpenFolder(const std::string& Dir);

    TLabel* FolderLabel() const { return FFolderLabel; }
    TButton* UpButton() const { return FUpButton; }
    TListBox* FileList() const { return FFileList; }
    TEdit* NameEdit() const { return FNameEdit; }
    TListBox* TypeList() const { return FTypeList; }
    TButton* OkButton() const { return FOkButton; }
    TButton* CancelButton() const { return FCancelButton; }

private:
    void BuildControls();
    void Relist();
    std::vector<std::string> CurrentMasks() const;
    const TFolderEntry* SelectedEntry() const;
    void Confirm();
    void AcceptFile(const std::string& Path, bool AskOverwrite);

    // Event handlers.
    void FileListClick(TObject* Sender);
    void FileListDblClick(TObject* Sender);
    void FileListDrawItem(TWinControl* Control, Integer Index, TRect Rect, TOwnerDrawState State);
    void TypeListClick(TObject* Sender);
    void UpButtonClick(TObject* Sender);
    void OkButtonClick(TObject* Sender);

    TLabel* FFolderLabel = nullptr;
    TButton* FUpButton = nullptr;
    TListBox* FFileList = nullptr;
    TEdit* FNameEdit = nullptr;
    TListBox* FTypeList = nullptr;
    TButton* FOkButton = nullptr;
    TButton* FCancelButton = nullptr;

    TSetup FSetup;
    std::string FFolder;
    std::string FTypedMask; // a mask typed into the name entry overrides the filter's
    Integer FFilterIndex = 1;
    std::vector<TFolderEntry> FEntries;
    std::string FChosenFile;
};
