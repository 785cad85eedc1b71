// Behaviour attached to a node. It is destroyed with the node, before the components of the node's children.
//
//   class CoinBadge final : public Component {
//    public:
//     explicit CoinBadge(const Node& node) : Component(node) { Events().On(*this, GEvent::Item_Info_Update, ...); }
//    private:
//     Text TextCoin = Find<Text>("TextCoin");
//   };
#pragma once

#include "engine/scene/Node.h"

namespace solitaire {

class Component : public Owner {
 public:
  explicit Component(Node node) : node_(std::move(node)) {}

  const Node& node() const { return node_; }

 protected:
  template <typename Widget = Node>
  Widget Find(std::string_view path) const {
    return node_.Find<Widget>(path);
  }

  // Puts a new component on a named object below this one.
  template <typename T, typename... Arguments>
  T& Attach(std::string_view path, Arguments&&... arguments) const {
    return Find(path).template Add<T>(std::forward<Arguments>(arguments)...);
  }

 private:
  Node node_;
};

}  // namespace solitaire
