#include "foundation/config/Templates.h"

#include <stdexcept>

#include "engine/core/Text.h"

namespace solitaire {

RowReader::RowReader(std::string_view line) : columns_(SplitText(line, "|")) {}

void RowReader::Next(std::string& text) {
  if (next_ == columns_.size()) throw std::runtime_error(Format("column {0} is missing", next_ + 1));
  text = std::move(columns_[next_++]);
}

void RowReader::Next(int& number) {
  std::string text;
  Next(text);
  const std::optional<int> parsed = ParseNumber(text);
  if (!parsed) throw std::runtime_error(Format("column {0}: \"{1}\" is not a whole number", next_, text));
  number = *parsed;
}

void RowReader::Next(bool& flag) {
  std::string text;
  Next(text);
  const std::string word = ToLowerAscii(TrimText(text));
  if (word != "true" && word != "false") {
    throw std::runtime_error(Format("column {0}: \"{1}\" is neither True nor False", next_, text));
  }
  flag = word == "true";
}

}  // namespace solitaire
