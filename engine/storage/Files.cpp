#include "engine/storage/Files.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace solitaire {

namespace {

// The data folder and the program's assets hold nothing larger; a file past this is not one of theirs.
constexpr std::size_t LARGEST_READ = 256 << 20;
// What is read at a time of a file that grew after its size was taken.
constexpr qint64 GROWTH_READ = 64 << 10;
// How many names a new file tries before it gives up: each is drawn at random, so a second try is already rare.
constexpr int NEW_NAME_TRIES = 16;
constexpr std::size_t COPY_CHUNK = 1 << 16;
constexpr mode_t OPEN_TO_OTHERS = S_IRWXG | S_IRWXO;
// File systems that are the system's view of itself, where no file of the player's belongs.
constexpr std::array<decltype(statfs::f_type), 10> SYSTEM_FILE_SYSTEMS = {
    PROC_SUPER_MAGIC, SYSFS_MAGIC,      DEVPTS_SUPER_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
    DEBUGFS_MAGIC,    SECURITYFS_MAGIC, TRACEFS_MAGIC,      BPF_FS_MAGIC,       EFIVARFS_MAGIC};

// Closes a descriptor however the function that opened it ends.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  // Closes it now, answering whether all that was written reached the file.
  bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the file under a new name beside it, has `fill` write it, and renames it into place, which replaces a link or
// anything else that stood there without following it. The new name is never one that exists, so no link can wait
// under it.
bool Replace(const std::filesystem::path& file, const std::function<bool(int)>& fill) {
  if (!Files::MakeFolder(file.parent_path())) return false;
  std::random_device entropy;
  for (int attempt = 0; attempt < NEW_NAME_TRIES; ++attempt) {
    std::filesystem::path unfinished = file;
    unfinished.replace_filename(Format(".{0}.{1:08x}.new", file.filename().string(), entropy()));
    Descriptor output(
        ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR));
    if (!output.IsOpen()) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (fill(output.Get()) && ::fsync(output.Get()) == 0 && output.Close() &&
        ::rename(unfinished.c_str(), file.c_str()) == 0) {
      return true;
    }
    ::unlink(unfinished.c_str());
    return false;
  }
  return false;
}

// Opens a regular file for reading, or answers why not. Without O_NONBLOCK, opening a pipe would wait for a writer
// that may never come.
Files::BoundedRead ReadWith(const std::filesystem::path& file, std::size_t limit, int flags) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags);
  if (descriptor < 0) return {.is_no_file = errno == ELOOP};
  QFile input;
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) ||
      !input.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(descriptor);
    return {.is_no_file = true};
  }
  if (static_cast<std::uint64_t>(facts.st_size) > limit) return {.too_large = true};
  // The file may grow while it is read, so no more than the limit is taken. Memory is taken as the bytes come: a
  // buffer of the limit's size, hundreds of megabytes, would be asked for with every small file.
  const qint64 most = static_cast<qint64>(limit) + 1;
  QByteArray bytes = input.read(std::min<qint64>(most, facts.st_size + 1));
  while (bytes.size() < most && input.error() == QFile::NoError) {
    const QByteArray more = input.read(std::min<qint64>(most - bytes.size(), GROWTH_READ));
    if (more.isEmpty()) break;
    bytes += more;
  }
  if (input.error() != QFile::NoError) return {};
  if (static_cast<std::uint64_t>(bytes.size()) > limit) return {.too_large = true};
  return {.bytes = bytes.toStdString()};
}

// Why the folder must not hold the player's data, or nothing when it may.
std::optional<std::string> Unsafety(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) return "is no folder: its name is empty";
  std::error_code error;
  const fs::path whole = fs::weakly_canonical(fs::absolute(folder, error), error);
  if (error) return std::nullopt;  // a name too long or a folder that cannot be searched fails at its first use
  if (whole == whole.root_path()) return "is the root of the file system";
  if (whole.parent_path() == whole.root_path()) return "is one of the system's own folders";
  fs::path existing = whole;
  while (!fs::exists(fs::status(existing, error)) && existing.has_relative_path()) existing = existing.parent_path();
  struct statfs disk {};
  if (::statfs(existing.c_str(), &disk) == 0 &&
      std::ranges::find(SYSTEM_FILE_SYSTEMS, disk.f_type) != SYSTEM_FILE_SYSTEMS.end()) {
    return "lies on a file system of the system's own";
  }
  struct stat facts {};
  if (::stat(existing.c_str(), &facts) != 0) return std::nullopt;
  if (!S_ISDIR(facts.st_mode)) return existing == whole ? "is no folder" : "lies inside something that is no folder";
  if (existing == whole && facts.st_uid != ::geteuid()) return "belongs to another user";
  // A folder that is shared by design, such as a temporary one, is not the player's to make private.
  if (existing == whole && (facts.st_mode & S_ISVTX) != 0 && (facts.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "is a folder shared with other users";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  return ReadAtMost(file, LARGEST_READ).bytes;
}

std::optional<std::string> Files::ReadOwn(const std::filesystem::path& file) {
  return ReadWith(file, LARGEST_READ, O_NOFOLLOW).bytes;
}

Files::BoundedRead Files::ReadAtMost(const std::filesystem::path& file, std::size_t limit) {
  return ReadWith(file, limit, 0);
}

bool Files::IsFileOrMissing(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  return status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status);
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  return Replace(file, [&](int output) { return WriteAll(output, bytes); });
}

bool Files::CopyAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  const Descriptor input(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat facts {};
  if (!input.IsOpen() || ::fstat(input.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return false;
  return Replace(to, [&](int output) {
    std::string chunk(COPY_CHUNK, '\0');
    for (;;) {
      const ssize_t got = ::read(input.Get(), chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return got == 0;
      if (!WriteAll(output, std::string_view(chunk).substr(0, static_cast<std::size_t>(got)))) return false;
    }
  });
}

std::optional<std::string> Files::Append(const std::filesystem::path& file, std::string_view bytes) {
  // Read as well as write, to see how the last line ends. O_NONBLOCK keeps a pipe from holding the open up.
  const Descriptor output(::open(
      file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR));
  if (!output.IsOpen()) return errno == ELOOP ? "a link stands in its place" : std::strerror(errno);
  struct stat facts {};
  if (::fstat(output.Get(), &facts) != 0) return std::strerror(errno);
  if (!S_ISREG(facts.st_mode)) return "something that is no regular file stands in its place";
  char last = '\n';
  if (facts.st_size > 0 && ::pread(output.Get(), &last, 1, facts.st_size - 1) != 1) return std::strerror(errno);
  const std::string line = last == '\n' ? std::string(bytes) : '\n' + std::string(bytes);
  if (!WriteAll(output.Get(), line)) return std::strerror(errno);
  return std::nullopt;
}

bool Files::MakeFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (folder.empty() || std::filesystem::is_directory(folder, ignored)) return true;
  if (!MakeFolder(folder.parent_path())) return false;
  ::mkdir(folder.c_str(), S_IRWXU);
  return std::filesystem::is_directory(folder, ignored);
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  if (const auto why = Unsafety(path_)) {
    throw UnsafeFolder(Format("the data folder {0} {1}; name another with --data-dir", Excerpt(path_.string()), *why));
  }
  // A folder that cannot be made is reported by the first write; the game is still playable without it.
  if (!Files::MakeFolder(path_)) return;
  // Locking the folder itself writes nothing, and the system lets go of it however the process ends.
  lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) return;
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw FolderInUse("the game is already running on the data folder " + Excerpt(path_.string()));
  }
  // The folder was checked to be the user's own, so only its mode can let others in.
  struct stat facts {};
  if (::fstat(lock_, &facts) == 0 && (facts.st_mode & OPEN_TO_OTHERS) != 0 &&
      ::fchmod(lock_, facts.st_mode & ~OPEN_TO_OTHERS & ALLPERMS) == 0) {
    Log::Report(Format("the data folder {0} was open to other users and is now private", Excerpt(path_.string())));
  }
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace solitaire
