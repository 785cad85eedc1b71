#include "table/screens/CommonComController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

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
  flight.Then(wand.MoveTo(InsideTheWindow(pos + WAND_BESIDE_CARD), WAND_FLIGHT_SECONDS))
      .Then(wand.RotateTo(WIND_UP.degrees, WIND_UP.seconds))
      .Call([] { SoundManager::PlaySound(GSoundKey::Magic); });
  for (const Swing& swing : SPELL) flight.Then(wand.RotateTo(swing.degrees, swing.seconds));
  flight.Call([wand] { wand.SetActive(false); }).Call(std::move(onComplete));
}

Vec2 CommonComController::InsideTheWindow(Vec2 place) const {
  // The farthest that a sparkle flies from the wand's middle, as the wand turns: from the middle to where the sparkles
  // start, then the farthest flight of the longest-lived one, then its own half width.
  const Node wand = ObjMagicPartical;
  const Vec2 wand_size = wand.Size();
  const Vec2 start = Vec2{Sparkles.GetNumber("x"), Sparkles.GetNumber("y")} - wand_size / 2;
  const double flight = Sparkles.GetNumber("speed") * Sparkles.GetNumber("length") + Sparkles.GetNumber("size") / 2;
  const double reach = std::max(std::hypot(start.x, start.y) + flight, std::max(wand_size.x, wand_size.y) / 2);
  const double room = Stage().Canvas().Size().x / 2 - reach;
  if (room <= 0) return {0, place.y};
  place.x = std::clamp(place.x, -room / PIXELS_PER_UNIT, room / PIXELS_PER_UNIT);
  return place;
}

void CommonComController::OnAutoCollectClick() const {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  if (UndoManager::Instance().IsUndoing()) return;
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
