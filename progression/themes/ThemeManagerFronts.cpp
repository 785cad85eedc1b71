// The card-front half of the catalogue: owning, collecting and selecting skins, and composing faces from them.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

#include "engine/scene/ResourceKit.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/RewardData.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

using GEnum::CardType;
using GEnum::CardVariables;

// The values of a skin's DataKey preference.
constexpr int OWNED = 0;
// The fallback when the key was never stored. It must differ from OWNED, or every skin would count
// as owned in a new save.
constexpr int NOT_OWNED = 1;

// Marks a row whose skin is gained by collecting its cards, so GotByLevelUpIndex must not be read
// as a level before this value is ruled out.
constexpr int COLLECTED_BY_CARD = -1;  // in place of a level
// Must stay above the largest suit and value part of a face's number, which is 4 * 13 + 13 = 65;
// see GetCardFrontUUID.
constexpr int UUIDS_PER_SKIN = 100;
constexpr std::array FrontDetailShowOrder = {CardType::Club, CardType::Diamond, CardType::Heart, CardType::Spade};

// Takes a record from the pool and fills it from the given skin, without asking whether the player
// owns the card.
CardBaseData::Handle Compose(const ThemeManager::SkinEntry& entry, CardUID::Card card) {
  CardBaseData::Handle record = RecordPool<CardBaseData>::Instance().Allocate();
  ThemeManager::GetCardBaseDataByFrontSkinItem(entry, card.suit, card.value, *record);
  return record;
}

// Chooses the set of main pictures, still indexed by suit. Without isNeedFixJQK, jack, queen and
// king share imgCardDown with the lower cards; with it, each of the three has its own set.
const ThemeManager::SkinEntry::BySuit& MainPictures(const ThemeManager::SkinEntry& entry, CardVariables value) {
  if (!entry.isNeedFixJQK || value <= CardVariables::Ten) return entry.imgCardDown;
  if (value == CardVariables::Jack) return entry.imgCardDownJ;
  return value == CardVariables::Queen ? entry.imgCardDownQ : entry.imgCardDownK;
}

}  // namespace

// Puts the rows in display order by looking for Index 0, 1, 2 and so on. Indices must therefore
// run from 0 to the row count less one: with 6 rows, a row of Index 6 would not enter fronts_, and
// of two rows with the same Index the first is taken.
void ThemeManager::InitCardFront() {
  const auto& table = TemplateManager::Instance().GetCardfrontskinTemplate().Rows();
  for (int index = 0; index < std::ssize(table); ++index) {
    const auto row = std::ranges::find(table, index, &CardfrontskinTemplate::Index);
    if (row != table.end()) fronts_.push_back(*row);
  }
  skins_ = FrontSkinScriptable::Load();
}

std::string ThemeManager::GetFrontNameKey(int id) const {
  const CardfrontskinTemplate* row = FindFront(id);
  return row ? row->LanguageKey : std::string();
}

std::string ThemeManager::GetThemeNameKey(std::string_view image_name) {
  std::string key = "THEME_NAME_";
  // Takes each character as unsigned char because std::toupper is undefined for negative values,
  // which a plain char can hold.
  std::ranges::transform(image_name, std::back_inserter(key), [](unsigned char c) { return std::toupper(c); });
  return key;
}

// Returns a pointer into fronts_, or null for an unknown id. It stays valid because fronts_ is
// filled once, in InitCardFront, and not changed afterwards.
const CardfrontskinTemplate* ThemeManager::FindFront(int id) const {
  const auto row = std::ranges::find(fronts_, id, &CardfrontskinTemplate::id);
  return row == fronts_.end() ? nullptr : &*row;
}

const CardfrontskinTemplate& ThemeManager::GetFrontSkinTempleteBySkinId(int id) const {
  const CardfrontskinTemplate* row = FindFront(id);
  if (!row) throw std::out_of_range(Format("there is no card-front skin {0}", id));
  return *row;
}

int ThemeManager::GetDefaultCardFrontCnt() const {
  return static_cast<int>(std::ranges::count(fronts_, 1, &CardfrontskinTemplate::IsDefault));
}

int ThemeManager::GetFrontPrice(int id) const {
  const CardfrontskinTemplate* row = FindFront(id);
  return row ? row->CoinPrice : THEME_PRICE;
}

// Asks the stored preference and ignores IsDefault, so callers that want "usable" must test for a
// default skin as well. An unknown id throws while its key is looked up.
bool ThemeManager::IsGotFrontImg(int id) const {
  return Contains::GetPlayerPrefsInt(GetFrontDataKeyById(id), NOT_OWNED) == OWNED;
}

// True while single cards of the skin can still be gained: not default, not tied to a level and
// not yet owned whole.
bool ThemeManager::IsCollectable(const CardfrontskinTemplate& row) const {
  return row.IsDefault != 1 && row.GotByLevelUpIndex == COLLECTED_BY_CARD && !IsGotFrontImg(row.id);
}

// Answers false and sends nothing when the skin is owned already, so a repeated grant has no
// effect. The preference is written before AnnounceGrant, which rebuilds the page from it.
bool ThemeManager::GotFrontSkin(int id) {
  if (IsGotFrontImg(id)) return false;
  Contains::SetPlayerPrefsInt(GetFrontDataKeyById(id), OWNED);
  return AnnounceGrant();
}

std::optional<std::string> ThemeManager::GotCollectingFrontCard(int id, const std::string& cardUID) {
  Names progress = GetInCollectFrontProgress(id);
  if (Util::Has(progress, cardUID)) return std::nullopt;
  progress.push_back(cardUID);
  // Stored first, so that the table finds the new card when it takes its faces again.
  SaveInCollectFrontProgress(id, progress);
  // Selecting the same skin again changes no choice, but it sends the events that tell listeners
  // the faces have changed.
  if (id == GetCurFrontImgId()) SetCurFrontImg(id);
  // MissingCards reads the stored progress, so this works only after the save above. With 51 cards
  // stored before the call, the new one leaves none missing. The skin is marked as owned before
  // its progress is cleared; the other way round, its faces would fall back to the default skin in
  // between.
  if (MissingCards(id).empty()) {
    GotFrontSkin(id);
    SaveInCollectFrontProgress(id, {});
  }
  Events().Send(GEvent::Update_Theme_Using);
  Events().Send(GEvent::UpdateThemeUsingAfterPurchase);
  return cardUID;
}

// The progress is stored under the skin's DataKey with "Progress" added, and
// SaveInCollectFrontProgress must build the same key. An unknown id throws.
ThemeManager::Names ThemeManager::GetInCollectFrontProgress(int id) const {
  return Contains::GetPlayerPrefsArrayString(GetFrontDataKeyById(id) + "Progress");
}

void ThemeManager::SaveInCollectFrontProgress(int id, const Names& list) const {
  Contains::SetPlayerPrefsArrayString(GetFrontDataKeyById(id) + "Progress", list);
}

// Compares with the full deck and not with a count, so a duplicate or unknown entry in the
// progress can't make a skin look complete. An owned skin, whose progress has been cleared, would
// give all 52 cards; GetAllUnGainFront rules those out with IsCollectable first.
ThemeManager::Names ThemeManager::MissingCards(int id) const {
  const Names progress = GetInCollectFrontProgress(id);
  Names missing;
  for (const CardUID::Card card : CardUID::AllCards()) {
    if (std::string uid = CardUID::Of(card); !Util::Has(progress, uid)) missing.push_back(std::move(uid));
  }
  return missing;
}

ThemeManager::Names ThemeManager::GetAllUnGainFront() const {
  Names cards;
  for (const CardfrontskinTemplate& row : fronts_) {
    if (!IsCollectable(row)) continue;
    for (const std::string& uid : MissingCards(row.id)) cards.push_back(SkinCard{row.id, uid}.ToParam());
  }
  return cards;
}

std::string ThemeManager::GetRandomCollectingFrontCard(int id, std::string_view name) const {
  if (!name.empty()) return std::string(name);
  const Names missing = MissingCards(id);
  // A skin with no missing card gives an empty string, since there is no index to draw from an
  // empty list.
  return missing.empty() ? std::string() : missing[Rng().Range(0, static_cast<int>(missing.size()))];
}

// Checks the stored id against the table at every read, so a save that names a skin no longer
// listed falls back to the default without being rewritten.
int ThemeManager::GetCurFrontImgId() const {
  const int id = Contains::CurFrontImgId.Get();
  return FindFront(id) ? id : skins_.DefaultEntry().id;
}

// Stores the choice before sending the events, so listeners read the new id. It doesn't compare
// with the old id: GotCollectingFrontCard relies on the events coming even when the skin stays the
// same.
void ThemeManager::SetCurFrontImg(int id) const {
  Contains::CurFrontImgId.Set(FindFront(id) ? id : skins_.DefaultEntry().id);
  for (const GEvent event : {GEvent::Update_Theme_CardFront, GEvent::Theme_Page_Update_Info, GEvent::Update_Theme_Using,
                             GEvent::UpdateThemeUsingAfterPurchase}) {
    Events().Send(event);
  }
}

void ThemeManager::PutInUse(const RewardItem& theme) const {
  if (theme.ItemType == ItemType::BG) {
    SetCurBoardImg(theme.ItemParam);
    SetClickedThisBoardItem(theme.ItemParam);
  } else if (theme.ItemType == ItemType::CardBack) {
    SetCurCardbackImg(theme.ItemParam);
    SetClickedThisCardBackItem(theme.ItemParam);
  } else if (theme.ItemType == ItemType::CardFrontComplete) {
    // A whole skin is named by a number, while a single card's parameter holds both skin and card
    // and has to be parsed. A parameter that doesn't parse changes nothing.
    SetCurFrontImg(theme.Number());
  } else if (const auto card = SkinCard::FromParam(theme.ItemParam); card && theme.ItemType == ItemType::CardFront) {
    SetCurFrontImg(card->skin_id);
  }
}

bool ThemeManager::IsClickedThisCardFrontItem(int id) const {
  return Util::Has(Contains::ClickedCardFrontItems.Get(), id);
}

// Returns early for an id already in the list, which keeps it free of duplicates and sends the
// event only on a real change.
void ThemeManager::SetClickedThisCardFrontItem(int id) const {
  std::vector<int> seen = Contains::ClickedCardFrontItems.Get();
  if (Util::Has(seen, id)) return;
  seen.push_back(id);
  Contains::ClickedCardFrontItems.Set(seen);
  Events().Send(GEvent::Theme_Update_Info);
}

bool ThemeManager::IsUnseen(const CardfrontskinTemplate& row) const {
  return IsGotFrontImg(row.id) && !IsClickedThisCardFrontItem(row.id);
}

bool ThemeManager::GetIsHasFrontUnClick() const {
  return std::ranges::any_of(fronts_, [this](const CardfrontskinTemplate& row) { return IsUnseen(row); });
}

// Each skin marked here sends its own Theme_Update_Info, so three unseen skins mean three events.
void ThemeManager::SetAllFrontSkinClicked() const {
  for (const CardfrontskinTemplate& row : fronts_) {
    if (IsUnseen(row)) SetClickedThisCardFrontItem(row.id);
  }
}

// Builds a cell from the row and the current preferences. IsGot counts default skins, unlike
// IsGotFrontImg. UnlockByLevelParam is copied as it stands, so it is -1 for a skin collected by
// card.
ThemeData ThemeManager::GetCardFrontSkin(const CardfrontskinTemplate& row) const {
  ThemeData cell;
  cell.id = row.id;
  cell.CurItemIndex = ThemePage::Fronts;
  cell.ImgContent = GetFrontThumnailImg(row.id);
  cell.IsChoose = row.id == GetCurFrontImgId();
  cell.IsDefault = row.IsDefault == 1;
  cell.IsGot = cell.IsDefault || IsGotFrontImg(row.id);
  cell.SkinName = row.LanguageKey;
  cell.Canbuy = IsCollectable(row);
  cell.UnlockByLevelParam = row.GotByLevelUpIndex;
  cell.CollectingProgress = GetInCollectFrontProgress(row.id);
  cell.CurStateSprite = GetFrontThumnailStateSprite(cell.IsGot);
  cell.ShowIndex = row.Index;
  return cell;
}

std::vector<CardBaseData::Handle> ThemeManager::GetCardsData() const {
  std::vector<CardBaseData::Handle> faces;
  for (const CardUID::Card card : CardUID::AllCards()) {
    faces.push_back(RecordPool<CardBaseData>::Instance().Allocate());
    GetCurCardBaseData(card.suit, card.value, *faces.back());
  }
  return faces;
}

// Chooses card by card between the current skin and the default one. With 20 cards of a skin
// collected, those 20 show its faces and the other 32 the default's. The record carries the id of
// the skin really drawn, so GetCardFrontUUID gives a default face the same number whichever skin
// is in use.
void ThemeManager::GetCurCardBaseData(CardType suit, CardVariables value, CardBaseData& record) const {
  const int id = GetCurFrontImgId();
  // The collected cards are read last, only if the skin is neither default nor owned whole. An
  // owned skin has its progress cleared, so the list alone would not be enough.
  const bool has_card = GetFrontSkinTempleteBySkinId(id).IsDefault == 1 || IsGotFrontImg(id) ||
                        Util::Has(GetInCollectFrontProgress(id), GetCardFrontCardUID(suit, value));
  GetCardBaseDataByFrontSkinItem(has_card ? skins_.Entry(id) : skins_.DefaultEntry(), suit, value, record);
}

CardBaseData::Handle ThemeManager::GetSpecificCardBaseData(int skinId, std::string_view cardUID) const {
  const std::optional<CardUID::Card> card = CardUID::Parse(cardUID);
  if (!card) throw std::invalid_argument(Format("GetSpecificCardBase Data error: {0}", cardUID));
  return Compose(skins_.Entry(skinId), *card);
}

std::vector<CardBaseData::Handle> ThemeManager::GetFrontBaseDataById(int skinId) const {
  const SkinEntry& entry = skins_.Entry(skinId);
  std::vector<CardBaseData::Handle> faces;
  // Goes through the suits in the order of FrontDetailShowOrder, which need not be that of
  // CardUID::AllCards used by GetCardsData. Don't match the two lists by position.
  for (const CardType suit : FrontDetailShowOrder) {
    for (int value = 1; value <= CardUID::VALUE_COUNT; ++value) {
      faces.push_back(Compose(entry, {suit, static_cast<CardVariables>(value)}));
    }
  }
  return faces;
}

void ThemeManager::GetCardBaseDataByFrontSkinItem(const SkinEntry& entry, CardType suit, CardVariables value,
                                                  CardBaseData& record) {
  // Suits and values count from 1 and the picture lists from 0, hence the subtraction here and
  // below: a king, 13, reads entry 12 of imgCardValue.
  const int suit_index = static_cast<int>(suit) - 1;
  const bool is_red = suit == CardType::Heart || suit == CardType::Diamond;
  // Assigns the whole record, so nothing is left over from an earlier use of a pooled one. The
  // second background needs a red suit, the skin's flag and a picture that exists; failing one of
  // these, the first is used.
  record = {._cardType = suit,
            ._cardValue = value,
            .CardSkinId = entry.id,
            .SpriteCardBg = is_red && entry.isNeedSecondBg && entry.imgCardBg2 ? entry.imgCardBg2 : entry.imgCardBg,
            .SpriteCardValue = entry.imgCardValue.at(static_cast<int>(value) - 1),
            .SpriteCardType = entry.imgCardType.at(suit_index),
            .SpriteCardDown = MainPictures(entry, value).at(suit_index),
            .ColorCardValue = entry.colors.at(suit_index),
            .IsNeedHighLight = entry.isShowLight};
}

// Gives each skin its own block of 100. For skin 2, suit 1 and an ace the result is 200 + 13 + 1 =
// 214; suit 4 with a king gives 200 + 52 + 13 = 265, still below the first face of skin 3 at 314.
int ThemeManager::GetCardFrontUUID(const CardBaseData& record) {
  return record.CardSkinId * UUIDS_PER_SKIN + static_cast<int>(record._cardType) * CardUID::VALUE_COUNT +
         static_cast<int>(record._cardValue);
}

std::string ThemeManager::GetCardFrontCardUID(CardType suit, CardVariables value) { return CardUID::Of({suit, value}); }

std::string ThemeManager::GetCardFrontCardUID(const CardBaseData& record) {
  return GetCardFrontCardUID(record._cardType, record._cardValue);
}

// An unknown id gives an empty sprite instead of throwing, so this uses FindFront and not
// GetFrontSkinTempleteBySkinId.
Sprite ThemeManager::GetFrontThumnailImg(int id) const {
  const CardfrontskinTemplate* row = FindFront(id);
  return row ? Resources().FindSprite("themebagthumbnail", ToLowerAscii(row->ImgName)) : Sprite();
}

Sprite ThemeManager::GetFrontThumnailStateSprite(bool isUnlock) const {
  return Resources().LoadSprite(isUnlock ? "bg_process_color" : "bg_process_gray");
}

Sprite ThemeManager::GetFrontCompleteImg(int id) const {
  // Keyed by skin id and built once, at the first call. A skin that is not listed here gets an
  // empty sprite, so a new one with a picture of its own needs an entry.
  static const std::map<int, std::string_view> PICTURES = {
      {2, "img_reward_illustration"}, {3, "img_reward_retro"}, {5, "img_reward_luxury"}, {6, "img_reward_blackhole"}};
  return PICTURES.contains(id) ? Resources().LoadSprite("themebag", PICTURES.at(id)) : Sprite();
}

}  // namespace solitaire
