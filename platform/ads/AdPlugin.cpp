/*
 * Answers the game's Java calls to the ad plug-in with house ads, fixed values and messages sent
 * back. One AdPlugin object holds the state: its constructor defines the methods by name, and the
 * calls that load, query or show an ad go through UnitOf, which finds or makes the HouseAdUnit for
 * a format and an ad id. The consent dialog sets the consent of the rotation that is handed to the
 * units. InstallAdPlugin gives the object to the bridge, beside constructors for two helper
 * classes whose calls have no effect.
 */
#include "platform/ads/AdPlugin.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/SystemShell.h"
#include "engine/sdk/RemoteConfigSdk.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/HouseAdUnit.h"
#include "platform/ads/PluginMessage.h"

namespace solitaire::platform {
namespace {

using Arguments = const JavaArguments&;

constexpr const char* VERSION = "house-1.0";

void Ignore(Arguments /*arguments*/) {}

// Case and outer blanks do not matter, so " TRUE " is true. Text other than the four words gives
// nullopt and not false, so that a mistyped value falls back to the caller's default.
std::optional<bool> ParseFlag(std::string_view text) {
  const std::string word = ToLowerAscii(TrimText(text));
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

// A value may be held in one of several types. Turning it into text first lets each getRc method
// parse it in its own way, so a number can also be read as a string.
std::optional<std::string> RemoteText(const std::string& key) {
  for (const auto& [name, value] : Instances().Get<RemoteConfigSdk>().Values()) {
    if (name == key) return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
  }
  return std::nullopt;
}

class AdPlugin final : public JavaObject {
 public:
  explicit AdPlugin(bool fills_all_formats) : fills_all_formats_(fills_all_formats) {
    DefineSdk();
    DefineConsent();
    DefineReporting();
    DefineRemoteValue("getRcString", [](const std::string& text) { return std::optional(text); });
    DefineRemoteValue("getRcInt", ParseNumber<int>);
    DefineRemoteValue("getRcDouble", ParseNumber<double>);
    DefineRemoteValue("getRcBool", ParseFlag);
    for (const HouseAdFormat& format : HOUSE_AD_FORMATS) DefineFormat(format);
  }

 private:
  void DefineSdk() {
    Define("getSdkVersion", [](Arguments) { return std::string(VERSION); });
    Define("initializeSdk", [this](Arguments) { Initialize(mediation_); });
    Define("initializeSdkWithMediation", [this](Arguments arguments) { Initialize(arguments.at(0).AsInt()); });
    Define("isSdkInitialized", [this](Arguments) { return is_initialized_; });
    Define("getPlatform", [this](Arguments) { return mediation_; });
    // Once the plug-in is initialised, a default comes too late and is dropped.
    // switchMediationPlatform still changes the code then, and reports the initialisation again.
    Define("setDefaultMediationPlatform", [this](Arguments arguments) {
      if (!is_initialized_) mediation_ = arguments.at(0).AsInt();
    });
    Define("switchMediationPlatform", [this](Arguments arguments) { Initialize(arguments.at(0).AsInt()); });
    Define("showMediationDebugger", [this](Arguments) { ShowDebugger(); });
    // There is no network to tune, and a load that has failed would fail again.
    for (const char* name : {"enableDebug", "onRemoteConfigFetchCompleted", "setInterstitialReloadAfterFailed",
                             "setRVReloadAfterFailed"}) {
      Define(name, Ignore);
    }
  }

  // Every player may make the privacy choice, and since the default keeps nothing, none is interrupted for it.
  void DefineConsent() {
    Define("initConsentManager", [this](Arguments arguments) {
      privacy_link_ = arguments.at(1).AsString();
      SendPluginMessage("OnConsentCheckResult", {{"isSubjectToGDPR", true}});
    });
    Define("isSubjectToGDPR", [](Arguments) { return true; });
    Define("setHasUserConsent", [this](Arguments arguments) { rotation_.SetConsent(arguments.at(0).AsBool()); });
    // The answer tells the caller whether to expect OnConsentDialogDismiss. An unforced request
    // shows nothing and sends nothing.
    Define("showConsentDialog", [this](Arguments arguments) {
      const bool is_forced = arguments.at(0).AsBool();
      if (is_forced) ShowConsentDialog();
      return is_forced;
    });
  }

  // House ads earn nothing, so there is no revenue to count or to attribute.
  void DefineReporting() {
    Define("reportShowAdLimitedByClient", [this](Arguments arguments) {
      last_refusal_ = Format("{0}: {1}", arguments.at(1).AsString(), arguments.at(2).AsString());
    });
    Define("setDayCountSinceInstall", [this](Arguments arguments) { days_since_install_ = arguments.at(0).AsInt(); });
    Define("setIsLogTaEvent", [this](Arguments arguments) { is_log_ta_event_ = arguments.at(0).AsBool(); });
    Define("isLogTaEvent", [this](Arguments) { return is_log_ta_event_; });
    Define("getFrequencyOfEvent", [](Arguments) { return 0; });
    Define("getLtAdValue", [](Arguments) { return 0.0; });
    for (const char* name : {"setAdjustTokens", "setGameLevel", "setUserId", "setExtraParameter", "trackEvent"})
      Define(name, Ignore);
  }

  // Defines a getter that takes a key and a default. The default comes back both when the key is
  // absent and when its text does not parse, but only the second case is logged.
  template <typename Parse>
  void DefineRemoteValue(const char* method, Parse parse) {
    Define(method, [this, parse](Arguments arguments) -> JavaValue {
      const std::string key = arguments.at(0).AsString();
      if (const std::optional<std::string> text = RemoteText(key)) {
        if (const auto value = parse(*text)) return *value;
        Log::Error(Format("the remote value {0} has the wrong type; its default is used", key));
      }
      return arguments.at(1);
    });
  }

  void DefineFormat(const HouseAdFormat& format) {
    // The methods defined through this wrapper take the ad id as their first argument, so the unit
    // is looked up in one place. Even a readiness query makes the unit if it is new. The format is
    // captured by reference, so the rows of HOUSE_AD_FORMATS must outlive the plug-in.
    const auto define = [&](std::string_view pattern, auto method) {
      Define(Format(pattern, format.wire_name), [this, &format, method](Arguments arguments) {
        return method(UnitOf(format, arguments.at(0).AsString()), arguments);
      });
    };
    define("load{0}", [](HouseAdUnit& unit, Arguments arguments) { unit.Load(arguments.at(1).AsInt()); });
    define("is{0}Ready", [](HouseAdUnit& unit, Arguments) { return unit.IsReady(); });
    define("show{0}", [](HouseAdUnit& unit, Arguments) { unit.Show(); });
    if (!format.is_full_screen) {
      define("hide{0}", [](HouseAdUnit& unit, Arguments) { unit.Hide(); });
      define("enable{0}AutoRefresh",
             [](HouseAdUnit& unit, Arguments arguments) { unit.SetAutoRefresh(arguments.at(1).AsBool()); });
    }
    // Goes past the wrapper, which would make a unit just to destroy it. Erasing an unknown id
    // does nothing.
    Define(Format("destroy{0}", format.wire_name), [this, &format](Arguments arguments) {
      units_.erase({&format, arguments.at(0).AsString()});
    });
    Define(Format("set{0}ExtraParametersForMax", format.title), Ignore);
  }

  void Initialize(int mediation) {
    mediation_ = mediation;
    is_initialized_ = true;
    SendPluginMessage("OnSdkInitializedCallback", {});
  }

  // Format and id together form the key, so one id used for two formats gives two units. An
  // existing unit is left as it is, and the map keeps the reference valid while other units are
  // added or erased.
  HouseAdUnit& UnitOf(const HouseAdFormat& format, const std::string& id) {
    const bool has_fill = format.is_rewarded || fills_all_formats_;
    return units_.try_emplace({&format, id}, format, id, has_fill, rotation_).first->second;
  }

  void ShowConsentDialog() {
    // A second request would stack another page on the first; the dialog on screen serves both.
    if (consent_dialog_.IsShown()) return;
    AdOverlay& page = AdOverlay::Open("AdConsentDialog", [] { SendPluginMessage("OnConsentDialogDismiss", {}); });
    consent_dialog_ = page.node();
    consent_dialog_.Set("hasConsent", rotation_.HasConsent());
    consent_dialog_.Find<Button>("BtnPrivacy").OnClick(page, [this] { System().OpenUrl(privacy_link_); });
    for (const bool is_allowed : {true, false}) {
      // The choice is stored before the page closes, because closing sends the dismissal message
      // and the game may act on it at once. Leaving by the back key sends the same message but
      // changes no choice.
      consent_dialog_.Find<Button>(is_allowed ? "BtnAllow" : "BtnDecline").OnClick(page, [this, &page, is_allowed] {
        rotation_.SetConsent(is_allowed);
        page.Close();
      });
    }
  }

  void ShowDebugger() const {
    std::vector<std::string> names;
    std::vector<std::string> values;
    const auto add = [&](std::string name, std::string value) {
      names.push_back(std::move(name));
      values.push_back(std::move(value));
    };
    add("Plug-in", Format("{0}, {1}", VERSION, is_initialized_ ? "initialised" : "not initialised"));
    add("Mediation code", std::to_string(mediation_));
    add("Fill", fills_all_formats_ ? "All formats" : "Rewarded videos only");
    add("Consent", rotation_.HasConsent() ? "Given" : "Not given");
    add("Days since install", std::to_string(days_since_install_));
    add("Last refusal", last_refusal_);
    for (const auto& [key, unit] : units_) add(Format("{0}\n{1}", key.first->title, key.second), unit.Status());

    const Node page = AdOverlay::Open("MediationDebugger").node();
    page.Set("values", values);
    page.Set("names", names);
  }

  bool fills_all_formats_;
  AdRotation rotation_;
  std::map<std::pair<const HouseAdFormat*, std::string>, HouseAdUnit> units_;
  Node consent_dialog_;
  std::string privacy_link_;
  std::string last_refusal_ = "None";
  int mediation_ = 0;
  int days_since_install_ = 0;
  bool is_initialized_ = false;
  bool is_log_ta_event_ = false;
};

// Each tokenOf method answers the builder itself, so that calls can be chained up to build. The
// builder owns these lambdas, so they hold it weakly; a shared pointer would make a cycle and it
// would never be freed.
JavaRef MakeTokenBuilder(Arguments /*arguments*/) {
  auto builder = std::make_shared<JavaObject>();
  for (const char* event : {"Top10", "Top20", "Top30", "Top40", "Top50", "Top60", "AdImpressionRevenue",
                            "TotalAdsRevenue001", "TotalAdsRevenueFB"}) {
    builder->Define(Format("tokenOf{0}", event), [self = std::weak_ptr(builder)](Arguments) { return self.lock(); });
  }
  builder->Define("build", [](Arguments) { return std::make_shared<JavaObject>(); });
  return builder;
}

JavaRef MakeBundle(Arguments /*arguments*/) {
  auto bundle = std::make_shared<JavaObject>();
  for (const char* name : {"putString", "putInt", "putLong", "putFloat", "putDouble", "putBoolean"})
    bundle->Define(name, Ignore);
  return bundle;
}

}  // namespace

// The plug-in is one shared object, so its state carries over from call to call, while the two
// constructors make a new object each time.
void InstallAdPlugin(bool fills_all_formats) {
  Java().DefineClass("com.dedaror.zythforobrin.ZythObrinPlugin", std::make_shared<AdPlugin>(fills_all_formats));
  Java().DefineConstructor("com.adsdk.android.ads.ZythAdjustTokens$Builder", MakeTokenBuilder);
  Java().DefineConstructor("android.os.Bundle", MakeBundle);
}

}  // namespace solitaire::platform
