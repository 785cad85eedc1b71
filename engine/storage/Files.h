// Whole files, and the folder that holds the player's data: the one way to the disk for both.
//
// Every file of the data folder is treated as hostile. Only regular files are read; a write never follows a link,
// since another program may have put one where a file of ours should be: a new file is made under a name nobody else
// holds (O_EXCL, O_NOFOLLOW) and renamed into place, which replaces whatever stood there, and an append opens with
// O_NOFOLLOW. Nothing waits on a pipe.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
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

// Like Read, for a file of the data folder: a link in its place reads as nothing.
std::optional<std::string> ReadOwn(const std::filesystem::path& file);

// Whether the path names a regular file or nothing at all, following links: what else lies in a file's place is in the
// way, since opening a pipe would wait and reading a device would not end.
bool IsFileOrMissing(const std::filesystem::path& file);

// Replaces the file whole or not at all, making missing folders. Both are private to the user. False on failure. A link
// in the file's place is replaced, never followed.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Copies a regular file in the same way. False on failure, and when `from` is no regular file.
bool CopyAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Adds the bytes at the end of the file, made private to the user if it is missing. A file whose last line is cut
// short first gets the newline that it lacks, so that the bytes start a line of their own. Answers why nothing was
// written, or nothing when the bytes were: a link, a pipe, a folder or a device in the file's place is left alone.
std::optional<std::string> Append(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder and its missing parents, private to the user. False on failure.
bool MakeFolder(const std::filesystem::path& folder);

}  // namespace Files

// What a second process on a data folder meets.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a data folder that the game must not use meets: the root or a folder of the system, something that is no
// folder, one on the system's own file systems or one that belongs to another user. The message names the folder and
// says why.
class UnsafeFolder : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The persistent data folder, made if need be and locked against a second process for as long as this lives. A folder
// of the user's own that others may write into is made private first.
class DataFolder {
 public:
  // Throws UnsafeFolder before anything is written, and FolderInUse when another process holds the folder.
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
