// The theme catalogue: boards, card backs and card-front skins; which are owned, in use and new, what they cost and
// where their pictures are. Every query reads the preferences afresh, so a restored save needs no reload.
//
// A skin is default, given whole at a level, or collected card by card. One that is still being collected can be in
// use: its missing cards then show the default skin.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "foundation/config/Templates.h"
#include "foundation/wallet/RewardData.h"
#include "progression/themes/CardBaseData.h"
#include "progression/themes/FrontSkinScriptable.h"
#include "progression/themes/ThemeData.h"
#include "progression/themes/ThemeShelf.h"

namespace solitaire {

class ThemeManager final : public Singleton<ThemeManager> {
 public:
  using Names = std::vector<std::string>;
  using SkinEntry = FrontSkinScriptable::FrontSkinItemScriptable;

  static constexpr int THEME_PRICE = 1000;

  ThemeManager();

  // Boards. "Got" means listed: a default board is owned without that.
  Names GetAllGotBoardImg() const { return boards_.Listed(); }
  bool IsGotBoardImg(std::string_view name) const { return boards_.IsListed(name); }
  bool GotBoardSkin(const std::string& name) { return boards_.AddToList(name) && AnnounceGrant(); }
  std::string GetCurBoardImgName() const { return boards_.Current(); }
  void SetCurBoardImg(std::string_view name) const { boards_.Select(name); }
  // The default board's when the stored name has no picture.
  Sprite GetCurBoardImg() const;
  // "null" for none.
  std::string GetCurBgParticleName() const;
  int GetBoardPrice(std::string_view /*name*/) const { return THEME_PRICE; }
  int GetDefaultBoardCnt() const { return boards_.DefaultCount(); }
  bool IsClickedThisBoardItem(std::string_view name) const { return boards_.IsSeen(name); }
  void SetClickedThisBoardItem(const std::string& name) const { boards_.MarkSeen(name); }
  bool GetIsHasBoardUnClick() const { return !boards_.Unseen().empty(); }
  void SetAllBoardClicked() const { boards_.MarkAllSeen(); }
  Names GetAllUnGainBoardByRaffle() const { return boards_.UnownedRafflePrizes(); }

  // Card backs, likewise.
  Names GetAllGotCardBackImgs() const { return backs_.Listed(); }
  bool IsGotCardBackImg(std::string_view name) const { return backs_.IsListed(name); }
  bool GotCardSkin(const std::string& name) { return backs_.AddToList(name) && AnnounceGrant(); }
  std::string GetCurCardbackImgName() const { return backs_.Current(); }
  void SetCurCardbackImg(std::string_view name) const { backs_.Select(name); }
  Sprite GetCurCardBackImg() const;
  int GetBackPrice(std::string_view /*name*/) const { return THEME_PRICE; }
  int GetDefaultCardBackCnt() const { return backs_.DefaultCount(); }
  bool IsClickedThisCardBackItem(std::string_view name) const { return backs_.IsSeen(name); }
  void SetClickedThisCardBackItem(const std::string& name) const { backs_.MarkSeen(name); }
  bool GetIsHasCardBackUnClick() const { return !backs_.Unseen().empty(); }
  void SetAllBackClicked() const { backs_.MarkAllSeen(); }
  Names GetAllUnGainCardByRaffle() const { return backs_.UnownedRafflePrizes(); }

  // Skins. An id that no row holds throws, unless a comment says otherwise.
  const CardfrontskinTemplate& GetFrontSkinTempleteBySkinId(int id) const;
  int GetFrontSkinTempletesCount() const { return static_cast<int>(fronts_.size()); }
  int GetDefaultCardFrontCnt() const;
  std::string GetFrontDataKeyById(int id) const { return GetFrontSkinTempleteBySkinId(id).DataKey; }
  int GetUnlockFrontLevelIndex(int id) const { return GetFrontSkinTempleteBySkinId(id).GotByLevelUpIndex; }
  // Of one card; THEME_PRICE for an unknown id.
  int GetFrontPrice(int id) const;
  // False for a default skin, which is owned without having been got.
  bool IsGotFrontImg(int id) const;
  bool GotFrontSkin(int id);
  // Nothing when the card is collected already. The 52nd card makes the skin owned.
  std::optional<std::string> GotCollectingFrontCard(int id, const std::string& cardUID);
  Names GetInCollectFrontProgress(int id) const;
  void SaveInCollectFrontProgress(int id, const Names& list) const;
  // For both, an unknown id stands for the default skin.
  int GetCurFrontImgId() const;
  void SetCurFrontImg(int id) const;
  // A board or back is also marked as seen; a single card puts its skin in use.
  void PutInUse(const RewardItem& theme) const;
  bool IsClickedThisCardFrontItem(int id) const;
  void SetClickedThisCardFrontItem(int id) const;
  bool GetIsHasFrontUnClick() const;
  void SetAllFrontSkinClicked() const;
  // Every card that can still be collected, as the parameter of a reward item.
  Names GetAllUnGainFront() const;
  // The localisation key of the skin's name; empty for an unknown skin.
  std::string GetFrontNameKey(int id) const;
  // The localisation key of the name of a board or a card back, by its picture's name: "bg_05" has
  // "THEME_NAME_BG_05".
  static std::string GetThemeNameKey(std::string_view image_name);
  // `name` unless it is empty; else one of the cards that the skin misses.
  std::string GetRandomCollectingFrontCard(int id, std::string_view name = {}) const;

  // Faces. The 52 that the table shows now, in the order of CardUID::AllCards.
  std::vector<CardBaseData::Handle> GetCardsData() const;
  void GetCurCardBaseData(GEnum::CardType suit, GEnum::CardVariables value, CardBaseData& record) const;
  // A skin's own face, owned or not. Throws when the card cannot be read.
  CardBaseData::Handle GetSpecificCardBaseData(int skinId, std::string_view cardUID) const;
  // A skin's own 52 faces: clubs, diamonds, hearts and spades, each from ace to king.
  std::vector<CardBaseData::Handle> GetFrontBaseDataById(int skinId) const;
  static void GetCardBaseDataByFrontSkinItem(const SkinEntry& entry, GEnum::CardType suit, GEnum::CardVariables value,
                                             CardBaseData& record);
  // Differs between any two faces that look different.
  static int GetCardFrontUUID(const CardBaseData& record);
  static std::string GetCardFrontCardUID(GEnum::CardType suit, GEnum::CardVariables value);
  static std::string GetCardFrontCardUID(const CardBaseData& record);

  // The page that the shop shows. It is a snapshot, taken again by every grant.
  void SetPage(ThemePage index);
  int GetShowItemCount() const { return static_cast<int>(page_.size()); }
  std::optional<ThemeData> GetShowItemDataByShowIndex(int index) const;
  std::optional<ThemeData> GetShowItemDataById(int id) const;
  ThemeData GetCardFrontSkin(const CardfrontskinTemplate& row) const;

  // Pictures; empty when there is none.
  Sprite GetBoardImg(std::string_view name) const;
  Sprite GetBoardThumbnailImg(std::string_view name) const;
  Sprite GetCardImg(std::string_view name) const;
  Sprite GetFrontThumnailImg(int id) const;
  Sprite GetFrontThumnailStateSprite(bool isUnlock) const;
  Sprite GetFrontCompleteImg(int id) const;
  void CleanRes() const;

  void SetAllThemeSkinClicked() const;
  void ShowChangeSuccessToast() const;
  // Replaces the listed boards and backs by as many from the top of their tables, and selects the defaults.
  void CheckLocalSkinData(int boardCount, int cardBackCount) const;

 private:
  void InitCardFront();
  const CardfrontskinTemplate* FindFront(int id) const;
  bool IsCollectable(const CardfrontskinTemplate& row) const;
  bool IsUnseen(const CardfrontskinTemplate& row) const;
  Names MissingCards(int id) const;
  void AddShelfToPage(ThemeShelf& shelf);
  // Always true, which is what a grant answers.
  bool AnnounceGrant();

  ThemeShelf boards_;
  ThemeShelf backs_;
  std::vector<CardfrontskinTemplate> fronts_;  // in display order
  FrontSkinScriptable skins_;
  ThemePage page_index_ = ThemePage::Boards;
  std::vector<ThemeData> page_;
};

}  // namespace solitaire
