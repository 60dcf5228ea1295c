// TPageControl with TTabSheet pages: a row of tabs (or buttons) on top, one page shown below them.
// A press on a tab switches pages, also at design time (the tabs answer the design hit test), and a
// control's Show brings the page that holds it to the front.
#pragma once

#include "ControlsCustom.h"
#include "Forms.h"

#include <vector>

class TPageControl;
class TCustomImageList;

class TTabSheet : public TCustomControl {
    RVX_CLASS(TTabSheet, TCustomControl)
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    static void Publish(TPublisher<TTabSheet>& P);

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    Integer PageIndex() const;
    void SetPageIndex(Integer Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { FImageIndex = Value; }
    void SetParent(TWinControl* AParent) override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
    Integer FImageIndex = -1;
};

// Tabs, push buttons, or flat buttons with separators between them; buttons show the pages
// without a frame.
RVX_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

// Same shape as the close query: a var Boolean that may refuse.
using TTabChangingEvent = TCloseQueryEvent;

class TPageControl : public TCustomControl {
    RVX_CLASS(TPageControl, TCustomControl)
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    static void Publish(TPublisher<TPageControl>& P);

    Integer PageCount() const { return static_cast<Integer>(FPages.size()); }
    TTabSheet* Pages(Integer Index) const { return FPages.at(static_cast<size_t>(Index)); }
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Page);
    Integer ActivePageIndex() const;
    void SetActivePageIndex(Integer Value);
    // The index of the tab under a client point; -1 off the tabs.
    Integer IndexOfTabAt(Integer X, Integer Y);
    TRect TabRect(Integer Index);
    // Where pages go: below the tabs, inside the frame.
    TRect DisplayRect();
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle Value);
    Integer TabHeight() const { return FTabHeight; }
    void SetTabHeight(Integer Value);
    // The images of the tabs: a page's ImageIndex draws that image before its caption.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // The page after (or before) Current whose tab shows, going round at the ends when Wrap is
    // set; nullptr when there is none.
    TTabSheet* FindNextPage(TTabSheet* Current, bool GoForward, bool Wrap) const;
    // Shows the next (or previous) page with a tab, going round; OnChanging may refuse.
    void SelectNextPage(bool GoForward);

    void ShowControl(TControl* AControl) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void Loaded() override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void MovePage(TTabSheet* Page, Integer Index);
    void LayoutPages();
    Integer TabStripHeight();
    // A press or key that asks for another page: OnChanging may refuse.
    void ChangeActivePage(TTabSheet* Page);
    // Whether the page's tab shows an image of Images.
    bool HasTabImage(TTabSheet* Page) const;
    void PaintTab(TTabSheet* Page, TRect Tab);
    void PaintButton(TTabSheet* Page, TRect Button, bool Last);
    void PaintTabFace(TTabSheet* Page, TRect Face);
    // Keys (ComCtrlsPageControlKeys.cpp): the dialog key Ctrl+Tab, and focus changes.
    bool DispatchKeyMessage(TMessage& Message);
    bool HoldsFocus();

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    Integer FTabHeight = 0;
    TTabStyle FStyle = tsTabs;
    TCustomImageList* FImages = nullptr;
};
