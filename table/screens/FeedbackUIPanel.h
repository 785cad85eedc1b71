// The banner of rule tips: a page for each, of which FeedbackManager shows the fitting one. It leaves by itself.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class FeedbackUIPanel final : public Component {
 public:
  explicit FeedbackUIPanel(const Node& node);

  // Shows a page, from 1, and starts the wait before leaving anew.
  void showContent(int index);

 private:
  void refreshLanguage() const;
  void closeFeedback() const;

  int _index = 1;
  Tween _seq;
  Node bg = Find("bg");
  Text TextTitle = Find<Text>("TextTitle");
  Text TextPages = Find<Text>("TextPages");
  Text TextDes = Find<Text>("TextDes");
  Text TextNoFeedback = Find<Text>("CheckBoxButton/Title");
  Text TextNext = Find<Text>("ButtonNext/Title");
  Text TextClose = Find<Text>("ButtonClose/Title");
};

}  // namespace solitaire
