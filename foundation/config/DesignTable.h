// One design table: its rows in file order, and by id.
//
// The text has three header lines, then a row a line with "|" between the columns. Lines end in CRLF, and a CR or LF
// on its own is refused; the last line may go without. Empty lines and those that begin with "|", "//" or "##" are
// skipped. A table without rows is refused.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace solitaire {

// Calls `read` for each row; an error that it throws is passed on with the file and the line.
void ForEachTableRow(std::string_view file, std::string_view text, const std::function<void(std::string_view)>& read);

template <typename Row>
class DesignTable {
 public:
  void Parse(std::string_view file, std::string_view text) {
    ForEachTableRow(file, text, [this](std::string_view line) {
      Row row;
      row.ReadData(line);
      if (!index_.emplace(Format("{}", row.id), rows_.size()).second) {
        throw std::runtime_error(Format("the id {0} is used twice", row.id));
      }
      rows_.push_back(std::move(row));
    });
    // The code reads some rows by position; a table whose row class says what it needs is checked for it here.
    try {
      if (rows_.empty()) throw std::runtime_error("the table holds no rows");
      if constexpr (requires { Row::CheckRows(rows_); }) Row::CheckRows(rows_);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(Format("{0}: {1}", file, error.what()));
    }
  }

  // Null when there is no such row.
  const Row* Find(std::string_view id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }
  const Row* Find(int id) const { return Find(std::to_string(id)); }

  const std::vector<Row>& Rows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Row> rows_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace solitaire
