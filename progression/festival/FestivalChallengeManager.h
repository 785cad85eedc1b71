// All that the game knows of the festival challenge: the server's replies, the schedule with its countdown, and the
// player's progress. A festival has sections; a section is a puzzle whose pieces are levels, one deal each.
//
// FESTIVAL_INFO_REQUEST_SUCCESS is sent when the festival is ready to be shown, or known not to exist,
// FESTIVAL_COUNT_DOWN each second while it runs, and the notice FestivalRequestFailed when a fetch has given up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "progression/daily/AwardItemData.h"
#include "progression/festival/FestivalChallengeNetImageManager.h"
#include "progression/festival/FestivalChallengeNetWorkTool.h"

namespace solitaire {

// The festival's content could not be fetched, its retries included; RetryRequest tries again.
struct FestivalRequestFailed {};

struct FestivalPiece {
  friend bool operator==(const FestivalPiece&, const FestivalPiece&) = default;

  int challengeId = -1;
  int sectionId = 0;
  int index = -1;  // within its section
};

class FestivalChallengeManager final : public Singleton<FestivalChallengeManager> {
 public:
  using InfoResponseData = FestivalChallengeNetWorkTool::InfoResponseData;
  using LevelResponseData = FestivalChallengeNetWorkTool::LevelResponseData;
  using AwardResponseData = FestivalChallengeNetWorkTool::AwardResponseData;

  // Announced; open for play; anything else.
  enum class Type { Show, Start, End };

  static constexpr int SmallSectionCardCnt = 6;
  static constexpr int BigSectionCardCnt = 15;

  void Init();

  // The schedule.
  Type FestivalChallengeType() const { return _festivalChallengeType; }
  // Empty until the first tick of a running festival.
  const std::string& CountdownStr() const { return _countdownStr; }
  // Negative while no challenge is known.
  int CurChallengeId() const { return _infoResponseData ? _infoResponseData->challengeId : -1; }

  // The replies, or null before one has come for the current challenge.
  const InfoResponseData* GetInfoResponseData() const { return _infoResponseData ? &*_infoResponseData : nullptr; }
  const LevelResponseData* GetLevelResponseData() const { return _levelResponseData ? &*_levelResponseData : nullptr; }
  // Every puzzle picture has been cached at some time in this run.
  bool GetRequestLevelAssetState() const { return IsRequestLevelAssetSuccess; }
  // The last fetch ended without the content that the festival needs, and no other is under way.
  bool IsRequestFailed() const { return is_request_failed_; }
  // A new fetch, as at the launch, when the last one failed.
  void RetryRequest();

  // Pictures, on the terms of FestivalChallengeNetImageManager. Without the replies they answer none, at once.
  void GetInfoImage(SpriteCallback callback) const;
  void GetTopImage(SpriteCallback callback) const;
  void GetSectionImage(int sectionId, SpriteCallback callback) const;
  static Sprite GetSectionAchieve(int challengeId, int sectionId);

  // Progress in the current challenge.
  void CompleteLevel(int sectionId, int pieceIndex) const;
  bool IsCompleteLevel(int sectionId, int pieceIndex) const;
  void CompleteSection(int sectionId) const;
  bool IsCompleteSection(int sectionId) const;
  // Completes, in order and with their badges, the sections whose levels are all done. True when there was one.
  bool CompleteFinishedSections() const;

  // The deal of the piece that was tapped last has been won. The level is stored when the panel turns that piece,
  // several screens later.
  void RecordWin();
  // Not always the piece tapped last: the player may have started another during the celebration.
  const FestivalPiece& LastWonPiece() const { return last_won_piece_; }
  // Stores the last win, with any section that it completes, for when its piece will not be turned after all.
  void KeepUnshownWin() const;

  // The badges of all challenges, oldest first.
  static void GotFastivalChallengeAchieve(int challengeId, int sectionId);
  static std::vector<std::string> FastivalChallengeAchieves();
  static std::vector<AwardItemData> GetCompletedChallengeAchieveSprite();

  // A festival deal was won, and the panel has yet to show it.
  bool IsCompletedFastivalChallenge = false;
  // The piece that last started a deal.
  FestivalPiece LastClickPuzzleItem;

 private:
  void RequestData();
  void RequestInfo();
  void OnInfo(const InfoResponseData* reply);
  void OnAwards(const AwardResponseData* reply) const;
  void OnLevels(const LevelResponseData* reply);
  void OnSectionImageCached();
  void OnFetchFailed();
  void RefreshCountDown();
  void StopRepeatNode() const { _repeatNode.Cancel(); }
  void StoreUnshownWin() const;
  // The sections that winning this piece completes, in order, for when its win is kept after its festival has gone.
  std::vector<int> SectionsCompletedBy(const FestivalPiece& piece) const;
  void Tick();

  std::optional<InfoResponseData> _infoResponseData;
  std::optional<LevelResponseData> _levelResponseData;
  Owner fetch_cycle_;
  int _retryTime = 0;
  std::size_t SectionAssetCount = 0;
  bool IsRequestLevelAssetSuccess = false;
  bool is_request_failed_ = false;

  Type _festivalChallengeType = Type::End;
  std::int64_t seconds_left_ = 0;
  std::string _countdownStr;
  Job _repeatNode;

  FestivalPiece last_won_piece_;
  std::vector<int> won_sections_;
};

}  // namespace solitaire
