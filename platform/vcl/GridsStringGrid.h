// The grids form files hold: TDrawGrid (cells the program draws in OnDrawCell) and TStringGrid
// (a text per cell, drawn by the grid and edited in place).
#pragma once

#include "Grids.h"

#include <map>
#include <utility>

class TDrawGrid : public TCustomGrid {
    RVX_CLASS(TDrawGrid, TCustomGrid)
public:
    explicit TDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}
    static void Publish(TPublisher<TDrawGrid>& P);
};

class TStringGrid : public TDrawGrid {
    RVX_CLASS(TStringGrid, TDrawGrid)
public:
    explicit TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

    // Empty outside the grid; cells that drop out when the grid shrinks lose their text.
    std::string Cells(Integer ACol, Integer ARow) const;
    void SetCells(Integer ACol, Integer ARow, const std::string& Value);

protected:
    std::string CellText(Integer ACol, Integer ARow) override { return Cells(ACol, ARow); }
    void SetEditText(Integer ACol, Integer ARow, const std::string& Value) override;
    void SizeChanged() override;

private:
    // Only cells that hold text, by column and row.
    std::map<std::pair<Integer, Integer>, std::string> FCells;
};
