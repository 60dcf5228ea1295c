// TStatusBar: a bar at the bottom of its parent showing Panels side by side (each its Width wide,
// the last to the end) with a bevel and aligned text, or one SimpleText when SimplePanel; a size
// grip in the corner.
#pragma once

#include "ControlsCustom.h"
#include "StdCtrlsButtons.h"

#include "classes/Collection.h"

RVX_ENUM(TStatusPanelStyle, psText, psOwnerDraw)
RVX_ENUM(TStatusPanelBevel, pbNone, pbLowered, pbRaised)

class TStatusPanel : public TCollectionItem {
    RVX_CLASS(TStatusPanel, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    static void Publish(TPublisher<TStatusPanel>& P);
    void Assign(TPersistent* Source) override;
    std::string DisplayName() override;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value);

private:
    std::string FText;
    // A new panel starts 50 wide, left-justified, lowered and in the psText style.
    Integer FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
    TStatusPanelStyle FStyle = psText;
};

class TStatusBar;

// The panel list of one bar; FBar is the bar passed to the constructor, so each collection belongs
// to exactly that bar.
class TStatusPanels : public TOwnedCollection {
    RVX_CLASS(TStatusPanels, TOwnedCollection)
public:
    explicit TStatusPanels(TStatusBar* Bar);
    // Add and Items cast the base collection's items to TStatusPanel, so both are correct only
    // while every item in this collection is a TStatusPanel.
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int Index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(Index));
    }

protected:
    void Update(TCollectionItem* Item) override;

private:
    TStatusBar* FBar;
};

class TStatusBar : public TCustomControl {
    RVX_CLASS(TStatusBar, TCustomControl)
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    static void Publish(TPublisher<TStatusBar>& P);

    TStatusPanels* Panels() const { return FPanels; }
    // Assign copies Value's panels into the bar's own collection instead of taking Value, so
    // FPanels is not replaced and a pointer got from Panels() stays the same.
    void SetPanels(TStatusPanels* Value) { FPanels->Assign(Value); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);
    bool AutoHint() const { return FAutoHint; }
    // The AutoHint and UseSystemFont setters only store the flag; unlike the out-of-line setters,
    // nothing here asks for a repaint or a new layout.
    void SetAutoHint(bool Value) { FAutoHint = Value; }
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value) { FUseSystemFont = Value; }
    // Where panel Index is drawn, in client coordinates.
    TRect PanelRect(Integer Index);

protected:
    void Paint() override;

private:
    TStatusPanels* FPanels;
    // A new bar shows its panels rather than SimpleText, and has the size grip on.
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
    bool FAutoHint = false;
    bool FUseSystemFont = true;
};
