/*
 * Opens a page from a template on the overlay level; the buttons, the back key and calling code
 * all end it through Close.
 */
#include "platform/ads/AdOverlay.h"

#include <utility>

#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"

namespace solitaire::platform {

AdOverlay& AdOverlay::Open(std::string_view template_name, Action on_closed) {
  return PanelKit::Place(template_name, UILevel::Overlay).Add<AdOverlay>(std::move(on_closed));
}

AdOverlay::AdOverlay(const Node& node, Action on_closed) : Component(node), on_closed_(std::move(on_closed)) {
  for (const char* name : {"BtnClose", "BtnContinue"}) {
    if (const Node button = node.TryFind(name)) Button(button).OnClick(*this, [this] { Close(); });
  }
  System().CaptureKeys(*this, [this](Key key) {
    if (key == Key::Back) Close();
  });
}

void AdOverlay::Close() {
  EndAll();
  node().SetActive(false);
  node().Destroy();
  // The callback is taken out of the field before it runs, so a second Close, even one made from
  // inside the callback, finds it empty and reports nothing.
  if (const Action closed = std::exchange(on_closed_, nullptr)) closed();
}

}  // namespace solitaire::platform
