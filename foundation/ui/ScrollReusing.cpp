/*
 * Shows a long grid with few cells by moving them between rows. BindCellsInView, run every frame,
 * works out the index range in view, returns the cells outside it and takes cells for the indices
 * that lack one. Between calls a cell is either in bound_, under its index, or inactive in spare_.
 * Fill has to come first, since it measures the cell size on which the layout rests.
 */
#include "foundation/ui/ScrollReusing.h"

#include "engine/core/Text.h"
#include "engine/scene/ResourceKit.h"

namespace solitaire {
namespace {

// Cells are bound a little beyond the view, since a glide moves it after they were bound for the frame.
constexpr double MARGIN = 64;

}  // namespace

ScrollReusing::ScrollReusing(const Node& node) : Component(node) {
  EveryFrame([this] { BindCellsInView(); });
}

void ScrollReusing::Fill(std::string_view cell_template, int count, CellMaker make_cell) {
  if (cell_template != cell_template_) ClearCells();
  cell_template_ = cell_template;
  make_cell_ = std::move(make_cell);
  count_ = count;
  // The first cell is built early to be measured, then waits in spare_. Columns() divides by its
  // size, so this comes before the row count.
  if (bound_.empty() && spare_.empty()) {
    spare_.push_back(&TakeCell());
    cell_size_ = spare_.back()->node().Size();
  }
  const int rows = (count + Columns() - 1) / Columns();
  view_.SetContentHeight(rows * cell_size_.y);
  view_.ScrollTo(view_.Offset());
  RefreshCells();
}

void ScrollReusing::RefreshCells() {
  ReturnCellsOutside(0, count_);
  // Walks a copy, so a cell that changes bound_ while it is refreshed does not upset the loop.
  for (const auto& [index, cell] : std::map(bound_)) cell->ScrollCellIndex(index);
  BindCellsInView();
}

void ScrollReusing::ClearCells() {
  count_ = 0;
  // The range is empty, so every bound cell moves to spare_ and is destroyed with the rest.
  ReturnCellsOutside(0, 0);
  for (const CellReusing* cell : std::exchange(spare_, {})) cell->node().Destroy();
}

void ScrollReusing::ScrollToCell(int index) {
  if (count_ == 0) return;
  const int row = index / Columns();
  view_.ScrollTo((row + 0.5) * cell_size_.y - view_.Size().y / 2);
  BindCellsInView();
}

void ScrollReusing::BindCellsInView() {
  if (count_ == 0) return;
  const int columns = Columns();
  const auto row_at = [this](double offset) { return static_cast<int>(std::max(0.0, offset) / cell_size_.y); };
  // With cells 100 high, a view of 600, an offset of 1000 and 3 columns, rows 9 to 16 are bound:
  // first is 9 * 3 = 27 and end is 17 * 3 = 51.
  const int first = row_at(view_.Offset() - MARGIN) * columns;
  const int end = std::min(count_, (row_at(view_.Offset() + view_.Size().y + MARGIN) + 1) * columns);
  ReturnCellsOutside(first, end);

  const double left = (view_.Size().x - columns * cell_size_.x) / 2;
  for (int index = first; index < end; ++index) {
    if (bound_.contains(index)) continue;
    CellReusing& cell = TakeCell();
    bound_[index] = &cell;
    const int row = index / columns;
    cell.node().Set("x", left + index % columns * cell_size_.x);
    cell.node().Set("y", row * cell_size_.y);
    cell.node().SetName(Format("Cell{0}", index));
    cell.node().SetActive(true);
    cell.Index = index;
    cell.ScrollCellIndex(index);
  }
}

CellReusing& ScrollReusing::TakeCell() {
  if (spare_.empty()) {
    const Node cell = Resources().Instantiate(cell_template_, view_.Content());
    cell.SetActive(false);
    return make_cell_(cell);
  }
  CellReusing* cell = spare_.back();
  spare_.pop_back();
  return *cell;
}

void ScrollReusing::ReturnCellsOutside(int first, int end) {
  std::erase_if(bound_, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= first && index < end) return false;
    cell->ScrollCellReturn();
    cell->Index = -1;
    cell->node().SetName(cell_template_);
    cell->node().SetActive(false);
    spare_.push_back(cell);
    return true;
  });
}

// At least 1, since a view narrower than a cell would otherwise make the callers divide by zero.
int ScrollReusing::Columns() const { return std::max(1, static_cast<int>(view_.Size().x / cell_size_.x)); }

}  // namespace solitaire
