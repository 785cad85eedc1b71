/*
 * Collects one token per ad event and refuses to make a record while a required one is lacking. An
 * event's place in SLOTS is also the place of its token in the arrays of the builder and the
 * record. Build copies the builder's tokens and checks the copy through GetDic.
 */
#include "ads/sdk/ZythAdjustTokens.h"

#include <algorithm>
#include <stdexcept>

namespace solitaire {
namespace {

// EventTop10 gives 0. An unknown event gives 9, one past the last slot, and at() in both TokenOf
// methods then throws std::out_of_range.
std::size_t SlotOf(std::string_view event) {
  const auto& slots = ZythAdjustTokens::SLOTS;
  return std::ranges::find(slots, event, &ZythAdjustTokens::Slot::event) - slots.begin();
}

}  // namespace

const std::array<ZythAdjustTokens::Slot, 9> ZythAdjustTokens::SLOTS = {{
    {ZythAdEvents::EventTop10, "tokenOfTop10"},
    {ZythAdEvents::EventTop20, "tokenOfTop20"},
    {ZythAdEvents::EventTop30, "tokenOfTop30"},
    {ZythAdEvents::EventTop40, "tokenOfTop40"},
    {ZythAdEvents::EventTop50, "tokenOfTop50"},
    {ZythAdEvents::EventTop60, "tokenOfTop60"},
    {ZythAdEvents::EventADImpressionRevenue, "tokenOfAdImpressionRevenue"},
    {ZythAdEvents::EventTotalAdsRevenue, "tokenOfTotalAdsRevenue001"},
    {"TotalAdsRevenueFbToken", "tokenOfTotalAdsRevenueFB", /*is_required=*/false},
}};

ZythAdjustTokens::Builder& ZythAdjustTokens::Builder::TokenOf(std::string_view event, std::string token) {
  tokens_.at(SlotOf(event)) = std::move(token);
  return *this;
}

ZythAdjustTokens ZythAdjustTokens::Builder::Build() const {
  ZythAdjustTokens record;
  record.tokens_ = tokens_;
  for (const auto& [event, token] : record.GetDic()) {
    // GetDic turns a missing token into an empty text, so a token never set and one set to "" both
    // end here.
    if (token.empty()) throw std::invalid_argument("Lack of token for event:" + event);
  }
  return record;
}

const NullableText& ZythAdjustTokens::TokenOf(std::string_view event) const { return tokens_.at(SlotOf(event)); }

std::vector<std::pair<std::string, std::string>> ZythAdjustTokens::GetDic() const {
  std::vector<std::pair<std::string, std::string>> required;
  for (const Slot& slot : SLOTS) {
    if (slot.is_required) required.emplace_back(slot.event, TokenOf(slot.event).value_or(""));
  }
  return required;
}

}  // namespace solitaire
