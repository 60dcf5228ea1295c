#include "StdCtrlsMemo.h"

#include "StockPublish.h"
#include "WindowScrollBars.h"

#include "rtl/Method.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

TMemo::TMemo(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 185;
    FHeight = 89;
    FTabStop = true;
    FParentColor = false;
    FColor = clWindow;
    FCursor = crIBeam;
    FLines = TStringList::Create();
    FLines->OnChange = MakeEvent<&TMemo::LinesChanged>(this);
}

TMemo::~TMemo() {
    FLines->Free();
}

void TMemo::Publish(TPublisher<TMemo>& P) {
    PublishWinControlBasics(P);
    P.Property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify);
    P.Property("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle).Default(bsSingle);
    P.Property("Lines", &TMemo::Lines, &TMemo::SetLines);
    P.Property("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength).Default(0);
    P.Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly).Default(false);
    P.Property("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone);
    P.Property("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).Default(true);
    P.Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs).Default(false);
    P.Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap).Default(true);
    P.Property("OnChange", &TMemo::OnChange);
}

void TMemo::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    Params.Style |= ScrollStyles();
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TMemo::CreateWnd() {
    inherited::CreateWnd();
    UpdateScrollBars();
}

DWORD TMemo::ScrollStyles() const {
    DWORD Styles = 0;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        Styles |= WS_VSCROLL;
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
        Styles |= WS_HSCROLL;
    return Styles;
}

void TMemo::UpdateScrollBars() {
    if (!HandleAllocated())
        return;
    // Lines are not scrolled sideways: the horizontal bar shows, disabled.
    const DWORD Styles = ScrollStyles();
    SetWindowScrollBar(Handle(), SB_HORZ, Styles & WS_HSCROLL, 0, 0, 1, 0);
    const Integer Page = VisibleLineCount();
    SetWindowScrollBar(Handle(), SB_VERT, Styles & WS_VSCROLL, 0,
                       std::max(0, FLines->Count() - Page), Page, FTopLine);
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    FScrollBars = Value;
    SetWindowFrameStyles(this, ScrollStyles(), WS_HSCROLL | WS_VSCROLL, FBorderStyle == bsSingle);
    UpdateScrollBars();
    Invalidate();
}

void TMemo::SetWordWrap(bool Value) {
    FWordWrap = Value;
    Invalidate();
}

void TMemo::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Invalidate();
}

void TMemo::SetBorderStyle(TFormBorderStyle Value) {
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    SetWindowFrameStyles(this, ScrollStyles(), WS_HSCROLL | WS_VSCROLL, FBorderStyle == bsSingle);
    Invalidate();
}

std::string TMemo::LineAt(Integer Index) const {
    return Index >= 0 && Index < FLines->Count() ? FLines->Get(Index) : std::string();
}

void TMemo::LinesChanged(TObject*) {
    FCaretLine = std::clamp(FCaretLine, 0, std::max(0, FLines->Count() - 1));
    FCaretCol = std::min(FCaretCol, LineAt(FCaretLine).size());
    SetTopLine(FTopLine);
    UpdateScrollBars();
    Invalidate();
    if (!ComponentState().Contains(csLoading))
        OnChange(this);
}

void TMemo::SetCaretPos(TPoint Value) {
    FCaretLine = std::clamp(Value.Y, 0, std::max(0, FLines->Count() - 1));
    const std::string Line = LineAt(FCaretLine);
    size_t Col = std::min<size_t>(static_cast<size_t>(std::max(0, Value.X)), Line.size());
    while (Col > 0 && Col < Line.size() && (static_cast<unsigned char>(Line[Col]) & 0xC0) == 0x80)
        --Col;
    FCaretCol = Col;
    ScrollCaretIntoView();
    Invalidate();
}

int TMemo::LineHeight() {
    Canvas()->Font()->Assign(Font());
    return std::max(1, Canvas()->TextHeight("Wg"));
}

TRect TMemo::TextArea() {
    return ClientRect();
}

Integer TMemo::VisibleLineCount() {
    return std::max(1, TextArea().Height() / LineHeight());
}

void TMemo::SetTopLine(Integer Value) {
    const Integer Last =
        std::max(0, FLines->Count() - (HandleAllocated() ? VisibleLineCount() : 1));
    Value = std::clamp(Value, 0, Last);
    if (Value == FTopLine)
        return;
    FTopLine = Value;
    UpdateScrollBars();
    Invalidate();
}

void TMemo::ScrollCaretIntoView() {
    if (!HandleAllocated())
        return;
    if (FCaretLine < FTopLine)
        SetTopLine(FCaretLine);
    else if (FCaretLine >= FTopLine + VisibleLineCount())
        SetTopLine(FCaretLine - VisibleLineCount() + 1);
}

void TMemo::InsertText(const std::string& Text) {
    if (FReadOnly)
        return;
    if (FLines->Count() == 0)
        FLines->Add("");
    std::string Line = LineAt(FCaretLine);
    Line.insert(FCaretCol, Text);
    FCaretCol += Text.size();
    FLines->Put(FCaretLine, Line);
    ScrollCaretIntoView();
}

void TMemo::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case WM_SIZE:
        UpdateScrollBars();
        break;
    case WM_VSCROLL:
        SetTopLine(ScrollRequestTarget(Handle(), SB_VERT, Message.WParam, FTopLine,
                                       VisibleLineCount(), true));
        return;
    case WM_GETDLGCODE: {
        // A multi-line edit keeps Enter and Escape from the dialog, unless it wants no returns.
        LRESULT Code = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
        if (FWantTabs)
            Code |= DLGC_WANTTAB;
        if (!FWantReturns)
            Code &= ~DLGC_WANTALLKEYS;
        Message.Result = Code;
        return;
    }
    default:
        break;
    }
    inherited::Dispatch(Message);
}

void TMemo::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        const TRect Area = TextArea();
        if (Area.Contains({X, Y})) {
            const Integer Line = FTopLine + (Y - Area.Top) / LineHeight();
            const std::string Text = LineAt(Line);
            size_t Best = 0;
            for (size_t Pos = 0; Pos <= Text.size(); Pos = NextCharPos(Text, Pos)) {
                if (Area.Left + 1 + Canvas()->TextWidth(Text.substr(0, Pos)) <= X)
                    Best = Pos;
                if (Pos == Text.size())
                    break;
            }
            SetCaretPos({static_cast<Integer>(Best), Line});
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

bool TMemo::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (inherited::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    SetTopLine(FTopLine - WheelDelta / WHEEL_DELTA * 3);
    return true;
}

void TMemo::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    const std::string Line = LineAt(FCaretLine);
    const Integer Col = static_cast<Integer>(FCaretCol);
    switch (Key) {
    case VK_LEFT:
        if (FCaretCol > 0)
            SetCaretPos({static_cast<Integer>(PrevCharPos(Line, FCaretCol)), FCaretLine});
        else if (FCaretLine > 0)
            SetCaretPos({static_cast<Integer>(LineAt(FCaretLine - 1).size()), FCaretLine - 1});
        break;
    case VK_RIGHT:
        if (FCaretCol < Line.size())
            SetCaretPos({static_cast<Integer>(NextCharPos(Line, FCaretCol)), FCaretLine});
        else if (FCaretLine + 1 < FLines->Count())
            SetCaretPos({0, FCaretLine + 1});
        break;
    case VK_UP:
        SetCaretPos({Col, FCaretLine - 1});
        break;
    case VK_DOWN:
        SetCaretPos({Col, FCaretLine + 1});
        break;
    case VK_HOME:
        SetCaretPos({0, FCaretLine});
        break;
    case VK_END:
        SetCaretPos({static_cast<Integer>(Line.size()), FCaretLine});
        break;
    case VK_PRIOR:
        SetCaretPos({Col, FCaretLine - VisibleLineCount()});
        break;
    case VK_NEXT:
        SetCaretPos({Col, FCaretLine + VisibleLineCount()});
        break;
    case VK_RETURN:
        if (FReadOnly || !FWantReturns)
            break;
        if (FLines->Count() == 0)
            FLines->Add("");
        FLines->BeginUpdate();
        FLines->Put(FCaretLine, Line.substr(0, FCaretCol));
        FLines->Insert(FCaretLine + 1, Line.substr(FCaretCol));
        FLines->EndUpdate();
        SetCaretPos({0, FCaretLine + 1});
        break;
    case VK_BACK:
        if (FReadOnly)
            break;
        if (FCaretCol > 0) {
            const size_t From = PrevCharPos(Line, FCaretCol);
            FLines->Put(FCaretLine, Line.substr(0, From) + Line.substr(FCaretCol));
            SetCaretPos({static_cast<Integer>(From), FCaretLine});
        } else if (FCaretLine > 0) {
            const std::string Above = LineAt(FCaretLine - 1);
            FLines->BeginUpdate();
            FLines->Put(FCaretLine - 1, Above + Line);
            FLines->Delete(FCaretLine);
            FLines->EndUpdate();
            SetCaretPos({static_cast<Integer>(Above.size()), FCaretLine - 1});
        }
        break;
    case VK_DELETE:
        if (FReadOnly)
            break;
        if (FCaretCol < Line.size()) {
            FLines->Put(FCaretLine,
                        Line.substr(0, FCaretCol) + Line.substr(NextCharPos(Line, FCaretCol)));
        } else if (FCaretLine + 1 < FLines->Count()) {
            FLines->BeginUpdate();
            FLines->Put(FCaretLine, Line + LineAt(FCaretLine + 1));
            FLines->Delete(FCaretLine + 1);
            FLines->EndUpdate();
        }
        break;
    default:
        break;
    }
}

void TMemo::KeyPress(char16_t& Key) {
    inherited::KeyPress(Key);
    if (Key == 0 || GetKeyState(VK_CONTROL) < 0)
        return;
    if (Key == u'\t' && FWantTabs) {
        InsertText("\t");
        return;
    }
    std::string Typed = FChars.Take(Key);
    if (!Typed.empty())
        InsertText(Typed);
}

void TMemo::Paint() {
    TCanvas* C = Canvas();
    const TRect Area = TextArea();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    C->FillRect(Area);
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(bsClear);
    const int Height = LineHeight();
    for (Integer Line = FTopLine, Y = Area.Top; Line < FLines->Count() && Y < Area.Bottom;
         ++Line, Y += Height) {
        TRect Row{Area.Left + 1, Y, Area.Right, std::min(Area.Bottom, Y + Height)};
        UINT Format = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
        if (FAlignment == taCenter)
            Format |= DT_CENTER;
        else if (FAlignment == taRightJustify)
            Format |= DT_RIGHT;
        C->DrawText(FLines->Get(Line), Row, Format);
    }
    if (Focused() && FCaretLine >= FTopLine && FCaretLine < FTopLine + VisibleLineCount()) {
        const int X = Area.Left + 1 + C->TextWidth(LineAt(FCaretLine).substr(0, FCaretCol));
        const int Y = Area.Top + (FCaretLine - FTopLine) * Height;
        C->Pen()->SetColor(clWindowText);
        C->MoveTo(X, Y);
        C->LineTo(X, Y + Height);
    }
}
