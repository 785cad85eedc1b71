/*
 * Counts turns from 0 to 59 and round again, with one stored file serving both as the memory of
 * the turn and as the sign of consent.
 */
#include "platform/ads/AdRotation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace solitaire::platform {
namespace {

constexpr int TURNS = 60;  // divisible by any likely number of topics

// It exists only while the player consents.
std::filesystem::path TurnFile() { return PersistentDataPath() / "house-ad-turn"; }

}  // namespace

AdRotation::AdRotation() {
  const std::optional<std::string> stored = Files::Read(TurnFile());
  has_consent_ = stored.has_value();
  // Text that is no number starts at 0, and a stored 75 is held at 59, so turn_ stays within the
  // range that Next wraps.
  turn_ = std::clamp(ParseNumber(stored.value_or("")).value_or(0), 0, TURNS - 1);
}

int AdRotation::Next() {
  const int turn = std::exchange(turn_, (turn_ + 1) % TURNS);
  if (has_consent_) Store();
  return turn;
}

void AdRotation::SetConsent(bool has_consent) {
  has_consent_ = has_consent;
  if (has_consent) return Store();
  std::error_code ignored;
  std::filesystem::remove(TurnFile(), ignored);
}

void AdRotation::Store() const { Files::WriteAtomically(TurnFile(), std::to_string(turn_)); }

}  // namespace solitaire::platform
