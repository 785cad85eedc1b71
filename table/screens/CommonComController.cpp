#include "table/screens/CommonComController.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/ItemTool.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/undo/UndoManager.h"
#include "table/effects/AutoCollectAni.h"
#include "table/effects/ChangeCoinAniLayerManager.h"

namespace solitaire {
namespace {

constexpr Vec2 WAND_BESIDE_CARD = {0.2, -0.2};
constexpr double WAND_FLIGHT_SECONDS = 0.6;

struct Swing {
  double degrees;
  double seconds;
};
constexpr Swing WIND_UP = {-20, 0.2};
constexpr Swing SPELL[] = {{50, 0.4}, {30, 0.2}, {50, 0.2}, {0, 0.2}};

}  // namespace

CommonComController::CommonComController(const Node& node) : Component(node) {
  BtnAutoCollect.OnClick(*this, [this] { OnAutoCollectClick(); });
  BtnSkipAutoCollect.OnClick(*this, [] {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    AutoCollectAni::Instance().KillAni();
  });
  Notices().On<ComChangeCoinEventArgv>(*this, ChangeCoinByShowCom);
  Events().On(*this, GEvent::IQ_Score_update, [this] { OnIQScoreUpdate(); });
  Events().On(*this, GEvent::HOW_TO_PLAY_DIALOG_CLOSE, [this] { ObjPosHowToPlay.Play("Dump"); });
  // A flight that the new deal cut short leaves the wand in the air.
  Events().On(*this, GEvent::Distribute_cards, [this] { ObjMagicPartical.SetActive(false); });
}

void CommonComController::FlyMagicParticalAni(Vec2 pos, bool isResetPos, Action onComplete) {
  const Node wand = ObjMagicPartical;
  if (isResetPos) wand.SetPosition(ObjPosMagic.Position());
  wand.SetRotation(0);
  wand.SetActive(true);

  const Sequence flight(GameManager::Instance().CurrentDeal());
  flight.Then(wand.MoveTo(pos + WAND_BESIDE_CARD, WAND_FLIGHT_SECONDS))
      .Then(wand.RotateTo(WIND_UP.degrees, WIND_UP.seconds))
      .Call([] { SoundManager::PlaySound(GSoundKey::Magic); });
  for (const Swing& swing : SPELL) flight.Then(wand.RotateTo(swing.degrees, swing.seconds));
  flight.Call([wand] { wand.SetActive(false); }).Call(std::move(onComplete));
}

void CommonComController::OnAutoCollectClick() const {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  if (!UndoManager::Instance().IsReadyUndo()) return;
  GameManager::Instance().StartAutoCollect();
  HideAutoCollectBtn();
}

void CommonComController::OnIQScoreUpdate() const {
  TxtIQ.SetActive(Contains::IsIQMode.Get());
  TxtIQ.SetText(Format("IQ:{0}", IQManager::Instance().IQScore()));
}

// The label shows what really happened: an empty wallet loses nothing, and one in debt neither loses nor gains.
void CommonComController::ChangeCoinByShowCom(const ComChangeCoinEventArgv& change) {
  constexpr auto COIN = GEnum::ItemType::Coin;
  const int amount = std::max(change.changeCnt, -std::max(0, ItemTool::GetItemCount(COIN)));
  if (amount > 0) {
    ItemTool::AddConsumableItem(COIN, amount);
  } else {
    ItemTool::UseItemCount(COIN, -amount);
  }
  ChangeCoinAniLayerManager::Instance().ShowCoinCom(amount, change.pos, change.isShowCoinImg);
}

}  // namespace solitaire
