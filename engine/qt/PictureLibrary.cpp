#include "engine/qt/PictureLibrary.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrentMap>
#include <QtConcurrentRun>
#include <QtEndian>
#include <span>

#include "engine/qt/Convert.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

constexpr qsizetype UNUSED_BYTES_LIMIT = 16 << 20;
constexpr qsizetype HELD_BYTES_LIMIT = 12 << 20;
// Twice the largest set of pictures that a panel shows, so that a window that stops drawing stops making them soon.
constexpr qsizetype AHEAD_BYTES_LIMIT = 8 << 20;
// A texture smaller than this, a spark's, is made in the frame as soon as ahead of it.
constexpr qsizetype LEAST_AHEAD_BYTES = 1 << 10;
// A larger one, a board's, is made in the frame too: decoded beside all else that a new deal builds, it would raise
// the peak of memory.
constexpr qsizetype MOST_AHEAD_BYTES = 1 << 20;
// Enough for a festival's entry and top pictures, which the first showings want, but not for all its puzzles.
constexpr qsizetype KEPT_PIXELS_LIMIT = 3 << 20;
constexpr QRgb NO_TINT = 0xFFFFFFFF;
constexpr std::string_view LIGHT_SUFFIX = ".light";

std::string AddedId(const std::string& name) { return "decoded/" + name; }

void Recolour(QImage& image, QRgb tint, bool grey) {
  const QRgb factor = qPremultiply(tint);
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      if (grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
      pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                    qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
  }
}

QImage Rounded(const QImage& image, int radius) {
  QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawRoundedRect(image.rect(), radius, radius);
  return rounded;
}

// The size that a PNG file's header gives, or none. Read by hand, since the first QImageReader has Qt load every
// plugin for pictures, which the first frame would wait for.
QSize PngSize(const QString& file) {
  constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);  // with the header's length
  constexpr qint64 HEADER_BYTES = 24;  // the signature, then the width and the height, four bytes each, high first
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return {};
  const QByteArray header = input.read(HEADER_BYTES);
  if (header.size() != HEADER_BYTES || !header.startsWith(QByteArrayView(SIGNATURE.data(), SIGNATURE.size())))
    return {};
  const auto word = [&header](qsizetype at) {
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(header.constData()) + at);
  };
  const quint32 width = word(SIGNATURE.size());
  const quint32 height = word(SIGNATURE.size() + 4);
  constexpr quint32 LARGEST = std::numeric_limits<int>::max();
  if (width == 0 || height == 0 || width > LARGEST || height > LARGEST) return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Calls `found` with the name of the folder and the name without ".png" of each picture under `path`. The launch waits
// for this walk, which takes a fraction of the standard library's.
template <typename Found>
void FindPictures(const std::string& path, const std::string& folder, const Found& found) {
  constexpr std::string_view PNG = ".png";
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(path.c_str()), ::closedir);
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // A link to a folder is not followed, so that no loop of links can hold the launch.
    bool is_folder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat facts {};
      is_folder = ::lstat((path + '/' + entry->d_name).c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
    }
    if (is_folder) {
      FindPictures(path + '/' + entry->d_name, entry->d_name, found);
    } else if (name.size() > PNG.size() && name.ends_with(PNG)) {
      found(folder, std::string(name.substr(0, name.size() - PNG.size())));
    }
  }
}

}  // namespace

PictureLibrary::PictureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  // A missing folder is reported with the first picture that is asked for.
  FindPictures(folder_.string(), folder_.filename().string(), [this](const std::string& folder, std::string name) {
    const bool is_light = name.ends_with(LIGHT_SUFFIX);
    if (is_light) name.resize(name.size() - LIGHT_SUFFIX.size());
    std::string id = folder + '/' + name;
    sources_[id].has_light |= is_light;
    if (is_light) return;
    // Of two pictures with one name, the bare name means the same one on every machine.
    if (std::string& known = ids_by_name_[std::move(name)]; known.empty() || id < known) known = id;
  });
}

qsizetype PictureLibrary::BytesOf(const Variant& variant) {
  return qsizetype{variant.width} * variant.height * qsizetype{sizeof(QRgb)};
}

std::string PictureLibrary::Resolve(const std::string& name) const {
  if (sources_.contains(name)) return name;
  const auto found = ids_by_name_.find(name);
  return found == ids_by_name_.end() ? std::string() : found->second;
}

std::string PictureLibrary::Add(const std::string& name, QByteArray bytes, const QImage& decoded) {
  std::string id = AddedId(name);
  std::erase_if(textures_, [&](const auto& entry) { return entry.first.id == id; });
  std::erase_if(ahead_, [&](const auto& entry) { return entry.first.id == id; });
  std::erase_if(awaited_, [&](auto& entry) {
    if (entry.first.id != id) return false;
    LetGo(std::move(entry.second));
    return true;
  });
  Source& source = sources_[id] = {decoded.size(), std::move(bytes)};
  const QSize light = (QSizeF(decoded.size()) * (LIGHT_SCALE / SOURCE_SCALE)).toSize();
  if (KeptPixelBytes() + BytesOf({.width = light.width(), .height = light.height()}) <= KEPT_PIXELS_LIMIT) {
    source.light_image = decoded.scaled(light, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    source.light_size = light;
  }
  return id;
}

std::string PictureLibrary::FindAdded(const std::string& name, const QByteArray& bytes) const {
  const auto found = sources_.find(AddedId(name));
  return found != sources_.end() && found->second.bytes == bytes ? found->first : std::string();
}

QSize PictureLibrary::SourceSize(const std::string& id) {
  QSize& size = sources_.at(id).size;
  if (!size.isValid()) size = PngSize(FileOf(id));
  if (!size.isValid()) size = QImageReader(FileOf(id), "png").size();
  return size;
}

std::vector<std::string> PictureLibrary::Ids() const {
  std::vector<std::string> ids;
  ids.reserve(sources_.size());
  for (const auto& [id, source] : sources_) ids.push_back(id);
  return ids;
}

void PictureLibrary::ReadSizes(const std::string& id) {
  if (!sources_.contains(id)) return;  // added and gone since
  SourceSize(id);
  FindLightSize(id);
}

std::shared_ptr<QSGTexture> PictureLibrary::Texture(const Variant& variant, QQuickWindow& window) {
  if (!textures_.contains(variant)) Load({variant}, window);
  Loaded& loaded = textures_.at(variant);
  loaded.last_use = ++uses_;
  held_.erase(variant);  // whatever shows it keeps it from now on
  return loaded.texture;
}

bool PictureLibrary::Hold(const Variant& variant, QQuickWindow& window) {
  if (held_.contains(variant)) return true;
  if (HeldBytes() + BytesOf(variant) > HELD_BYTES_LIMIT) return false;
  Load({variant}, window);
  held_[variant] = textures_.at(variant).texture;
  return true;
}

void PictureLibrary::Load(const std::set<Variant>& variants, QQuickWindow& window) {
  const auto is_loaded = [this](const Variant& variant) { return textures_.contains(variant); };
  if (std::ranges::all_of(variants, is_loaded)) return;
  UnloadUnused();

  std::vector<std::pair<Variant, QFuture<QImage>>> under_way;
  std::vector<std::pair<Recipe, QImage>> missing;
  for (const Variant& variant : variants) {
    if (is_loaded(variant)) continue;
    if (auto ahead = ahead_.extract(variant)) {
      ahead_bytes_ -= BytesOf(variant);
      under_way.emplace_back(variant, std::move(ahead.mapped()));
    } else if (auto awaited = awaited_.extract(variant)) {
      // This frame shows it after all; those that waited draw with it.
      under_way.emplace_back(variant, awaited.mapped().image);
      LetGo(std::move(awaited.mapped()));
    } else {
      missing.emplace_back(RecipeFor(variant), QImage());
    }
  }
  // The largest first, so that no core is left with a large one after the others are done.
  std::ranges::sort(missing, std::greater(), [](const auto& picture) { return BytesOf(picture.first.variant); });
  QtConcurrent::blockingMap(missing, [](auto& picture) { picture.second = Bake(picture.first); });
  made_ += missing.size();

  std::vector<std::pair<Variant, QImage>> made;
  for (auto& [recipe, image] : missing) made.emplace_back(recipe.variant, std::move(image));
  for (auto& [variant, image] : under_way) made.emplace_back(variant, image.result());
  for (const auto& [variant, image] : made) Keep(variant, image, window);
}

void PictureLibrary::Keep(const Variant& variant, const QImage& image, QQuickWindow& window) {
  // The cache has this texture now, and the bytes make any other.
  if (Source& source = sources_.at(variant.id); !source.bytes.isEmpty()) {
    source.light_image = {};
    source.light_size = {};
  }
  textures_[variant] = {
      std::shared_ptr<QSGTexture>(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas)), ++uses_};
}

bool PictureLibrary::IsUnderWay(const Variant& variant) const {
  if (const auto awaited = awaited_.find(variant); awaited != awaited_.end())
    return !awaited->second.image.isFinished();
  const auto ahead = ahead_.find(variant);
  return ahead != ahead_.end() && !ahead->second.isFinished();
}

void PictureLibrary::Await(const Variant& variant, QQuickItem& picture, QQuickWindow& window) {
  auto [entry, is_new] = awaited_.try_emplace(variant);
  Awaited& awaited = entry->second;
  awaited.pictures.emplace_back(&picture);
  if (!is_new) return;
  auto ahead = ahead_.extract(variant);
  ahead_bytes_ -= BytesOf(variant);
  awaited.image = std::move(ahead.mapped());
  awaited.window = &window;
  awaited.image.then([self = std::weak_ptr(self_)](const QImage& /*made*/) {
    Jobs().Post([self] {
      if (const std::shared_ptr<PictureLibrary*> library = self.lock()) (*library)->TakeUpAwaited();
    });
  });
}

void PictureLibrary::TakeUpAwaited() {
  for (auto entry = awaited_.begin(); entry != awaited_.end();) {
    Awaited& awaited = entry->second;
    if (!awaited.image.isFinished()) {
      ++entry;
      continue;
    }
    // A window that has let go of its scene graph makes the texture when a frame asks for it.
    if (awaited.window && awaited.window->isSceneGraphInitialized())
      Keep(entry->first, awaited.image.result(), *awaited.window);
    LetGo(std::move(awaited));
    entry = awaited_.erase(entry);
  }
}

void PictureLibrary::LetGo(Awaited awaited) {
  if (!awaited.image.isFinished()) let_go_.push_back(std::move(awaited.image));
  for (const QPointer<QQuickItem>& picture : awaited.pictures) {
    if (picture) picture->update();
  }
}

void PictureLibrary::MakeAhead(const Variant& variant) {
  const qsizetype bytes = BytesOf(variant);
  if (!is_making_ahead_ || bytes < LEAST_AHEAD_BYTES || bytes > MOST_AHEAD_BYTES || textures_.contains(variant) ||
      ahead_.contains(variant))
    return;
  if (ahead_bytes_ + bytes > AHEAD_BYTES_LIMIT) return;
  ahead_bytes_ += bytes;
  ++made_;
  ahead_.emplace(variant, QtConcurrent::run([recipe = RecipeFor(variant)] { return Bake(recipe); }));
}

void PictureLibrary::EndFrame() {
  std::erase_if(let_go_, [](const QFuture<QImage>& image) { return image.isFinished(); });
  for (auto& [variant, image] : ahead_) {
    if (!image.isFinished()) let_go_.push_back(std::move(image));
  }
  ahead_.clear();
  ahead_bytes_ = 0;
}

void PictureLibrary::UnloadAll() {
  held_.clear();
  textures_.clear();
  for (auto& [variant, awaited] : awaited_) LetGo(std::move(awaited));
  awaited_.clear();
  EndFrame();
}

PictureLibrary::~PictureLibrary() {
  for (auto& [variant, image] : ahead_) image.waitForFinished();
  for (auto& [variant, awaited] : awaited_) awaited.image.waitForFinished();
  for (QFuture<QImage>& image : let_go_) image.waitForFinished();
}

void PictureLibrary::UnloadUnused() {
  std::vector<decltype(textures_)::iterator> unused;
  for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
    if (entry->second.texture.use_count() == 1) unused.push_back(entry);
  }
  std::ranges::sort(unused, std::greater(), [](const auto& entry) { return entry->second.last_use; });
  // What is held for its first showing counts within the budget, so a closed panel's pictures go before those.
  qsizetype bytes = HeldBytes();
  for (const auto& entry : unused) {
    bytes += BytesOf(entry->first);
    if (bytes > UNUSED_BYTES_LIMIT) textures_.erase(entry);
  }
}

qsizetype PictureLibrary::HeldBytes() const {
  qsizetype bytes = 0;
  for (const auto& [held, texture] : held_) bytes += BytesOf(held);
  return bytes;
}

qsizetype PictureLibrary::KeptPixelBytes() const {
  qsizetype bytes = 0;
  for (const auto& [id, source] : sources_) bytes += source.light_image.sizeInBytes();
  return bytes;
}

void PictureLibrary::Prefetch(const std::string& id) {
  if (!is_prefetching_ || prefetched_.contains(id) || !sources_.at(id).bytes.isEmpty()) return;
  prefetched_[id] = QtConcurrent::run([file = FileOf(id)] { return QImage(file, "png"); });
}

void PictureLibrary::EndPrefetch() {
  is_prefetching_ = false;
  prefetched_.clear();
}

QString PictureLibrary::FileOf(const std::string& id) const { return ToQt((folder_ / (id + ".png")).string()); }

QString PictureLibrary::LightFileOf(const std::string& id) const {
  return ToQt((folder_ / (id + std::string(LIGHT_SUFFIX) + ".png")).string());
}

void PictureLibrary::FindLightSize(const std::string& id) {
  Source& source = sources_.at(id);
  if (source.has_light && !source.light_size.isValid()) source.light_size = PngSize(LightFileOf(id));
}

PictureLibrary::Recipe PictureLibrary::RecipeFor(const Variant& variant) {
  FindLightSize(variant.id);
  const Source& source = sources_.at(variant.id);
  Recipe recipe{.variant = variant, .bytes = source.bytes, .light_image = source.light_image};
  recipe.light_will_do = source.light_size.width() >= variant.width && source.light_size.height() >= variant.height;
  recipe.file = recipe.light_will_do ? LightFileOf(variant.id) : FileOf(variant.id);
  if (const auto prefetched = prefetched_.find(variant.id); prefetched != prefetched_.end())
    recipe.decoded = prefetched->second;
  return recipe;
}

QImage PictureLibrary::Bake(const Recipe& recipe) {
  const Variant& variant = recipe.variant;
  QImage image = recipe.decoded.isValid() ? recipe.decoded.result()
                 : recipe.bytes.isEmpty() ? QImage(recipe.file, "png")
                 : recipe.light_will_do   ? recipe.light_image
                                          : QImage::fromData(recipe.bytes);
  if (image.isNull()) {
    // Drawing is no place to throw from.
    Jobs().Post([file = recipe.file] { throw std::runtime_error(file.toStdString() + ": the picture is damaged"); });
    image = QImage(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
  }
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image = image.scaled(variant.width, variant.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (variant.tint != NO_TINT || variant.grey) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    Recolour(image, variant.tint, variant.grey);
  }
  return variant.corner_radius > 0 ? Rounded(image, variant.corner_radius) : image;
}

}  // namespace solitaire
