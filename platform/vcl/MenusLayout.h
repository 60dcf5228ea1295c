// Measuring and painting one level of an open popup menu in the classic look.
#pragma once

#include "Menus.h"

#include "rtl/Types.h"

#include <string>
#include <vector>

class TCanvas;

struct TMenuLevelLayout {
    std::vector<TMenuItem*> Items; // the visible sub-items shown
    std::vector<TRect> Rects;      // their rectangles in the window's client area
    TSize Size;                    // the window's size
    int ShortCutRight = 0;         // where shortcut texts end
};

// The caption as shown ("&File" -> "File", "&&" -> "&") and its accelerator character (0: none).
std::string MenuCaptionText(const std::string& Caption);
char32_t MenuAccelerator(const std::string& Caption);

TMenuLevelLayout LayoutMenuLevel(TMenuItem* Parent, TCanvas* Measure);
void PaintMenuLevel(TCanvas* Canvas, const TMenuLevelLayout& Layout, int Selected);
