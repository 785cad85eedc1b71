// Whole files, and the folder that holds the player's data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace solitaire {

namespace Files {

// A regular file's bytes, or nothing when it is missing, cannot be read, is no regular file (a folder, a device, a
// pipe) or is past any size that the program reads. Never waits for a writer.
std::optional<std::string> Read(const std::filesystem::path& file);

// What ReadAtMost found: the bytes, or nothing with the reason.
struct BoundedRead {
  std::optional<std::string> bytes;
  bool too_large = false;
  bool is_no_file = false;  // a folder, a device or a pipe, which are refused unread
};

// Like Read, for a file of at most `limit` bytes: a file that holds more is refused without being read.
BoundedRead ReadAtMost(const std::filesystem::path& file, std::size_t limit);

// Whether the path names a regular file or nothing at all, following links: what else lies in a file's place is in the
// way, since opening a pipe would wait and reading a device would not end.
bool IsFileOrMissing(const std::filesystem::path& file);

// Replaces the file whole or not at all, making missing folders. Both are private to the user. False on failure. A link
// to a regular file is followed; a link to anything else is replaced.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder and its missing parents, private to the user. False on failure.
bool MakeFolder(const std::filesystem::path& folder);

}  // namespace Files

// The persistent data folder, made if need be and locked against a second process for as long as this lives.
class DataFolder {
 public:
  // Throws when another process holds the folder.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

const std::filesystem::path& PersistentDataPath();

}  // namespace solitaire
