// TToolBar with TToolButton children: a row of equally sized buttons laid out in order from the
// indent (wrapping to more rows when the bar is too narrow and Wrapable), separators and dividers
// between groups, images from the bar's image list, captions when ShowCaptions, check buttons
// that stay down (in groups: one at a time), and the bar's edges.
#pragma once

#include "ControlsCustom.h"
#include "GraphicsImageList.h"

#include <vector>

class TToolBar;
class TPopupMenu;

RVX_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider,
         tbsTextButton)
RVX_ENUM(TEdgeBorder, ebLeft, ebTop, ebRight, ebBottom)
RVX_SET(TEdgeBorders, TEdgeBorder)
RVX_ENUM(TEdgeStyle, esNone, esRaised, esLowered)

class TToolButton : public TGraphicControl {
    RVX_CLASS(TToolButton, TGraphicControl)
public:
    // A separator's width, and the arrow part a drop-down button adds.
    static constexpr Integer SeparatorWidth = 8;
    static constexpr Integer DropDownArrowWidth = 14;

    explicit TToolButton(TComponent* AOwner);
    ~TToolButton() override;
    static void Publish(TPublisher<TToolButton>& P);

    TToolBar* ToolBar() const { return FToolBar; }
    TToolButtonStyle Style() const { return FStyle; }
    // A separator or divider takes its own width (8 by default).
    void SetStyle(TToolButtonStyle Value);
    bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    const std::string& ImageName() const { return FImageName; }
    void SetImageName(const std::string& Value) { FImageName = Value; }
    bool Down() const { return FDown; }
    // Going down in a group lets the other grouped check buttons up.
    void SetDown(bool Value);
    bool Grouped() const { return FGrouped; }
    void SetGrouped(bool Value) { FGrouped = Value; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Indeterminate() const { return FIndeterminate; }
    void SetIndeterminate(bool Value);
    bool Marked() const { return FMarked; }
    void SetMarked(bool Value);
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* Value);
    // Form files store a button's width only for separators and dividers.
    bool IsWidthStored() const { return IsSeparator(); }
    // Where the bar placed the button (its Left and Top order the buttons while loading).
    void SetParent(TWinControl* AParent) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TToolBar;
    void Changed();

    TToolBar* FToolBar = nullptr;
    TToolButtonStyle FStyle = tbsButton;
    Integer FImageIndex = -1;
    std::string FImageName;
    bool FDown = false;
    bool FGrouped = false;
    bool FAllowAllUp = false;
    bool FWrap = false;
    bool FAutoSize = false;
    bool FIndeterminate = false;
    bool FMarked = false;
    bool FPressed = false; // the left button is held over the button
    TPopupMenu* FDropdownMenu = nullptr;
    // The bar sets bounds while it lays out; anything else is a move by the user.
    bool FArranging = false;
};

class TToolBar : public TCustomControl {
    RVX_CLASS(TToolBar, TCustomControl)
public:
    explicit TToolBar(TComponent* AOwner);
    ~TToolBar() override;
    static void Publish(TPublisher<TToolBar>& P);

    Integer ButtonCount() const { return static_cast<Integer>(FButtons.size()); }
    TToolButton* Buttons(Integer Index) const { return FButtons.at(static_cast<size_t>(Index)); }
    Integer ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(Integer Value);
    Integer ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(Integer Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TCustomImageList* HotImages() const { return FHotImages; }
    void SetHotImages(TCustomImageList* Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    bool List() const { return FList; }
    void SetList(bool Value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool Value);
    bool Wrapable() const { return FWrapable; }
    void SetWrapable(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Customizable() const { return FCustomizable; }
    void SetCustomizable(bool Value) { FCustomizable = Value; }
    bool AllowTextButtons() const { return FAllowTextButtons; }
    void SetAllowTextButtons(bool Value);
    TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
    void SetEdgeBorders(TEdgeBorders Value);
    TEdgeStyle EdgeInner() const { return FEdgeInner; }
    void SetEdgeInner(TEdgeStyle Value);
    TEdgeStyle EdgeOuter() const { return FEdgeOuter; }
    void SetEdgeOuter(TEdgeStyle Value);
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value);

    // Where the buttons go: inside the border and the edges.
    TRect ButtonArea();
    // The size every push button takes (captions and images widen it).
    TSize ButtonSize();
    // Places the buttons in order; with AutoSize the bar takes the height of its rows.
    void ArrangeButtons();

    void InsertControl(TControl* AControl) override;
    void RemoveControl(TControl* AControl) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Captions are measured once there is a window to measure with.
    void CreateWnd() override;

private:
    friend class TToolButton;
    void SetImageList(TCustomImageList*& Field, TCustomImageList* Value);
    void ImageListChanged(TObject*);
    Integer EdgeSize(TEdgeBorder Side) const;

    std::vector<TToolButton*> FButtons;
    Integer FButtonHeight = 22;
    Integer FButtonWidth = 23;
    Integer FIndent = 0;
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    TCustomImageList* FHotImages = nullptr;
    TChangeLink* FImageChangeLink;
    bool FFlat = false;
    bool FList = false;
    bool FShowCaptions = false;
    bool FWrapable = true;
    bool FAutoSize = false;
    bool FTransparent = false;
    bool FCustomizable = false;
    bool FAllowTextButtons = false;
    TEdgeBorders FEdgeBorders{ebTop};
    TEdgeStyle FEdgeInner = esRaised;
    TEdgeStyle FEdgeOuter = esLowered;
    Integer FBorderWidth = 0;
    bool FArranging = false;
};
