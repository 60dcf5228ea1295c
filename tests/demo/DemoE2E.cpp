/*
 * Starts pRVXDesigner with --trace as a child process, reads the window places it prints at
 * start-up, and drives it with xdotool input. Each input helper waits for the program's "idle
 * after <message>" line rather than sleeping, so a test step ends only once the program has
 * handled the input. Every helper returns an empty string on success and a description of what
 * went wrong otherwise, which lets callers join several results with += and compare the whole
 * against "". TraceOf and Selected read the lines the child has printed so far.
 */
#include "DemoE2E.h"

#include <cstdio>
#include <filesystem>

namespace {
const std::string Program = std::string(RVX_BIN_DIR) + "/pRVXDesigner";

// "Form1 L,T,W,H client X,Y"
bool ParsePlace(const std::string& Line, const char* Name, TWindowPlace& Place) {
    int L, T, W, H, CX, CY;
    // The name becomes part of the format: "Form2" gives "Form2 %d,%d,%d,%d client %d,%d".
    std::string Format = std::string(Name) + " %d,%d,%d,%d client %d,%d";
    // All six numbers must convert; otherwise Place is left unchanged and the caller treats the
    // program as not placed.
    if (std::sscanf(Line.c_str(), Format.c_str(), &L, &T, &W, &H, &CX, &CY) != 6)
        return false;
    // The first four numbers are the window's bounds; the last two are the client area's top-left
    // corner on the screen.
    Place = {Bounds(L, T, W, H), {CX, CY}};
    return true;
}
} // namespace

TRunningDemo StartDemo(const TXvfb& X, const std::string& WorkDir) {
    TRunningDemo D;
    D.Process =
        std::make_unique<TChild>(X.Name(), std::vector<std::string>{Program, "--trace"}, WorkDir);
    // Form1's line is awaited first; && stops after a failed Form1 parse, so Form2's line is then
    // never awaited.
    bool Placed = ParsePlace(D.Process->WaitForLine("Form1 "), "Form1", D.Form1) &&
                  ParsePlace(D.Process->WaitForLine("Form2 "), "Form2", D.Form2);
    // Ready needs both places parsed and then a line exactly equal to "ready".
    D.Ready = Placed && D.Process->WaitForLine("ready") == "ready";
    return D;
}

TPoint Offset(TPoint Origin, TPoint P) {
    return {Origin.X + P.X, Origin.Y + P.Y};
}

TRect Offset(TPoint Origin, TRect R) {
    return {Origin.X + R.Left, Origin.Y + R.Top, Origin.X + R.Right, Origin.Y + R.Bottom};
}

std::string At(TPoint P) {
    return std::to_string(P.X) + " " + std::to_string(P.Y);
}

std::string TraceOf(const TRunningDemo& D) {
    std::string Text = "\nthe program printed:";
    for (const std::string& Line : D.Process->Lines())
        Text += "\n  " + Line;
    return Text;
}

std::string Selected(const TRunningDemo& D) {
    const std::string Label = "Selected controls:";
    const auto& Lines = D.Process->Lines();
    // The search runs from the newest line back, so the latest selection wins; rfind(Label, 0) ==
    // 0 is a prefix test.
    for (auto Line = Lines.rbegin(); Line != Lines.rend(); ++Line)
        if (Line->rfind(Label, 0) == 0)
            return Line->size() > Label.size() ? Line->substr(Label.size() + 1) : "";
    return "(none printed)";
}

std::string DemoE2E::Input(TRunningDemo& D, const std::string& XdoArgs,
                           const std::string& LastMessage) {
    if (std::string Failed = Xdo(XdoArgs); !Failed.empty())
        return Failed;
    const std::string Line = "idle after " + LastMessage;
    // An xdotool failure returns before any wait. The idle line must name the last message the
    // input produces, or the wait can end before the program has handled the input.
    return D.Process->WaitForLine(Line) == Line ? "" : "no \"" + Line + "\" after " + XdoArgs;
}

std::string DemoE2E::ClickAt(TRunningDemo& D, const TWindowPlace& Window, TPoint Client,
                             int Button) {
    // Button 3 waits for the right button's release; any other button waits for the left one's.
    return Input(
        D, "mousemove " + At(Offset(Window.Client, Client)) + " click " + std::to_string(Button),
        Button == 3 ? "WM_RBUTTONUP" : "WM_LBUTTONUP");
}

std::string DemoE2E::DragOnForm2(TRunningDemo& D, TPoint From, TPoint To) {
    // Integer midpoint: dragging from 67,74 to 110,89 passes through 88,81.
    const TPoint Half{(From.X + To.X) / 2, (From.Y + To.Y) / 2};
    return Input(D,
                 "mousemove " + At(Offset(D.Form2.Client, From)) + " mousedown 1 mousemove " +
                     At(Offset(D.Form2.Client, Half)) + " mousemove " +
                     At(Offset(D.Form2.Client, To)) + " mouseup 1",
                 "WM_LBUTTONUP");
}

std::string DemoE2E::CtrlKey(TRunningDemo& D, char Letter) {
    // 17 is VK_CONTROL, and Ctrl's release is the last key event this sends.
    return Input(D, std::string("keydown ctrl key ") + Letter + " keyup ctrl", "WM_KEYUP 17");
}

std::string DemoE2E::Matches(const TRect& Region, const std::string& Name) const {
    return CompareWithReference(TakeScreenShot(*X), Region, Name, Out.Path());
}

std::string DemoFilesE2E::ChooseFile(TRunningDemo& D, const std::string& Title,
                                     const std::string& Name) {
    if (!WaitForWindow(Title))
        return "no \"" + Title + "\" dialog";
    const std::string Dialog = X->Output("xdotool search --onlyvisible --name '^" + Title + "$'");
    // Typing into an unfocused dialog would send the keys to another window.
    if (X->Output("xdotool getwindowfocus") != Dialog)
        return "the \"" + Title + "\" dialog does not have the keyboard";
    // One xdotool command each, in this order (xdotool's type takes every word after it).
    std::string Failed = Xdo("key ctrl+a");
    // Steps run even after an earlier failure; their messages are appended.
    Failed += Xdo("type '" + Name + "'");
    Failed += Input(D, "key Return", "WM_KEYUP 13");
    return Failed;
}

std::string DemoFilesE2E::Answer(TRunningDemo& D, char Key) {
    if (!WaitForWindow("Confirmation"))
        return "no question";
    // Letters' virtual-key codes equal their upper-case ASCII codes, so 'y' waits for "WM_KEYUP
    // 89".
    return Input(D, std::string("key ") + Key, "WM_KEYUP " + std::to_string(Key - 'a' + 'A'));
}

std::string DemoFilesE2E::SaveForm2(TRunningDemo& D, const std::string& Name) {
    using namespace DemoPoints;
    // This is checked before saving, since the save itself creates the file; only an earlier file
    // brings the overwrite question.
    const bool Existed = std::filesystem::exists(Folder / (Name + ".frm"));
    std::string Failed = ClickAt(D, D.Form1, Tabs[SaveLoadPage]);
    Failed += ClickAt(D, D.Form1, SaveButton);
    Failed += ChooseFile(D, "Save As", Name);
    // The question is answered only when every earlier step succeeded.
    if (Failed.empty() && Existed)
        Failed += Answer(D, 'y');
    return Failed;
}
