/*
 * Hands out the game's texts, sprites and templates. Templates are indexed by name at
 * construction, compiled by ComponentOf when first wanted and built under a parent by Instantiate.
 * Sprites are resolved through the PictureLibrary; picture bytes that arrive at run time pass
 * through DecodeSprite, which checks that they are whole before adding them there. The Load calls
 * throw when an asset is missing, while FindSprite and DecodeSprite answer an empty sprite.
 */
#include "engine/scene/ResourceKit.h"

#include <zlib.h>
#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtEndian>
#include <array>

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
  // With neither marker present both searches answer -1, and the comparison fails as it should.
  return data.startsWith("\xFF\xD8") && data.lastIndexOf("\xFF\xD9") > data.lastIndexOf("\xFF\xDA");
}

// The bytes of image data that a PNG's header promises: for each row of each pass a filter byte and its pixels.
std::int64_t PngDataBytes(std::int64_t width, std::int64_t height, int bit_depth, int colour_type, bool interlaced) {
  constexpr std::array<int, 7> CHANNELS = {1, 0, 3, 1, 2, 0, 4};  // by colour type; 0 for none
  // The -1 for an unknown colour type makes IsWholePng unpack nothing and answer false.
  if (colour_type < 0 || colour_type >= std::ssize(CHANNELS) || CHANNELS[colour_type] == 0) return -1;
  const std::int64_t bits = std::int64_t{bit_depth} * CHANNELS[colour_type];
  const auto pass_bytes = [bits](std::int64_t columns, std::int64_t rows) {
    // Rows are padded to whole bytes: 10 pixels of 1 bit take 2 bytes, and 3 with the filter byte.
    // A pass without columns or rows has no filter bytes either.
    return columns == 0 || rows == 0 ? 0 : rows * (1 + (columns * bits + 7) / 8);
  };
  if (!interlaced) return pass_bytes(width, height);
  struct Pass {
    int x, y, dx, dy;
  };
  constexpr Pass ADAM7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::int64_t total = 0;
  for (const Pass& pass : ADAM7) {
    // Counts the columns and rows that a pass touches, rounded up. The second pass starts at
    // column 4 in steps of 8, so a width of 5 gives (5 - 4 + 7) / 8 = 1 column and a width of 4
    // gives none.
    total += pass_bytes((width - pass.x + pass.dx - 1) / pass.dx, (height - pass.y + pass.dy - 1) / pass.dy);
  }
  return total;
}

// The decoder takes a PNG with more image data than its header says and drops the rest, so its chunks are walked and
// its data unpacked and counted first. False for a PNG that is cut short, overlong or malformed.
bool IsWholePng(const QByteArray& data) {
  constexpr qsizetype SIGNATURE = 8;
  constexpr qsizetype CHUNK_FRAME = 12;  // length, type and checksum
  const auto u32 = [&data](qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); };
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  // The pixels are thrown away again; only their number matters, so one buffer serves for the
  // whole picture.
  std::array<Bytef, 64 << 10> scratch{};
  std::int64_t expected = -1;
  std::int64_t unpacked = 0;
  int status = Z_OK;
  bool ended = false;
  for (qsizetype at = SIGNATURE; at + CHUNK_FRAME <= data.size() && !ended;) {
    const qsizetype length = u32(at);
    // Keeps the chunk's body inside the data. The loop's condition has made sure that the right
    // side is not negative. Leaving here keeps `ended` false, so the picture is refused.
    if (length > data.size() - at - CHUNK_FRAME) break;
    const QByteArray type = data.mid(at + 4, 4);
    const char* body = data.constData() + at + 8;
    if (at == SIGNATURE) {
      // The header must come first and be 13 bytes long, which also makes the reads up to body[12]
      // valid.
      if (type != "IHDR" || length != 13) break;
      expected = PngDataBytes(u32(at + 8), u32(at + 12), static_cast<unsigned char>(body[8]),
                              static_cast<unsigned char>(body[9]), body[12] != 0);
    } else if (type == "IDAT" && status == Z_OK) {
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body));
      stream.avail_in = static_cast<uInt>(length);
      // All IDAT chunks form one zlib stream, so the state carries over from one to the next.
      // Unpacking stops once the count passes what the header promised, so an overlong picture
      // costs little more than a whole one.
      while (stream.avail_in > 0 && status == Z_OK && unpacked <= expected) {
        stream.next_out = scratch.data();
        stream.avail_out = scratch.size();
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked += static_cast<std::int64_t>(scratch.size() - stream.avail_out);
        if (status == Z_BUF_ERROR) status = Z_OK;  // it wants more input
      }
    } else if (type == "IEND") {
      ended = true;
    }
    at += CHUNK_FRAME + length;
  }
  inflateEnd(&stream);
  // Z_STREAM_END says that the zlib stream came to its end and its checksum matched; the equal
  // count rules out a byte too few or too many.
  return ended && expected > 0 && status == Z_STREAM_END && unpacked == expected;
}

[[noreturn]] void ThrowMissing(const std::filesystem::path& file) {
  throw std::runtime_error(file.string() + ": the asset is missing");
}

// Covers two cases: a template that failed to compile or build, and one whose root is not a
// QQuickItem.
[[noreturn]] void ThrowBroken(const QQmlComponent& component) {
  throw std::runtime_error(component.isError() ? component.errorString().simplified().toStdString()
                                               : component.url().path().toStdString() + ": the template is no item");
}

}  // namespace

ResourceKit::ResourceKit(std::filesystem::path folder, QQmlEngine& qml)
    : folder_(std::move(folder)), qml_(qml), pictures_(std::make_unique<PictureLibrary>(folder_ / "art")) {
  qml_.addImportPath(QString("qrc") + TEMPLATES);
  // Only the URLs are noted here. The key is the file's base name without its folder, so template
  // names must be unique across all folders.
  for (QDirIterator found(TEMPLATES, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
    const QFileInfo file = found.nextFileInfo();
    // The theme is a set of values, which cannot be built.
    if (file.baseName() != "Theme")
      templates_[file.baseName().toStdString()].url = "qrc" + file.filePath().toStdString();
  }
  if (templates_.empty()) throw std::logic_error("the program was built without its templates");
}

// Defined here because deleting the PictureLibrary needs its complete type.
ResourceKit::~ResourceKit() = default;

std::string ResourceKit::LoadText(std::string_view asset) const {
  std::optional<std::string> text = Files::Read(PathOf(asset));
  // An empty file is not a missing one: it yields an empty text.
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

// The checks run before the decoding: signature, bounds from the header, then a PNG's full count.
// Any failure gives an empty sprite.
Sprite ResourceKit::DecodeSprite(const std::string& name, std::string_view bytes, const PictureFit& fit) const {
  QByteArray data = ToBytes(bytes);
  const bool is_png = data.startsWith("\x89PNG\r\n\x1a\n");
  if (!is_png && (fit.png_only || !IsWholeJpeg(data))) return {};
  // A picture already added is answered here, ahead of the size checks and the decoding.
  if (Sprite known{pictures_->FindAdded(name, data)}) return known;
  QBuffer buffer(&data);
  QImageReader reader(&buffer, is_png ? "png" : "jpeg");
  // Holds the reader to the format that the signature showed, instead of letting it choose by
  // content.
  reader.setAutoDetectImageFormat(false);
  // Comes from the header, so a picture too large is refused before memory is spent on its pixels.
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > LARGEST_DECODED_SIDE) return {};
  if (size.width() > fit.width || size.height() > fit.height) return {};
  if (is_png && !IsWholePng(data)) return {};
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
  // Building in two halves lets the name and both parents be set before completeCreate() finishes
  // the bindings and runs the completion handlers, which may refer to them.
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
  // Compiled once and kept. A component with errors is kept as well, so each later request throws
  // the same errors again.
  if (!component) component = std::make_unique<QQmlComponent>(&qml_, QUrl(ToQt(url)));
  if (!component->isReady()) ThrowBroken(*component);
  return *component;
}

}  // namespace solitaire
