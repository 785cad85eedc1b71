#include "foundation/config/DesignTable.h"

namespace solitaire {
namespace {

constexpr std::size_t HEADER_LINES = 3;

bool IsSkipped(std::string_view line) {
  return line.empty() || line.starts_with('|') || line.starts_with("//") || line.starts_with("##");
}

}  // namespace

void ForEachTableRow(std::string_view file, std::string_view text, const std::function<void(std::string_view)>& read) {
  // Only a closing line end goes; a last row without one is read whole.
  if (text.ends_with("\r\n")) text.remove_suffix(2);

  const std::vector<std::string> lines = SplitText(text, "\r\n");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A lone CR or LF would join two rows into one, or put a CR into a cell.
    if (lines[i].find_first_of("\r\n") != std::string::npos) {
      throw std::runtime_error(Format("{0}:{1}: the line does not end in CRLF", file, i + 1));
    }
  }
  for (std::size_t i = HEADER_LINES; i < lines.size(); ++i) {
    try {
      if (!IsSkipped(lines[i])) read(lines[i]);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(Format("{0}:{1}: {2}", file, i + 1, error.what()));
    }
  }
}

}  // namespace solitaire
