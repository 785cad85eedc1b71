// What a level gives.
#include <algorithm>
#include <array>

#include "engine/scene/ResourceKit.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/util/Util.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

// The table's reward types besides those of ItemType.
constexpr int NO_REWARD = -2;
constexpr int RANDOM_REWARD = -1;

// A random reward hands these out first, in this order, as far as they are still to be won.
constexpr std::array FirstThemeItem = {"bg_05", "bg_06", "bg_13", "bg_08", "ic_card_back15",
                                       "bg_30", "bg_29", "bg_21", "bg_45", "ic_card_back06"};
// Of the rolls 0 to 99, 0 to 89 give a theme, 90 gives magic and 91 to 99 give coins. With no
// theme left to win, 0 gives magic and the rest coins.
constexpr int THEME_PERCENT = 90;
constexpr int MAGIC_PERCENT = 1;

RewardItem CoinPrize() { return {ItemType::Coin, "600"}; }

// Only chooses a prize and marks nothing as won, so until a board or card back is granted, the
// lists offer it again.
RewardItem DrawRandomPrize() {
  const std::vector<std::string> boards = ThemeManager::Instance().GetAllUnGainBoardByRaffle();
  const std::vector<std::string> backs = ThemeManager::Instance().GetAllUnGainCardByRaffle();
  // No dice are rolled while a name from the fixed list can still be won. Names in neither pool
  // are passed over.
  for (const char* name : FirstThemeItem) {
    if (Util::Has(boards, name)) return {ItemType::BG, name};
    if (Util::Has(backs, name)) return {ItemType::CardBack, name};
  }

  const int theme_percent = boards.empty() && backs.empty() ? 0 : THEME_PERCENT;
  const int roll = Rng().Range(0, 100);
  if (roll >= theme_percent + MAGIC_PERCENT) return CoinPrize();
  if (roll >= theme_percent) return {ItemType::Magic, "1"};

  // At least one pool has entries here, since with both empty theme_percent is 0 and every roll
  // has returned above. With both filled, each kind has an even chance whatever the pool sizes,
  // and the chosen pool is never empty when it is indexed.
  const bool is_board = !boards.empty() && (backs.empty() || Rng().Range(0, 2) == 0);
  const std::vector<std::string>& pool = is_board ? boards : backs;
  return {is_board ? ItemType::BG : ItemType::CardBack, pool[Rng().Range(0, static_cast<int>(pool.size()))]};
}

// The text is made in the language of the moment and does not follow a later change. Types without
// a name here give an empty string.
std::string Describe(const RewardItem& prize) {
  switch (prize.ItemType) {
    case ItemType::Coin:
      return Localize(GLanguageKey::REWARD_TYPE_NAME_COINS) + prize.ItemParam;
    case ItemType::Magic:
      return Localize(GLanguageKey::REWARD_TYPE_NAME_MAGIC) + prize.ItemParam;
    case ItemType::BG:
      return Localize(GLanguageKey::REWARD_TYPE_NAME_BACKGROUND) + prize.ItemParam;
    case ItemType::CardBack:
      return Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_BACK);
    case ItemType::CardFront:
    case ItemType::CardFrontComplete:
      return Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_FRONT);
    default:
      return {};
  }
}

}  // namespace

RewardData LevelUpData::Bundle() const {
  if (RewardType == ItemType::None) return {};
  return {{{RewardType, RewardParam}}};
}

LevelUpData LevelUpManager::GetRewardInfo() const {
  const LevelupTemplate* row = RowOf(CurLevelId);
  if (!row) return {};
  // RewardType keeps its default None, so Bundle gives back an empty reward.
  if (row->RewardType == NO_REWARD) return {.CurLevelIndex = CurLevelId};

  // The special values must be dealt with before the cast, as they are not values of ItemType.
  // Because a random prize may differ from call to call, a caller that shows a reward and then
  // grants it has to keep the one result.
  RewardItem prize = row->RewardType == RANDOM_REWARD
                         ? DrawRandomPrize()
                         : RewardItem{static_cast<ItemType>(row->RewardType), row->RewardParam};
  // A complete card front that the player has already becomes 600 coins. This comes before the
  // sprite and description are made, so both match the prize that is really given.
  if (prize.ItemType == ItemType::CardFrontComplete && ThemeManager::Instance().IsGotFrontImg(prize.Number())) {
    prize = CoinPrize();
  }
  return {CurLevelId, GetRewardSprite(prize.ItemType, prize.ItemParam), prize.ItemType, prize.ItemParam,
          Describe(prize)};
}

Sprite LevelUpManager::GetRewardSprite(ItemType rewardType, const std::string& rewardParam) {
  switch (rewardType) {
    case ItemType::Coin:
      return Resources().LoadSprite("img_coin_big");
    case ItemType::Magic:
      return Resources().LoadSprite("img_magic");
    case ItemType::BG:
      return ThemeManager::Instance().GetBoardThumbnailImg(rewardParam);
    case ItemType::CardBack:
      return ThemeManager::Instance().GetCardImg(rewardParam);
    case ItemType::CardFrontComplete:
      // A parameter that is not a number counts as front 0, as it does in
      // GrantSkinsOfReachedLevels.
      return ThemeManager::Instance().GetFrontCompleteImg(ParseNumber(rewardParam).value_or(0));
    default:
      return {};
  }
}

// Makes up for complete card fronts that a reached level gives but the player lacks. It can run at
// each start, since fronts already owned are skipped. Other reward types are left out: nothing
// here tells whether they were handed out before, so coins would be paid again every time.
void LevelUpManager::GrantSkinsOfReachedLevels() const {
  for (int level = 1; level <= CurLevelId; ++level) {
    const LevelupTemplate* row = RowOf(level);
    if (!row || static_cast<ItemType>(row->RewardType) != ItemType::CardFrontComplete) continue;
    const int skin = ParseNumber(row->RewardParam).value_or(0);
    if (!ThemeManager::Instance().IsGotFrontImg(skin)) ThemeManager::Instance().GotFrontSkin(skin);
  }
}

}  // namespace solitaire
