/*
 * Turns a rectangle with elliptical corners into one pixel run per requested row by solving the
 * corner ellipse for each row's half-width, and wears such a list of runs inward by one pixel
 * wherever a row or its neighbour above or below is narrower. The worn runs come from rounded
 * runs, so the two functions are used in that order.
 */
#include "RoundedRuns.h"

#include <algorithm>
#include <cmath>

std::vector<TPixelRun> RoundedRectRuns(const TRect& R, int CornerWidth, int CornerHeight,
                                       int FromRow, int ToRow) {
    // Every run starts empty (First 0, Last -1), so rows outside R need no work. A ToRow below
    // FromRow gives an empty vector.
    std::vector<TPixelRun> Runs(static_cast<size_t>(std::max(0, ToRow - FromRow)));
    if (R.IsEmpty())
        return Runs;
    // In doubles: the sides of a huge rectangle need not fit an int.
    const double CW = std::clamp<double>(CornerWidth, 0, double(R.Right) - R.Left);
    const double CH = std::clamp<double>(CornerHeight, 0, double(R.Bottom) - R.Top);
    // Pixel centres of the corner ellipses; between them the figure is straight.
    const double LeftCentre = R.Left + (CW - 1) / 2, RightCentre = R.Right - 1 - (CW - 1) / 2;
    const double TopCentre = R.Top + (CH - 1) / 2, BottomCentre = R.Bottom - 1 - (CH - 1) / 2;
    const double RX = CW / 2, RY = CH / 2;
    // Only rows inside both the request and R are filled; Y - FromRow is the row's index in Runs.
    for (int Y = std::max(FromRow, R.Top); Y < std::min(ToRow, R.Bottom); ++Y) {
        // DY is how far the row lies beyond the nearer corner centre, and 0 in the straight
        // middle. Example: R.Top 0 and CH 10 give TopCentre 4.5; row 0 has DY 4.5, RY 5 and Ratio
        // 0.9, so Half is RX * sqrt(0.19), about 0.44 * RX.
        const double DY = std::max({0.0, TopCentre - Y, Y - BottomCentre});
        // A CH of 0 makes RY 0; testing DY first keeps 0 / 0 out.
        const double Ratio = DY == 0 ? 0 : DY / RY;
        const double Half = RX * std::sqrt(std::max(0.0, 1.0 - Ratio * Ratio));
        // The tolerance keeps points exactly on the curve inside.
        Runs[static_cast<size_t>(Y - FromRow)] = {
            static_cast<int>(std::ceil(LeftCentre - Half - 1e-9)),
            static_cast<int>(std::floor(RightCentre + Half + 1e-9))};
    }
    return Runs;
}

std::vector<TPixelRun> WornRuns(const std::vector<TPixelRun>& Runs) {
    std::vector<TPixelRun> Out;
    // Only rows 1..size-2 have both neighbours, so output I - 1 belongs to input row I. Fewer than
    // three runs give an empty result.
    for (size_t I = 1; I + 1 < Runs.size(); ++I) {
        const TPixelRun &Above = Runs[I - 1], &Row = Runs[I], &Below = Runs[I + 1];
        if (Above.Empty() || Row.Empty() || Below.Empty()) {
            Out.push_back({});
            continue;
        }
        // Example: Above {2,8}, Row {1,9} and Below {3,7} give {3,7}.
        Out.push_back({std::max({Row.First + 1, Above.First, Below.First}),
                       std::min({Row.Last - 1, Above.Last, Below.Last})});
    }
    return Out;
}
