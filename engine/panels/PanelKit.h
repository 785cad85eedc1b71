// Opens, stacks and closes the screens. At most one panel of a type is open.
//
//   Panels().Open<PanelPopQuit>();
//   Panels().Open<PanelPopAddExp>({.AddExp = gain}).OnClosed([] { ... });
//   Panels().Open<PanelPopPause>(UILevel::Top);
//   if (auto* shop = Panels().Get<PanelPopShop>()) ...
#pragma once

#include <optional>

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace solitaire {

enum class UILevel { Common = 0, AbovePage = 1, PopUp = 2, Top = 7, Overlay = 9 };

// What the kit needs of a panel. A panel type also has a `NAME`, that of its template, a record type `Data` and a
// member `mUIData` that takes the record.
class KitPanel : public Component {
 public:
  using Component::Component;

  int Layer() const { return layer_; }

  // Counts for PanelKit::IsPopOpen.
  bool IsPanelPop = node().GetBool("isPanelPop");

 private:
  friend class PanelKit;

  virtual void Init() = 0;
  virtual void Open() = 0;
  // The panel is out of the table by now, and destroys its node when it is ready to.
  virtual void Close() = 0;

  int layer_ = 0;
};

class PanelKit {
 public:
  // Runs the panel's hooks before it returns. A panel that is already open is opened again with the new record.
  template <typename T>
  T& Open(UILevel level = UILevel::PopUp, typename T::Data data = {}) {
    T* panel = Get<T>();
    const bool is_new = !panel;
    if (is_new) panel = &Build(T::NAME).template Add<T>();
    panel->mUIData = std::move(data);
    Show(*panel, level, is_new);
    return *panel;
  }
  template <typename T>
  T& Open(typename T::Data data) {
    return Open<T>(UILevel::PopUp, std::move(data));
  }

  // A panel counts as closed, and takes no input, from the moment that it starts closing.
  template <typename T>
  void Close() {
    Close(Get(T::NAME));
  }
  void Close(KitPanel* panel);

  template <typename T>
  T* Get() const {
    return static_cast<T*>(Get(T::NAME));
  }
  KitPanel* Get(std::string_view name) const;
  template <typename T>
  bool IsOpen() const {
    return IsOpen(T::NAME);
  }
  bool IsOpen(std::string_view name) const { return Get(name) != nullptr; }
  bool IsPopOpen() const;
  // Whether an open panel's template sets the boolean property `trait`, by which a panel says what it is.
  bool IsAnyOpenWith(const char* trait) const;
  // The top, in canvas pixels below the middle of the window, of the highest shown item of the open panels that
  // declares the boolean property `mark` as true, by which a template marks some of its items. None if no item does.
  std::optional<double> TopOfShownMarked(const char* mark) const;
  // For a routine to await: ends when none of these panels is open.
  template <typename... T>
  Routine UntilClosed() const {
    while ((IsOpen<T>() || ...)) co_await NextFrame();
  }
  // Lowest first.
  std::vector<KitPanel*> OpenPanels() const;

  // Builds a template that is no panel, such as a toast, above the panels of a level.
  static Node Place(std::string_view name, UILevel level);

  void Clear() { open_.clear(); }

 private:
  struct Entry {
    std::string name;
    KitPanel* panel;
  };

  static Node Build(std::string_view name);
  void Show(KitPanel& panel, UILevel level, bool is_new);
  int NextLayer(UILevel level) const;

  std::vector<Entry> open_;
};

PanelKit& Panels();

}  // namespace solitaire
