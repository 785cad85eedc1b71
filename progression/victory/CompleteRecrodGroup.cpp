/*
 * Presents one result in one of two ways, chosen by whether the game beat a best. The constructor
 * hides both views, and TakeEffect shows the one that fits. The records must be updated before
 * that, since the choice, the strip's rows and today's best are all read from BestRecordManager.
 */
#include "progression/victory/CompleteRecrodGroup.h"

#include "foundation/l10n/LanguageManager.h"
#include "game/stats/BestRecordManager.h"

namespace solitaire {

using GEnum::BestRecordContent;
using GEnum::BestRecordType;

CompleteRecrodGroup::CompleteRecrodGroup(const Node& node, BestRecordContent content, const Node& trumpets)
    : Component(node), content_(content), RollItem(Attach<CompleteRecordItem>("BreakRecordStateRect", trumpets)) {
  NormalStateRect.SetActive(false);
  RollItem.node().SetActive(false);
}

void CompleteRecrodGroup::OnLanguageChange() const {
  UIExtension::LocalizationText(TitleTxt, GLanguageKey::COMPLETE_PAGE_CURRENT);
  UIExtension::LocalizationText(DescribeTxt, GLanguageKey::COMPLETE_PAGE_TODAY_BEST);
  RollItem.OnLanguageChange();
}

Routine CompleteRecrodGroup::TakeEffect(int value) {
  const int period = LongestPeriodBeaten();
  // No coroutine itself: it passes on the routine of the chosen view for the caller to await.
  return period == BestRecordManager::NO_PERIOD ? RollValue(value) : RollStrip(period);
}

Routine CompleteRecrodGroup::RollValue(int value) {
  NormalStateRect.SetActive(true);
  ValueTxt.SetText(
      CompleteRecordItem::BestText(content_, BestRecordManager::GetValue(BestRecordType::Today, content_)));
  ValueScroller.SetValue(CompleteRecordItem::ValueText(content_, value)).StartRoll();
  // Holds the routine until the digit wheels stop, so that the next group does not start over
  // them.
  QWaitUntil settled([this] { return !ValueScroller.IsRolling(); });
  co_await settled;
}

Routine CompleteRecrodGroup::RollStrip(int period) {
  using enum BestRecordType;
  // All five rows are filled before the strip is shown, because it rolls past the shorter periods
  // on its way to the target.
  for (const BestRecordType type : {Today, Week, Month, Year, AllTime}) {
    RollItem.SetValue(type, content_, BestRecordManager::GetValue(type, content_));
  }
  RollItem.node().SetActive(true);
  return RollItem.StartRolling(period);
}

int CompleteRecrodGroup::LongestPeriodBeaten() const {
  const BestRecordManager& records = BestRecordManager::Instance();
  if (content_ == BestRecordContent::Time) return records.RecordTimeSymbol;
  return content_ == BestRecordContent::Moves ? records.RecordMovesSymbol : records.RecrodScoreSymbol;
}

}  // namespace solitaire
