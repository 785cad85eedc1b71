/*
 * Turns the columns of a table line into typed fields, and checks the prize wheel's rows as a
 * whole. The number and flag readers go through the text reader, which alone moves next_ on.
 */
#include "foundation/config/Templates.h"

#include <stdexcept>

#include "engine/core/Text.h"

namespace solitaire {

RowReader::RowReader(std::string_view line) : columns_(SplitText(line, "|")) {}

void RowReader::Next(std::string& text) {
  // next_ counts from 0 and the message from 1: a fourth read of a line with three columns reports
  // column 4.
  if (next_ == columns_.size()) throw std::runtime_error(Format("column {0} is missing", next_ + 1));
  text = std::move(columns_[next_++]);
}

void RowReader::Next(int& number) {
  std::string text;
  Next(text);
  const std::optional<int> parsed = ParseNumber(text);
  // Reading the text has already moved next_ on, so here it is the column's number counted from 1.
  if (!parsed) throw std::runtime_error(Format("column {0}: \"{1}\" is not a whole number", next_, Excerpt(text)));
  number = *parsed;
}

void RowReader::Next(bool& flag) {
  std::string text;
  Next(text);
  const std::string word = ToLowerAscii(TrimText(text));
  if (word != "true" && word != "false") {
    throw std::runtime_error(Format("column {0}: \"{1}\" is neither True nor False", next_, Excerpt(text)));
  }
  flag = word == "true";
}

void DialTemplate::CheckRows(const std::vector<DialTemplate>& rows) {
  bool fits = std::ssize(rows) == SLOT_COUNT;
  int weights = 0;
  // Testing fits first keeps a table with too few rows from being indexed past its end.
  for (int slot = 0; fits && slot < SLOT_COUNT; ++slot) {
    fits = rows[slot].id == slot && rows[slot].weight >= 0 && rows[slot].weight <= TOTAL_WEIGHT;
    weights += rows[slot].weight;
  }
  if (!fits || weights != TOTAL_WEIGHT) {
    throw std::runtime_error(
        Format("the prize wheel needs {0} rows with the ids 0 to {1} in order and weights that add "
               "up to {2}; there are {3} rows",
               SLOT_COUNT, SLOT_COUNT - 1, TOTAL_WEIGHT, rows.size()));
  }
}

}  // namespace solitaire
