// What is packed with the application: texts and pictures in its asset folder, object templates compiled into the
// program. A missing or broken asset throws an error that names its file. The kit keeps what was loaded, so callers
// need no cache of their own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class QQmlComponent;
class QQmlEngine;

namespace solitaire {

class PictureLibrary;

// What a place can show of a picture from outside. Past these, or of a kind that it cannot use, a picture is refused
// before it is decoded.
struct PictureFit {
  int width = 4096;  // pixels
  int height = 4096;
  bool png_only = false;  // for a place that shows through the picture's transparent parts
};

class ResourceKit {
 public:
  ResourceKit(std::filesystem::path folder, QQmlEngine& qml);
  ~ResourceKit();

  // The file of an asset such as "Data/games_v1".
  std::filesystem::path PathOf(std::string_view asset) const { return folder_ / asset; }
  std::string LoadText(std::string_view asset) const;

  Sprite LoadSprite(std::string_view name) const;
  Sprite LoadSprite(std::string_view bundle, std::string_view name) const;
  // Empty when there is none: for names that come from stored data.
  Sprite FindSprite(std::string_view name) const;
  Sprite FindSprite(std::string_view bundle, std::string_view name) const;
  // From PNG or JPEG bytes of outside origin; empty when they are no whole picture, or one that does not fit. A PNG
  // holds exactly the rows and the pixels that its header says.
  Sprite DecodeSprite(const std::string& name, std::string_view bytes, const PictureFit& fit = {}) const;
  Vec2 NativeSize(const Sprite& sprite) const;
  // Before the first frame, begins to decode the sprite on another core for the screen that is about to show it.
  void Prefetch(const Sprite& sprite) const;
  void UnloadUnused() const;

  // Builds the template <name>.qml, from any folder of assets/ui, as the last child of `parent`, and names it so.
  Node Instantiate(std::string_view name, const Node& parent);
  // Compiles a template ahead of its first use.
  void Prepare(std::string_view name) { ComponentOf(name); }
  std::vector<std::string> TemplateNames() const;

  PictureLibrary& Pictures() const { return *pictures_; }

 private:
  struct Template {
    std::string url;
    std::unique_ptr<QQmlComponent> component;
  };

  QQmlComponent& ComponentOf(std::string_view name);

  std::filesystem::path folder_;
  QQmlEngine& qml_;
  std::unique_ptr<PictureLibrary> pictures_;
  std::map<std::string, Template, std::less<>> templates_;
};

ResourceKit& Resources();

}  // namespace solitaire
