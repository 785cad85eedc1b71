// Finds pictures and keeps them as textures, each at about the size at which it is shown.
//
// Scaling, tinting and greying happen here, once, so the GPU and the software renderer show the same crisp result.
#pragma once

#include <QFuture>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
  // The id under which Add has taken these very bytes; empty when it has not.
  std::string FindAdded(const std::string& name, const QByteArray& bytes) const;
  QSize SourceSize(const std::string& id);
  const std::filesystem::path& Folder() const { return folder_; }

  std::shared_ptr<QSGTexture> Texture(const Variant& variant, QQuickWindow& window);
  // Makes the missing ones of these textures, side by side on all cores.
  void Load(const std::set<Variant>& variants, QQuickWindow& window);
  // Makes this texture now and keeps it until it is first shown, within a budget of a few megabytes for all kept so;
  // false when it is over the budget and was not made.
  bool Hold(const Variant& variant, QQuickWindow& window);
  // Until the first frame is drawn, begins to decode the picture on another core as soon as an item names it, so that
  // the loading screen's pictures decode while the rest of it is built, and the first frame waits less for them.
  void Prefetch(const std::string& id);
  // Ends that, and lets go of what no frame has taken.
  void EndPrefetch();
  // Drops the textures that nothing shows, but for a few megabytes of those last asked for and those held.
  void UnloadUnused();
  // How many textures it has made so far.
  std::uint64_t MadeCount() const { return made_; }
  void UnloadAll() {
    held_.clear();
    textures_.clear();
  }

 private:
  struct Source {
    QSize size;
    QByteArray bytes;  // only of a picture that has no file
  };

  struct Loaded {
    std::shared_ptr<QSGTexture> texture;
    std::uint64_t last_use = 0;
  };

  QString FileOf(const std::string& id) const;
  // From the decoded source when there is one.
  QImage Bake(const Variant& variant, QImage source) const;

  std::filesystem::path folder_;
  std::unordered_map<std::string, Source> sources_;
  std::unordered_map<std::string, std::string> ids_by_name_;
  std::map<Variant, Loaded> textures_;
  std::map<Variant, std::shared_ptr<QSGTexture>> held_;
  bool is_prefetching_ = true;
  std::unordered_map<std::string, QFuture<QImage>> prefetched_;
  std::uint64_t uses_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace solitaire
