/*
 * Formats results and animates the strip of best values. The rows are filled first through
 * SetValue; StartRolling then slides the strip to the target row while the whole item pops up and
 * the trumpets play. The slide runs beside the pop, and only the pop decides when the routine
 * ends.
 */
#include "progression/victory/CompleteRecordItem.h"

#include <array>

#include "foundation/l10n/LanguageManager.h"
#include "foundation/time/TimeTool.h"

namespace solitaire {
namespace {

// In the order of the strip's child nodes, since both are looked up with the same index.
constexpr std::array PERIOD_KEYS = {GLanguageKey::COMPLETE_PAGE_TODAY_BEST, GLanguageKey::COMPLETE_PAGE_WEEK_BEST,
                                    GLanguageKey::COMPLETE_PAGE_MONTH_BEST, GLanguageKey::COMPLETE_PAGE_YEAR_BEST,
                                    GLanguageKey::COMPLETE_PAGE_ALLTIME_BEST};
constexpr int TODAY = static_cast<int>(GEnum::BestRecordType::Today);

constexpr std::string_view TRUMPET_START_CLIP_NAME = "Decoration_Start";
constexpr std::string_view TRUMPET_SPRAY_CLIP_NAME = "Decoration_Spray";
constexpr std::string_view TRUMPET_END_CLIP_NAME = "Decoration_End";

constexpr double MAX_SCALE = 2;
constexpr double STABLE_SCALE = 1.78;
constexpr double MIN_SCALE = 0.8;
constexpr double NORMAL_MIN_SECOND_SCALE = 1.05;
constexpr double NORMAL_SCALE = 1;
constexpr double TO_MAX_TIME = 0.5;
constexpr double TO_STABLE_TIME = 0.08;
constexpr double STABLE_WAIT_BASE_TIME = 0.5;
constexpr double TO_MIN_TIME = 0.2;
constexpr double TO_NORMAL_TIME = 0.15;

constexpr double SIGNLE_HEIGHT = 100;
constexpr double MOVE_WAIT_TIME = 0.1;
constexpr double MOVE_BASE_TIME = 0.5;
constexpr double MOVE_OFFSET_TIME = 0.1;

// The strip's height at which a period's row is in view.
constexpr double HeightOf(int period) { return (period + 0.5) * SIGNLE_HEIGHT; }

}  // namespace

std::string CompleteRecordItem::ValueText(GEnum::BestRecordContent content, int value) {
  return content == GEnum::BestRecordContent::Time ? TimeTool::FormatSecondToMMSS(value) : std::to_string(value);
}

std::string CompleteRecordItem::BestText(GEnum::BestRecordContent content, int best) {
  // Zero and below stand for a best that is not set, so a real result of 0 also reads "-".
  return best > 0 ? ValueText(content, best) : "-";
}

void CompleteRecordItem::OnLanguageChange() const {
  for (std::size_t period = 0; period < Items.size(); ++period) {
    UIExtension::LocalizationText(Items[period].Find<Text>("DescribeTxt"), PERIOD_KEYS.at(period));
  }
}

void CompleteRecordItem::SetValue(GEnum::BestRecordType type, GEnum::BestRecordContent content, int performance) const {
  const auto row = static_cast<std::size_t>(type);
  // A negative type turns into a huge unsigned number, so this one test skips values off both ends
  // of the strip.
  if (row < Items.size()) Items[row].Find<Text>("ValueTxt").SetText(BestText(content, performance));
}

Routine CompleteRecordItem::StartRolling(int target) {
  Mover.SetLocalY(HeightOf(TODAY));
  // Farther rows take longer: row 4 lies at 450 and is reached in 0.5 + 0.1 * 4 = 0.9 seconds,
  // after a delay of 0.1. That makes 1.0 second, still within the pop of 1.43 seconds below.
  Mover.LocalMoveYTo(HeightOf(target), MOVE_BASE_TIME + MOVE_OFFSET_TIME * target).SetDelay(MOVE_WAIT_TIME);

  Scaler.SetScale(0);
  trumpets_.Play(TRUMPET_START_CLIP_NAME);
  const Tween pop = Sequence(*this)
                        .Then(Scaler.ScaleTo(MAX_SCALE, TO_MAX_TIME))
                        .Then(Scaler.ScaleTo(STABLE_SCALE, TO_STABLE_TIME))
                        .Call([this] { trumpets_.Play(TRUMPET_SPRAY_CLIP_NAME); })
                        .Wait(STABLE_WAIT_BASE_TIME)
                        .Call([this] { trumpets_.Play(TRUMPET_END_CLIP_NAME); })
                        .Then(Scaler.ScaleTo(MIN_SCALE, TO_MIN_TIME).SetEase(Ease::InQuad))
                        .Then(Scaler.ScaleTo(NORMAL_MIN_SECOND_SCALE, TO_NORMAL_TIME));
  co_await pop;
  // Not awaited, so the routine ends while the last 0.15 seconds, from 1.05 down to 1, still run.
  // The callback holds its own copy of the node and does not need this object.
  Scaler.ScaleTo(NORMAL_SCALE, TO_NORMAL_TIME).OnComplete([effect = Effect] { effect.SetActive(true); });
}

}  // namespace solitaire
