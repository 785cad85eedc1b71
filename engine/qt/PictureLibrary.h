// Finds pictures and keeps them as textures, each at about the size at which it is shown.
//
// Scaling, tinting and greying happen here, once, so the GPU and the software renderer show the same crisp result.
#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace solitaire {

class PictureLibrary {
 public:
  struct Variant {
    friend auto operator<=>(const Variant&, const Variant&) = default;

    std::string id;
    int width = 0;
    int height = 0;
    QRgb tint = 0;
    bool grey = false;
    int corner_radius = 0;
  };

  // Packed pictures have twice the resolution of the canvas.
  static constexpr double SOURCE_SCALE = 2;

  explicit PictureLibrary(std::filesystem::path folder);

  // The id for "bundle/name" or a bare name; empty when there is no such picture.
  std::string Resolve(const std::string& name) const;
  // Takes the bytes of a picture known to decode to `size`. They stay compressed, a fraction of the pixels' memory.
  std::string Add(const std::string& name, QByteArray bytes, QSize size);
  QSize SourceSize(const std::string& id);
  const std::filesystem::path& Folder() const { return folder_; }

  std::shared_ptr<QSGTexture> Texture(const Variant& variant, QQuickWindow& window);
  // Drops the textures that nothing shows.
  void UnloadUnused();
  void UnloadAll() { textures_.clear(); }

 private:
  struct Source {
    QSize size;
    QByteArray bytes;  // only of a picture that has no file
  };

  QString FileOf(const std::string& id) const;
  QImage Bake(const Variant& variant) const;
  qsizetype UnusedBytes() const;

  std::filesystem::path folder_;
  std::unordered_map<std::string, Source> sources_;
  std::unordered_map<std::string, std::string> ids_by_name_;
  std::map<Variant, std::shared_ptr<QSGTexture>> textures_;
};

}  // namespace solitaire
