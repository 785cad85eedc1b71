/*
 * Rebuilds two lists on each opening, the month cups grouped by year and the festival badges, and
 * shows the one that tab_ names. Both lists are filled from their managers before PanelSet runs,
 * so a change of tab only switches nodes on and off and reads no data again.
 */
#include "progression/daily/PanelPopAchieve.h"

#include "engine/scene/ResourceKit.h"
#include "engine/time/Clock.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/util/Util.h"
#include "game/stats/PanelPopScore.h"
#include "game/stats/PanelPopStatistics.h"
#include "game/stats/Statistics.h"
#include "progression/daily/AwardCells.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/festival/FestivalChallengeManager.h"

namespace solitaire {
namespace {

constexpr std::string_view TAG = "TestCase";
constexpr std::size_t CUPS_PER_YEAR = 12;

// Empties a list before it is refilled, or a second opening would add its rows to those of the
// first.
Node Emptied(const Node& list) {
  for (const Node& cell : list.Children()) cell.Destroy();
  return list;
}

}  // namespace

void PanelPopAchieve::OnInit() {
  BindCloseButton();
  OnButton(BtnScore.btn, [] { Panels().Open<PanelPopScore>(); });
  OnButton(BtnStatitics.btn, [] { Panels().Open<PanelPopStatistics>(); });
  Find<Button>("BtnTrophy").OnClick(*this, [this] { SelectTab(Tab::Trophy); });
  Find<Button>("BtnCollection").OnClick(*this, [this] { SelectTab(Tab::Collection); });
}

void PanelPopAchieve::OnOpen() {
  ShowTrophies();
  ShowCollection();
  PanelSet();
}

void PanelPopAchieve::OnLanguageChange() {
  UIExtension::LocalizationText(Find<Text>("TextTitle"), GLanguageKey::ACHIEVE_TITLE);
  UIExtension::LocalizationText(Find<Text>("TextTrophy"), GLanguageKey::ACHIEVE_TROPHY);
  UIExtension::LocalizationText(Find<Text>("TextCollection"), GLanguageKey::ACHIEVE_COLLECTION);
  BtnScore.LocalizationText(GLanguageKey::SCORE_TITLE);
  BtnStatitics.LocalizationText(GLanguageKey::STATISTICS_TITLE);
  Find<Text>("TextDays").SetMarkup(Statistics::DaysPlayedText());
}

void PanelPopAchieve::ShowTrophies() const {
  const std::vector<AwardItem::Data> cups = DailyChallengeManager::Instance().GetChallengeAwardData();
  RuvoLog::Log(*this, TAG, "origin daily award collection size,{0}", cups.size());
  // Cups come oldest first, so group n belongs to first_year + n: if the first year is 2023, group
  // 2 is labelled 2025.
  const int first_year = std::min(DailyChallengeManager::GetDailyChallengeYear(), Clock().Now().year);
  RuvoLog::Log(*this, TAG, "first winner year,{0}", first_year);
  const auto years = Utilities::Split(cups, CUPS_PER_YEAR);
  RuvoLog::Log(*this, TAG, "collection size,{0}", years.size());

  const Node list = Emptied(Find("ObjTrophyItemBg"));
  // Runs backwards to put the newest year first. std::ssize is signed, so the index can reach -1
  // and end the loop; an unsigned one would wrap round.
  for (auto year = std::ssize(years) - 1; year >= 0; --year) {
    const auto& item = Resources().Instantiate("trophyitem", list).Add<TrophyItem>();
    item.SetData(std::to_string(first_year + year), years[year]);
  }
}

void PanelPopAchieve::ShowCollection() const {
  std::vector<AwardItem::Data> badges = FestivalChallengeManager::GetCompletedChallengeAchieveSprite();
  // Badges are stored in the order they were earned; reversed, the latest comes first.
  std::ranges::reverse(badges);
  AwardSectionItem::AddRows(Emptied(Find("ObjChallengeItemBg")), badges);
}

void PanelPopAchieve::SelectTab(Tab tab) {
  // Stores the new tab and compares the old one, so a tap on the open tab does nothing and makes
  // no sound.
  if (std::exchange(tab_, tab) == tab) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  PanelSet();
}

void PanelPopAchieve::PanelSet() const {
  Find("Tabs").Set("current", static_cast<int>(tab_));
  Find("ImgTrophyBg").SetActive(tab_ == Tab::Trophy);
  Find("ImgCollectionBg").SetActive(tab_ == Tab::Collection);
}

}  // namespace solitaire
