// The play screen's controls that the game drives: the auto-collect and skip buttons, the IQ text and the magic wand.
// It also settles the coins that moves win and lose.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Widgets.h"
#include "foundation/events/GEvent.h"

namespace solitaire {

class CommonComController final : public Component, public SceneSingleton<CommonComController> {
 public:
  explicit CommonComController(const Node& node);

  void ShowAutoCollectBtn() const { BtnAutoCollect.SetActive(true); }
  void HideAutoCollectBtn() const { BtnAutoCollect.SetActive(false); }
  void ShowSkipAutoCollectBtn() const { BtnSkipAutoCollect.SetActive(true); }
  void HideSkipAutoCollectBtn() const { BtnSkipAutoCollect.SetActive(false); }

  Vec2 GetHowToPlayIconPos() const { return ObjPosHowToPlay.Position(); }

  // Flies the wand to the card at the world position `pos`, from the magic button when `isResetPos` and else from where
  // it last was, and waves it. A new deal calls the flight off, and `onComplete` with it.
  void FlyMagicParticalAni(Vec2 pos, bool isResetPos, Action onComplete);

 private:
  // The place, moved in from a side of the window as far as the wand's sparkles need to stay inside it.
  Vec2 InsideTheWindow(Vec2 place) const;
  void OnAutoCollectClick() const;
  void OnIQScoreUpdate() const;
  static void ChangeCoinByShowCom(const ComChangeCoinEventArgv& change);

  Button BtnAutoCollect = Find<Button>("BtnAutoCollect");
  Button BtnSkipAutoCollect = Find<Button>("BtnSkipAutoCollect");
  Text TxtIQ = Find<Text>("TxtIQ");
  Node ObjMagicPartical = Find("ObjMagicPartical");
  Node Sparkles = Find("ObjMagicPartical/Sparkles");
  Node ObjPosMagic = Find("BtnMagic");
  Node ObjPosHowToPlay = Find("BtnHowToPlay");
};

}  // namespace solitaire
