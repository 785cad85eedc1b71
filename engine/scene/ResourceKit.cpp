#include "engine/scene/ResourceKit.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/core/Text.h"
#include "engine/qt/Convert.h"
#include "engine/qt/PictureLibrary.h"
#include "engine/storage/Files.h"

namespace solitaire {
namespace {

constexpr int LARGEST_DECODED_SIDE = 4096;
// Where the build puts the compiled templates, in their folders; Kit/ holds the module of the kit's shared types.
constexpr auto TEMPLATES = ":/ui";

// The decoder would fill the missing part of a JPEG with grey, so look for the end marker after the last scan.
bool IsWholeJpeg(const QByteArray& data) {
  return data.startsWith("\xFF\xD8") && data.lastIndexOf("\xFF\xD9") > data.lastIndexOf("\xFF\xDA");
}

[[noreturn]] void ThrowMissing(const std::filesystem::path& file) {
  throw std::runtime_error(file.string() + ": the asset is missing");
}

[[noreturn]] void ThrowBroken(const QQmlComponent& component) {
  throw std::runtime_error(component.isError() ? component.errorString().simplified().toStdString()
                                               : component.url().path().toStdString() + ": the template is no item");
}

}  // namespace

ResourceKit::ResourceKit(std::filesystem::path folder, QQmlEngine& qml)
    : folder_(std::move(folder)), qml_(qml), pictures_(std::make_unique<PictureLibrary>(folder_ / "art")) {
  qml_.addImportPath(QString("qrc") + TEMPLATES);
  for (QDirIterator found(TEMPLATES, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
    const QFileInfo file = found.nextFileInfo();
    // The theme is a set of values, which cannot be built.
    if (file.baseName() != "Theme")
      templates_[file.baseName().toStdString()].url = "qrc" + file.filePath().toStdString();
  }
  if (templates_.empty()) throw std::logic_error("the program was built without its templates");
}

ResourceKit::~ResourceKit() = default;

std::string ResourceKit::LoadText(std::string_view asset) const {
  std::optional<std::string> text = Files::Read(PathOf(asset));
  if (!text) ThrowMissing(PathOf(asset));
  return std::move(*text);
}

Sprite ResourceKit::LoadSprite(std::string_view name) const {
  Sprite sprite = FindSprite(name);
  if (!sprite) ThrowMissing(pictures_->Folder() / Format("{0}.png", name));
  return sprite;
}

Sprite ResourceKit::LoadSprite(std::string_view bundle, std::string_view name) const {
  return LoadSprite(Format("{0}/{1}", bundle, name));
}

Sprite ResourceKit::FindSprite(std::string_view name) const { return {pictures_->Resolve(std::string(name))}; }

Sprite ResourceKit::FindSprite(std::string_view bundle, std::string_view name) const {
  return FindSprite(Format("{0}/{1}", bundle, name));
}

Sprite ResourceKit::DecodeSprite(const std::string& name, std::string_view bytes) const {
  QByteArray data = ToBytes(bytes);
  const bool is_png = data.startsWith("\x89PNG");
  if (!is_png && !IsWholeJpeg(data)) return {};
  if (Sprite known{pictures_->FindAdded(name, data)}) return known;
  QBuffer buffer(&data);
  QImageReader reader(&buffer, is_png ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > LARGEST_DECODED_SIDE) return {};
  const QImage decoded = reader.read();
  return decoded.isNull() ? Sprite() : Sprite{pictures_->Add(name, data, decoded)};
}

Vec2 ResourceKit::NativeSize(const Sprite& sprite) const {
  if (!sprite) return {};
  const QSizeF size = pictures_->SourceSize(sprite.id);
  return Vec2{size.width(), size.height()} / PictureLibrary::SOURCE_SCALE;
}

void ResourceKit::Prefetch(const Sprite& sprite) const {
  if (sprite) pictures_->Prefetch(sprite.id);
}

void ResourceKit::UnloadUnused() const {
  pictures_->UnloadUnused();
  qml_.collectGarbage();
}

Node ResourceKit::Instantiate(std::string_view name, const Node& parent) {
  QQmlComponent& component = ComponentOf(name);
  if (!parent) throw std::logic_error(Format("{0} needs a parent that exists", name));
  auto* item = qobject_cast<QQuickItem*>(component.beginCreate(qml_.rootContext()));
  if (!item) ThrowBroken(component);
  item->setObjectName(ToQt(name));
  item->setParent(parent.Item());
  item->setParentItem(parent.Item());
  component.completeCreate();
  return Node(item);
}

std::vector<std::string> ResourceKit::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : templates_) names.push_back(name);
  return names;
}

QQmlComponent& ResourceKit::ComponentOf(std::string_view name) {
  const auto found = templates_.find(name);
  if (found == templates_.end()) {
    throw std::runtime_error(Format("there is no template {0}.qml in the program", name));
  }
  auto& [url, component] = found->second;
  if (!component) component = std::make_unique<QQmlComponent>(&qml_, QUrl(ToQt(url)));
  if (!component->isReady()) ThrowBroken(*component);
  return *component;
}

}  // namespace solitaire
