/*
 * Shows the days of the daily gift, counts down to the next one and pays today's coins. _state
 * guards the order: claiming and closing work only in Wait, and a claim moves it to Collect until
 * the panel closes. curRewardIndex holds the day on show, and it must not change during a claim
 * because the payout and the final repaint both use it.
 */
#include "progression/rewards/PanelPopRewardCenter.h"

#include <array>

#include "engine/scene/ResourceKit.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/wallet/ItemTool.h"
#include "foundation/wallet/OwedReward.h"
#include "progression/rewards/RewardCenterManager.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr std::array DAY_KEYS = {GLanguageKey::DAILY_GIFT_DAY_1, GLanguageKey::DAILY_GIFT_DAY_2,
                                 GLanguageKey::DAILY_GIFT_DAY_3, GLanguageKey::DAILY_GIFT_DAY_4,
                                 GLanguageKey::DAILY_GIFT_DAY_5, GLanguageKey::DAILY_GIFT_DAY_6,
                                 GLanguageKey::DAILY_GIFT_DAY_7};
// The check mark is stamped before the coins appear.
constexpr double STAMP_SECONDS = 0.5;

// With today at 2, days 0 and 1 are Received, day 3 and later are NotArrive, and day 2 depends on
// whether its gift can still be claimed.
DayItemMono::State StateOf(int day, int today) {
  using State = DayItemMono::State;
  if (day != today) return day < today ? State::Received : State::NotArrive;
  return RewardCenterManager::CanReward() ? State::Receiving : State::ReceivingEnd;
}

}  // namespace

void PanelPopRewardCenter::OnInit() {
  OnButton(BtnClaim.btn, [this] { OnClaim(); });
  OnButton(Find<Button>("BtnClose"), [this] {
    if (_state == State::Wait) CloseSelf();
  });
  Contains::IsShowedDialogDailyGift.Set(true);
  // The order matters: ShowToday paints the cells that CreateDays makes, and CheckTime needs the
  // midnight that ShowToday sets.
  CreateDays();
  ShowToday();
  CheckTime();
  Every(1, [this] { CheckTime(); });
}

void PanelPopRewardCenter::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::DAILY_REWARD);
  UIExtension::LocalizationText(TextNextRewardDes, GLanguageKey::REWARD_CENTER_DES);
  BtnClaim.LocalizationText(GLanguageKey::COMMON_CLAIM);
  // The number of cells comes from GetMaxCount, so the size test keeps a longer run of days from
  // reading past the seven keys.
  for (int day = 0; day < std::ssize(DailySignItems); ++day) {
    DailySignItems[day]->SetValue(RewardCenterManager::Instance().GetRewardSignCoinNumByDay(day),
                                  day < std::ssize(DAY_KEYS) ? DAY_KEYS[day] : "");
  }
}

void PanelPopRewardCenter::ShowAnimationComplete() {
  if (_state == State::Pop) _state = State::Wait;
}

void PanelPopRewardCenter::CreateDays() {
  // The last day has its own cell and holder. With 7 days, days 0 to 5 go to NormalHolder and day
  // 6 to SpecialHolder, and a cell's index in DailySignItems is its day.
  const int last = RewardCenterManager::Instance().GetMaxCount() - 1;
  for (int day = 0; day < last; ++day) {
    const Node cell = Resources().Instantiate(RewardCenterManager::GetItem(false), NormalHolder);
    cell.Set("position", day);
    DailySignItems.push_back(&cell.Add<DayItemMono>());
  }
  DailySignItems.push_back(
      &Resources().Instantiate(RewardCenterManager::GetItem(true), SpecialHolder).Add<DayItemMono>());
}

void PanelPopRewardCenter::ShowToday() {
  _timeTommorow = Clock().Now().Date().AddDays(1);
  curRewardIndex = RewardCenterManager::Instance().CurRewardIndex();
  for (int day = 0; const DayItemMono* cell : DailySignItems) cell->SetState(StateOf(day++, curRewardIndex));
  BtnClaim.node().SetActive(RewardCenterManager::CanReward());
}

void PanelPopRewardCenter::CheckTime() {
  if (Clock().Now() >= _timeTommorow) {
    // A midnight that falls within a claim waits. Moving on to the new day here would make
    // OnGiftCollected mark the wrong cell.
    if (_state == State::Collect) return;
    ShowToday();
  }
  using TimeTool::HOUR_SECOND, TimeTool::MINUTE_SECOND;
  // With 3725 seconds left the text reads 01:02:05.
  const auto left = _timeTommorow.UnixSeconds() - Clock().UnixSeconds();
  TextCurTime.SetText(
      Format("{0:02}:{1:02}:{2:02}", left / HOUR_SECOND, left % HOUR_SECOND / MINUTE_SECOND, left % MINUTE_SECOND));
}

void PanelPopRewardCenter::OnClaim() {
  AnalyticManager::Instance().LogEvent(GAnalyticKey::daily_reward_get);
  CheckTime();  // just after midnight it is the new day that is claimed
  if (_state != State::Wait || !RewardCenterManager::CanReward()) return;

  // Leaving Wait makes a second tap fall out at the check above and keeps the close button from
  // working while the gift is on its way.
  _state = State::Collect;
  DailySignItems[curRewardIndex]->PlayAni();
  RewardCenterManager::SetNormalRewardByDay(true);
  Events().Send(GEvent::Daily_Gift_Update);
  const int coins = RewardCenterManager::Instance().GetRewardSignCoinNumByDay(curRewardIndex);
  const OwedReward gift(RewardItem::Counted(ItemType::Coin, coins));
  // The timer's copy keeps the gift owed during the stamp. Take then empties the bundle as the
  // pop-up receives it, so the ledger cannot pay it a second time.
  After(STAMP_SECONDS, [this, gift] { ItemTool::GetItem(gift.Take(), false, Guard([this] { OnGiftCollected(); })); });
}

void PanelPopRewardCenter::OnGiftCollected() {
  DailySignItems[curRewardIndex]->SetState(DayItemMono::State::ReceivingEnd);
  BtnClaim.node().SetActive(false);
  CloseSelf();
}

}  // namespace solitaire
