// The four numbers by which the player tells one save from another.
#pragma once

namespace solitaire {

struct MigrateItemData {
  friend bool operator==(const MigrateItemData&, const MigrateItemData&) = default;

  int CoinCnt = 0;
  int MagicCnt = 0;
  int CurLevelUp = 0;
  int GotThemeCnt = 0;  // boards, card backs and single card faces
};

}  // namespace solitaire
