/*
 * Keeps the list of open panels in the order of their opening and gives each a drawing layer
 * within its level. Show lists a new panel before initialising and opening it; Close takes it off
 * the list before the panel itself closes, so the queries here no longer count a panel that is on
 * its way out.
 */
#include "engine/panels/PanelKit.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

// Level n owns the layers from n * 1000 to n * 1000 + 999.
constexpr int LAYERS_PER_LEVEL = 1000;
constexpr int LAYER_STEP = 10;
constexpr std::string_view BACKDROP = "Backdrop";
constexpr const char* CLOSING = "isClosing";

int FirstLayer(UILevel level) { return static_cast<int>(level) * LAYERS_PER_LEVEL; }

}  // namespace

void PanelKit::Close(KitPanel* panel) {
  // Leaving the list comes first, so a second Close of the same panel does nothing.
  if (std::erase_if(open_, [&](const Entry& entry) { return entry.panel == panel; }) == 0) return;
  // The backdrop goes on keeping the pointer from what lies under it while the panel fades out.
  for (const Node& child : panel->node().Children()) {
    if (child.Name() != BACKDROP) child.SetInputEnabled(false);
  }
  // A sheet that it covered comes forward again as it goes.
  if (panel->node().HasProperty(CLOSING)) panel->node().Set(CLOSING, true);
  panel->Close();
}

KitPanel* PanelKit::Get(std::string_view name) const {
  const auto found = std::ranges::find(open_, name, &Entry::name);
  return found == open_.end() ? nullptr : found->panel;
}

bool PanelKit::IsPopOpen() const {
  return std::ranges::any_of(open_, [](const Entry& entry) { return entry.panel->IsPanelPop; });
}

bool PanelKit::IsAnyOpenWith(const char* trait) const {
  return std::ranges::any_of(open_, [trait](const Entry& entry) { return entry.panel->node().GetBool(trait); });
}

// Walks the trees of all open panels for the highest upper edge among marked nodes, in pixels
// below the middle; nothing when no marked node is shown. A node centred 300 pixels below the
// middle and 100 high gives 300 - 50 = 250, and the smallest value wins.
std::optional<double> PanelKit::TopOfShownMarked(const char* mark) const {
  std::optional<double> top;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    // A hidden node ends the walk here, so its children are not considered either.
    if (!node.IsShown()) return;
    if (node.HasProperty(mark) && node.GetBool(mark)) {
      const double below_middle = -node.Position().y * PIXELS_PER_UNIT - node.Size().y / 2;
      top = std::min(top.value_or(below_middle), below_middle);
    }
    for (const Node& child : node.Children()) self(self, child);
  };
  for (const Entry& entry : open_) visit(visit, entry.panel->node());
  return top;
}

std::vector<KitPanel*> PanelKit::OpenPanels() const {
  std::vector<KitPanel*> panels;
  for (const Entry& entry : open_) panels.push_back(entry.panel);
  // Stable, so panels that share a layer stay in the order of their opening.
  std::ranges::stable_sort(panels, {}, &KitPanel::Layer);
  return panels;
}

Node PanelKit::Place(std::string_view name, UILevel level) {
  Node node = Build(name);
  // The last layer of the level, above any that NextLayer gives out: 2999 for level 2, where
  // panels reach 2990 at most.
  node.Set("z", FirstLayer(level) + LAYERS_PER_LEVEL - 1);
  return node;
}

Node PanelKit::Build(std::string_view name) { return Resources().Instantiate(name, Stage().Canvas()); }

void PanelKit::Show(KitPanel& panel, UILevel level, bool is_new) {
  if (is_new) {
    panel.layer_ = NextLayer(level);
    panel.node().Set("z", panel.layer_);
    // Listed before Init() runs, so that the panel can already be found, or closed, from there.
    open_.push_back({panel.node().Name(), &panel});
    panel.Init();
  }
  if (Get(panel.node().Name()) == &panel) panel.Open();  // it may have closed itself already
}

// One step above the panel opened last in this level: 2010 for the first in level 2, then 2020.
// The cap at 2990 keeps a panel out of the next level, and further ones then share that layer.
int PanelKit::NextLayer(UILevel level) const {
  int layer = FirstLayer(level);
  for (const Entry& entry : open_) {
    if (entry.panel->Layer() / LAYERS_PER_LEVEL == static_cast<int>(level)) layer = entry.panel->Layer();
  }
  return std::min(layer + LAYER_STEP, FirstLayer(level) + LAYERS_PER_LEVEL - LAYER_STEP);
}

}  // namespace solitaire
