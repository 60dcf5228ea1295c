// pRVXDesigner under Xvfb as a person uses it: the program started with --trace, real X input
// from xdotool, and the program's own word that it has handled each input ("idle after ...")
// in place of sleeping. Shared by the end-to-end suites of the demo.
#pragma once

#include "ReferenceImages.h"
#include "TestFolder.h"
#include "XvfbTest.h"

#include "rtl/Types.h"

#include <memory>
#include <string>

struct TWindowPlace {
    TRect Bounds;
    TPoint Client; // screen position of the client area's top-left corner
};

struct TRunningDemo {
    std::unique_ptr<TChild> Process;
    TWindowPlace Form1, Form2;
    bool Ready = false;
};

// Starts the program (in WorkDir when given) and waits until it has told where its windows are.
TRunningDemo StartDemo(const TXvfb& X, const std::string& WorkDir = {});

TPoint Offset(TPoint Origin, TPoint P);
TRect Offset(TPoint Origin, TRect R);
// "X Y", as xdotool takes a position.
std::string At(TPoint P);
// The program's output so far, for a failure message.
std::string TraceOf(const TRunningDemo& D);
// The last "Selected controls:" line the program printed, without its label.
std::string Selected(const TRunningDemo& D);

// Points of Form1's client area, from its form file's layout as the program draws it.
namespace DemoPoints {
inline constexpr TPoint FreeSpotOfForm1{540, 20}, ActivateButton{78, 22}, DeactivateButton{224, 22};
inline constexpr TPoint Tabs[] = {{27, 55},  {104, 55}, {182, 55}, {227, 55},
                                  {287, 55}, {367, 55}, {454, 55}};
inline constexpr int MainPage = 0, InsertingPage = 1, HintsPage = 2, SaveLoadPage = 3;
// On the Save/Load page: "Save form" and "Open form".
inline constexpr TPoint SaveButton{109, 125}, OpenButton{255, 125};
} // namespace DemoPoints

class DemoE2E : public XvfbTest {
protected:
    // Real input from xdotool, then the program's word that it has handled it: the idle line
    // after the last input message the input makes. Empty when both happened.
    static std::string Input(TRunningDemo& D, const std::string& XdoArgs,
                             const std::string& LastMessage);
    // A click at a point of a window's client area (Button 3: a right click).
    static std::string ClickAt(TRunningDemo& D, const TWindowPlace& Window, TPoint Client,
                               int Button = 1);
    // Press, a move half-way and one to the end, release: a drag on Form2.
    static std::string DragOnForm2(TRunningDemo& D, TPoint From, TPoint To);
    // Ctrl held around a letter: the last message is Ctrl's release.
    static std::string CtrlKey(TRunningDemo& D, char Letter);
    // Empty when the region of the screen looks as the reference picture Name.
    std::string Matches(const TRect& Region, const std::string& Name) const;
    TTestFolder Out; // actual pictures that did not match
};

// The file dialogs start in the program's current folder, Folder.
class DemoFilesE2E : public DemoE2E {
protected:
    // The name typed into the dialog and Enter pressed at once, as a quick typist does: the
    // dialog has the keyboard as soon as it shows.
    static std::string ChooseFile(TRunningDemo& D, const std::string& Title,
                                  const std::string& Name);
    // A key pressed in answer to the "Confirmation" question.
    static std::string Answer(TRunningDemo& D, char Key);
    // Form2 saved as Folder/Name.frm through "Save form" and its dialog.
    std::string SaveForm2(TRunningDemo& D, const std::string& Name);
    TTestFolder Folder;
};
