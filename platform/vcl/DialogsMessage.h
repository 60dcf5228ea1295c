// Message boxes: MessageDlg asks a question in a modal window of our own (an icon for the kind of
// message, the text wrapped to a sensible width, a centred row of buttons) and answers with the
// modal result of the button pressed. Enter presses the default button, Escape the cancel button,
// a button's underlined letter presses it, and closing the window answers mrCancel.
#pragma once

#include "Forms.h"
#include "ModalResult.h"

RVX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
RVX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
         mbYesToAll, mbHelp, mbClose)
RVX_SET(TMsgDlgButtons, TMsgDlgBtn)

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// The window's caption for a kind of message ("Warning", "Error", "Information", "Confirmation";
// the application's title for mtCustom).
std::string MessageDlgCaption(TMsgDlgType DlgType);
// The modal result a button gives (mrNone for mbHelp, which does not close the box).
TModalResult MessageDlgResult(TMsgDlgBtn Button);

// Builds the message box, not shown yet; the caller owns it. Without buttons it gets OK. The
// default button is DefaultButton when it is among Buttons, else OK, Yes or the first one.
TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           TMsgDlgBtn DefaultButton);
TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);

// Shows the message box modally and returns the result (mrYes, mrNo, mrOk, mrCancel ...).
// HelpCtx is accepted for compatibility; there is no help system to call.
Integer MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                   Integer HelpCtx);
Integer MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                   Integer HelpCtx, TMsgDlgBtn DefaultButton);
// A message with an OK button, captioned with the application's title.
void ShowMessage(const std::string& Msg);
