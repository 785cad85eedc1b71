// A long list or grid on a ScrollView that builds only the cells in view and binds them to other rows as it scrolls.
//
//   ScrollReusing& List = Attach<ScrollReusing>("List");
//   List.Fill<TitleCell>("TitleCell", titles.size());
//
// All cells have the size of their template, and as many stand side by side as fit. A cell is named "Cell<index>".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Widgets.h"

namespace solitaire {

class CellReusing : public Component {
 public:
  using Component::Component;

  // Shows the row `index`, which `Index` already holds.
  virtual void ScrollCellIndex(int index) = 0;
  virtual void ScrollCellReturn() {}

  int Index = -1;  // while it shows no row
};

class ScrollReusing final : public Component {
 public:
  explicit ScrollReusing(const Node& node);

  // Shows `count` rows, keeping the scroll position and binding the cells in view again. A Cell is constructed from
  // its node and `arguments`.
  template <typename Cell, typename... Arguments>
  void Fill(std::string_view cell_template, int count, Arguments... arguments) {
    Fill(cell_template, count, [=](const Node& cell) -> CellReusing& { return cell.Add<Cell>(arguments...); });
  }
  void RefreshCells();
  void ClearCells();
  // Brings the row to the middle of the view, as far as the ends allow.
  void ScrollToCell(int index);

 private:
  using CellMaker = std::function<CellReusing&(const Node&)>;

  void Fill(std::string_view cell_template, int count, CellMaker make_cell);
  void BindCellsInView();
  CellReusing& TakeCell();
  void ReturnCellsOutside(int first, int end);
  int Columns() const;

  ScrollView view_{node()};
  std::string cell_template_;
  CellMaker make_cell_;
  Vec2 cell_size_;
  int count_ = 0;
  std::map<int, CellReusing*> bound_;
  std::vector<CellReusing*> spare_;
};

}  // namespace solitaire
