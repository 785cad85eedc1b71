/*
 * Spends coins on a board, a card back or a card front, and puts the bought theme in use. Both
 * purchases follow one path: Pay takes the coins or opens the shop, ItemTool::GetItem hands over
 * the goods, and its callback changes the selection. When Pay fails, the purchase ends before
 * anything is granted.
 */
#include "progression/themes/ThemePurchase.h"

#include "ads/policy/PanelPopShop.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/wallet/ItemTool.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire::ThemePurchase {
namespace {

bool IsBoard(const ThemeData& theme) { return theme.CurItemIndex == ThemePage::Boards; }

bool Pay(int price) {
  if (ItemTool::UseItemCount(ItemType::Coin, price)) return true;
  Panels().Open<PanelPopShop>();
  ToastSystem::Instance().ShowToast(Localize(GLanguageKey::INSUFFICIENT_COINS));
  return false;
}

}  // namespace

int PriceOf(const ThemeData& theme) {
  const ThemeManager& themes = ThemeManager::Instance();
  return IsBoard(theme) ? themes.GetBoardPrice(theme.SkinName) : themes.GetBackPrice(theme.SkinName);
}

void Use(const ThemeData& theme) {
  const ThemeManager& themes = ThemeManager::Instance();
  themes.ShowChangeSuccessToast();
  if (IsBoard(theme)) {
    themes.SetClickedThisBoardItem(theme.SkinName);
    themes.SetCurBoardImg(theme.SkinName);
  } else {
    themes.SetClickedThisCardBackItem(theme.SkinName);
    themes.SetCurCardbackImg(theme.SkinName);
  }
}

void BuySkin(const ThemeData& theme) {
  if (!Pay(PriceOf(theme))) return;
  // In use from its grant on, so that a purchase cut short by a kill is in use at the next launch, too.
  const RewardItem skin{IsBoard(theme) ? ItemType::BG : ItemType::CardBack, theme.SkinName};
  ItemTool::GetItem({.RewardItems = {skin}, .UseNow = true}, true, [theme] {
    Use(theme);
    Events().Send(GEvent::Theme_Page_Update_Info);
  });
}

void BuyCard(int skinId, std::string_view cardUID) {
  const ThemeManager& themes = ThemeManager::Instance();
  const SkinCard card{skinId, themes.GetRandomCollectingFrontCard(skinId, cardUID)};
  // The empty card is tested before Pay, so a skin that has no card to give costs nothing.
  if (card.card_uid.empty() || !Pay(themes.GetFrontPrice(skinId))) return;
  // The first card of a skin puts the skin in use.
  const bool is_first = themes.GetInCollectFrontProgress(skinId).empty();
  // `is_first` must be read before this call, because the granted card counts towards the skin's
  // progress.
  ItemTool::GetItem({.RewardItems = {{ItemType::CardFront, card.ToParam()}}, .UseNow = is_first}, false,
                    [&themes, skinId] {
                      // One card collected means that the skin was just begun, so it is selected.
                      // Later cards set the selection again only for the skin already in use: a
                      // fourth card of another skin leaves the current front alone.
                      if (themes.GetInCollectFrontProgress(skinId).size() != 1 && themes.GetCurFrontImgId() != skinId)
                        return;
                      RuvoLog::StaticLog("TestCase", "set the current front id to the new purchased item");
                      themes.SetCurFrontImg(skinId);
                    });
}

}  // namespace solitaire::ThemePurchase
