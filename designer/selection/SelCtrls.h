// The engine's selection: the selected controls in selection order, each with its eight grab
// handle windows. Changes are announced once per outermost update; handle windows are moved in
// one deferred-position batch per parent window.
#pragma once

#include "designer/DesignerTypes.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class TEngine;
class TSelCtrls;
class TMouseHandleBase;

RVX_ENUM(TMouseHandlesMode, imNone, imSizeable, imMultiSelect)
RVX_ENUM(TMouseHandlePos, ppTopLeft, ppTop, ppTopRight, ppRight, ppBottomRight, ppBottom,
         ppBottomLeft, ppLeft)
RVX_ENUM(TMouseHandleState, mhcActive, mhcInactive, mhcMulti, mhcLocked)

inline constexpr int MouseHandleCount = 8;

// One selected control with its handles.
class TSpareHandles;

class TSelCtrlItem {
public:
    TSelCtrlItem(TSelCtrls* AOwnerSelCtrls, TControl* AControl);
    ~TSelCtrlItem();
    TSelCtrlItem(const TSelCtrlItem&) = delete;
    TSelCtrlItem& operator=(const TSelCtrlItem&) = delete;

    TControl* Control() const { return FControl; }
    TMouseHandlesMode Mode() const { return FMode; }
    void SetMode(TMouseHandlesMode AMode, bool AUpdate);
    TMouseHandlePos ActivePos() const { return FActivePos; }
    void SetActivePos(TMouseHandlePos Value) { FActivePos = Value; }
    TSelCtrls* SelCtrls() const { return FSelCtrls; }
    TMouseHandleBase* Handle(TMouseHandlePos APos) const { return FPoints[APos]; }

private:
    TSelCtrls* FSelCtrls;
    std::array<TMouseHandleBase*, MouseHandleCount> FPoints{};
    TControl* FControl;
    TMouseHandlesMode FMode = imNone;
    TMouseHandlePos FActivePos = ppTopLeft;
};

class TSelCtrls {
public:
    explicit TSelCtrls(TEngine* ADEng);
    ~TSelCtrls();
    TSelCtrls(const TSelCtrls&) = delete;
    TSelCtrls& operator=(const TSelCtrls&) = delete;

    TEngine* Engine() const { return FDEng; }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    TSelCtrlItem* Item(int I) const { return FItems.at(static_cast<size_t>(I)); }
    TControl* GetItems(int I) const { return Item(I)->Control(); }
    TComponent* GetComp(int I) const;
    TControl* GetDefControl() const;
    TComponent* GetDefComp() const;
    // The index of AControl; a control not selected yet must be a design control.
    int Add(TControl* AControl);
    int IndexOf(const TControl* AControl) const;
    // The item of AControl, nullptr when it is not selected; found at once however many are.
    TSelCtrlItem* ItemOf(const TControl* AControl) const;
    void Delete(int AI);
    void Remove(TControl* AControl);
    void GetControls(TList* AResult) const;
    void GetComps(TList* AResult) const;
    // Leaves exactly AControl selected (nothing for none), with one change.
    void ClearExcept(TControl* AControl);
    void ClearNotChildrensOf(TWinControl* AParent);
    void Clear() { ClearExcept(nullptr); }
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    TWinControl* RootWinControl() const { return FRootWinControl; }
    void SetRootWinControl(TWinControl* Value);

    // Handle moves and visibility changes gathered per parent window, applied by EndDefer.
    void BeginDefer();
    void DeferHandlePos(HWND AWnd, HWND AParentWnd, int X, int Y, UINT AFlags);
    void EndDefer();

private:
    friend class TSelCtrlItem;
    struct TDeferItem {
        HWND Parent;
        HDWP DWP;
    };

    void Change();
    void UpdateModes(bool AUpdateHandles);
    // Where a removed item's handles go while an update runs, for the next item to take.
    TSpareHandles* Spares() { return FUpdateCount > 0 && !FDestroying ? FSpares.get() : nullptr; }
    void AddItem(TSelCtrlItem* AItem);
    void RemoveItem(TSelCtrlItem* AItem);
    void CheckCanSelect(TControl* AControl);
    void ClearDefers();
    // Asks the control's parents to bring it into view (a page control turns to its page).
    void ShowControl(TControl* AControl);

    TEngine* FDEng;
    std::vector<TSelCtrlItem*> FItems;
    std::unordered_map<const TControl*, TSelCtrlItem*> FItemOfControl;
    bool FVisible = false;
    bool FActive = false;
    TWinControl* FRootWinControl = nullptr;
    std::vector<TDeferItem> FDefers;
    int32_t FUpdateCount = 0;
    bool FChanged = false;
    bool FDestroying = false;
    std::unique_ptr<TSpareHandles> FSpares;
};

// Opens a deferred-position batch for its lifetime and applies it at the end; while an error
// unwinds, the batch is applied as far as it can be and its own errors are dropped.
class TDeferScope {
public:
    explicit TDeferScope(TSelCtrls& ASelCtrls);
    ~TDeferScope() noexcept(false);
    TDeferScope(const TDeferScope&) = delete;
    TDeferScope& operator=(const TDeferScope&) = delete;

private:
    TSelCtrls& FSelCtrls;
    int FUncaught;
};

// BeginUpdate for its lifetime; the change at the end is announced as for TDeferScope.
class TSelUpdateScope {
public:
    explicit TSelUpdateScope(TSelCtrls& ASelCtrls);
    ~TSelUpdateScope() noexcept(false);
    TSelUpdateScope(const TSelUpdateScope&) = delete;
    TSelUpdateScope& operator=(const TSelUpdateScope&) = delete;

private:
    TSelCtrls& FSelCtrls;
    int FUncaught;
};
