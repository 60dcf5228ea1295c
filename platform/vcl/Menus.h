// Menus: TMenuItem trees and TPopupMenu, which opens a real popup window at a screen point and
// lets the user choose an item with the mouse or the keyboard. Choosing runs the item's Click.
#pragma once

#include "classes/Component.h"
#include "classes/NotifyEvent.h"
#include "win32/Win32Types.h"

#include <string>
#include <vector>

class TMenu;
class TCustomImageList;

using TShortCut = uint16_t;

class TMenuItem : public TComponent {
    RVX_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    static void Publish(TPublisher<TMenuItem>& P);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { Change(FCaption, Value); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { Change(FChecked, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Change(FEnabled, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Change(FVisible, Value); }
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(uint8_t Value) { FGroupIndex = Value; }
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value) { FImageIndex = Value; }
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value) { Change(FShortCut, Value); }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    TNotifyEvent OnClick;

    // A caption of "-" makes the item a separator.
    bool IsLine() const { return FCaption == "-"; }
    // The id a WM_COMMAND names the item by, unique among the items that exist.
    uint16_t Command() const;
    // The drop-down of an item with sub-items while its menu bar has a handle.
    HMENU Handle() const { return FHandle; }
    // Runs OnClick; designer items override it.
    virtual void Click();

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const;
    int IndexOf(const TMenuItem* Item) const;
    TMenuItem* Parent() const { return FParent; }
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* Item);
    void Delete(int Index) { Remove(Items(Index)); }
    // Frees every sub-item.
    void Clear();
    // The menu whose tree holds this item, if any.
    TMenu* GetParentMenu() const;

    // Streaming: sub-items are children of their item in form files.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    friend class TMenu;
    friend struct TMainMenuBuilder;
    // Tells the menu holding the item that what it shows changed.
    void Changed();
    template <class T>
    void Change(T& Field, const T& Value) {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }

    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FRadioItem = false;
    uint8_t FGroupIndex = 0;
    int32_t FImageIndex = -1;
    TShortCut FShortCut = 0;
    std::string FHint;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's root item
    mutable uint16_t FCommand = 0;
    HMENU FHandle = nullptr;
};

// "Ctrl+S", "Shift+Del", "F5"; empty for keys without a name.
std::string ShortCutToText(TShortCut ShortCut);

enum class TFindItemKind { fkCommand, fkHandle };

RVX_ENUM(TMenuAutoFlag, maAutomatic, maManual, maParent)

class TMenu : public TComponent {
    RVX_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    static void Publish(TPublisher<TMenu>& P);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The images the items' ImageIndex refers to.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TMenuAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
    void SetAutoHotkeys(TMenuAutoFlag Value) { FAutoHotkeys = Value; }
    TMenuAutoFlag AutoLineReduction() const { return FAutoLineReduction; }
    void SetAutoLineReduction(TMenuAutoFlag Value) { FAutoLineReduction = Value; }
    // The root item; the menu's items are its sub-items.
    TMenuItem* Items() const { return FItems; }
    // The item with that command id or drop-down handle, or none.
    TMenuItem* FindItem(uintptr_t Value, TFindItemKind Kind) const;
    // A WM_COMMAND for one of the items runs its Click; false when no item has the id.
    bool DispatchCommand(uint16_t Command);
    // A drop-down is about to open: its item runs its Click first, so that it may update its
    // sub-items. False when no item has the handle.
    bool DispatchPopup(HMENU DropDown);
    // What the items show changed (texts, states, the tree): a shown menu follows.
    virtual void MenuChanged() {}
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    TMenuItem* FItems;
    TCustomImageList* FImages = nullptr;
    TMenuAutoFlag FAutoHotkeys = maAutomatic;
    TMenuAutoFlag FAutoLineReduction = maAutomatic;
};

// The menu bar of a form (the form's Menu): its items are the bar's entries, each opening its
// sub-items as a drop-down menu.
class TMainMenu : public TMenu {
    RVX_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    ~TMainMenu() override;
    static void Publish(TPublisher<TMainMenu>& P);
    bool AutoMerge() const { return FAutoMerge; }
    void SetAutoMerge(bool Value) { FAutoMerge = Value; }

    // The menu as a window system menu, built from the items on first use and again whenever
    // they change.
    HMENU Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    // The window showing the bar: it hears CM_MENUCHANGED when the handle was built again.
    HWND WindowHandle() const { return FWindowHandle; }
    void SetWindowHandle(HWND Value) { FWindowHandle = Value; }
    void MenuChanged() override;

private:
    bool FAutoMerge = false;
    HMENU FHandle = nullptr;
    HWND FWindowHandle = nullptr;
};

// Shows the drop-downs of forms' menu bars with the popup menus' look and tracking.
void InstallMainMenuDropDowns();

class TPopupMenu : public TMenu {
    RVX_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    static void Publish(TPublisher<TPopupMenu>& P);
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Whether a control's context-menu request opens this menu (False: nothing pops up).
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // The component the menu was opened for (set by whoever opens it).
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    TPoint PopupPoint() const { return FPopupPoint; }
    TNotifyEvent OnPopup;

    // Runs OnPopup, then opens the menu with its top-left corner at the screen point (moved to
    // stay on the screen). The menu stays open, driven by the message loop, until an item is
    // chosen or the user dismisses it; choosing closes it, then runs the item's Click.
    virtual void Popup(int X, int Y);
    // Whether this menu is open now.
    bool IsOpen() const;
    void CloseMenu();

protected:
    virtual void DoPopup(TObject* Sender) { OnPopup(Sender); }

private:
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint{-1, -1};
};

// The popup windows of the open menu, the top-level menu first; empty when no menu is open.
std::vector<HWND> OpenMenuWindows();
