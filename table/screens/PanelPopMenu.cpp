/*
 * Runs the in-game menu: buttons that open other panels over it, and buttons that start a deal and
 * close it. Opening slides two halves into place, and the close button and the backdrop slide them
 * out again before the panel really closes; the ways out that lead to a deal call CloseSelf at
 * once. The red dots for gifts and themes are set at each opening and again whenever their events
 * arrive.
 */
#include "table/screens/PanelPopMenu.h"

#include "ads/policy/AdManager.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "game/stats/PanelPopStatistics.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/daily/PanelPopDailyChallenge.h"
#include "progression/festival/BtnFestive.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/levels/PanelPopLevelCrown.h"
#include "progression/levels/PanelPopLevelTitle.h"
#include "progression/rewards/RewardCenterManager.h"
#include "progression/themes/PanelPopSkin.h"
#include "progression/themes/ThemeManager.h"
#include "table/screens/PanelPopHowToPlay.h"

namespace solitaire {
namespace {

// Shared by all the moves and fades of the opening and the closing, so the halves and the fade end
// together.
constexpr double SLIDE_SECONDS = 0.25;
// The two distances have opposite signs: the halves come from opposite sides and leave towards
// them.
constexpr double HEADER_TRAVEL = 300;
constexpr double BOTTOM_TRAVEL = -600;

void OnThemeClick() {
  // A tap while the game takes no moves is dropped before the sound, so it gives no sign of having
  // worked. The check sits here because this handler is bound with OnClick and plays its own
  // sound, as do those for replay and new game.
  if (!GameManager::Instance().IsTakingMoves()) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  Panels().Open<PanelPopSkin>();
}

}  // namespace

void PanelPopMenu::OnInit() {
  OnButton(Find<Button>("BtnClose"), [this] { CloseAni(); });
  OnButton(ImgBaseBg, [this] { CloseAni(); });
  OnButton(Find<Button>("BtnStatistics"), [] { Panels().Open<PanelPopStatistics>(); });
  OnButton(Find<Button>("ImgLevelIconBg"), [] { Panels().Open<PanelPopLevelCrown>(); });
  OnButton(Find<Button>("BtnLevelTitle"), [] { Panels().Open<PanelPopLevelTitle>(); });
  OnButton(BtnDailyChallengeBg, [this] { OnDailyChallengeClick(); });
  Find<Button>("BtnTheme").OnClick(*this, OnThemeClick);
  BtnReplay.btn.OnClick(*this, [this] { OnReplayClick(); });
  BtnWiningDeal.btn.OnClick(*this, [this] { OnNewGameClick(); });
  Attach<BtnFestive>("BtnFestive",
                     [] { Panels().Open<PanelPopHowToPlay>({.howToPlayPanelType = HowToPlayPanelType::Festival}); });

  // The same two methods serve OnOpen, so a dot follows one rule whether it is set at opening or
  // while the menu is up.
  Events().On(*this, GEvent::Daily_Gift_Update, &PanelPopMenu::OnDailyGiftUpdate);
  Events().On(*this, GEvent::Theme_Update_Info, &PanelPopMenu::OnThemeUpdateInfo);
  // A festival piece, in the panel opened from here, starts its deal: the table comes forward.
  Events().On(*this, GEvent::CLICK_PUZZLE_ITEM, [this] { CloseSelf(); });
  ShowLevel();
  Find("ObjRedPointDailyChallenge").SetActive(!DailyChallengeManager::IsCompletedToday());
}

void PanelPopMenu::OnOpen() {
  OpenAni();
  OnDailyGiftUpdate();
  OnThemeUpdateInfo();
}

void PanelPopMenu::OnLanguageChange() {
  const auto localize = [this](std::string_view path, std::string_view key) {
    UIExtension::LocalizationText(Find<Text>(path), key);
  };
  // The clock is read once, so month and day belong to the same date even if midnight passes
  // between the two lines that use them.
  const DateTime today = Clock().Now();
  localize("TextLevelDes", GLanguageKey::COMMON_LEVEL);
  localize("TextBonus", GLanguageKey::REWARD_CENTER_TITLE);
  localize("TextDraw", GLanguageKey::BTN_DAILY_DRAW);
  localize("TextCardDraw", GLanguageKey::BTN_CARD_DREW);
  localize("TextTheme", GLanguageKey::SETTING_THEMES);
  localize("TextStatistics", GLanguageKey::SETTING_STATISTICS);
  localize("TextDailiyCornerTitle", GLanguageKey::MENU_DAILY_CHALLENGE_CORNER);
  // The key is put together from the number: a month of 3 asks for COMMON_MONTH_3. Each month
  // needs a text under such a key.
  localize("TextDailyMonth", Format("COMMON_MONTH_{0}", today.month));
  Find<Text>("TextDailyDay").SetText(std::to_string(today.day));
  localize("BtnDailyChallengeBg/Title", GLanguageKey::DAILY_CHALLENGE_TITLE);
  BtnWiningDeal.LocalizationText(GLanguageKey::MENU_NEW_GAME);
  BtnReplay.LocalizationText(GLanguageKey::MENU_REPLAY);
}

void PanelPopMenu::ShowLevel() const {
  const LevelUpManager& levels = LevelUpManager::Instance();
  Find<Text>("TextLevelTitle").SetText(levels.GetCurLevelTitleString());
  Find<Text>("TextLevel").SetText(std::to_string(levels.CurLevelId));
  // Needs SetMarkup for the colour tags. Values of 40 and 100 read 40/100, with only the first
  // number tinted.
  Find<Text>("TextCurExp")
      .SetMarkup(Format("<color=#69ffcd>{0}</color>/<color=#FFFFFF>{1}</color>", levels.GetCurLevelTotalExp(),
                        levels.GetNeedExpThisLevel()));
  Find("ImgLevelprocessBar").Set("value", levels.GetCurLevelExpPercent());
  Find("ImgLevelIconBg").Set("sprite", levels.GetCurLevelTitleSprite());
}

void PanelPopMenu::OnDailyGiftUpdate() {
  Find("RedDotRewardCenter").SetActive(RewardCenterManager::Instance().CanReward());
}

void PanelPopMenu::OnThemeUpdateInfo() {
  const ThemeManager& themes = ThemeManager::Instance();
  // One dot stands for boards, card backs and card fronts together, so it goes out only when none
  // of the three has an item left unclicked.
  Find("ImgThemeRedPoint")
      .SetActive(themes.GetIsHasBoardUnClick() || themes.GetIsHasCardBackUnClick() || themes.GetIsHasFrontUnClick());
}

// Each half fills its own holder, so its place in the layout is a local y of 0.
void PanelPopMenu::OpenAni() {
  // Both halves are put out of place and made transparent before the sequence is built, so that
  // the slide starts from there whatever an earlier closing left behind.
  ImgHeaderBg.SetLocalY(HEADER_TRAVEL);
  ImgBottomHolder.SetLocalY(BOTTOM_TRAVEL);
  ImgHeaderBg.SetAlpha(0);
  ImgBottomHolder.SetAlpha(0);
  // Ends a slide that may still be running; two sequences would otherwise pull the same nodes in
  // different directions.
  slide_.Kill();
  // Then starts a step and With runs alongside it, so the four tweens take 0.25 seconds in all,
  // not one second.
  slide_ = Sequence(*this)
               .Then(ImgHeaderBg.LocalMoveYTo(0, SLIDE_SECONDS))
               .With(ImgHeaderBg.FadeTo(1, SLIDE_SECONDS))
               .With(ImgBottomHolder.LocalMoveYTo(0, SLIDE_SECONDS))
               .With(ImgBottomHolder.FadeTo(1, SLIDE_SECONDS));
}

void PanelPopMenu::CloseAni() {
  // The backdrop stays, so that a tap on the way out does not reach the table.
  for (const Node& part : {Node(ImgBaseBg), ImgHeaderBg, ImgBottomHolder}) part.SetInputEnabled(false);
  // Closing may begin during the opening slide. That slide is stopped where it is, and the halves
  // leave from there, since no start position is set here.
  slide_.Kill();
  // The fade is on the whole panel, so the backdrop goes with the halves, whereas the opening
  // fades only the halves. CloseSelf is the last step: called earlier, it would cut the slide
  // short.
  slide_ = Sequence(*this)
               .Then(ImgHeaderBg.LocalMoveYTo(HEADER_TRAVEL, SLIDE_SECONDS))
               .With(ImgBottomHolder.LocalMoveYTo(BOTTOM_TRAVEL, SLIDE_SECONDS))
               .With(node().FadeTo(0, SLIDE_SECONDS))
               .Call([this] { CloseSelf(); });
}

void PanelPopMenu::OnNewGameClick() {
  // The ad is asked for ahead of the new deal, as it is for a replay.
  AdManager::Instance().ShowInterstitial(InterstitialType::MenuNewGame);
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  GameManager::Instance().StartNextNormalGame();
  CloseSelf();
}

void PanelPopMenu::OnReplayClick() {
  AdManager::Instance().ShowInterstitial(InterstitialType::Replay);
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  // Done only when there is a game to replay, and ahead of StartGame, the same order that the
  // three-card switch in the settings keeps.
  if (GameManager::Instance().GetGameData()) Contains::TrySetTotalRandomReply(true);
  GameManager::Instance().StartGame(0);
  CloseSelf();
}

void PanelPopMenu::OnDailyChallengeClick() {
  // The callback captures this but is handed to another panel, which may hold it longer than the
  // menu lives; that is why it goes through Guard. Once a challenge starts, the menu closes too.
  Panels().Open<PanelPopDailyChallenge>(
      {.IsComplete = false, .OnStartChallengeCallback = Guard([this] { CloseSelf(); })});
}

}  // namespace solitaire
