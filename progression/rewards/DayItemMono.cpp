/*
 * Paints one day's cell: its amount and label, then the backgrounds, check mark and light that fit
 * its state.
 */
#include "progression/rewards/DayItemMono.h"

#include "foundation/l10n/LanguageManager.h"

namespace solitaire {

void DayItemMono::SetValue(int amount, std::string_view labelKey) const {
  RewardCount.SetText(Format("+{0}", amount));
  UIExtension::LocalizationText(Describe, labelKey);
}

// Receiving, for example, lights BGSelect and Mask without a check mark; ReceivingEnd keeps
// BGSelect, drops Mask and adds the check.
void DayItemMono::SetState(State state) const {
  const bool is_today = state == State::Receiving || state == State::ReceivingEnd;
  const bool is_received = state == State::Received || state == State::ReceivingEnd;
  BGNormal.SetActive(!is_today);
  BGSelect.SetActive(is_today);
  HasReceivedMask.SetActive(is_received);
  CheckSymbol.SetActive(is_received);
  Mask.SetActive(state == State::Receiving);
}

void DayItemMono::PlayAni() const {
  CheckSymbol.SetActive(true);
  CheckSymbol.Play("ani");
}

}  // namespace solitaire
