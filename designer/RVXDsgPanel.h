// The design panel: a windowed control an application places on its own form to host a designed
// root inside it. A root that is not a form (a frame, a panel) can only be designed in a panel;
// a form root may be, and is then shown embedded instead of as a window of its own. The panel
// owns a borderless inner form that fills its client area and becomes the design form.
#pragma once

#include "vcl/Forms.h"
#include "win32/Windows.h"

class TEngine;
class TRVXCustomDesignPanel;

// The panel's inner form: the design form of a root designed in the panel.
class TDesignPanelForm : public TCustomForm {
    RVX_CLASS(TDesignPanelForm, TCustomForm)
public:
    explicit TDesignPanelForm(TRVXCustomDesignPanel* ADesignPanel);
    // Never records an active control, so the focus stays on the design form.
    bool SetFocusedControl(TWinControl* Control) override;
    TRVXCustomDesignPanel* DesignPanel() const { return FDesignPanel; }
    // The panel's window goes, so the inner form's goes first.
    void DestroyWindowHandle() { DestroyHandle(); }

protected:
    void WndProc(TMessage& Message) override;
    void CreateHandle() override;
    void CreateParams(TCreateParams& Params) override;

private:
    TRVXCustomDesignPanel* FDesignPanel;
};

class TRVXCustomDesignPanel : public TWinControl {
    RVX_CLASS(TRVXCustomDesignPanel, TWinControl)
public:
    explicit TRVXCustomDesignPanel(TComponent* AOwner);
    ~TRVXCustomDesignPanel() override;

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // Called by the engine as it attaches (itself) and detaches (none).
    void SetEngine(TEngine* AEngine);
    TEngine* Engine() const { return FEng; }
    bool IsUsed() const { return FEng != nullptr; }
    // The placeholder follows the root's bounds while the panel is in use.
    void UpdateScrollCtrl();
    TDesignPanelForm* Form() const { return FForm; }
    TControl* ScrollCtrl() const { return FScrollCtrl; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value) { FBorderStyle = Value; }
    // No menu of its own while a designer uses the panel.
    TPopupMenu* GetPopupMenu() override;

    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateHandle() override;
    void DestroyWnd() override;

private:
    void UpdateFormBounds();
    void UpdateFormParent();
    void PassFocus();
    void FollowAppearance(UINT Msg);

    TEngine* FEng = nullptr;
    TFormBorderStyle FBorderStyle = bsSingle;
    TDesignPanelForm* FForm = nullptr;
    TControl* FScrollCtrl = nullptr;
};

// The panel with its properties published.
class TRVXDesignPanel : public TRVXCustomDesignPanel {
    RVX_CLASS(TRVXDesignPanel, TRVXCustomDesignPanel)
public:
    using TRVXCustomDesignPanel::TRVXCustomDesignPanel;
    static void Publish(TPublisher<TRVXDesignPanel>& P);
};
