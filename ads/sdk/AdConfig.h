// The catalogue of ad units: one for each format under each of the two mediations.
//
// The ids are made up; the settings can replace each by its name, such as "max-banner". Every lookup asks the plug-in
// for the mediation anew, so it follows a switch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/sdk/AdType.h"

namespace solitaire {

struct AdData {
  AdType type;
  std::string Id;
  Mediation mediation;
  AdPosition position;  // of a banner or an MRec
};

namespace AdConfig {

std::vector<AdData> AdUnitConfigArray();
// One unit of each format, in the order of AdType.
std::vector<AdData> CurrMediationAdUnitConfigArray();
std::vector<AdData> OppMediationAdUnitConfigArray();

// These look among the units of the current mediation.
AdData GetAdData(AdType adType);
std::optional<AdData> GetAdDataById(std::string_view adUnitId);
std::optional<AdType> GetAdTypeById(std::string_view adUnitId);

}  // namespace AdConfig
}  // namespace solitaire
