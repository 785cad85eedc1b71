// The three signed requests that describe the festival challenge (docs/wire-formats.md).
//
// Each calls back once, in a later frame, with its record, or with null when the request failed, was refused, or was
// answered with something unreadable or that the festival cannot mean: an id that is no number, a section id that
// comes twice, sections that the panel has no pages for, more badges than sections, or a reply of over 64 KiB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/net/NetworkUtil.h"

namespace solitaire::FestivalChallengeNetWorkTool {

// Times are UTC Unix seconds, in 64 bits so that a festival may run past 2038.
struct InfoResponseData : NetworkUtil::ResponseData {
  void ReadFrom(const Json& json);

  int challengeId = 0;  // negative while there is no challenge
  std::int64_t showTime = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;  // the last second of play
  std::string title;
  std::string imageUrl;  // the entry button's picture
};

struct SectionData {
  std::string imageUrl;  // the puzzle
  std::string title;
  int sectionId = 0;
  std::vector<int> levelList;  // a deal id for each piece
};

struct LevelResponseData : NetworkUtil::ResponseData {
  void ReadFrom(const Json& json);

  std::string imageUrl;  // the panel's top picture
  std::vector<SectionData> sectionList;
};

struct AwardData {
  int sectionId = 0;
  std::string imageUrl;  // the badge
};

struct AwardResponseData : NetworkUtil::ResponseData {
  void ReadFrom(const Json& json);

  std::vector<AwardData> awardlist;
};

void RequestInfo(const Owner& owner, NetworkUtil::ReplyCallback<InfoResponseData> callback);
void RequestLevel(const Owner& owner, NetworkUtil::ReplyCallback<LevelResponseData> callback);
void RequestAward(const Owner& owner, int challengeId, NetworkUtil::ReplyCallback<AwardResponseData> callback);

}  // namespace solitaire::FestivalChallengeNetWorkTool
