// Which ad formats the remote configuration leaves switched on. At first all are.
#pragma once

#include <bitset>

#include "ads/sdk/AdType.h"

namespace solitaire {

class ZythEnabledAdFormats {
 public:
  void SetEnabled(AdType type, bool enabled) { off_.set(static_cast<std::size_t>(type), !enabled); }
  bool IsEnabled(AdType type) const { return !off_.test(static_cast<std::size_t>(type)); }
  bool IsAnyEnabled() const { return !off_.all(); }

 private:
  std::bitset<AD_FORMATS.size()> off_;
};

}  // namespace solitaire
