#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <stdexcept>

#include "engine/qt/Convert.h"

namespace solitaire {

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = input.readAll();
  return input.error() == QFile::NoError ? std::optional(bytes.toStdString()) : std::nullopt;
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
