/*
 * Turns typed ad requests into named plug-in calls with their arguments in a fixed order. Methods
 * for ad units pass a pattern to CallFor, which fills in the format's wire name and hands the
 * result to the virtual Call of the bridge in use. Requests whose names don't follow that scheme
 * use Call directly. Adjust tokens and event parameters are first gathered in a Java object, which
 * then travels as one argument.
 */
#include "ads/sdk/DedaRorBase.h"

#include <stdexcept>

#include "ads/sdk/DedaRorCallbacks.h"
#include "engine/core/Text.h"

namespace solitaire {
namespace {

// An absent text becomes a default JavaValue, while an empty string is still passed as a string.
JavaValue Boxed(const NullableText& text) { return text ? JavaValue(*text) : JavaValue(); }

// The Bundle method must match the type the variant holds, so an int goes through putInt and an
// int64 through putLong. Anything else throws while TrackEvent is still filling the bundle, before
// the event is sent.
std::string_view PutMethodFor(const JavaValue& value) {
  if (std::holds_alternative<std::string>(value)) return "putString";
  if (std::holds_alternative<int>(value)) return "putInt";
  if (std::holds_alternative<std::int64_t>(value)) return "putLong";
  if (std::holds_alternative<float>(value)) return "putFloat";
  if (std::holds_alternative<double>(value)) return "putDouble";
  if (std::holds_alternative<bool>(value)) return "putBoolean";
  throw std::invalid_argument("Only string、int、long、float、double、bool are supported");
}

}  // namespace

DedaRorBase::DedaRorBase() { DedaRorCallbacks::Instance(); }

void DedaRorBase::Load(AdType type, const std::string& adId, AdPosition position, const NullableText& placement) const {
  // The argument lists differ: loadRv takes the id and placement, while loadBanner takes the id,
  // position and placement.
  if (FormatOf(type).is_full_screen) {
    CallFor(type, "load{0}", {adId, Boxed(placement)});
  } else {
    CallFor(type, "load{0}", {adId, ToInt(position), Boxed(placement)});
  }
}

bool DedaRorBase::IsReady(AdType type, const std::string& adId) const {
  return CallFor(type, "is{0}Ready", {adId}).AsBool();
}

void DedaRorBase::Show(AdType type, const std::string& adId, const NullableText& placement) const {
  CallFor(type, "show{0}", {adId, Boxed(placement)});
}

void DedaRorBase::Destroy(AdType type, const std::string& adId) const { CallFor(type, "destroy{0}", {adId}); }

void DedaRorBase::SetExtraParametersForMax(AdType type, const std::string& adId, const std::string& key,
                                           const std::string& value) const {
  // This call is built from name, not wire_name, so CallFor can't be used: a rewarded video needs
  // setRewardedExtraParametersForMax, where the wire name would give setRvExtraParametersForMax.
  Call(Format("set{0}ExtraParametersForMax", FormatOf(type).name), {adId, key, value});
}

void DedaRorBase::Hide(AdType type, const std::string& adId) const {
  if (!FormatOf(type).is_full_screen) CallFor(type, "hide{0}", {adId});
}

void DedaRorBase::EnableAutoRefresh(AdType type, const std::string& adId, bool enable) const {
  if (!FormatOf(type).is_full_screen) CallFor(type, "enable{0}AutoRefresh", {adId, enable});
}

void DedaRorBase::SetReloadAfterFailed(AdType type, const std::string& adId, bool reload) const {
  if (type == AdType::Interstitial) Call("setInterstitialReloadAfterFailed", {adId, reload});
  // The capitals in RV differ from the wire name Rv, so the method name is written out.
  if (type == AdType::RewardedVideo) Call("setRVReloadAfterFailed", {adId, reload});
}

void DedaRorBase::ReportShowAdLimitedByClient(const std::string& adId, std::string_view limitation,
                                              const NullableText& placement) const {
  // The plug-in takes the placement before the reason.
  Call("reportShowAdLimitedByClient", {adId, Boxed(placement), std::string(limitation)});
}

void DedaRorBase::SetAdjustTokens(const ZythAdjustTokens& adjustTokens) const {
  JavaRef builder = Java().New("com.adsdk.android.ads.ZythAdjustTokens$Builder");
  for (const ZythAdjustTokens::Slot& slot : ZythAdjustTokens::SLOTS) {
    // The object each step returns replaces the builder. If one returns no object, the remaining
    // slots and the final setAdjustTokens call are skipped.
    if (builder) builder = builder->Call(slot.builder_method, {Boxed(adjustTokens.TokenOf(slot.event))}).AsObject();
  }
  if (builder) Call("setAdjustTokens", {builder->Call("build")});
}

void DedaRorBase::TrackEvent(const std::string& eventName, const std::optional<AdEventParameters>& parameters) const {
  // A list that is present but empty still creates a bundle; only an absent list asks for none.
  const JavaRef bundle = parameters ? Java().New("android.os.Bundle") : nullptr;
  if (bundle) {
    for (const auto& [key, value] : *parameters) bundle->Call(PutMethodFor(value), {key, value});
  }
  Call("trackEvent", {eventName, bundle ? JavaValue(bundle) : JavaValue()});
}

JavaValue DedaRorBase::CallFor(AdType type, std::string_view pattern, const JavaArguments& arguments) const {
  return Call(Format(pattern, FormatOf(type).wire_name), arguments);
}

}  // namespace solitaire
