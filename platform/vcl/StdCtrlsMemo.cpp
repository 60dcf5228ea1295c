/*
 * Implements a multi-line text box painted by the control itself: FLines holds the text, FTopLine
 * picks the first line shown, and TPlace line and column pairs are mapped to pixels by LineLeft
 * and XOf and back by PlaceAt and PlaceOnLine. Changes to the lines arrive in LinesChanged, which,
 * unless the memo is replacing them itself, drops undo and clamps the selection, then reclamps the
 * top line, syncs the scroll bars, repaints and runs OnChange. Paint draws each visible line
 * through PaintLine, which lays the selection band over it, and then the caret while focused.
 */
#include "StdCtrlsMemo.h"

#include "StockPublish.h"
#include "TextSelectionPaint.h"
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
    // Every change to the lines, from outside or from the memo, comes back through LinesChanged.
    FLines->OnChange = MakeEvent<&TMemo::LinesChanged>(this);
}

TMemo::~TMemo() {
    FLines->Free();
}

void TMemo::Publish(TPublisher<TMemo>& P) {
    PublishWinControlBasics(P);
    P.Property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify);
    P.Property("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle).Default(bsSingle);
    P.Property("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection).Default(true);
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
    // The window is created with the bars ScrollBars asks for.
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
    // Applies the new bar styles to the existing window before the bars' ranges are set.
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

void TMemo::SetHideSelection(bool Value) {
    FHideSelection = Value;
    Invalidate();
}

void TMemo::SetBorderStyle(TFormBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    SetWindowFrameStyles(this, ScrollStyles(), WS_HSCROLL | WS_VSCROLL, FBorderStyle == bsSingle);
    Invalidate();
}

std::string TMemo::LineAt(Integer Index) const {
    return Index >= 0 && Index < FLines->Count() ? FLines->Get(Index) : std::string();
}

Integer TMemo::LastLine() const {
    return std::max(0, FLines->Count() - 1);
}

void TMemo::LinesChanged(TObject*) {
    if (!FReplacingLines) {
        // Lines set from outside: nothing to undo, and the selection kept within them.
        FUndo.Forget();
        FAnchor = Clamped(FAnchor);
        FCaret = Clamped(FCaret);
    }
    SetTopLine(FTopLine);
    UpdateScrollBars();
    Invalidate();
    // OnChange stays silent while the form is loading.
    if (!ComponentState().Contains(csLoading))
        OnChange(this);
}

int TMemo::LineHeight() {
    Canvas()->Font()->Assign(Font());
    // "Wg" spans both ascent and descent; kept at least 1 because VisibleLineCount and PlaceAt
    // divide by it.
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
    // Scrolls by as little as needed to bring the caret's line onto the first or last visible row.
    if (FCaret.Line < FTopLine)
        SetTopLine(FCaret.Line);
    else if (FCaret.Line >= FTopLine + VisibleLineCount())
        SetTopLine(FCaret.Line - VisibleLineCount() + 1);
}

namespace {
// Measuring and painting share this format, so computed x positions match the drawn text.
constexpr UINT LineFormat = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
} // namespace

int TMemo::TextWidth(const std::string& Text) {
    TRect R{0, 0, 0, 0};
    Canvas()->Font()->Assign(Font());
    // DT_CALCRECT grows the empty rectangle to the text, giving its width.
    Canvas()->DrawText(Text, R, LineFormat | DT_CALCRECT);
    return R.Width();
}

int TMemo::LineLeft(Integer Line) {
    const TRect Area = TextArea();
    // One pixel of margin, matching the row PaintLine draws into.
    const int Left = Area.Left + 1;
    if (FAlignment == taLeftJustify)
        return Left;
    // E.g. area right 200, Left 1, text 50 wide: Room 149, so centred text starts at 75 and
    // right-aligned text at 150.
    const int Room = Area.Right - Left - TextWidth(LineAt(Line));
    return FAlignment == taCenter ? Left + Room / 2 : Left + Room;
}

int TMemo::XOf(TPlace P) {
    // The x of a column is the line's start plus the width of the first P.Col chars of the string.
    return LineLeft(P.Line) + TextWidth(LineAt(P.Line).substr(0, P.Col));
}

TMemo::TPlace TMemo::PlaceOnLine(Integer Line, int X) {
    Line = std::clamp(Line, 0, LastLine());
    // The line is clamped first, so points above or below the text land on the first or last line.
    return {Line, NearestCharPos(LineAt(Line), X, [&](size_t Col) { return XOf({Line, Col}); })};
}

TMemo::TPlace TMemo::PlaceAt(TPoint Client) {
    const int Row = Client.Y - TextArea().Top;
    // With rows 16 high: Row 15 gives 0, Row -1 gives -1, Row -17 gives -2, before PlaceOnLine
    // clamps.
    const int Height = LineHeight();
    // Rows above the text area count down from -1.
    return PlaceOnLine(FTopLine + (Row >= 0 ? Row / Height : (Row + 1) / Height - 1), Client.X);
}

TPoint TMemo::CaretPoint() {
    // The top of the caret's row; off the area when the caret is scrolled out, which Paint checks.
    return {XOf(FCaret), TextArea().Top + (FCaret.Line - FTopLine) * LineHeight()};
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
    case WM_TIMER:
        // Other timers go on to the base class.
        if (Message.WParam != DragScrollTimer)
            break;
        DragScrollTick();
        return;
    case WM_CONTEXTMENU: // a popup menu of the memo's own first, else the memo's menu
        if (!DoContextPopup(Message.Pos())) {
            const TPoint Caret = CaretPoint();
            // The second point is half a line below the caret's top, the middle of its line.
            FContextMenu.Popup(Message.Pos(), {Caret.X, Caret.Y + LineHeight() / 2});
        }
        // Result 1 and the return keep the base class from handling the menu again.
        Message.Result = 1;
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

void TMemo::Paint() {
    TCanvas* C = Canvas();
    const TRect Area = TextArea();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    C->FillRect(Area);
    const int Height = LineHeight();
    // Stops at the last line or the area's bottom; the last row is clipped to the area.
    for (Integer Line = FTopLine, Y = Area.Top; Line < FLines->Count() && Y < Area.Bottom;
         ++Line, Y += Height)
        PaintLine(Line, {Area.Left + 1, Y, Area.Right, std::min(Area.Bottom, Y + Height)});
    // The caret is drawn only while focused and while its line is on screen.
    if (Focused() && FCaret.Line >= FTopLine && FCaret.Line < FTopLine + VisibleLineCount()) {
        const TPoint Caret = CaretPoint();
        C->Pen()->SetColor(clWindowText);
        C->MoveTo(Caret.X, Caret.Y);
        C->LineTo(Caret.X, Caret.Y + Height);
    }
}

void TMemo::PaintLine(Integer Line, const TRect& Row) {
    TCanvas* C = Canvas();
    const std::string Text = LineAt(Line);
    UINT Format = LineFormat;
    if (FAlignment == taCenter)
        Format |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        Format |= DT_RIGHT;
    // Handed to PaintSelectedBand so the line can be drawn again within the band.
    const auto Draw = [&] {
        TRect R = Row;
        C->DrawText(Text, R, Format);
    };
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(bsClear);
    Draw();
    const TPlace First = SelFirst(), Last = SelLast();
    // No selection, a line outside it, or an unfocused memo with HideSelection: the plain text is
    // all.
    if (First == Last || Line < First.Line || Line > Last.Line || (!Focused() && FHideSelection))
        return;
    // The first selected line starts at its column, later ones at 0; the last ends at its column,
    // earlier ones at the line's end.
    const int X1 = XOf({Line, Line == First.Line ? First.Col : 0});
    int X2 = XOf({Line, Line == Last.Line ? Last.Col : Text.size()});
    // A selected line break shows as a space's width after the line.
    if (Line < Last.Line)
        X2 += C->TextWidth(" ");
    // The band is clipped to the row's left and right edges.
    PaintSelectedBand(C, {std::max(X1, Row.Left), Row.Top, std::min(X2, Row.Right), Row.Bottom},
                      Draw);
}
