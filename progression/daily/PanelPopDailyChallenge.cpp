/*
 * Draws the month held by DailyChallengeManager and starts the deal of the selected day. Month and
 * selection live in the manager: taps change them there, and its Update_Calendar_Item event leads
 * back to Refresh, which redraws the cells, the trophy and the page buttons. After a won game the
 * panel opens with AwardCrown, a routine owned by award_, which flies a crown to the day's cell.
 * EndAward can cut that routine short and returns the panel to its resting state, so it also runs
 * before each opening and each turn of the page.
 */
#include "progression/daily/PanelPopDailyChallenge.h"

#include "ads/policy/AdManager.h"
#include "engine/scene/ResourceKit.h"
#include "foundation/util/Util.h"
#include "game/flow/GameManager.h"

namespace solitaire {
namespace {

constexpr int BRASS_CUP_DAYS = 10;
constexpr int SILVER_CUP_DAYS = 20;
constexpr double CROWN_IN_CELL_SCALE = 0.34;
constexpr double HIGHLIGHT_SECONDS = 2;

constexpr std::pair<std::string_view, std::string_view> WEEKDAY_HEADS[] = {
    {"TextSun", GLanguageKey::DAILY_CHALLENGE_SUN}, {"TextMon", GLanguageKey::DAILY_CHALLENGE_MON},
    {"TextTue", GLanguageKey::DAILY_CHALLENGE_TUE}, {"TextWed", GLanguageKey::DAILY_CHALLENGE_WED},
    {"TextThu", GLanguageKey::DAILY_CHALLENGE_THU}, {"TextFri", GLanguageKey::DAILY_CHALLENGE_FRI},
    {"TextSat", GLanguageKey::DAILY_CHALLENGE_SAT}};

Sprite Art(std::string_view name) { return Resources().LoadSprite("calendarchallenge", name); }

// The best prize reached in the month. A complete month goes before the counts; otherwise 20 days
// or more give silver, 10 to 19 brass, and fewer the crown, so 12 days show the brass cup.
Sprite BestPrize(const TrophyInfoData& trophy) {
  if (trophy.IsComplete) return trophy.SpriteTrophy;
  if (trophy.CompleteDays >= SILVER_CUP_DAYS) return Art("img_daily_challenge_cup_silvery_big");
  return Art(trophy.CompleteDays >= BRASS_CUP_DAYS ? "img_daily_challenge_cup_brass" : "img_crown_big");
}

}  // namespace

void PanelPopDailyChallenge::OnInit() {
  // A cell's id is also its index in cells_, which SetData and AwardCrown rely on.
  for (int id = 0; id < CalendarMonth::CELL_COUNT; ++id) {
    cells_.push_back(&Attach<CalendarItem>(Format("Cell{0}", id), id, ObjHighLight));
  }
  Events().On(*this, GEvent::Update_Calendar_Item, &PanelPopDailyChallenge::Refresh);
  OnButton(BtnLeft, [this] { TurnPage(true); });
  OnButton(BtnRight, [this] { TurnPage(false); });
  OnButton(BtnStartBase.btn, [this] { OnStart(); });
  OnButton(Find<Button>("BtnClose"), [this] {
    CloseSelf();
    ActionExtension::SafeInvoke(mUIData.OnCancelCallback);
  });
}

void PanelPopDailyChallenge::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::DAILY_CHALLENGE_TITLE);
  BtnStartBase.LocalizationText(GLanguageKey::DAILY_CHALLENGE_START);
  for (const auto& [name, key] : WEEKDAY_HEADS) UIExtension::LocalizationText(Find<Text>(name), key);
}

void PanelPopDailyChallenge::ShowAnimation() {
  // Clears what an interrupted award left behind and fills the calendar, before either the award
  // or the usual opening animation.
  EndAward();
  if (mUIData.IsComplete) {
    award_.StartRoutine(AwardCrown());
  } else {
    Panel::ShowAnimation();
  }
}

void PanelPopDailyChallenge::Refresh() {
  DailyChallengeManager& calendar = DailyChallengeManager::Instance();
  SetData(calendar.GetCalendarData());
  SetTrophyData(calendar.GetTrophyInfo());
  RefreshChangeDateBtnState();
  BtnStartBase.node().SetActive(true);
}

void PanelPopDailyChallenge::SetData(const std::vector<CalendarItemData>& cells) const {
  const DailyChallengeManager& calendar = DailyChallengeManager::Instance();
  // Data arrives in grid order. at() throws if there are more entries than cells, where [] would
  // read past the end.
  for (int id = 0; const CalendarItemData& data : cells) cells_.at(id++)->SetData(data);
  Days.Set("weeks", calendar.ShownMonth().WeekCount());
  TxtCurDate.SetText(calendar.GetBigCalendarDate());
}

void PanelPopDailyChallenge::RefreshChangeDateBtnState() const {
  const DailyChallengeManager& calendar = DailyChallengeManager::Instance();
  BtnLeft.SetInteractable(calendar.IsShowBigCalendarLeft());
  BtnRight.SetInteractable(calendar.IsShowBigCalendarRight());
}

void PanelPopDailyChallenge::SetTrophyData(const TrophyInfoData& trophy) const {
  const int won = trophy.CompleteDays;
  ImageTrophysBig.SetSprite(BestPrize(trophy));
  ImageTrophysBig.SetGrey(won == 0);
  ImgCrownDefault.SetGrey(won == 0);
  ImgCrownReward1.SetGrey(won < BRASS_CUP_DAYS);
  ImgCrownReward2.SetGrey(won < SILVER_CUP_DAYS);
  ImgCrownTrophysSmall.SetSprite(trophy.SpriteTrophy);
  ImgCrownTrophysSmall.SetGrey(!trophy.IsComplete);
  TextCrownDefault.SetText(trophy.Progress);
  TextCrownTotalDays.SetText(std::to_string(trophy.TotalDays));
  Trophies.Set("totalDays", trophy.TotalDays);
  // Without the cast the integer division would give 0 for an unfinished month: 12 of 30 days must
  // give 0.4.
  SliderPro.Set("value", static_cast<double>(won) / trophy.TotalDays);
}

Routine PanelPopDailyChallenge::AwardCrown() {
  Events().Send(GEvent::CHALLENGE_COMPLETE);
  DailyChallengeManager& calendar = DailyChallengeManager::Instance();
  // The cell index used below holds only in the month of the won deal, so that month has to be
  // shown first.
  calendar.SelectCurLevelDate();
  BtnStartBase.node().SetActive(false);  // until a day is selected that is still to be won
  // The order counts. A new selection runs Refresh, which shows the start button again, so the
  // button is hidden before it; Refresh also gives each cell its data anew, so the day's own crown
  // is hidden after it.
  calendar.RefreshCurSelectDayOfMonth();
  const CalendarItem& day = *cells_.at(calendar.GetCompleteItemsIndexByDate());
  day.HideCrownImage();

  Content.SetAlpha(0);
  Content.SetInputEnabled(false);
  ImgCrownAni.SetSprite(Art(day.IsCompleteOnTime() ? "img_crown_big_2" : "img_crown_normal_big"));
  // An earlier award may have left the crown small and lying over a cell.
  ImgCrownAni.SetLocalPosition({});
  ImgCrownAni.SetScale(0);
  ImgCrownAni.SetActive(true);
  co_await Seconds(0.3);

  SoundManager::PlaySound(GSoundKey::GetItem);
  CrownRays.SetAlpha(1);
  CrownRays.SetActive(true);
  co_await ImgCrownAni.ScaleTo(1, 0.5).SetEase(Ease::OutBack);
  co_await Sequence(award_).Wait(0.6).Then(Content.FadeTo(1, 0.5)).With(CrownRays.FadeTo(0, 0.5));

  // Input returns before the flight, so the player can turn the page during it; TurnPage then ends
  // the award.
  Content.SetInputEnabled(true);
  co_await Sequence(award_)
      .Then(ImgCrownAni.ScaleTo(CROWN_IN_CELL_SCALE, 0.5).SetEase(Ease::InExpo))
      .With(ImgCrownAni.MoveTo(day.GetCrownImgPos(), 0.5).SetEase(Ease::InExpo));

  day.Highlight();
  co_await Seconds(HIGHLIGHT_SECONDS);
  EndAward();
}

void PanelPopDailyChallenge::EndAward() {
  // The routine stops first, so that it cannot move or show the props after they have been reset.
  award_.EndAll();
  for (const Node& prop : {Node(ImgCrownAni), CrownRays, ObjHighLight}) prop.SetActive(false);
  Content.SetAlpha(1);
  Content.SetInputEnabled(true);
  Refresh();
}

void PanelPopDailyChallenge::TurnPage(bool left) {
  // The crown is flying to a cell of the shown month; after the turn that place would belong to
  // another date.
  EndAward();
  DailyChallengeManager::Instance().ChangeBigCalendarPage(left);
}

void PanelPopDailyChallenge::OnStart() {
  AdManager::Instance().ShowInterstitial(InterstitialType::DailyChallengeStart);
  ActionExtension::SafeInvoke(mUIData.OnStartChallengeCallback);
  CloseSelf();
  // GetCurSelectLevelId also makes the selected date the one being played, which is the date later
  // recorded as won.
  GameManager::Instance().StartGame(GEnum::GameType::Daily, DailyChallengeManager::Instance().GetCurSelectLevelId());
}

}  // namespace solitaire
