/*
 * Describes the ad units of each mediation, taking ids from the game configuration and falling
 * back to built-in ones. Nothing is cached: the lists and lookups are built on each call, so those
 * that depend on the current mediation follow whatever the SDK reports then.
 */
#include "ads/sdk/AdConfig.h"

#include "ads/sdk/ZythAdSdk.h"
#include "foundation/config/GameConfig.h"

namespace solitaire::AdConfig {
namespace {

struct Platform {
  Mediation mediation;
  std::string_view setting_name;
  std::array<std::string_view, AD_FORMATS.size()> default_ids;
};

// UnitOf indexes these rows by the value of Mediation and the ids by the value of AdType, so both
// must keep the order of their enums.
constexpr std::array<Platform, 2> PLATFORMS = {{
    {Mediation::Max, "max", {"00000000000000a1", "00000000000000a2", "00000000000000a3", "00000000000000a4"}},
    {Mediation::Admob, "admob", {"house/0000000001", "house/0000000002", "house/0000000003", "house/0000000004"}},
}};

AdData UnitOf(Mediation mediation, AdType type) {
  const Platform& platform = PLATFORMS.at(static_cast<std::size_t>(mediation));
  const auto& configured = GameConfig::Instance().AdUnitIds;
  // The key joins both setting names with a hyphen, so Admob units are looked up under keys that
  // begin with admob-.
  const auto id = configured.find(Format("{0}-{1}", platform.setting_name, FormatOf(type).setting_name));
  return {
      .type = type,
      .Id = id != configured.end() ? id->second : std::string(platform.default_ids.at(static_cast<std::size_t>(type))),
      .mediation = mediation,
      .position = type == AdType::MRec ? AdPosition::Centered : AdPosition::BottomCenter};
}

std::vector<AdData> UnitsOf(std::initializer_list<Mediation> mediations) {
  std::vector<AdData> units;
  for (const Mediation mediation : mediations) {
    for (const AdFormat& format : AD_FORMATS) units.push_back(UnitOf(mediation, format.type));
  }
  return units;
}

}  // namespace

std::vector<AdData> AdUnitConfigArray() { return UnitsOf({Mediation::Max, Mediation::Admob}); }

std::vector<AdData> CurrMediationAdUnitConfigArray() { return UnitsOf({ZythAdSdk::GetMediation()}); }

std::vector<AdData> OppMediationAdUnitConfigArray() {
  // Any mediation other than Max has Max as its opposite.
  return UnitsOf({ZythAdSdk::GetMediation() == Mediation::Max ? Mediation::Admob : Mediation::Max});
}

AdData GetAdData(AdType adType) { return UnitOf(ZythAdSdk::GetMediation(), adType); }

std::optional<AdData> GetAdDataById(std::string_view adUnitId) {
  // Only the current mediation is searched, so an id that belongs to the other one gives no
  // result; if two formats share an id, the first in AD_FORMATS wins.
  for (const AdData& unit : CurrMediationAdUnitConfigArray()) {
    if (unit.Id == adUnitId) return unit;
  }
  return std::nullopt;
}

std::optional<AdType> GetAdTypeById(std::string_view adUnitId) {
  const std::optional<AdData> unit = GetAdDataById(adUnitId);
  return unit ? std::optional(unit->type) : std::nullopt;
}

}  // namespace solitaire::AdConfig
