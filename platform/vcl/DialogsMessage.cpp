/*
 * Builds and runs the modal message boxes: BuildMessageDialog lays out an optional icon, the
 * message label and a centred row of buttons in a TMessageForm, choosing a default and a cancel
 * button, and RunMessageDialog shows the form and frees it. The form's key handlers add Escape and
 * accelerator letters on top of the buttons' own Default and Cancel. Button names, captions and
 * results come from one table indexed by TMsgDlgBtn.
 */
#include "DialogsMessage.h"

#include "Application.h"
#include "DialogsMessageIcon.h"
#include "StdCtrlsButtons.h"
#include "StdCtrlsLabel.h"

#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int Margin = 12;
constexpr int IconGap = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
constexpr int ButtonsTopGap = 16;

struct TButtonInfo {
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

const TButtonInfo& InfoOf(TMsgDlgBtn Button) {
    // Infos is indexed directly by the enum value, so its rows must follow the order of
    // TMsgDlgBtn.
    static const TButtonInfo Infos[] = {
        {"Yes", "&Yes", mrYes},
        {"No", "&No", mrNo},
        {"OK", "OK", mrOk},
        {"Cancel", "Cancel", mrCancel},
        {"Abort", "&Abort", mrAbort},
        {"Retry", "&Retry", mrRetry},
        {"Ignore", "&Ignore", mrIgnore},
        {"All", "&All", mrAll},
        {"NoToAll", "N&o to All", mrNoToAll},
        {"YesToAll", "Yes to &All", mrYesToAll},
        {"Help", "&Help", mrNone},
        {"Close", "&Close", mrClose},
    };
    return Infos[Button];
}

// The letter after "&" in a caption, folded; none without one.
char32_t AccelOf(const std::string& Caption) {
    const size_t Amp = Caption.find('&');
    // "&&" is a literal ampersand and a final "&" has no letter after it, so both give 0.
    if (Amp == std::string::npos || Amp + 1 >= Caption.size() || Caption[Amp + 1] == '&')
        return 0;
    size_t Pos = Amp + 1;
    return FoldCaseChar(DecodeUtf8(Caption, Pos));
}

// A message box: its buttons' underlined letters press them without Alt.
class TMessageForm : public TForm {
    RVX_CLASS(TMessageForm, TForm)
public:
    explicit TMessageForm(TComponent* AOwner) : TForm(AOwner) { SetKeyPreview(true); }

protected:
    // Escape reaches the form only when no button took it: a box without a cancel button
    // (Abort, Retry, Ignore) still closes, answering mrCancel.
    void KeyDown(Word& Key, TShiftState Shift) override {
        inherited::KeyDown(Key, Shift);
        if (Key == VK_ESCAPE && Shift.Empty()) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    }
    void KeyPress(char16_t& Key) override {
        inherited::KeyPress(Key);
        // Control characters, space and UTF-16 surrogate halves are skipped; a lone surrogate is
        // not a whole character to fold.
        if (Key <= u' ' || (Key >= 0xD800 && Key < 0xE000))
            return;
        const char32_t Typed = FoldCaseChar(Key);
        // Captions without an accelerator give 0, which never equals a key that got past the test
        // above. Help (mrNone) is passed over, so its letter does nothing.
        for (TComponent* C : ComponentList())
            if (auto* Button = dynamic_cast<TButton*>(C);
                Button && AccelOf(Button->Caption()) == Typed && Button->ModalResult() != mrNone) {
                Key = 0;
                SetModalResult(Button->ModalResult());
                return;
            }
    }
};

TMsgDlgBtn ChooseDefault(TMsgDlgButtons Buttons, TMsgDlgBtn Wanted, bool WantedGiven) {
    // The caller's button when shown, then OK, then Yes, then the first in enum order:
    // mbAbortRetryIgnore with no wish gives Abort.
    if (WantedGiven && Buttons.Contains(Wanted))
        return Wanted;
    for (TMsgDlgBtn B : {mbOK, mbYes})
        if (Buttons.Contains(B))
            return B;
    for (int B = mbYes; B <= mbClose; ++B)
        if (Buttons.Contains(TMsgDlgBtn(B)))
            return TMsgDlgBtn(B);
    return mbOK;
}

TMsgDlgBtn ChooseCancel(TMsgDlgButtons Buttons) {
    // In mbYesNo, No takes Escape; in mbAbortRetryIgnore none does, and the form's KeyDown answers
    // mrCancel.
    for (TMsgDlgBtn B : {mbCancel, mbNo, mbOK, mbClose})
        if (Buttons.Contains(B))
            return B;
    return mbCancel; // none: Escape and closing the window still answer mrCancel
}

// The text label, single-line when it fits, else wrapped at MaxWidth; never taller than the
// screen allows (the rest is cut off).
TLabel* AddMessageLabel(TForm* Form, const std::string& Msg, int Left) {
    TLabel* Label = TLabel::Create(Form);
    Label->SetName("Message");
    Label->SetShowAccelChar(false);
    Label->SetParent(Form);
    Label->SetLeft(Left);
    Label->SetTop(Margin);
    Label->SetCaption(Msg);
    // At most half the screen wide (at least 240) and two thirds tall (at least 100): a 1920 by
    // 1080 screen gives 960 and 720.
    const int MaxWidth = std::max(240, GetSystemMetrics(SM_CXSCREEN) / 2);
    const int MaxHeight = std::max(100, GetSystemMetrics(SM_CYSCREEN) * 2 / 3);
    if (Label->Width() > MaxWidth) {
        Label->SetWordWrap(true);
        Label->SetWidth(MaxWidth);
        Label->AdjustBounds();
    }
    if (Label->Height() > MaxHeight) {
        // AutoSize goes off first so the fixed height holds and the text beyond it is cut.
        Label->SetAutoSize(false);
        Label->SetHeight(MaxHeight);
    }
    return Label;
}

} // namespace

std::string MessageDlgCaption(TMsgDlgType DlgType) {
    switch (DlgType) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirmation";
    case mtCustom:
        break;
    }
    // mtCustom falls through to the application's title, or an empty caption when there is no
    // Application object.
    return Application ? Application->Title() : std::string();
}

TModalResult MessageDlgResult(TMsgDlgBtn Button) {
    return InfoOf(Button).Result;
}

namespace {

TForm* BuildMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                          TMsgDlgBtn DefaultButton, bool DefaultGiven) {
    // An empty set would give Count 0 and a RowWidth of -6, so it becomes OK alone.
    if (Buttons.Empty())
        Buttons = TMsgDlgButtons{mbOK};
    TMessageForm* Form = TMessageForm::Create(nullptr);
    try {
        Form->SetBorderStyle(bsDialog);
        Form->SetBorderIcons(TBorderIcons{biSystemMenu});
        Form->SetPosition(poScreenCenter);
        Form->SetCaption(MessageDlgCaption(DlgType));

        int TextLeft = Margin;
        int ContentBottom = Margin;
        if (DlgType != mtCustom) {
            TMessageIcon* Icon = TMessageIcon::Create(Form);
            Icon->SetName("Image");
            Icon->SetKind(DlgType);
            Icon->SetBounds(Margin, Margin, IconSize, IconSize);
            Icon->SetParent(Form);
            TextLeft += IconSize + IconGap;
            ContentBottom = Margin + IconSize;
        }
        TLabel* Label = AddMessageLabel(Form, Msg, TextLeft);
        // A label shorter than the icon is centred on it: a 14-pixel label gets top 12 + (32 - 14)
        // / 2 = 21.
        if (Label->Height() < IconSize && DlgType != mtCustom)
            Label->SetTop(Margin + (IconSize - Label->Height()) / 2);
        ContentBottom = std::max(ContentBottom, Label->Top() + Label->Height());

        std::vector<TMsgDlgBtn> Shown;
        for (int B = mbYes; B <= mbClose; ++B)
            if (Buttons.Contains(TMsgDlgBtn(B)))
                Shown.push_back(TMsgDlgBtn(B));
        const int Count = static_cast<int>(Shown.size());
        // Yes, No, Cancel give 3 * 75 + 2 * 6 = 237; the window takes the wider of text and row
        // plus margins, and X below centres the row.
        const int RowWidth = Count * ButtonWidth + (Count - 1) * ButtonGap;
        const int ClientWidth = std::max(TextLeft + Label->Width(), Margin + RowWidth) + Margin;
        const int ButtonsTop = ContentBottom + ButtonsTopGap;
        Form->SetClientWidth(ClientWidth);
        Form->SetClientHeight(ButtonsTop + ButtonHeight + Margin);

        const TMsgDlgBtn Default = ChooseDefault(Buttons, DefaultButton, DefaultGiven);
        const TMsgDlgBtn Cancel = ChooseCancel(Buttons);
        int X = (ClientWidth - RowWidth) / 2;
        for (TMsgDlgBtn B : Shown) {
            TButton* Button = TButton::Create(Form);
            Button->SetName(InfoOf(B).Name);
            Button->SetCaption(InfoOf(B).Caption);
            Button->SetModalResult(InfoOf(B).Result);
            Button->SetBounds(X, ButtonsTop, ButtonWidth, ButtonHeight);
            Button->SetParent(Form);
            if (B == Default) {
                Button->SetDefault(true);
                Form->SetActiveControl(Button);
            }
            if (B == Cancel)
                Button->SetCancel(true);
            X += ButtonWidth + ButtonGap;
        }
    } catch (...) {
        Form->Free();
        throw;
    }
    return Form;
}

Integer RunMessageDialog(TForm* Form) {
    // The guard frees the form however ShowModal ends, an exception included.
    struct TFreeOnExit {
        TForm* F;
        ~TFreeOnExit() { F->Free(); }
    } Guard{Form};
    return Form->ShowModal();
}

} // namespace

TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           TMsgDlgBtn DefaultButton) {
    return BuildMessageDialog(Msg, DlgType, Buttons, DefaultButton, true);
}

TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
    return BuildMessageDialog(Msg, DlgType, Buttons, mbOK, false);
}

Integer MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                   Integer /*HelpCtx*/) {
    // Without a DefaultButton, ChooseDefault's own order picks the default.
    return RunMessageDialog(CreateMessageDialog(Msg, DlgType, Buttons));
}

Integer MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                   Integer /*HelpCtx*/, TMsgDlgBtn DefaultButton) {
    return RunMessageDialog(CreateMessageDialog(Msg, DlgType, Buttons, DefaultButton));
}

void ShowMessage(const std::string& Msg) {
    // mtCustom gives no icon and the application's title as caption.
    MessageDlg(Msg, mtCustom, TMsgDlgButtons{mbOK}, 0);
}
