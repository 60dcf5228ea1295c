// The system colours of the classic 3-D look, and a brush for each.
#include "GdiImpl.h"
#include "Win32Styles.h"

#include <array>

namespace {
std::array<COLORREF, COLOR_COUNT>& Colors() {
    static std::array<COLORREF, COLOR_COUNT> C = {
        RGB(192, 192, 192), // scroll bar
        RGB(0, 128, 128),   // desktop
        RGB(0, 0, 128),     // active caption
        RGB(128, 128, 128), // inactive caption
        RGB(192, 192, 192), // menu
        RGB(255, 255, 255), // window
        RGB(0, 0, 0),       // window frame
        RGB(0, 0, 0),       // menu text
        RGB(0, 0, 0),       // window text
        RGB(255, 255, 255), // caption text
        RGB(192, 192, 192), // active border
        RGB(192, 192, 192), // inactive border
        RGB(128, 128, 128), // application workspace
        RGB(0, 0, 128),     // highlight
        RGB(255, 255, 255), // highlight text
        RGB(192, 192, 192), // button face
        RGB(128, 128, 128), // button shadow
        RGB(128, 128, 128), // grey text
        RGB(0, 0, 0),       // button text
        RGB(192, 192, 192), // inactive caption text
        RGB(255, 255, 255), // button highlight
        RGB(0, 0, 0),       // 3-D dark shadow
        RGB(223, 223, 223), // 3-D light
        RGB(0, 0, 0),       // info text
        RGB(255, 255, 225), // info background
        RGB(192, 192, 192), // (unused index 25)
        RGB(0, 0, 255),     // hot light
        RGB(16, 132, 208),  // gradient active caption
        RGB(181, 181, 181), // gradient inactive caption
        RGB(0, 0, 128),     // menu highlight
        RGB(192, 192, 192), // menu bar
    };
    return C;
}

std::array<HBRUSH, COLOR_COUNT>& Brushes() {
    static std::array<HBRUSH, COLOR_COUNT> B{};
    return B;
}

void UpdateBrush(int Index) {
    auto*& Slot = Brushes()[size_t(Index)];
    if (!Slot) {
        auto Brush = std::make_unique<TBrushObj>();
        Brush->Stock = true;
        Slot = AddGdiObject(std::move(Brush));
    }
    GdiCast<TBrushObj>(Slot, OBJ_BRUSH)->Color = Colors()[size_t(Index)];
}
} // namespace

DWORD GetSysColor(int Index) {
    if (Index < 0 || Index >= COLOR_COUNT)
        return 0;
    return Colors()[size_t(Index)];
}

HBRUSH GetSysColorBrush(int Index) {
    if (Index < 0 || Index >= COLOR_COUNT)
        return nullptr;
    UpdateBrush(Index);
    return Brushes()[size_t(Index)];
}

BOOL SetSysColors(int Count, const int* Elements, const COLORREF* Values) {
    if (Count < 0 || (Count > 0 && (!Elements || !Values)))
        return FALSE;
    for (int I = 0; I < Count; ++I)
        if (Elements[I] >= 0 && Elements[I] < COLOR_COUNT) {
            Colors()[size_t(Elements[I])] = Values[I] & 0xFFFFFF;
            UpdateBrush(Elements[I]);
        }
    return TRUE;
}
