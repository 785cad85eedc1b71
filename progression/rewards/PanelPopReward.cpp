#include "progression/rewards/PanelPopReward.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "progression/rewards/RewardQueue.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

// The use-now button is switched off, whatever the caller wishes: a reward never changes the table by itself.
constexpr bool OFFERS_USE_NOW = false;

// Seconds from the opening.
constexpr double AUTO_COLLECT_DELAY = 0.5;
constexpr double CARD_EFFECT_DELAY = 1;

// Seconds from the collect.
constexpr double MAGIC_GRANT_DELAY = 1.5;
constexpr double LANDING_DELAY = 1.6;
constexpr double CLOSE_DELAY_WITH_COINS = 2;
constexpr double CLOSE_DELAY = 2.2;
// The pop-up leaves as its prizes land, so that no dark, still stage stands before the close: the stage thins out from
// when the lights begin to fade (the template's "Collected" clip), and what is left fades in the last moment.
constexpr double STAGE_FADE_START = 1.1;
constexpr double LEAVING_SECONDS = 0.2;

// A flight is two steps, each after a rest: the item swells, then shrinks on its way to the target.
constexpr double FLIGHT_REST = 0.3;
constexpr double FLIGHT_STEP = 0.5;
constexpr double SWOLLEN_SCALE = 1.3;
constexpr double LANDED_SCALE = 0.2;
constexpr double PULSE_SECONDS = 0.2;

}  // namespace

void PanelPopReward::OnInit() {
  OnButton(BtnCollect.btn, [this] { Collect(); });
  OnButton(BtnTry.btn, [this] { UseNow(); });
  Events().On(*this, GEvent::Item_Info_Update, [this] { ShowCounters(); });
}

void PanelPopReward::OnOpen() {
  for (const RewardItem& item : mUIData.CurRewardData.RewardItems) {
    lines_.push_back({item, OwedReward(RewardData{{item}, mUIData.CurRewardData.UseNow}), FillCell(item)});
  }
  ShowCounters();

  const bool waits_for_tap = HoldsTheme();
  SoundManager::PlaySound(waits_for_tap ? GSoundKey::GetItem_spin : GSoundKey::GetItem);
  TextTitle.Parent().SetActive(waits_for_tap);
  BtnCollect.node().SetActive(waits_for_tap);
  BtnTry.node().SetActive(OFFERS_USE_NOW && mUIData.IsShowTry && waits_for_tap);
  if (waits_for_tap) {
    After(CARD_EFFECT_DELAY, [this] { ObjCardEff.SetActive(true); });
  } else {
    After(AUTO_COLLECT_DELAY, [this] { Collect(); });
  }
}

void PanelPopReward::OnLanguageChange() {
  TextTitle.SetText(Localize(GLanguageKey::REWARD_TITLE_REWARD));
  BtnCollect.LocalizationText(GLanguageKey::COMMON_COLLECT);
  BtnTry.LocalizationText(GLanguageKey::REWARD_USE_NOW);
}

void PanelPopReward::OnClose() { RewardQueue::Instance().ShowNext(); }

void PanelPopReward::ShowCounters() const {
  Coins.GetCoinTxt().SetText(TextTool::GetShowText(ItemTool::GetItemCount(ItemType::Coin)));
  TextMagic.SetText(TextTool::GetShowText(ItemTool::GetItemCount(ItemType::Magic)));
}

Node PanelPopReward::FillCell(const RewardItem& item) {
  const std::string caption = RewardThemeItem::CaptionOf(item);
  if (item.ItemType == ItemType::Coin || item.ItemType == ItemType::Magic) {
    Node cell = item.ItemType == ItemType::Coin ? ItemCoins : ItemMagic;
    cell.Find<Text>("TextDes").SetText(caption);
    cell.SetActive(true);
    return cell;
  }
  Node cell = Resources().Instantiate("RewardThemeItem", ItemThemes);
  cell.Add<RewardThemeItem>().RefreshUI(item, caption);
  return cell;
}

bool PanelPopReward::Holds(ItemType type) const {
  return std::ranges::any_of(lines_, [type](const Line& line) { return line.item.ItemType == type; });
}

bool PanelPopReward::HoldsTheme() const { return ItemThemes.ChildCount() > 0; }

void PanelPopReward::Collect() {
  if (std::exchange(_isClickedClose, true)) return;
  for (const auto& [item, owed, cell] : lines_) {
    if (item.ItemType == ItemType::Coin) {
      for (const RewardItem& coins : owed.Take().RewardItems) Coins.FlyCoinAni(coins.Number(), cell);
    } else if (item.ItemType == ItemType::Magic) {
      Fly(cell, ImgTarBag);
      After(MAGIC_GRANT_DELAY, [magic = owed] { magic.Grant(); });
    } else {
      Fly(cell, ImgTarTheme);
      owed.Grant();
    }
  }
  if (Holds(ItemType::Magic)) Pulse(ImgTarBag);
  if (HoldsTheme()) Pulse(ImgTarTheme);
  BtnCollect.node().SetActive(false);
  BtnTry.node().SetActive(false);
  node().Play("Collected");
  Leave(Holds(ItemType::Coin) ? CLOSE_DELAY_WITH_COINS : CLOSE_DELAY);
}

void PanelPopReward::Leave(double seconds) {
  Sequence(*this).Wait(STAGE_FADE_START).Then(Backdrop.FadeTo(0, seconds - STAGE_FADE_START).SetEase(Ease::Linear));
  Sequence(*this)
      .Wait(seconds - LEAVING_SECONDS)
      .Then(node().FadeTo(0, LEAVING_SECONDS).SetEase(Ease::Linear))
      .Call([this] { CloseSelf(); });
}

void PanelPopReward::UseNow() {
  Collect();
  for (const RewardItem& item : mUIData.CurRewardData.RewardItems) {
    // A single card puts its skin in use only where its purchase says so.
    if (!item.IsConsumable() && item.ItemType != ItemType::CardFront) ThemeManager::Instance().PutInUse(item);
  }
}

void PanelPopReward::Fly(const Node& cell, const Node& target) const {
  const Node picture = cell.Find("Prize");
  const Node caption = cell.Find("TextDes");
  Sequence(*this)
      .Wait(FLIGHT_REST)
      .Then(picture.ScaleTo(SWOLLEN_SCALE, FLIGHT_STEP))
      .With(caption.FadeTo(0, FLIGHT_STEP))
      .Wait(FLIGHT_REST)
      .Then(picture.MoveTo(target.Position(), FLIGHT_STEP))
      .With(picture.ScaleTo(LANDED_SCALE, FLIGHT_STEP))
      .Call([picture] { picture.SetActive(false); });
}

void PanelPopReward::Pulse(const Node& target) const {
  Sequence(*this)
      .Wait(LANDING_DELAY)
      .Call([target] {
        SoundManager::PlaySound(GSoundKey::item_collect);
        target.Play("Sparks");
      })
      .Then(target.ScaleTo(SWOLLEN_SCALE, PULSE_SECONDS))
      .Then(target.ScaleTo(1, PULSE_SECONDS));
}

}  // namespace solitaire
