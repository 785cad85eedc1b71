/*
 * Starts the game from its launch options and then drives it frame by frame. The constructor
 * builds the engine, fills the global configuration, installs the platform's counterparts, runs
 * the caller's hook and only then starts the game. Addresses come from the settings where these
 * name them; otherwise a local server is started the first time one is needed. After each step,
 * problems that the preference store has noted are shown as toasts.
 */
#include "app/Application.h"

#include <QCoreApplication>

#include "app/Version.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/TestManager.h"
#include "foundation/l10n/GLanguageKey.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/ui/ToastSystem.h"
#include "platform/ads/AdPlugin.h"
#include "platform/native/ObrinHelper.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/server/LocalServer.h"
#include "services/analytics/AnalyticManager.h"
#include "startup/EnterManager.h"

namespace solitaire {
namespace {

constexpr std::size_t SIGNING_KEY_DIGITS = 16;
// Long enough to outlast the preload screen and still be read at the table.
constexpr double PROBLEM_SECONDS = 6;

}  // namespace

// A QCoreApplication must exist by now, since AssetFolder asks it for the program's folder. The
// engine reads settings_, which is declared before it and so is ready.
Application::Application(const LaunchOptions& options)
    : settings_(options.settings),
      engine_({.asset_folder = AssetFolder(),
               .data_folder = std::filesystem::absolute(settings_.data_dir),
               .version = APP_VERSION,
               .seed = options.seed,
               .now = options.now,
               .headless = options.headless}) {
  // Comes first because InstallPlatform reads the store link that this sets.
  Configure();
  InstallPlatform();
  if (options.before_start) options.before_start();
  EnterManager::Start();
}

// Defaulted here, where LocalServer is a complete type; the header only declares it. The server
// goes before the engine, as it is declared after it.
Application::~Application() = default;

void Application::Step(double seconds) {
  engine_.Step(seconds);
  ShowProblem();
}

void Application::StepAfterSleep(double slept, double planned) {
  engine_.StepAfterSleep(slept, planned);
  ShowProblem();
}

void Application::ShowProblem() {
  using Problem = PreferenceStore::Problem;
  // Takes problems until none is left, so several noted in one step each get a toast.
  while (const std::optional<Problem> problem = Prefs().TakeProblem()) {
    const std::string_view key = *problem == Problem::Unsaved   ? GLanguageKey::PROGRESS_UNSAVED
                                 : *problem == Problem::Damaged ? GLanguageKey::PROGRESS_DAMAGED
                                                                : GLanguageKey::PROGRESS_PARTLY_UNREADABLE;
    ToastSystem::Instance().ShowToast(Localize(key), PROBLEM_SECONDS);
  }
}

void Application::Configure() {
  TestManager& switches = TestManager::Instance();
  switches.product = !settings_.dev;
  switches.showLog = settings_.dev;
  switches.ShowLogCheck();

  GameConfig& config = GameConfig::Instance();
  // Must be set before the first ServerRoot call, which may create the local server with this key.
  config.MD5_Key = settings_.signing_key.empty() ? platform::KeptRandomText("signing-key", SIGNING_KEY_DIGITS)
                                                 : settings_.signing_key;
  config.URL_PRODUCT_ROOT = ServerRoot("game");
  // Without a test server of its own, the test root is the game's root, even where
  // ServerRoot("test") would give the general server.
  config.URL_TEST_ROOT = settings_.servers.contains("test") ? ServerRoot("test") : config.URL_PRODUCT_ROOT;
  config.URL_ACCOUNT_ROOT = ServerRoot("account");
  config.URL_ADS_LOG_ROOT = ServerRoot("ads-log");
  config.RATE_FEEDBACK_URL = ServerRoot("feedback") + "/api/v2/feedbackinsert";
  config.URL_Privacy = Link("privacy");
  config.URL_Terms = Link("terms");
  config.URL_STORE = Link("store");
  config.URL_FACEBOOK_LIKE = Link("social");
  config.URL_Partners = Link("partners");
  config.AdUnitIds = settings_.ad_units;
  config.CheatCode = settings_.theme_shop_taps;
  AnalyticConfig::Instance().AdjustId = settings_.attribution_token;
}

void Application::InstallPlatform() {
  platform::InstallObrinHelper(GameConfig::Instance().URL_STORE);

  platform::InstallLocalSdks(ServerRoot("remote-config"));

  // With None no plug-in is installed at all; modes other than All install one that does not fill
  // all formats.
  if (settings_.ads != AdMode::None) platform::InstallAdPlugin(/*fills_all_formats=*/settings_.ads == AdMode::All);
}

// A server named in the settings wins, then the general one, then the local one. All names that
// reach the local server share one instance and one address.
std::string Application::ServerRoot(const std::string& name) {
  if (settings_.servers.contains(name)) return settings_.servers.at(name);
  if (!settings_.server.empty()) return settings_.server;
  if (!local_server_) {
    local_server_ = std::make_unique<platform::LocalServer>(
        platform::LocalServer::Config{.data_dir = PersistentDataPath(),
                                      .share_dir = AssetFolder(),
                                      .signing_key = GameConfig::Instance().MD5_Key,
                                      .now = [&clock = Clock()] { return clock.UnixSeconds(); }});
  }
  return local_server_->Url();
}

std::string Application::Link(const std::string& name) {
  // With no link set for "privacy", the result is the root of "pages" followed by
  // "/pages/privacy".
  return settings_.links.contains(name) ? settings_.links.at(name) : ServerRoot("pages") + "/pages/" + name;
}

std::filesystem::path AssetFolder() {
  // A program in /opt/game/bin gives /opt/game/share/solitaire.
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share/solitaire";
}

}  // namespace solitaire
