// Finds pictures and keeps them as textures, each at about the size at which it is shown.
//
// Scaling, tinting and greying happen here, once, so the GPU and the software renderer show the same crisp result.
// A picture may lie beside a lighter copy of itself, <name>.light.png, drawn for a common window; a texture that is no
// larger than that copy is made from it, which decodes in a fraction of the time. A picture from outside bytes, decoded
// once already to check them, keeps its pixels at the same scale until its first texture is made from them.
#pragma once

#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QSGTexture>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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

  // Packed pictures have twice the resolution of the canvas, their lighter copies 1.25 times.
  static constexpr double SOURCE_SCALE = 2;
  static constexpr double LIGHT_SCALE = 1.25;

  explicit PictureLibrary(std::filesystem::path folder);
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;
  // Waits for what other cores are still making, which may report a damaged picture to the engine.
  ~PictureLibrary();

  // The memory that a texture of this variant takes.
  static qsizetype BytesOf(const Variant& variant);

  // The id for "bundle/name" or a bare name; empty when there is no such picture.
  std::string Resolve(const std::string& name) const;
  // Takes the bytes of a picture that decode to `decoded`. They stay compressed, a fraction of the pixels' memory; a
  // lighter copy of the pixels stays too, within a budget of a few megabytes for all kept so, until the first texture
  // is made.
  std::string Add(const std::string& name, QByteArray bytes, const QImage& decoded);
  // The id under which Add has taken these very bytes; empty when it has not.
  std::string FindAdded(const std::string& name, const QByteArray& bytes) const;
  QSize SourceSize(const std::string& id);
  // The ids of all the pictures that it knows.
  std::vector<std::string> Ids() const;
  // Reads what a picture's files say of their sizes, ahead of the first item that shows it.
  void ReadSizes(const std::string& id);
  const std::filesystem::path& Folder() const { return folder_; }

  std::shared_ptr<QSGTexture> Texture(const Variant& variant, QQuickWindow& window);
  // Makes the missing ones of these textures, side by side on all cores.
  void Load(const std::set<Variant>& variants, QQuickWindow& window);
  // Makes this texture now and keeps it until it is first shown, within a budget of 12 MB for all kept so;
  // false when it is over the budget and was not made.
  bool Hold(const Variant& variant, QQuickWindow& window);
  // Begins to make this texture on another core, unless it is made or under way already, so that the frame that first
  // shows it finds it made or under way. Whatever the next frame does not show is let go with it.
  void MakeAhead(const Variant& variant);
  // Whether this texture is still being made on another core, begun ahead for a frame.
  bool IsUnderWay(const Variant& variant) const;
  // Lets the frames go on without this texture, begun ahead and still under way, until it is made; then `picture` is
  // asked to draw again.
  void Await(const Variant& variant, QQuickItem& picture, QQuickWindow& window);
  // Whether MakeAhead does anything: a window that draws only when asked has no next frame to make it for.
  void SetMakingAhead(bool is_on) { is_making_ahead_ = is_on; }
  // Lets go of what was made ahead for the frame that has just taken up its textures and did not show.
  void EndFrame();
  // Until the first frame is drawn, begins to decode the picture on another core as soon as an item names it, so that
  // the loading screen's pictures decode while the rest of it is built, and the first frame waits less for them.
  void Prefetch(const std::string& id);
  // Ends that, and lets go of what no frame has taken.
  void EndPrefetch();
  // Drops the textures that nothing shows, but for those held and, within a budget of a few megabytes for all that
  // are kept unshown, those last asked for.
  void UnloadUnused();
  // How many textures it has made or begun to make so far.
  std::uint64_t MadeCount() const { return made_; }
  void UnloadAll();

 private:
  struct Source {
    QSize size;
    QByteArray bytes;  // only of a picture that has no file
    bool has_light = false;
    QSize light_size;    // read with the first texture asked of it
    QImage light_image;  // of a picture from bytes, until its first texture
  };

  struct Loaded {
    std::shared_ptr<QSGTexture> texture;
    std::uint64_t last_use = 0;
  };

  // All that making a texture needs, apart from the library, so that another core can make it while the library
  // changes.
  struct Recipe {
    Variant variant;
    QString file;
    QByteArray bytes;
    QImage light_image;
    bool light_will_do = false;
    QFuture<QImage> decoded;  // of the whole picture, when a frame before the first has begun to decode it
  };

  // A texture begun ahead that no frame waits for, and the pictures that wait for it.
  struct Awaited {
    QFuture<QImage> image;
    QPointer<QQuickWindow> window;
    std::vector<QPointer<QQuickItem>> pictures;
  };

  // Makes a texture of what was made on another core.
  void Keep(const Variant& variant, const QImage& image, QQuickWindow& window);
  // Keeps what is made of the awaited textures and has their pictures draw again.
  void TakeUpAwaited();
  // Stops waiting for it: the pictures that waited draw again and ask anew.
  void LetGo(Awaited awaited);
  qsizetype HeldBytes() const;
  qsizetype KeptPixelBytes() const;
  QString FileOf(const std::string& id) const;
  QString LightFileOf(const std::string& id) const;
  // Reads what Bake needs to know of the lighter copy, if there is one.
  void FindLightSize(const std::string& id);
  Recipe RecipeFor(const Variant& variant);
  static QImage Bake(const Recipe& recipe);

  std::filesystem::path folder_;
  std::unordered_map<std::string, Source> sources_;
  std::unordered_map<std::string, std::string> ids_by_name_;
  std::map<Variant, Loaded> textures_;
  std::map<Variant, std::shared_ptr<QSGTexture>> held_;
  bool is_prefetching_ = true;
  std::unordered_map<std::string, QFuture<QImage>> prefetched_;
  bool is_making_ahead_ = true;
  std::map<Variant, QFuture<QImage>> ahead_;
  qsizetype ahead_bytes_ = 0;
  std::map<Variant, Awaited> awaited_;
  std::vector<QFuture<QImage>> let_go_;  // still under way
  // What other cores post back reaches the library through this, and nothing once it is gone.
  std::shared_ptr<PictureLibrary*> self_ = std::make_shared<PictureLibrary*>(this);
  std::uint64_t uses_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace solitaire
