// Entry points through which a backend delivers input; they produce the messages real input does.
#pragma once

#include "Win32Types.h"

#include <string>
#include <vector>

enum class TMouseButton { Left, Right, Middle };

void InputMouseMove(TPoint Screen);
void InputMouseButton(TMouseButton Button, bool Down, TPoint Screen);
void InputWheel(int Delta, TPoint Screen);
// A key press or release; Char is the character it types (0: none).
void InputKey(UINT VirtualKey, bool Down, char32_t Char = 0);
// A character that comes without a key (an input method).
void InputChar(char32_t Char);
// The display moved or resized a top-level window (a window manager did).
void InputTopLevelMoved(HWND Top, TRect Screen);
// The display's window manager minimised a top-level window, or brought it back.
void InputTopLevelMinimized(HWND Top, bool Minimized);
// The display asks to close a top-level window.
void InputCloseRequest(HWND Top);
// Clipboard items for a backend that serves them to other processes: format name and bytes.
std::vector<std::pair<std::string, std::string>> ClipboardItemsForExport();
// Another process took the system clipboard over.
void ClipboardLost();
