/*
 * Fetches the current festival as a chain, first the info, then awards and levels, then the
 * section pictures, and reports it ready when the last of those pictures is cached. The info's
 * times give the phase, which a one-second timer counts down; when it runs out, the chain starts
 * again. Wins take a separate path: RecordWin stores the piece before a panel has shown it, and
 * CompleteLevel or KeepUnshownWin later marks it as won. Finished sections earn badges. Progress
 * keys carry the challenge id, so one festival's wins do not count for another.
 */
#include "progression/festival/FestivalChallengeManager.h"

#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/DebtRecord.h"

namespace solitaire {
namespace {

constexpr int INFO_RETRIES = 2;

const FestivalChallengeNetImageManager& Pictures() { return FestivalChallengeNetImageManager::Instance(); }

// The ids are those of a challenge and a section and, for a level, the index of its piece.
std::string GetSplitStringByFastivalChallengeInfo(std::initializer_list<int> ids) { return "_" + JoinText(ids, "_"); }

// Whether a level or a section is won.
bool IsWon(std::initializer_list<int> ids) {
  // Piece 0 of section 3 in challenge 12 has the key _12_3_0, and the section itself _12_3, so
  // levels and sections share one store without clashing.
  return Contains::CompleteFastivalChanllengeLevel.Get(GetSplitStringByFastivalChallengeInfo(ids));
}
void MarkWon(std::initializer_list<int> ids) {
  Contains::CompleteFastivalChanllengeLevel.Set(GetSplitStringByFastivalChallengeInfo(ids), true);
}

std::string FormatCountdown(std::int64_t seconds) {
  using namespace TimeTool;
  // The hours left over after whole days. For 93784 seconds that is 7384 / 3600 = 2, and the text
  // is 1D 2h; 7384 seconds alone give 02:03:04.
  const std::int64_t hours = seconds % DAY_SECOND / HOUR_SECOND;
  if (seconds >= DAY_SECOND) return Format("{}D {}h", seconds / DAY_SECOND, hours);
  return Format("{:02}:{:02}:{:02}", hours, seconds % HOUR_SECOND / MINUTE_SECOND, seconds % MINUTE_SECOND);
}

}  // namespace

// The stored win is restored before the request, because OnInfo compares its challenge with the
// one in the reply.
void FestivalChallengeManager::Init() {
  System().Quitting.Connect(*this, [this] { KeepUnshownWin(); });
  // A win that a killed run had not shown yet: the panel after the first deal turns its piece.
  if (const std::optional<std::vector<int>> stored = Debts::UnshownFestivalWin.ReadNumbers()) {
    const std::vector<int>& numbers = *stored;
    // The first three numbers name the piece and the rest are sections: [12, 3, 4, 3] is piece 4
    // of section 3 in challenge 12, a win that completed section 3. A negative index would mean no
    // win at all.
    if (numbers.size() >= 3 && numbers[0] >= 0 && numbers[2] >= 0) {
      last_won_piece_ = {numbers[0], numbers[1], numbers[2]};
      won_sections_.assign(numbers.begin() + 3, numbers.end());
      IsCompletedFastivalChallenge = true;
    } else {
      RuvoLog::StaticLogError("Festival", "the last festival win names no piece");
      // Dropped, or the same error would come back at each launch.
      Debts::UnshownFestivalWin.Strike();
    }
  }
  RequestData();
}

// Stored as [challenge, section, piece, the sections that it completes...] from the frame of the win to that in which
// its piece is turned or kept.
void FestivalChallengeManager::StoreUnshownWin() const {
  const FestivalPiece& piece = last_won_piece_;
  nlohmann::json record = {piece.challengeId, piece.sectionId, piece.index};
  for (const int section : won_sections_) record.push_back(section);
  Debts::UnshownFestivalWin.Write(record);
}

void FestivalChallengeManager::RetryRequest() {
  // A request still under way is left alone; only a failed one starts again.
  if (is_request_failed_) RequestData();
}

void FestivalChallengeManager::RequestData() {
  // Ends what is left of the previous cycle, whose late picture callbacks would otherwise be added
  // to the new count. Info and levels already held stay until a reply replaces them, so a running
  // festival remains playable meanwhile.
  fetch_cycle_.EndAll();
  is_request_failed_ = false;
  _retryTime = INFO_RETRIES;
  SectionAssetCount = 0;
  RequestInfo();
}

void FestivalChallengeManager::RequestInfo() {
  FestivalChallengeNetWorkTool::RequestInfo(fetch_cycle_, [this](const auto* reply) { OnInfo(reply); });
}

void FestivalChallengeManager::OnInfo(const InfoResponseData* reply) {
  if (!reply) {
    // With two retries, the first and second empty replies each send the request again and the
    // third gives up, after three requests in all.
    if (_retryTime-- > 0) return RequestInfo();
    // A known festival goes on as it was; without one, the entry stops waiting.
    if (!_levelResponseData) OnFetchFailed();
    return;
  }
  if (reply->challengeId != CurChallengeId()) {
    // A win of another festival, one that has ended or that this launch comes after, is kept under its own, and no
    // panel of this one is going to turn it.
    if (last_won_piece_.challengeId != reply->challengeId) {
      KeepUnshownWin();
      IsCompletedFastivalChallenge = false;
    }
    _levelResponseData.reset();  // or its puzzles would be cached, and its deals counted, under the new id
  }
  _infoResponseData = *reply;
  // Reads the info just stored, and has to set the phase before the event below, whose listeners
  // ask for it.
  RefreshCountDown();
  // With no festival there is nothing more to fetch, yet the event still goes out so that a
  // waiting entry leaves its loading state.
  if (reply->challengeId < 0) return Events().Send(GEvent::FESTIVAL_INFO_REQUEST_SUCCESS);
  // Once the challenge in play is known, those before the one that came before it are never shown again.
  Pictures().LetGoOfOlderChallenges(reply->challengeId, FastivalChallengeAchieves());

  FestivalChallengeNetWorkTool::RequestAward(fetch_cycle_, reply->challengeId,
                                             [this](const auto* awards) { OnAwards(awards); });
  Pictures().CheckInfoImage(reply->imageUrl, reply->challengeId);
  FestivalChallengeNetWorkTool::RequestLevel(fetch_cycle_, [this](const auto* levels) { OnLevels(levels); });
}

void FestivalChallengeManager::OnAwards(const AwardResponseData* reply) const {
  // Badge pictures are not counted towards readiness, so a failed reply is dropped without a retry
  // or a notice.
  if (!reply) return;
  for (const auto& award : reply->awardlist) {
    Pictures().CheckAchieveImage(award.imageUrl, CurChallengeId(), award.sectionId);
  }
}

void FestivalChallengeManager::OnLevels(const LevelResponseData* reply) {
  if (!reply) {
    if (!_levelResponseData) OnFetchFailed();
    return;
  }
  // Stored before the steps below: KeepUnshownWin walks this list to complete sections, and
  // OnSectionImageCached compares its count with the list's size.
  _levelResponseData = *reply;
  if (!IsCompletedFastivalChallenge) KeepUnshownWin();  // no panel is going to turn it
  Pictures().CheckTopImage(reply->imageUrl, CurChallengeId());
  for (const auto& section : reply->sectionList) {
    Pictures().CheckSectionImage(section.imageUrl, CurChallengeId(), section.sectionId,
                                 fetch_cycle_.Guard([this] { OnSectionImageCached(); }));
  }
}

void FestivalChallengeManager::OnSectionImageCached() {
  // Equality makes the event go out once in a cycle: with four sections, three callbacks return
  // here and the fourth goes on.
  if (++SectionAssetCount != _levelResponseData->sectionList.size()) return;
  IsRequestLevelAssetSuccess = true;
  Events().Send(GEvent::FESTIVAL_INFO_REQUEST_SUCCESS);
}

void FestivalChallengeManager::OnFetchFailed() {
  // Set before the notice, because BtnFestive reads it while handling that notice.
  is_request_failed_ = true;
  Notices().Send(FestivalRequestFailed{});
}

void FestivalChallengeManager::RefreshCountDown() {
  StopRepeatNode();
  // End is the starting point, so each early return below leaves the timer stopped and the phase
  // over.
  _festivalChallengeType = Type::End;
  const InfoResponseData& info = *_infoResponseData;
  if (info.challengeId < 0) return;

  const std::int64_t now = TimeTool::GetUtcSecond();
  // The start second already belongs to Start, and the end second still does. With show, start and
  // end at 100, 200 and 300, a time of 150 gives Show with 50 left, 200 gives Start with 100 left,
  // and 301 gives End.
  if (info.showTime <= now && now < info.startTime) {
    _festivalChallengeType = Type::Show;
    seconds_left_ = info.startTime - now;
  } else if (info.startTime <= now && now <= info.endTime) {
    _festivalChallengeType = Type::Start;
    seconds_left_ = info.endTime - now;
  } else {
    return;
  }
  // Unscaled time keeps the countdown running when the game slows or pauses its own clock.
  _repeatNode = Every(
      1, [this] { Tick(); }, TimeBase::Unscaled);
}

void FestivalChallengeManager::Tick() {
  if (--seconds_left_ <= 0) {
    // Stopped first, or each further tick would begin a new request before the reply could arrive.
    // The reply then sets the next phase through RefreshCountDown.
    StopRepeatNode();
    RequestData();
  } else if (_festivalChallengeType == Type::Start) {
    _countdownStr = FormatCountdown(seconds_left_);
    Events().Send(GEvent::FESTIVAL_COUNT_DOWN);
  }
}

void FestivalChallengeManager::GetInfoImage(SpriteCallback callback) const {
  if (!_infoResponseData) return callback({});
  Pictures().GetInfoImage(_infoResponseData->imageUrl, CurChallengeId(), std::move(callback));
}

void FestivalChallengeManager::GetTopImage(SpriteCallback callback) const {
  if (!_levelResponseData) return callback({});
  Pictures().GetTopImage(_levelResponseData->imageUrl, CurChallengeId(), std::move(callback));
}

void FestivalChallengeManager::GetSectionImage(int sectionId, SpriteCallback callback) const {
  if (!_levelResponseData) return callback({});
  const auto& sections = _levelResponseData->sectionList;
  const auto section = std::ranges::find(sections, sectionId, &FestivalChallengeNetWorkTool::SectionData::sectionId);
  if (section == sections.end()) return callback({});
  Pictures().GetSectionImage(section->imageUrl, CurChallengeId(), sectionId, std::move(callback));
}

// Needs only the two ids and none of the current replies, so badges of past festivals can be shown
// too.
Sprite FestivalChallengeManager::GetSectionAchieve(int challengeId, int sectionId) {
  return Pictures().GetAchieveImage(challengeId, sectionId);
}

void FestivalChallengeManager::CompleteLevel(int sectionId, int pieceIndex) const {
  const FestivalPiece piece{CurChallengeId(), sectionId, pieceIndex};
  MarkWon({piece.challengeId, piece.sectionId, piece.index});
  // Struck after the piece is marked, so a run killed between the two steps still has the win on
  // record. Another piece leaves the record as it is.
  if (piece == last_won_piece_) Debts::UnshownFestivalWin.Strike();
}

bool FestivalChallengeManager::IsCompleteLevel(int sectionId, int pieceIndex) const {
  return IsWon({CurChallengeId(), sectionId, pieceIndex});
}

void FestivalChallengeManager::CompleteSection(int sectionId) const { MarkWon({CurChallengeId(), sectionId}); }

bool FestivalChallengeManager::IsCompleteSection(int sectionId) const { return IsWon({CurChallengeId(), sectionId}); }

// Completes sections in list order and stops at the first piece not won, so a later section never
// completes before an earlier one. The result tells whether this call completed one: if section 1
// is finished and section 2 is not, the first call gives section 1 its badge and returns true, and
// a second returns false.
bool FestivalChallengeManager::CompleteFinishedSections() const {
  if (!_levelResponseData) return false;
  const auto logged = [](bool done) { return done ? "已" : "未"; };
  bool completed_one = false;
  for (const auto& section : _levelResponseData->sectionList) {
    // A section without levels would pass the loop below untested and count as finished.
    if (section.levelList.empty()) continue;
    for (int index = 0; index < std::ssize(section.levelList); ++index) {
      const bool is_done = IsCompleteLevel(section.sectionId, index);
      Log::Warning(Format("第 {} section的第 {}关{}完成", section.sectionId, index, logged(is_done)));
      if (!is_done) return completed_one;
    }
    const bool was_complete = IsCompleteSection(section.sectionId);
    Log::Warning(Format("===第 {} section{}完成", section.sectionId, logged(was_complete)));
    if (was_complete) continue;
    CompleteSection(section.sectionId);
    GotFastivalChallengeAchieve(CurChallengeId(), section.sectionId);
    completed_one = true;
  }
  return completed_one;
}

// The piece is not marked as won here; that waits until it is turned or kept. The sections are
// worked out now, while the level list is at hand, because the festival may be gone by the time
// they are needed.
void FestivalChallengeManager::RecordWin() {
  IsCompletedFastivalChallenge = true;
  last_won_piece_ = LastClickPuzzleItem;
  won_sections_ = SectionsCompletedBy(last_won_piece_);
  StoreUnshownWin();
}

std::vector<int> FestivalChallengeManager::SectionsCompletedBy(const FestivalPiece& piece) const {
  std::vector<int> sections;
  // Without the level list, or for a piece of another challenge, there is nothing to compare with,
  // so no section is reported.
  if (!_levelResponseData || piece.challengeId != CurChallengeId()) return sections;
  // As CompleteFinishedSections walks them, with the piece done.
  for (const auto& section : _levelResponseData->sectionList) {
    if (section.levelList.empty()) continue;
    for (int index = 0; index < std::ssize(section.levelList); ++index) {
      // Counts the piece as won without storing it. If pieces 0 to 2 of a four-piece section are
      // won and this is piece 3, the section is in the result.
      const bool is_won = section.sectionId == piece.sectionId && index == piece.index;
      if (!is_won && !IsCompleteLevel(section.sectionId, index)) return sections;
    }
    if (!IsCompleteSection(section.sectionId)) sections.push_back(section.sectionId);
  }
  return sections;
}

void FestivalChallengeManager::KeepUnshownWin() const {
  const FestivalPiece& piece = last_won_piece_;
  // A negative index stands for no recorded win.
  if (piece.index < 0) return;
  // Read before the marking below, after which it would always be true.
  const bool was_kept = IsWon({piece.challengeId, piece.sectionId, piece.index});
  MarkWon({piece.challengeId, piece.sectionId, piece.index});
  Debts::UnshownFestivalWin.Strike();
  // last_won_piece_ is not cleared, so a later call, such as the one on quitting, meets the same
  // piece and stops here instead of going through its sections again.
  if (was_kept) return;
  if (piece.challengeId == CurChallengeId() && _levelResponseData) {
    CompleteFinishedSections();
    return;
  }
  // Its festival has gone, or its levels have yet to come: the sections that it completed when it was won.
  for (const int section : won_sections_) {
    // Passing over a section already won leaves its mark and badge as they are.
    if (IsWon({piece.challengeId, section})) continue;
    MarkWon({piece.challengeId, section});
    GotFastivalChallengeAchieve(piece.challengeId, section);
  }
}

void FestivalChallengeManager::GotFastivalChallengeAchieve(int challengeId, int sectionId) {
  std::vector<std::string> badges = FastivalChallengeAchieves();
  const std::string badge = Format("{}_{}", challengeId, sectionId);
  // A badge such as 12_3 is listed once, however often it is earned. New ones go to the end, which
  // keeps the list oldest first.
  if (!Util::Has(badges, badge)) badges.push_back(badge);
  Contains::GotFastivalChallengeAchieve.Set(badges);
}

std::vector<std::string> FestivalChallengeManager::FastivalChallengeAchieves() {
  return Contains::GotFastivalChallengeAchieve.Get();
}

std::vector<AwardItemData> FestivalChallengeManager::GetCompletedChallengeAchieveSprite() {
  std::vector<AwardItemData> awards;
  for (const std::string& badge : FastivalChallengeAchieves()) {
    const std::vector<std::string> ids = SplitText(badge, "_");
    // An entry that is not two numbers joined by an underscore is skipped, so one bad entry does
    // not cost the player the other badges.
    if (ids.size() != 2) continue;
    const std::optional<int> challengeId = ParseNumber(ids[0]);
    const std::optional<int> sectionId = ParseNumber(ids[1]);
    if (challengeId && sectionId) awards.push_back({.iconSprite = GetSectionAchieve(*challengeId, *sectionId)});
  }
  return awards;
}

}  // namespace solitaire
