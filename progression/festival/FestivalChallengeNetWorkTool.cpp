/*
 * Sends the festival's requests as signed forms and turns the JSON answers into checked records.
 * The public functions share one template, which adds the device's id, picks the path and hands on
 * a refused reply as null, just like a failed one. The records read themselves through small
 * helpers that give a missing member its default and throw on one of the wrong type. A reply is
 * therefore taken whole or not at all, and the panel can count on sections that fit its pages and
 * on ids that differ.
 */
#include "progression/festival/FestivalChallengeNetWorkTool.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Text.h"
#include "foundation/config/MobleInfoManager.h"
#include "foundation/config/TestManager.h"

namespace solitaire::FestivalChallengeNetWorkTool {
namespace {

constexpr std::string_view PRODUCT_PATH = "/activity/";
constexpr std::string_view TEST_PATH = "/solitaire/public/activity/";
// The missions of a festival take a few kilobytes.
constexpr std::int64_t MAX_REPLY_BYTES = 64 << 10;
// The panel's pages: one for a section of 6 levels and two for sections of 15, in any order. A reply with other
// sections, or more awards than sections, is refused whole, as one that the server refused would be.
constexpr std::array PAGE_SIZES = {6, 15, 15};
constexpr std::size_t MAX_AWARDS = PAGE_SIZES.size();

// The server writes some ids as numbers and others as decimal text. Ids have 32 bits, times 64.
template <typename Number = int>
Number NumberOf(const Json& value) {
  // An integer is parsed from its decimal text, so 17 and "17" meet the same parser and the same
  // limits. A fraction, a boolean or a list matches neither test, leaves the number empty and ends
  // in the throw.
  std::optional<Number> number;
  if (value.is_string()) number = ParseNumber<Number>(value.get<std::string>());
  if (value.is_number_integer()) number = ParseNumber<Number>(value.dump());
  if (!number) throw std::runtime_error(Format("an id or a time is no {0}-bit number", sizeof(Number) * CHAR_BIT));
  return *number;
}

// A member that is missing or null keeps its default.
const Json* Member(const Json& record, const char* key) {
  if (!record.is_object()) throw std::runtime_error("a record is no object");
  const auto found = record.find(key);
  return found == record.end() || found->is_null() ? nullptr : &*found;
}

template <typename Number = int>
Number NumberAt(const Json& record, const char* key) {
  // Two records that both lack a sectionId read as 0 twice, and CheckUniqueIds then refuses them.
  const Json* member = Member(record, key);
  return member ? NumberOf<Number>(*member) : 0;
}

std::string TextAt(const Json& record, const char* key) {
  const Json* member = Member(record, key);
  // A member of another type, such as a number for a title, makes get throw, which refuses the
  // reply.
  return member ? member->get<std::string>() : std::string();
}

template <typename Item>
std::vector<Item> ListAt(const Json& record, const char* key, std::size_t max_size, Item (*read)(const Json&)) {
  std::vector<Item> items;
  if (const Json* member = Member(record, key)) {
    const auto& list = member->get_ref<const Json::array_t&>();
    // The length is tested before the first item is read, so an oversized list is never copied.
    if (list.size() > max_size) throw std::runtime_error("a list is too long");
    for (const Json& item : list) items.push_back(read(item));
  }
  return items;
}

// Progress, pictures and badges are kept under the section's id.
template <typename Item>
void CheckUniqueIds(const std::vector<Item>& items) {
  std::set<int> ids;
  for (const Item& item : items) {
    if (!ids.insert(item.sectionId).second) throw std::runtime_error("a section id comes twice");
  }
}

void CheckSections(const std::vector<SectionData>& sections) {
  // Each section takes one page of its size out of this copy. Sizes 15, 6, 15 use up all three,
  // while 6, 6 fails at the second, as the only small page is gone. Fewer sections than pages
  // pass, even none.
  std::vector<int> pages(PAGE_SIZES.begin(), PAGE_SIZES.end());
  for (const SectionData& section : sections) {
    const auto page = std::ranges::find(pages, std::ssize(section.levelList));
    if (page == pages.end()) throw std::runtime_error("a section of a size that has no page");
    pages.erase(page);
  }
  CheckUniqueIds(sections);
}

SectionData SectionOf(const Json& json) {
  // The order follows the fields of SectionData. The first two are both text, so swapping them
  // would still compile. The list is only capped at 15 here; CheckSections tests the exact size.
  return {TextAt(json, "imageUrl"), TextAt(json, "title"), NumberAt(json, "sectionId"),
          ListAt(json, "levelList", std::ranges::max(PAGE_SIZES), NumberOf<int>)};
}

AwardData AwardOf(const Json& json) { return {NumberAt(json, "sectionId"), TextAt(json, "imageUrl")}; }

// Every request starts with the device's id.
template <typename Reply>
void Request(const Owner& owner, std::string_view route, HttpFields fields,
             NetworkUtil::ReplyCallback<Reply> callback) {
  fields.emplace(fields.begin(), "uid", MobleInfoManager::Instance().UUID);
  const std::string_view path = TestManager::Instance().product ? PRODUCT_PATH : TEST_PATH;
  const HttpRequest request = {.url = Format("{}{}{}", NetworkUtil::requestHead(), path, route),
                               .body = NetworkUtil::SignedForm(fields),
                               .size_limit = MAX_REPLY_BYTES};
  NetworkUtil::SendRequest<Reply>(owner, request, [callback = std::move(callback)](const Reply* reply) {
    callback(reply && reply->result ? reply : nullptr);
  });
}

}  // namespace

void InfoResponseData::ReadFrom(const Json& json) {
  ResponseData::ReadFrom(json);
  challengeId = NumberAt(json, "challengeId");
  showTime = NumberAt<std::int64_t>(json, "showTime");
  startTime = NumberAt<std::int64_t>(json, "startTime");
  endTime = NumberAt<std::int64_t>(json, "endTime");
  title = TextAt(json, "title");
  imageUrl = TextAt(json, "imageUrl");
}

void LevelResponseData::ReadFrom(const Json& json) {
  ResponseData::ReadFrom(json);
  imageUrl = TextAt(json, "imageUrl");
  sectionList = ListAt(json, "sectionList", PAGE_SIZES.size(), SectionOf);
  CheckSections(sectionList);
}

void AwardResponseData::ReadFrom(const Json& json) {
  ResponseData::ReadFrom(json);
  awardlist = ListAt(json, "awardlist", MAX_AWARDS, AwardOf);
  // The ids are compared only with each other, since the sections come in a reply of their own.
  CheckUniqueIds(awardlist);
}

void RequestInfo(const Owner& owner, NetworkUtil::ReplyCallback<InfoResponseData> callback) {
  Request<InfoResponseData>(owner, "getChallengeBaseInfo", {}, std::move(callback));
}

void RequestLevel(const Owner& owner, NetworkUtil::ReplyCallback<LevelResponseData> callback) {
  Request<LevelResponseData>(owner, "getMissionInfo", {}, std::move(callback));
}

void RequestAward(const Owner& owner, int challengeId, NetworkUtil::ReplyCallback<AwardResponseData> callback) {
  Request<AwardResponseData>(owner, "getAwardInfo", {{"challengeId", std::to_string(challengeId)}},
                             std::move(callback));
}

}  // namespace solitaire::FestivalChallengeNetWorkTool
