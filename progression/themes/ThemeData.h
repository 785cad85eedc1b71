// One cell of the theme catalogue's page: a board, a card-front skin or a card back, as the player stands to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace solitaire {

// The pages of the catalogue, which are the tabs of the theme shop.
enum class ThemePage { Boards, Fronts, Backs };

struct ThemeData {
  int id = 0;  // of a skin; for a board or a back, its position in the page
  ThemePage CurItemIndex = ThemePage::Boards;
  Sprite ImgContent;
  bool IsChoose = false;
  bool IsGot = false;
  std::string SkinName;  // a picture's name; for a skin, the localisation key of its name

  // Boards and backs
  bool IsLive = false;
  bool IsRaffleReward = false;
  bool IsNew = false;

  // Skins. One that is neither owned nor for sale is locked until a level.
  bool IsDefault = false;
  bool Canbuy = false;
  int UnlockByLevelParam = -1;
  std::vector<std::string> CollectingProgress;
  Sprite CurStateSprite;
  int ShowIndex = 0;
};

}  // namespace solitaire
