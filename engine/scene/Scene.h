// The window and the canvas in it.
//
// The canvas is at least 750 x 1334: a wider window shows more at the sides, a narrower one more above and below.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class QQmlEngine;
class QQmlPropertyMap;
class QQuickWindow;

namespace solitaire {

class ClipDriver;

class Scene {
 public:
  // A headless window takes input and gives screenshots, but draws nothing by itself.
  explicit Scene(bool headless);
  ~Scene();

  // The parent of everything on screen, as large as the window.
  const Node& Canvas() const { return canvas_; }
  // The parent of what is kept out of sight, such as pooled objects.
  const Node& Backstage() const { return backstage_; }
  // The window's size in its own pixels.
  Vec2 ScreenSize() const;

  // Sets a value that every template can read as `host.<name>`.
  void SetTemplateValue(const char* name, const std::string& value) const;
  // Names a font family that texts may take besides the one of the language in use, so that the engine looks it up
  // ahead of the first text in it.
  void AddFontFamily(const std::string& family) { font_families_.insert(family); }
  const std::set<std::string>& FontFamilies() const { return font_families_; }
  // Rows, columns and texts lay themselves out at the end of the frame; this does it now, for code that measures.
  void UpdateLayout() const;

  // What follows is for the engine, the application and the tools.
  QQuickWindow& Window() const { return *window_; }
  QQmlEngine& Qml() const { return *qml_; }
  Vec2 WindowToWorld(Vec2 point) const;
  Vec2 WorldToWindow(Vec2 world) const;
  double DevicePixelsPerCanvasPixel() const;
  // Has a headless window draw the frame that a real one would draw now. False when there is none.
  bool DrawIfChanged() const;

  // Queues input for the next frame, and wakes a sleeping loop for it.
  void QueueInput(Action action);
  void DeliverInput();
  // Ends a press or a drag that is under way.
  void ReleasePointer() const;
  void AdvanceClips(double seconds) const;
  void DestroyLater(const Node& node) { doomed_.push_back(node); }
  void DestroyDoomed();
  // Nothing waits for the next frame: no input, no clip playing, nothing to destroy.
  bool IsStill() const;
  // Destroys every node, and lets go of what was drawn.
  void Clear();

 private:
  void FitCanvas();

  std::unique_ptr<QQmlPropertyMap> host_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<ClipDriver> clips_;
  Node canvas_;
  Node backstage_;
  double scale_ = 1;
  std::set<std::string> font_families_;
  std::vector<Action> input_;
  std::vector<Node> doomed_;
};

Scene& Stage();

}  // namespace solitaire
