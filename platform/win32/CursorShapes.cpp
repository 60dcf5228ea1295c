// The standard cursor shapes, drawn as white figures with a black outline.
#include "CursorImpl.h"
#include "Win32Styles.h"

#include <cstdlib>
#include <string_view>

namespace {
using TGrid = std::array<std::array<char, CursorSize>, CursorSize>; // ' ' clear, 'W', 'B'

void Set(TGrid& G, int X, int Y, char C) {
    // Points off the grid are ignored, so figures near the edge need no checks of their own.
    if (X >= 0 && Y >= 0 && X < CursorSize && Y < CursorSize)
        G[size_t(Y)][size_t(X)] = C;
}

// Outlines every white pixel with black on its eight neighbours.
void Outline(TGrid& G) {
    TGrid Copy = G;
    for (int Y = 0; Y < CursorSize; ++Y)
        for (int X = 0; X < CursorSize; ++X)
            if (Copy[size_t(Y)][size_t(X)] == 'W')
                for (int DY = -1; DY <= 1; ++DY)
                    for (int DX = -1; DX <= 1; ++DX) {
                        int NX = X + DX, NY = Y + DY;
                        // Only clear pixels turn black, so white pixels are never overwritten by
                        // the outline.
                        if (NX >= 0 && NY >= 0 && NX < CursorSize && NY < CursorSize &&
                            Copy[size_t(NY)][size_t(NX)] == ' ')
                            G[size_t(NY)][size_t(NX)] = 'B';
                    }
}

// A double-headed arrow through the centre along (DX, DY).
void DoubleArrow(TGrid& G, int DX, int DY) {
    // The shaft runs 8 pixels each way from (15, 15). For (1, 0) it spans x = 7 to 23, and the
    // right tip's first barbs land at (22, 14) and (22, 16).
    constexpr int C = 15, Reach = 8, Head = 4;
    for (int T = -Reach; T <= Reach; ++T)
        Set(G, C + T * DX, C + T * DY, 'W');
    for (int Sign : {-1, 1})
        for (int K = 1; K <= Head; ++K) {
            int TX = C + Sign * Reach * DX, TY = C + Sign * Reach * DY;
            // The head's two barbs run back from the tip, perpendicular-ish.
            Set(G, TX - Sign * K * DX + K * DY, TY - Sign * K * DY - K * DX, 'W');
            Set(G, TX - Sign * K * DX - K * DY, TY - Sign * K * DY + K * DX, 'W');
            // Diagonal arrows get extra barbs along both axes, which gives their heads a corner
            // shape.
            if (DX != 0 && DY != 0) {
                Set(G, TX - Sign * K * DX, TY, 'W');
                Set(G, TX, TY - Sign * K * DY, 'W');
            }
        }
}

void Arrow(TGrid& G) {
    // The rows carry their own black outline, so Outline is not called. The tip sits at the top
    // left, which is the hot spot (0, 0).
    static constexpr std::string_view Rows[] = {
        "B",         "BB",        "BWB",        "BWWB",        "BWWWB",    "BWWWWB",   "BWWWWWB",
        "BWWWWWWB",  "BWWWWWWWB", "BWWWWWWWWB", "BWWWWWBBBBB", "BWWBWWB",  "BWB BWWB", "BB  BWWB",
        "B    BWWB", "     BWWB", "      BWWB", "      BWWB",  "       BB"};
    int Y = 0;
    for (std::string_view Row : Rows) {
        for (size_t X = 0; X < Row.size(); ++X)
            if (Row[X] != ' ')
                Set(G, int(X), Y, Row[X]);
        ++Y;
    }
}

TCursorShape FromGrid(const TGrid& G, int HotX, int HotY) {
    TCursorShape S;
    S.HotX = HotX;
    S.HotY = HotY;
    S.Shared = true;
    for (int Y = 0; Y < CursorSize; ++Y)
        for (int X = 0; X < CursorSize; ++X) {
            char C = G[size_t(Y)][size_t(X)];
            // Each row takes 4 bytes, and the leftmost pixel is the high bit. For X = 10 and Y = 2
            // this gives byte 9 and bit 0x20.
            size_t Byte = size_t(Y) * 4 + size_t(X / 8);
            BYTE Bit = BYTE(0x80 >> (X % 8));
            // Clear pixels set only the AND bit, white pixels only the XOR bit, and black pixels
            // leave both bits at zero.
            if (C == ' ')
                S.And[Byte] |= Bit;
            else if (C == 'W')
                S.Xor[Byte] |= Bit;
        }
    return S;
}
} // namespace

TCursorShape MakeStandardCursor(uintptr_t Id) {
    TGrid G;
    for (auto& Row : G)
        Row.fill(' ');
    // Ids are compared with the IDC_ values as integers.
    auto Is = [&](const char* Name) {
        return Id == reinterpret_cast<uintptr_t>(Name);
    };
    // These shapes are drawn around the centre with a hot spot at (15, 15), except the up arrow,
    // whose hot spot is its tip at (15, 4). Any other id falls back to the plain arrow.
    if (Is(IDC_SIZEWE) || Is(IDC_SIZENS) || Is(IDC_SIZENWSE) || Is(IDC_SIZENESW) ||
        Is(IDC_SIZEALL) || Is(IDC_CROSS) || Is(IDC_IBEAM) || Is(IDC_NO) || Is(IDC_UPARROW)) {
        if (Is(IDC_SIZEWE) || Is(IDC_SIZEALL))
            DoubleArrow(G, 1, 0);
        if (Is(IDC_SIZENS) || Is(IDC_SIZEALL))
            DoubleArrow(G, 0, 1);
        if (Is(IDC_SIZENWSE))
            DoubleArrow(G, 1, 1);
        if (Is(IDC_SIZENESW))
            DoubleArrow(G, -1, 1);
        if (Is(IDC_CROSS))
            for (int T = 5; T <= 25; ++T) {
                Set(G, T, 15, 'W');
                Set(G, 15, T, 'W');
            }
        if (Is(IDC_IBEAM))
            for (int T = 7; T <= 23; ++T) {
                Set(G, 15, T, 'W');
                if (T == 7 || T == 23)
                    for (int X = 12; X <= 18; ++X)
                        Set(G, X, T, 'W');
            }
        if (Is(IDC_UPARROW)) {
            for (int T = 4; T <= 26; ++T)
                Set(G, 15, T, 'W');
            for (int K = 1; K <= 5; ++K) {
                Set(G, 15 - K, 4 + K, 'W');
                Set(G, 15 + K, 4 + K, 'W');
            }
        }
        if (Is(IDC_NO))
            for (int Y = 0; Y < CursorSize; ++Y)
                for (int X = 0; X < CursorSize; ++X) {
                    int D2 = (X - 15) * (X - 15) + (Y - 15) * (Y - 15);
                    // The ring covers squared distances from 64 to 100, radius 8 to 10. The slash
                    // is a band no more than one pixel from the diagonal inside it.
                    if ((D2 >= 64 && D2 <= 100) || (std::abs(X - Y) <= 1 && D2 < 64))
                        Set(G, X, Y, 'W');
                }
        Outline(G);
        return FromGrid(G, 15, Is(IDC_UPARROW) ? 4 : 15);
    }
    Arrow(G);
    return FromGrid(G, 0, 0);
}
