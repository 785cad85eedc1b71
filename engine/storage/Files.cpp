#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "engine/qt/Convert.h"

namespace solitaire {

namespace {

// The data folder and the program's assets hold nothing larger; a file past this is not one of theirs.
constexpr std::size_t LARGEST_READ = 256 << 20;

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  return ReadAtMost(file, LARGEST_READ).bytes;
}

Files::BoundedRead Files::ReadAtMost(const std::filesystem::path& file, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return {};
  QFile input;
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) ||
      !input.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(descriptor);
    return {.is_no_file = true};
  }
  if (static_cast<std::uint64_t>(facts.st_size) > limit) return {.too_large = true};
  // The file may grow while it is read, so no more than the limit is taken.
  const QByteArray bytes = input.read(static_cast<qint64>(limit) + 1);
  if (input.error() != QFile::NoError) return {};
  if (static_cast<std::uint64_t>(bytes.size()) > limit) return {.too_large = true};
  return {.bytes = bytes.toStdString()};
}

bool Files::IsFileOrMissing(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  return status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status);
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  // The save would follow a link and put its file in the place of what the link names, even of a device. Such a link
  // is replaced instead.
  std::error_code ignored;
  if (std::filesystem::is_symlink(file, ignored) && !IsFileOrMissing(file)) std::filesystem::remove(file, ignored);
  QSaveFile output(ToQt(file.string()));
  return MakeFolder(file.parent_path()) && output.open(QIODevice::WriteOnly) &&
         output.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
         output.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && output.commit();
}

bool Files::MakeFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (folder.empty() || std::filesystem::is_directory(folder, ignored)) return true;
  if (!MakeFolder(folder.parent_path())) return false;
  ::mkdir(folder.c_str(), S_IRWXU);
  return std::filesystem::is_directory(folder, ignored);
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  // A folder that cannot be made is reported by the first write; the game is still playable without it.
  if (!Files::MakeFolder(path_)) return;
  // Locking the folder itself writes nothing, and the system lets go of it however the process ends.
  lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw std::runtime_error("the game is already running on the data folder " + path_.string());
  }
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace solitaire
