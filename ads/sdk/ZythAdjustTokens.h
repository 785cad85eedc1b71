// The attribution tokens with which the plug-in reports ad revenue. A record exists only with all required ones.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ads/sdk/ZythConstants.h"

namespace solitaire {

class ZythAdjustTokens {
 public:
  struct Slot {
    std::string_view event;
    std::string_view builder_method;  // of the plug-in's own token builder
    bool is_required = true;
  };
  // In the order in which they are checked and sent.
  static const std::array<Slot, 9> SLOTS;

  class Builder {
   public:
    // `event` is that of one of the slots.
    Builder& TokenOf(std::string_view event, std::string token);
    // Throws std::invalid_argument, naming the first required event that has no token.
    ZythAdjustTokens Build() const;

   private:
    std::array<NullableText, std::size(SLOTS)> tokens_;
  };

  const NullableText& TokenOf(std::string_view event) const;
  // The required tokens by the name of their event.
  std::vector<std::pair<std::string, std::string>> GetDic() const;

 private:
  ZythAdjustTokens() = default;

  std::array<NullableText, std::size(SLOTS)> tokens_;
};

}  // namespace solitaire
