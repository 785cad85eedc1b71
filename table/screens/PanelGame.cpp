/*
 * Sets the table up inside the panel and then keeps labels, buttons and toolbars in step with
 * values that live in managers and stored preferences. Presses go out as calls to the game, and
 * changes come back as events, to which handlers such as the score's respond by reading the value
 * afresh. OnInit attaches the parts, then binds, then paints the backgrounds; OnOpen refreshes the
 * labels and the table before it starts a game. From there Distribute_cards sets off the deal.
 * shown_second_ and _currentPureMode remember what is on screen, so that repeated calls cost
 * nothing.
 */
#include "table/screens/PanelGame.h"

#include "ads/policy/AdManager.h"
#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "engine/scene/ResourceKit.h"
#include "foundation/config/TestManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/wallet/ItemTool.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/InputManager.h"
#include "game/flow/TimeSystem.h"
#include "game/undo/UndoManager.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/daily/PanelPopDailyChallenge.h"
#include "progression/themes/ThemeManager.h"
#include "services/analytics/AnalyticManager.h"
#include "table/effects/AutoCollectAni.h"
#include "table/effects/ChangeCoinAniLayerManager.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/Table.h"
#include "table/screens/CommonComController.h"
#include "table/screens/FeedbackManager.h"
#include "table/screens/PanelPopCheat.h"
#include "table/screens/PanelPopHowToPlay.h"
#include "table/screens/PanelPopMenu.h"
#include "table/screens/PanelPopSetting.h"
#include "table/screens/PanelPopStuck.h"

namespace solitaire {
namespace {

constexpr double TOOLBAR_SLIDE_SECONDS = 0.25;

GameManager& Game() { return GameManager::Instance(); }

// The button and Ctrl+Z. An undo that may not run now is no undo: it is neither heard nor logged, and the deal stays
// one without undo.
void OnUndoClick() {
  UndoManager& undo = UndoManager::Instance();
  if (!undo.MayUndo()) return;
  AnalyticManager::Instance().AnalyticGameUndoClick();
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  // The hint was made for the board as it stands, so it goes before the undo changes that board.
  // The automatic hint is reset after the change.
  Game().DisableHintGame();
  undo.Undo();
  HintCardsController::Instance().ResetAutoHint();
}

// Each press that is taken counts as a hint asked for, also one that finds no move; the automatic hint is not asked.
void OnHintClick() {
  if (!Game().IsTakingMoves()) return;
  ++GStaticDefine::Instance().UseHintCount;
  AnalyticManager::Instance().AnalyticGameHintClick();
  // The clock is started before the outcome is known, so a press that finds no move starts it too.
  TimeSystem::Instance().StartTime();
  SoundManager::PlaySound(GSoundKey::Hints);
  // The order matters: ShowHint is tried only if the game is not already known to be stuck. The
  // toast answers both a stuck game and a ShowHint that returns false.
  if (Game().IsCanotMove() || !Game().ShowHint()) {
    ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_NO_MORE_MOVE));
  }
}

// Plays Magic if UseItemCount grants one item, else opens PanelPopStuck. The log entry, the sound
// and the start of the clock come before that choice, so a press without an item has them as well.
void OnMagicClick() {
  if (!Game().IsTakingMoves()) return;
  AnalyticManager::Instance().AnalyticGameMagicClick();
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  TimeSystem::Instance().StartTime();
  if (ItemTool::UseItemCount(GEnum::ItemType::Magic, 1)) {
    Game().DoMagic();
  } else {
    Panels().Open<PanelPopStuck>();
  }
}

}  // namespace

void PanelGame::OnInit() {
  AttachParts();
  BindButtons();
  BindEvents();
  // These two are also event handlers. Calling them here gives the backgrounds their look before
  // any event has arrived.
  OnGameModeChangeBg();
  OnUpdateThemeBoards();
  // The toolbars keep the room of a banner below them only once one can show there.
  const auto keep_banner_room = [this] { node().Set("keepsBannerRoom", AdManager::Instance().MayShowBanner()); };
  // Once now, for a banner that may already show, and again whenever BannerArrived fires.
  keep_banner_room();
  AdManager::Instance().BannerArrived.Connect(*this, keep_banner_room);
  // The clock shows whole seconds: it asks for a frame only when the second that it shows is over. The game clock's
  // own hook comes first, so that the second turns and shows in one frame.
  TimeSystem::Instance();
  // The second function says how long the next frame can wait. With 41 on the label and 41 on the
  // clock it is NEVER_DUE; when the clock turns to 42 it is 0, UpdataTime runs and stores 42, and
  // the panel rests again.
  EveryFrame([this] { UpdataTime(); },
             [this] { return shown_second_ == TimeSystem::Instance().GetTimeSecond() ? NEVER_DUE : 0; });
}

void PanelGame::OnOpen() {
  // Hidden while the product flag is set, until SHOW_CHEAT_BUTTON brings it up.
  BtnFastWin.SetActive(!TestManager::Instance().product);
  UpdataTime();
  OnDailyGiftUpdate();
  OnItemInfoUpdate();
  UpdatePortrait();
  // Raised before StartGame, so that whatever the start sets off already finds it true.
  GStaticDefine::Instance().IsEnterGameScene = true;
  Game().StartGame(-1);
}

void PanelGame::OnLanguageChange() {
  using namespace GLanguageKey;
  // Pairs the name of a Text, or a path such as BtnAutoCollect/Title, with its language key.
  // Labels that hold values, such as the score, are written by their own handlers.
  static constexpr std::pair<std::string_view, std::string_view> TEXTS[] = {{"ScoreTxt", LAB_SCORE},
                                                                            {"MovesTxt", LAB_MOVES},
                                                                            {"TimeTxt", LAB_TIME},
                                                                            {"TxtSetting", BTN_SETTING},
                                                                            {"TxtMenu", BTN_GAME},
                                                                            {"TxtRewardCenter", MENU_DAILY_CHALLENGE},
                                                                            {"TxtHint", BTN_HINTS},
                                                                            {"TxtUndo", BTN_UNDO},
                                                                            {"TxtMagic", BTN_MAGIC},
                                                                            {"TextHowToPlay", BTN_HOW_TO_PLAY},
                                                                            {"BtnAutoCollect/Title", BTN_AUTO_SOLVE}};
  for (const auto& [name, key] : TEXTS) UIExtension::LocalizationText(Find<Text>(name), key);
}

void PanelGame::AttachParts() {
  Attach<AutoCollectAni>("CelebrationLayer");
  Attach<ChangeCoinAniLayerManager>("CoinLayer");
  node().Add<CommonComController>();
  node().Add<InputManager>();
  // DragLayer leaves the table for Air and keeps its local placement, which is measured from Air
  // from then on. It is no longer below the table afterwards, so a search from the table finds it
  // only before this move.
  const Node table = Resources().Instantiate("Table", Find("Desk"));
  table.Add<Table>();
  table.Find("DragLayer").SetParent(Find("Air"), Node::Keep::Local);
  FeedbackManager::Instance();
}

// OnPopUpButton puts one shared test of the game state before its action. Undo, hint, Magic and
// the toolbar switch are bound directly, because each of their handlers makes a different test of
// its own.
void PanelGame::BindButtons() {
  OnButton(BtnFastWin, [] { Panels().Open<PanelPopCheat>(); });
  OnPopUpButton("BtnSetting", [] { Panels().Open<PanelPopSetting>(); });
  OnPopUpButton("BtnMoreGame", [] { Panels().Open<PanelPopDailyChallenge>(); });
  OnPopUpButton("BtnMenu", [] { Panels().Open<PanelPopMenu>(); });
  // With useCustomAni the sheet flies to the how-to-play icon when it closes.
  OnPopUpButton("BtnHowToPlay", [] { Panels().Open<PanelPopHowToPlay>({.useCustomAni = true}); });
  Find<Button>("BtnUndo").OnClick(*this, OnUndoClick);
  // Ctrl+Z on the table is the undo button, also while the toolbars are tucked away.
  System().KeyPressed.Connect(*this, [](Key key) {
    // An open pop-up can cover the button but not a key, hence the extra test.
    if (key == Key::Undo && !Panels().IsPopOpen()) OnUndoClick();
  });
  Find<Button>("BtnHint").OnClick(*this, OnHintClick);
  Find<Button>("BtnMagic").OnClick(*this, OnMagicClick);
  for (const char* name : {"BtnPureMode", "ImgPrueModeIcon"})
    Find<Button>(name).OnClick(*this, [this] { OnPureModeClick(); });
}

void PanelGame::BindEvents() {
  using enum GEvent;
  // Started on the current deal and not on this panel, which ties the routine to that deal. The
  // next line gives the same event a second handler, which sets the moves and time display from
  // the preference.
  Events().On(*this, Distribute_cards, [this] { Game().CurrentDeal().StartRoutine(DistributeTheCards()); });
  Events().On(*this, Distribute_cards, &PanelGame::OnShowMoveTimeChange);
  Events().On(*this, Setting_State_Show_MoveTime, &PanelGame::OnShowMoveTimeChange);
  Events().On<int>(*this, Update_Move_Card_Info, [this](int moves) { MovesValueTxt.SetText(std::to_string(moves)); });
  Events().On(*this, Update_Score_Info, &PanelGame::OnUpdateScore);
  Events().On(*this, SCORE_UPDATE, &PanelGame::OnUpdateScore);
  // Both events lead to the same red point, which depends on today's challenge alone.
  Events().On(*this, Daily_Gift_Update, &PanelGame::OnDailyGiftUpdate);
  Events().On(*this, CHALLENGE_COMPLETE, &PanelGame::OnDailyGiftUpdate);
  Events().On(*this, Item_Info_Update, &PanelGame::OnItemInfoUpdate);
  Events().On(*this, Update_Portrait, &PanelGame::UpdatePortrait);
  Events().On(*this, Update_Theme_Boards, &PanelGame::OnUpdateThemeBoards);
  Events().On(*this, LOADED_GAME_LEVEL_DATA, &PanelGame::OnHowToPlayIconUpdata);
  Events().On(*this, GameMode_Changed_Bg, &PanelGame::OnGameModeChangeBg);
  Events().On<bool>(*this, On_Pure_Mode_State_Switch, [this](bool value) { SetPureMode(value); });
  Events().On(*this, SHOW_CHEAT_BUTTON, [this] { BtnFastWin.SetActive(true); });
}

void PanelGame::OnPopUpButton(std::string_view name, Action open) {
  Find<Button>(name).OnClick(*this, [open = std::move(open)] {
    // Tested before the sound, so a press at the wrong moment, as during the deal, passes in
    // silence.
    if (!Game().IsGameReady() && !Game().IsGameEnd()) return;
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    open();
  });
}

// Needs a game that takes moves and the auto-hide preference. On_Pure_Mode_State_Switch calls
// SetPureMode directly and passes by both tests.
void PanelGame::OnPureModeClick() {
  if (Game().IsTakingMoves() && Contains::IsAutoHideToolbar.Get()) SetPureMode(!_currentPureMode);
}

// toolbarsEnabled switches at once, while toolbarsAway slides to 0 for in place or 1 for tucked
// away. Asking for the present state again returns early and leaves a running slide alone.
void PanelGame::SetPureMode(bool value) {
  if (value == _currentPureMode) return;
  _currentPureMode = value;
  node().Set("toolbarsEnabled", value);
  // Without this, a switch back in mid-slide would leave two tweens pulling toolbarsAway to
  // opposite ends.
  toolbar_slide_.Kill();
  toolbar_slide_ = node().PropertyTo("toolbarsAway", value ? 0 : 1, TOOLBAR_SLIDE_SECONDS);
}

void PanelGame::UpdataTime() {
  if (std::exchange(shown_second_, TimeSystem::Instance().GetTimeSecond()) == shown_second_) return;
  const auto [hour, minute, second] = TimeSystem::Instance().GetTimeData();
  // Hours appear only once there are some: 0, 5 and 9 read 05:09, while 1, 5 and 9 read 01:05:09.
  TimeValueTxt.SetText(hour > 0 ? Format("{:02}:{:02}:{:02}", hour, minute, second)
                                : Format("{:02}:{:02}", minute, second));
}

void PanelGame::OnUpdateScore() {
  // Vegas mode shows the stored score, so 15 reads $15; other modes show the score of the running
  // game.
  ScoreValueTxt.SetText(Game().IsVegasMode() ? Format("${}", Contains::VegasScore.Get())
                                             : std::to_string(GStaticDefine::Instance().GameScore));
}

void PanelGame::OnShowMoveTimeChange() { node().Set("showsMovesAndTime", Contains::IsShowMoveTime.Get()); }

void PanelGame::OnItemInfoUpdate() {
  const int count = ItemTool::GetItemCount(GEnum::ItemType::Magic);
  // The add mark and the number take turns: a count of 0 shows the mark, a count of 3 shows the 3.
  ObjMagicAddPoint.SetActive(count == 0);
  ObjMagicCount.SetActive(count != 0);
  ObjMagicCount.SetText(std::to_string(count));
}

void PanelGame::OnDailyGiftUpdate() { ObjRewardCenterRedPoint.SetActive(!DailyChallengeManager::IsCompletedToday()); }

// The rules are offered beside a newcomer's shuffled deals: all through the first launch, later once a launch.
void PanelGame::OnHowToPlayIconUpdata() {
  // A reference, so the assignment at the end changes the shared flag itself.
  bool& is_guide_finished = Contains::Transient::Instance().IsFinishedNewerGuide;
  const GameData* data = Game().GetGameData();
  const bool is_shown =
      data && data->GetCurLevelId() == 0 && Game().GetPokerType() == GEnum::PokerType::Random && !is_guide_finished;
  BtnHowToPlay.SetActive(is_shown);
  node().Set("showsRules", is_shown);
  // Set after is_shown was worked out, so this deal keeps the offer and the next one loses it. At
  // launch 1 the flag is left alone and the offer returns with later deals.
  if (is_shown && Contains::AppLaunchTimes.Get() != 1) is_guide_finished = true;
}

void PanelGame::OnGameModeChangeBg() {
  const GEnum::GameType type = Game().GetGameType();
  ImgGroundBg.SetActive(type != GEnum::GameType::Normal);
  if (type == GEnum::GameType::Normal) return;
  // Any type besides Normal and Daily gets img_stickers_match, so a newly added type would show
  // that picture until it has a case here.
  ImgGroundBg.SetSprite(
      Resources().LoadSprite(type == GEnum::GameType::Daily ? "img_daily_challenge" : "img_stickers_match"));
}

void PanelGame::OnUpdateThemeBoards() {
  ImgBaseBg.SetSprite(ThemeManager::Instance().GetCurBoardImg());
  const std::string effect = ThemeManager::Instance().GetCurBgParticleName();
  // One pass turns the matching effect on and the former one off. A name that matches no child
  // turns them all off.
  for (const Node& particles : BgParticle.Children()) particles.SetActive(particles.Name() == effect);
}

void PanelGame::UpdatePortrait() {
  // The celebration would go on moving cards that the table has just laid out again.
  AutoCollectAni::Instance().KillAni();
  // The preference is read here, so it must be stored before Update_Portrait is sent.
  Table::Instance().UpdatePortrait(Contains::IsRightHanded.Get());
}

}  // namespace solitaire
