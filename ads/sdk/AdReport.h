// What the plug-in says about one ad unit, and the lists of those who want to hear it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "ads/sdk/AdType.h"
#include "engine/core/Signal.h"

namespace solitaire {

struct AdReport {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Opened,
    Closed,
    Rewarded,
    Expanded,
    Collapsed
  };

  bool IsFailure() const { return kind == Kind::LoadFailed || kind == Kind::DisplayFailed; }

  AdType type;
  Kind kind;
  std::string ad_id;
  NullableText error;  // of a failure
  std::string reward_label;
  int reward_amount = 0;
};

// One event for each format and kind of report:
//   signals.Of(AdType::Banner, AdReport::Kind::Loaded).Connect(*this, [](const AdReport& report) { ... });
class AdSignals {
 public:
  Signal<const AdReport&>& Of(AdType type, AdReport::Kind kind) { return signals_[{type, kind}]; }
  void Raise(const AdReport& report) { Of(report.type, report.kind).Emit(report); }

 private:
  std::map<std::pair<AdType, AdReport::Kind>, Signal<const AdReport&>> signals_;
};

}  // namespace solitaire
