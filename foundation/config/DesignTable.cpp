#include "foundation/config/DesignTable.h"

namespace solitaire {
namespace {

constexpr std::size_t HEADER_LINES = 3;

bool IsSkipped(std::string_view line) {
  return line.empty() || line == "\r" || line.starts_with('|') || line.starts_with("//") || line.starts_with("##");
}

}  // namespace

void ForEachTableRow(std::string_view file, std::string_view text, const std::function<void(std::string_view)>& read) {
  if (text.find('\n') != std::string_view::npos && text.find("\r\n") == std::string_view::npos) {
    throw std::runtime_error(Format("{0}:1: the lines do not end in CRLF", file));
  }
  // The format drops the last character; of a closing line end, that would leave a CR in the last column.
  text.remove_suffix(text.ends_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));

  const std::vector<std::string> lines = SplitText(text, "\r\n");
  for (std::size_t i = HEADER_LINES; i < lines.size(); ++i) {
    try {
      if (!IsSkipped(lines[i])) read(lines[i]);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(Format("{0}:{1}: {2}", file, i + 1, error.what()));
    }
  }
}

}  // namespace solitaire
