/*
 * Runs the prize wheel from pick to payout. The slot is drawn before the wheel moves, and
 * StartDraw only turns the wheel to the slot in picked_. A video spin arrives with its prize
 * already owed and is paid at the end of the spin; a free spin sets isRewarded and waits for one
 * of two buttons. Both ways end in Reward, whose callback resets the dial for the next spin.
 */
#include "progression/rewards/PanelPopDraw.h"

#include <algorithm>

#include "foundation/config/Templates.h"
#include "foundation/wallet/ItemTool.h"
#include "progression/rewards/PrizeEntrance.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr int SLOT_COUNT = DialTemplate::SLOT_COUNT;
constexpr double FULL_TURN = 360;
constexpr double SLOT_DEGREES = FULL_TURN / SLOT_COUNT;
// Three full turns for show, plus half a slot to reach the middle of slot 0 rather than its edge.
constexpr double DEGREES_TO_FIRST_SLOT = 3 * FULL_TURN + SLOT_DEGREES / 2;
constexpr double SPIN_SECONDS = 3;
constexpr double PAUSE_SECONDS = 0.2;
constexpr double IDLE_DEGREES_PER_SECOND = 15;
constexpr double TITLE_FADE_SECONDS = 0.6;
constexpr double BUTTONS_DELAY = 0.3;

// Brings the angle into 0 to 360 without a visible jump, since only whole turns are removed:
// -1192.5 becomes 247.5. Spins aim at an absolute angle, so without this a second spin would start
// near its target and barely move.
void UnwindTurns(const Node& wheel) {
  wheel.SetRotation(wheel.Rotation() - FULL_TURN * std::floor(wheel.Rotation() / FULL_TURN));
}

}  // namespace

void PanelPopDraw::OnInit() {
  BindCloseButton();
  BtnSpin.ReadyCondidation = [this] { return !isDrawing && DialSystem::CanUseDial(); };
  // A video's spin is counted and its prize drawn and owed as the video is earned; the wheel shows it afterwards.
  const auto draw = [this] {
    picked_ = DialSystem::Instance().RandomReward(true);
    return slots_.at(picked_).ToReward(false);
  };
  const auto spin = [this](const OwedReward& prize) { StartRoutine(StartDraw(prize)); };
  BtnSpin.AddRewardedVideoListener(RewardedVideoType::Dial, {.Earn = draw, .Show = spin}, true);
  OnButton(BtnFreeSpin.btn, [this] {
    // The pick is made without counting a spin. StartDraw gets an empty prize, which is how it
    // knows the free spin.
    picked_ = DialSystem::Instance().RandomReward(false);
    StartRoutine(StartDraw({}));
    BtnFreeSpin.Interactable(false);
  });
  OnButton(BtnFreeReward.btn, [this] { TakeFreePrize(); });
  // The doubled prize stands in for the free one, which can no longer be taken, from the frame it is earned.
  const auto double_prize = [this] {
    // TakeFreePrize clears the same flag, so the prize is paid once, plain or doubled. Whoever
    // comes second finds it false and gets nothing.
    if (!std::exchange(isRewarded, false)) return RewardData{};
    // With isRewarded now false, ChangeBtnsStatus would offer the free spin again if this were not
    // set.
    DialSystem::IsCompleteTutorialDial.Set(true);
    return slots_.at(picked_).ToReward(true);
  };
  const auto take_double = [this](const OwedReward& prize) { Reward(prize.Take(), [this] { CloseSelf(); }); };
  BtnFreeDubleReward.AddRewardedVideoListener(RewardedVideoType::Dial, {.Earn = double_prize, .Show = take_double},
                                              true);

  ChangeBtnsStatus();
  SetRewardData();
  TurnIdly();
  Every(1, [this] { TurnIdly(); });
}

void PanelPopDraw::OnOpen() {
  // Opening again during a spin must not reset the dial, which would clear isDrawing and unlock
  // the close button under a running routine.
  if (isDrawing) return;
  ResetDial();
  OpenAnimation();
  const auto placement =
      DialSystem::IsCompleteTutorialDial.Get() ? RewardedVideoType::Dial : RewardedVideoType::TutorialDial;
  AnalyticManager::Instance().LogEvent(GAnalyticKey::RewardedVideoLog(placement, AdStatus::UIShow));
}

void PanelPopDraw::OnLanguageChange() {
  UIExtension::LocalizationText(Find<Text>("TextTitle"), GLanguageKey::DIAL_TITLE);
  BtnSpin.LocalizationText(GLanguageKey::DIAL_WATCH_ADS);
  BtnFreeSpin.LocalizationText(GLanguageKey::DIAL_FREE_SPIN);
  BtnFreeReward.LocalizationText(GLanguageKey::DIAL_NORMAL_REWARD);
  BtnFreeDubleReward.LocalizationText(GLanguageKey::DIAL_DOUBLE_REWARD);
  refreshTextCount();
}

void PanelPopDraw::SetRewardData() {
  slots_ = DialSystem::GetDialItemDatas();
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    // Views and slots share one index, which picked_ uses for both. The table needs at least
    // SLOT_COUNT rows, or at() throws.
    slot_views_.push_back(&Attach<DialRewardItem>(Format("DialRewardItem{0}", slot)));
    slot_views_.back()->SetData(slots_.at(slot));
  }
}

void PanelPopDraw::OpenAnimation() {
  SpringOpen(Find("PanelTitle"), TITLE_FADE_SECONDS);
  PopIn(Find("ImgDiaMain"));
  BtnGroup.SetActive(false);
  After(BUTTONS_DELAY, [this] {
    BtnGroup.SetActive(true);
    PopIn(BtnGroup);
  });
}

// Three layouts: the video spin once the free one is used up, the two claim buttons while its
// prize waits, and otherwise the free spin.
void PanelPopDraw::ChangeBtnsStatus() const {
  const bool had_free_spin = DialSystem::IsCompleteTutorialDial.Get();
  BtnSpin.node().SetActive(had_free_spin);
  TextCountLeft.SetActive(had_free_spin);
  BtnFreeSpin.node().SetActive(!had_free_spin && !isRewarded);
  BtnFreeReward.node().SetActive(!had_free_spin && isRewarded);
  BtnFreeDubleReward.node().SetActive(!had_free_spin && isRewarded);
}

void PanelPopDraw::ResetDial() {
  ObjEffect.SetActive(false);
  isDrawing = false;
  BtnClose.SetInteractable(true);
  // Comes after isDrawing is cleared, because the button's ready condition reads that flag.
  BtnSpin.RewardedVideoReady();
  for (const DialRewardItem* slot : slot_views_) slot->ImgChoose.SetActive(false);
  refreshTextCount();
}

void PanelPopDraw::refreshTextCount() const {
  const int left = std::max(0, DialSystem::SPINS_PER_DAY - DialSystem::PlayerPlayDialTimesByDay.Get());
  const auto key = DialSystem::CanUseDial() ? GLanguageKey::DIAL_SPIN_TIMES : GLanguageKey::DIAL_COMPLETE;
  TextCountLeft.SetText(Format("{0}/{1} {2}", left, DialSystem::SPINS_PER_DAY, Localize(key)));
}

void PanelPopDraw::TurnIdly() {
  if (isDrawing) return;
  // Each call turns the wheel 15 degrees in one second, and the timer in OnInit calls again every
  // second, so the steps join into a slow, steady turn.
  idle_turn_.Kill();
  UnwindTurns(ImgRoller);
  idle_turn_ = ImgRoller.RotateTo(ImgRoller.Rotation() - IDLE_DEGREES_PER_SECOND, 1).SetEase(Ease::Linear);
}

// `prize` is a video spin's, owed already; the free spin's prize waits to be taken, plain or doubled.
Routine PanelPopDraw::StartDraw(OwedReward prize) {
  // Read before the first wait: the ledger may pay the prize on quitting, and afterwards an empty
  // bundle would look like a free spin.
  const bool isAutoClaim = prize.IsOwed();
  BtnClose.SetInteractable(false);
  Events().Send(GEvent::DiaOrFlipUsed);
  isDrawing = true;
  idle_turn_.Kill();
  refreshTextCount();

  UnwindTurns(ImgRoller);
  // If there were 8 slots, slot 2 would stop at -(1080 + 22.5 + 90) = -1192.5 degrees.
  co_await ImgRoller.RotateTo(-(DEGREES_TO_FIRST_SLOT + SLOT_DEGREES * picked_), SPIN_SECONDS);
  ObjEffect.SetActive(true);
  co_await Seconds(PAUSE_SECONDS);
  co_await slot_views_.at(picked_)->PlayChooseAni();

  isRewarded = !isAutoClaim;
  ChangeBtnsStatus();
  // The free spin ends here with isDrawing still set and the close button still locked. Reward's
  // callback releases both once the prize is claimed.
  if (!isAutoClaim) co_return;
  co_await Seconds(PAUSE_SECONDS);
  Reward(prize.Take());
}

void PanelPopDraw::TakeFreePrize() {
  if (!std::exchange(isRewarded, false)) return;
  Reward(slots_.at(picked_).ToReward(false), [this] { CloseSelf(); });
}

void PanelPopDraw::Reward(RewardData prize, Action then) {
  // Set before the callback runs, so that ChangeBtnsStatus there already shows the video spin.
  DialSystem::IsCompleteTutorialDial.Set(true);
  Events().Send(GEvent::DiaOrFlipUsed);
  ItemTool::GetItem(std::move(prize), false, Guard([this, then = std::move(then)] {
                      ChangeBtnsStatus();
                      ResetDial();
                      // Runs last, since for the free prize it closes the panel.
                      if (then) then();
                    }));
}

}  // namespace solitaire
