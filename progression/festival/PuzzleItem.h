// One piece of a festival puzzle. It stands for a deal, and lies face down until that deal has been won.
#pragma once

#include "engine/scene/Widgets.h"
#include "progression/festival/FestivalChallengeManager.h"
#include "rules/Deal.h"

namespace solitaire {

class PuzzleItem final : public Component {
 public:
  explicit PuzzleItem(const Node& node);

  // `picture` is the whole puzzle; the template shows this piece's cell of it.
  void SetData(const FestivalPiece& piece, const Sprite& picture, int dealId, bool isShown);
  const FestivalPiece& Piece() const { return piece_; }
  void SetShowState(bool isShown);
  bool GetShowState() const { return IsShowCard; }

  // Stores the level as won and runs `onSaveData` at once, then turns face up after `delay`. A piece that is face up
  // already does none of it.
  void FlipCardAni(const Action& onSaveData, Action onComplete, double delay);

 private:
  void SaveData() const;
  void OnClick() const;

  Node ObjFront = Find("ObjFront");
  Image ImgTar = Find<Image>("ImgTar");
  Node ImgEdge = Find("ImgEdge");  // sets the piece off from its neighbours while it turns
  Node ImgBack = Find("ImgBack");

  FestivalPiece piece_;
  int LevelId = GConstDefine::FIRST_DEAL_ID;
  bool IsShowCard = false;
  bool IsFlippingCard = false;
  Tween turn_;
};

}  // namespace solitaire
