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

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = input.readAll();
  return input.error() == QFile::NoError ? std::optional(bytes.toStdString()) : std::nullopt;
}

Files::BoundedRead Files::ReadAtMost(const std::filesystem::path& file, std::size_t limit) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return {};
  const auto too_large = [limit](qint64 size) { return static_cast<std::uint64_t>(size) > limit; };
  // A device or a pipe has no size to tell, so it is read one byte past the limit to see whether it goes on.
  if (!input.isSequential() && too_large(input.size())) return {.too_large = true};
  QByteArray bytes;
  while (!too_large(bytes.size())) {
    const QByteArray more = input.read(static_cast<qint64>(limit) + 1 - bytes.size());
    if (more.isEmpty()) break;
    bytes += more;
  }
  if (input.error() != QFile::NoError) return {};
  if (too_large(bytes.size())) return {.too_large = true};
  return {.bytes = bytes.toStdString()};
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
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
