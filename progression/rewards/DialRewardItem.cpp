/*
 * Fills one wheel slot with its picture and undoubled amounts, and plays the blink that marks it
 * as the winner.
 */
#include "progression/rewards/DialRewardItem.h"

#include "engine/core/Text.h"

namespace solitaire {
namespace {

struct Blink {
  double pause;
  double alpha;
};
// Each step waits, then fades. The last one goes from 1 to 1, so it only holds the lit frame for
// half a second before the tween ends.
constexpr Blink BLINKS[] = {{0.1, 1}, {0.1, 0}, {0.1, 1}, {0.5, 1}};
constexpr double BLINK_FADE_SECONDS = 0.01;

}  // namespace

void DialRewardItem::SetData(const DialItemData& data) const {
  std::vector<std::string> amounts;
  for (const RewardItem& item : data.ToReward(false).RewardItems) amounts.push_back(item.ItemParam);
  Find<Image>("ImgRewardIcon").SetSprite(data.SpriteReward);
  Find<Text>("TextAmount").SetText(JoinText(amounts, " + "));
}

Tween DialRewardItem::PlayChooseAni() const {
  ImgChoose.SetActive(true);
  Sequence blinking(*this);
  for (const auto [pause, alpha] : BLINKS) {
    blinking.Wait(pause).Then(ImgChoose.FadeTo(alpha, BLINK_FADE_SECONDS).SetEase(Ease::Linear));
  }
  return blinking;
}

}  // namespace solitaire
