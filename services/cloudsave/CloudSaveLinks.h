// What the save holds that the floors above the cloud save keep: the level, which the experience reaches; the themes,
// in the catalogue's own stored form; and the bounds of the top ten and of the daily challenge's calendar. Start-up
// provides it (startup/GameLinks.cpp), so that the cloud save knows none of the managers that answer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace solitaire {

class CloudSaveLinks {
 public:
  using Names = std::vector<std::string>;

  virtual ~CloudSaveLinks() = default;

  // The levels'. The level that so much experience reaches.
  virtual int LevelAt(int totalExp) const = 0;
  // Stores a restored level and experience, which the level manager holds from then on. The manager is made before
  // the writes, which its first use would judge anew.
  virtual void RestoreLevel(int level, int totalExp) = 0;

  // The theme catalogue's, as ThemeManager has them.
  virtual int GetDefaultBoardCnt() const = 0;
  virtual int GetDefaultCardBackCnt() const = 0;
  virtual int GetDefaultCardFrontCnt() const = 0;
  virtual std::string GetFrontDataKeyById(int id) const = 0;
  virtual bool IsGotFrontImg(int id) const = 0;
  virtual Names GetInCollectFrontProgress(int id) const = 0;
  virtual void SaveInCollectFrontProgress(int id, const Names& list) const = 0;
  virtual void SetCurFrontImg(int id) const = 0;
  virtual void CheckLocalSkinData(int boardCount, int cardBackCount) const = 0;

  // The most entries that the top ten keeps.
  virtual std::size_t TopTenPlaces() const = 0;
  // The daily challenge's first and last days.
  virtual DateTime FirstDailyDate() const = 0;
  virtual DateTime LastDailyDate() const = 0;
};

}  // namespace solitaire
