/*
 * Deals five coin cards face up, turns them down, shuffles them and pays for the one picked. Input
 * stays locked from the start until the deal has ended, and again from the first tap until the
 * panel closes. The coins are owed from the moment of the tap, and the turning of the card and the
 * reward pop-up only show them.
 */
#include "progression/rewards/PanelPopLuckyCard.h"

#include "ads/policy/AdManager.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "foundation/wallet/OwedReward.h"
#include "progression/rewards/LuckyCardManager.h"
#include "progression/rewards/PrizeEntrance.h"

namespace solitaire {
namespace {

constexpr int CARD_COUNT = 5;
constexpr int LEAST_COINS = 50;
constexpr int COINS_STEP = 25;
constexpr int COINS_SPREAD = 5;

constexpr double TITLE_FADE_SECONDS = 0.5;
constexpr double TEXTS_DELAY = 0.4;
constexpr double GATHER_SECONDS = 0.5;
constexpr double DEAL_SECONDS = 0.2;

}  // namespace

void PanelPopLuckyCard::OnInit() {
  BindCloseButton();
  for (int number = 1; number <= CARD_COUNT; ++number) {
    ImgFlipCard& card = Attach<ImgFlipCard>(Format("ImgFlipCard{0}", number));
    OnButton(card.ImgCardBack, [this, &card] { OnCardClick(card); });
    cards_.push_back(&card);
  }
  SetCardsInteractable(false);
  SetCardData();
  // Here and not in OnOpen: a second opening must not shuffle cards that are already under way.
  StartRoutine(OpenAnimation());
}

void PanelPopLuckyCard::OnLanguageChange() {
  UIExtension::LocalizationText(Find<Text>("TextTitle"), GLanguageKey::FLIP_CARD_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::FLIP_CARD_DES);
  const int left = std::max(0, LuckyCardManager::CARDS_PER_DAY - Contains::FlipCardCountsByDay.Get());
  TextCountLeft.SetText(
      Format("{0} {1}/{2}", Localize(GLanguageKey::THREE_FLIP), left, LuckyCardManager::CARDS_PER_DAY));
}

void PanelPopLuckyCard::SetCardData() const {
  int coins = LEAST_COINS;
  for (ImgFlipCard* card : cards_) {
    // The bases run 50, 75, 100, 125, 150, and each shifts by up to 5 either way. The first card
    // thus holds 45 to 55 and the last 145 to 155, and no two amounts can be equal.
    card->RewardCoin = coins + Rng().Range(-COINS_SPREAD, COINS_SPREAD + 1);
    card->CoinCount.SetText(Format("+{0}", card->RewardCoin));
    coins += COINS_STEP;
  }
}

Routine PanelPopLuckyCard::OpenAnimation() {
  PopIn(Find("ImgFlipCardHolder"));
  co_await SpringOpen(Find("PanelTitle"), TITLE_FADE_SECONDS);
  co_await Seconds(TEXTS_DELAY);
  TextDes.SetActive(true);
  TextCountLeft.SetActive(true);
  co_await OpenCardAnim();
  SetCardsInteractable(true);
}

Tween PanelPopLuckyCard::OpenCardAnim() {
  // The places are noted in the old card order before cards_ is shuffled. Each card then moves to
  // the place with its new index: if card 4 comes first after the shuffle, it lands where card 1
  // lay.
  std::vector<Vec2> homes;
  for (const ImgFlipCard* card : cards_) homes.push_back(card->node().LocalPosition());
  const Vec2 centre = Find("ImgCenterPos").LocalPosition();
  cards_ = Util::RandomSort(cards_);
  // A second shuffle for the order in the pile, which would otherwise give the first one away.
  for (const ImgFlipCard* card : Util::RandomSort(cards_)) card->node().SetAsLastSibling();

  const Sequence turn(*this);
  const Sequence gather(*this);
  const Sequence deal(*this);
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    const ImgFlipCard& card = *cards_[index];
    // All cards turn together and gather together, but they are dealt one after another, so the
    // deal takes 5 times 0.2 seconds.
    turn.With(card.FlipCard(false));
    gather.With(card.node().LocalMoveTo(centre, GATHER_SECONDS));
    deal.Then(card.node().LocalMoveTo(homes[index], DEAL_SECONDS));
  }
  return Sequence(*this).Wait(0.2).Then(turn).Wait(1).Then(gather).Wait(0.5).Then(deal).Wait(0.5);
}

void PanelPopLuckyCard::SetCardsInteractable(bool interactable) const {
  for (const ImgFlipCard* card : cards_) card->ImgCardBack.SetInteractable(interactable);
}

void PanelPopLuckyCard::OnCardClick(const ImgFlipCard& card) {
  // One tap locks every card and the close button. Nothing here unlocks them again, as the panel
  // closes once the coins are granted.
  SetCardsInteractable(false);
  Find<Button>("BtnClose").SetInteractable(false);
  // The card is counted in the frame in which its coins are owed, so that no kill lets it be turned twice.
  Contains::FlipCardCountsByDay.Set(Contains::FlipCardCountsByDay.Get() + 1);
  const OwedReward coins(RewardItem::Counted(ItemType::Coin, card.RewardCoin));
  // The callback keeps a copy of the debt, which stops the ledger from treating it as abandoned
  // while the card turns. If the callback is dropped unrun, the ledger pays the coins itself.
  card.FlipCard(true, [this, &card, coins] {
    AdManager::Instance().ShowInterstitial(InterstitialType::FlipCard);
    ObjEffect.SetPosition(card.node().Position());
    ObjEffect.SetActive(true);
    ItemTool::GetItem(coins.Take(), false, Guard([this] { OnCoinsGranted(); }));
  });
}

void PanelPopLuckyCard::OnCoinsGranted() {
  Events().Send(GEvent::DiaOrFlipUsed);
  CloseSelf();
}

}  // namespace solitaire
