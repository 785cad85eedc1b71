// Spoilt input for every reader of what comes from outside. What a reader accepts must then stand up to play.
#include <httplib.h>

#include <QLoggingCategory>

#include "ads/sdk/AdType.h"
#include "engine/core/Text.h"
#include "engine/native/JavaBridge.h"
#include "engine/net/HttpTransport.h"
#include "engine/panels/PanelKit.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/sdk/HttpRemoteConfig.h"
#include "platform/server/LocalServer.h"
#include "progression/festival/FestivalChallengeManager.h"
#include "services/cloudsave/SyncDataCheck.h"
#include "services/cloudsave/SyncDataManager.h"
#include "services/feedback/RateFeedbackNetworkTool.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Mutator.h"

namespace solitaire {
namespace {

// Both ends of ServerReplies share this key: the origin behind the proxy gets it when built, and
// the game gets it through its settings. Its 16 characters are the one length, besides none, that
// the SettingsFile test lets through.
constexpr const char* SIGNING_KEY = "0123456789abcdef";

constexpr const char* REMOTE_CONFIG = R"({
  "UPDATE_WINDOW": {"upgdate_to_version": "2.0.0", "update_text": "New", "can_close": "1"},
  "Interstitial_limit": 1, "interstitial_next_interval": 30, "adsdk_enable_banner": true, "adsdk_enable_mrec": true,
  "adsdk_enable_rewarded": true, "s_ad_top10percent": 0.4, "s_ad_top40percent": 0.1, "boolean_gdpr_show": true})";

constexpr const char* SETTINGS = R"(data-dir = "/somewhere"
server = "https://example.org/"
ads = "all"
dev = true
signing-key = "0123456789abcdef"
theme-shop-taps = [1, 3, 2]
[servers]
game = "http://example.org:8080"
[links]
privacy = 'https://example.org/privacy'
[ad_units]
max-banner = "b1" # a comment
)";

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  return JoinText(SplitText(text, from), to);
}

// Used between rounds of ServerReplies, so that the next Init of the festival manager starts
// without the folders or files whose path ends in "Asset".
void ForgetFestivalPictures() {
  for (const auto& entry : std::filesystem::directory_iterator(PersistentDataPath())) {
    if (entry.path().string().ends_with("Asset")) std::filesystem::remove_all(entry);
  }
}

// Passes requests on to a local server and spoils half of its replies.
class SpoilingProxy {
 public:
  // The port is bound before the listening thread starts, so url_ is final before anybody can ask
  // for it. The wait at the end makes sure that the first request, and the stop() in the
  // destructor, both meet a server that is running. The origin's clock stands still at `now`.
  explicit SpoilingProxy(std::int64_t now)
      : origin_({folder_.Path(), AssetFolder(), SIGNING_KEY, [now] { return now; }}), mutator_(EnduranceSeed()) {
    Files::WriteAtomically(folder_.Path() / "remote-config.json", REMOTE_CONFIG);
    server_.Get(".*", std::bind_front(&SpoilingProxy::Answer, this));
    server_.Post(".*", std::bind_front(&SpoilingProxy::Answer, this));
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    url_ = Format("http://127.0.0.1:{0}", server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // stop() makes listen_after_bind() return. Only then can the jthread, which is destroyed first
  // as the last member, join its thread while server_ still exists.
  ~SpoilingProxy() { server_.stop(); }

  const std::string& Url() const { return url_; }
  int SpoiltCount() const { return spoilt_; }

 private:
  // Runs on the server's own threads. Only the status and the body are passed on, no headers. When
  // the origin gives no reply, the response is left without a body and does not count as spoilt.
  void Answer(const httplib::Request& request, httplib::Response& response) {
    httplib::Client client(origin_.Url());
    client.set_tcp_nodelay(true);
    const httplib::Result reply = client.send(request);
    if (!reply) return;
    response.status = reply->status;
    // Addresses are put back afterwards, so that no mutation sends the game to another host.
    const bool is_json = reply->body.starts_with('{');
    // In JSON the origin's address becomes the proxy's, and that address with its slash shrinks to
    // "@". A picture link then reads "@a.png" while it is mutated, so the host and port are out of
    // the mutator's reach. Other bodies, such as pictures, are taken as they are.
    std::string body = is_json ? Replaced(Replaced(reply->body, origin_.Url(), url_), url_ + "/", "@") : reply->body;
    // Requests may be answered at the same time, and both the coin and the mutator change their
    // state with each draw.
    const std::scoped_lock lock(mutex_);
    if (coin_.Range(0, 2) == 0) {
      body = mutator_.Mutate(std::move(body));
      ++spoilt_;
    }
    // An "@" that a mutation brought in turns into the proxy's address too, so it still leads back
    // here.
    response.body = is_json ? Replaced(body, "@", url_ + "/") : body;
  }

  // The order of the members matters: origin_ is built from this folder's path, and listener_
  // comes last because its thread uses server_ and, through Answer, nearly everything above it.
  TemporaryFolder folder_;
  platform::LocalServer origin_;
  std::mutex mutex_;
  Mutator mutator_;
  RandomSource coin_{static_cast<std::uint64_t>(EnduranceSeed())};
  // Atomic because the test's loop reads it without the mutex while the server's threads count up.
  std::atomic<int> spoilt_ = 0;
  std::string url_;
  httplib::Server server_;
  std::jthread listener_;
};

class MutationTest : public EnduranceTest {
 protected:
  static SyncDataManager& Saves() { return SyncDataManager::Instance(); }

  // Gives the preferences and the save something to hold.
  void LaunchAndPlay() {
    LaunchAsAnyone();
    UncoverTable();
    Game().FastWining();
    UncoverTable();
    Fumble(100);
  }

  // Shows what has been read.
  void LookAround() {
    UncoverTable();
    for (const char* name : {"PanelPopStatistics", "PanelPopSkin", "PanelPopDailyChallenge", "PanelPopRewardCenter",
                             "PanelPopLevelCrown", "PanelPopMenu", "PanelPopSetting", "PanelPopFestivalChallenge"}) {
      if (!OneIn(3)) continue;
      Note(Format("open {0}", name));
      pilot().Run(Format("open {0}", name));
      Idle(0.5);
      Fumble(3);
      UncoverTable();
    }
    if (OneIn(3)) Game().FastWining();
    ReturnToTable();
  }

  // A frame runs before the first look at the count, so requests that only set off within a frame
  // are waited for as well. One more frame follows once nothing is pending.
  void AwaitReplies() {
    do pilot().Frame();
    while (Http().PendingCount() > 0);
    pilot().Frame();
  }

  // One value in twenty becomes a real number. Of the rest, nine in ten keep their kind: a text is
  // mutated, and a number gives way to an awkward one.
  PreferenceStore::Value Spoilt(const PreferenceStore::Value& value) {
    if (OneIn(20)) return 0.5;
    const std::string* text = std::get_if<std::string>(&value);
    const bool changes_type = OneIn(10);
    // True for a number that keeps its type and for a text that loses it. A text with changes_type
    // false gives true == false and goes on to be mutated; a number with changes_type true gives
    // false == true and becomes a mutated "1", which is a text.
    if ((text != nullptr) == changes_type) return mutator.AwkwardNumber();
    return mutator.Mutate(text ? *text : "1");
  }

  // Spoils `count` of the values, and answers a list of those.
  std::string StoreSpoilt(std::vector<std::pair<std::string, PreferenceStore::Value>> entries, int count,
                          const std::filesystem::path& file) {
    // The shuffle makes the first `count` entries a random choice. With 300 entries and a count of
    // 25, the other 275 are written back unchanged; with fewer entries than the count, all are
    // spoilt.
    dice.Shuffle(entries);
    PreferenceStore store(file);
    std::string changes;
    for (auto& [key, value] : entries) {
      if (count-- > 0) {
        value = Spoilt(value);
        changes += key + std::visit([](const auto& held) { return Format("={0}\n", held); }, value);
      }
      // The setter follows the type that the value holds now, after spoiling, so a key can come
      // back from the store as another type than the game wrote.
      if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
      if (const double* real = std::get_if<double>(&value)) store.SetFloat(key, *real);
      if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    }
    store.Commit();
    return changes;
  }

  Mutator mutator{static_cast<std::uint64_t>(EnduranceSeed())};
};

TEST_F(MutationTest, SettingsFile) {
  for (int left = EnduranceSize(2000); left > 0 && !HasFailure(); --left) {
    const std::string text = mutator.Mutate(SETTINGS);
    SCOPED_TRACE(text);
    // New in each round, so that a value read from an earlier text cannot hide one that this text
    // lost.
    Settings settings;
    try {
      settings.ReadToml(text, "file");
    } catch (const std::runtime_error& error) {
      // A refusal must name its source, here the "file" passed to ReadToml. An exception of
      // another type is not caught and fails the test.
      EXPECT_THAT(error.what(), testing::StartsWith("file:"));
      continue;
    }
    EXPECT_TRUE(settings.server.empty() || IsWebAddress(settings.server));
    // A mutation that cuts one character from the key leaves 15, and such a text has to end in the
    // catch above.
    EXPECT_THAT(settings.signing_key.size(), testing::AnyOf(0, 16));
    EXPECT_THAT(settings.theme_shop_taps, testing::Each(testing::AnyOf(1, 2, 3)));
  }
}

TEST_F(MutationTest, SaveRecord) {
  LaunchAndPlay();
  SyncDataInfo sound = Saves().GetLocalSyncData();
  sound.DailyChallenge = {{20260301}, {20260301, 20260214}};
  sound.Theme.Board.GotBoard = "bg_05|bg_06|";
  for (int left = EnduranceSize(300); left > 0 && !HasFailure(); --left) {
    const std::string text = mutator.Mutate(sound.ToJson());
    SCOPED_TRACE(text);
    SyncDataInfo save;
    try {
      save = SyncDataInfo::FromJson(text);
    } catch (const std::exception&) {
      continue;
    }
    // Taken before the save is applied, to prove that SetLocalData takes a save as a whole or not
    // at all.
    const auto before = Prefs().All();
    if (!Saves().SetLocalData(save)) {
      EXPECT_TRUE(Prefs().All() == before) << "a refused save has left traces";
      continue;
    }
    const SyncDataInfo held = Saves().GetLocalSyncData();
    // Together with the check for negative amounts, this leaves refusal as the only way out for a
    // save with -1 coins: kept as -1 it fails there, and corrected to 0 it fails here.
    EXPECT_EQ(held.Items.CoinCnt, save.Items.CoinCnt);
    EXPECT_EQ(held.DailyChallenge.CompleteDailyChallenge, save.DailyChallenge.CompleteDailyChallenge);
    EXPECT_GE(std::min(held.Items.CoinCnt, held.Items.MagicCnt), 0);
    // What was accepted is read back and put through the upload's check, since a save that gets in
    // but cannot go out again would strand the player.
    EXPECT_EQ(FindFault(held), std::nullopt) << "it could not be uploaded again";
    pilot().Frame();
    if (OneIn(200)) pilot().Restart();
    if (OneIn(40)) LookAround();
  }
  ReturnToTable();
}

TEST_F(MutationTest, PluginMessages) {
  options.settings.ads = AdMode::All;
  for (const char* unit : {"max-banner", "max-mrec", "max-interstitial", "max-rewarded"}) {
    // The messages below carry the same "unit" as their ad_id, so one whose id was not spoilt
    // names a unit that the game knows.
    options.settings.ad_units[unit] = "unit";
  }
  Launch();
  std::vector<std::string> models = {R"({"type":"OnSdkInitializedCallback"})", R"({"type":"OnConsentDialogDismiss"})",
                                     R"({"type":"OnConsentCheckResult","isSubjectToGDPR":true})"};
  for (const AdFormat& format : AD_FORMATS) {
    for (const char* kind : {"Loaded", "LoadFailed", "Displayed", "DisplayFailed", "Opened", "Closed", "Rewarded"}) {
      models.push_back(WriteJson({{"type", Format("On{0}{1}Callback", format.wire_name, kind)},
                                  {"ad_id", "unit"},
                                  {"error", "no fill"},
                                  {"reward_label", "coins"},
                                  {"reward_amount", 1}}));
    }
  }
  // The frame after the message lets the game act on it before the coins are compared.
  const auto send = [this](const std::string& text) {
    Java().SendMessage("DedaRorCallbacks", "OnZythCallback", text);
    pilot().Frame();
  };
  UncoverTable();
  for (int left = EnduranceSize(2000); left > 0 && !HasFailure(); --left) {
    const std::string text = mutator.Mutate(AnyOf(models));
    SCOPED_TRACE(text);
    // Read anew in each round, because LookAround may win a game and change the balance between
    // messages.
    const int coins = Contains::CoinCount.Get();
    send(text);
    EXPECT_EQ(Contains::CoinCount.Get(), coins) << "no video was asked for";
    // With 2000 rounds this lets 1501, 1001, 501 and 1 through. The last round always looks
    // around, whatever the size.
    if (left % 500 != 1) continue;
    // The game rightly stands still for as long as the plug-in says that an ad is on screen.
    for (const std::string& model : models) {
      if (model.find("ClosedCallback") != std::string::npos) send(model);
    }
    LookAround();
  }
}

TEST_F(MutationTest, ServerReplies) {
  Pilot::StartQt();
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false");  // it rightly complains of the pictures
  const SpoilingProxy proxy(options.now->UnixSeconds());
  options.settings.server = proxy.Url();
  options.settings.signing_key = SIGNING_KEY;
  options.settings.ads = AdMode::All;
  options.before_start = [] { Contains::PlayerTotalExp.Set(9000); };
  Launch();
  // The size counts spoilt replies, not rounds, so a round whose replies all came through unspoilt
  // does not use any of it up.
  while (proxy.SpoiltCount() < EnduranceSize(200) && !HasFailure()) {
    Saves().SetAccountUserId("player", AccountType::Apple);
    const std::string progress = Saves().GetLocalSyncData().ToJson();
    const Owner caller;
    platform::HttpRemoteConfig config(proxy.Url());
    // The callback refers to config, a local of this round; AwaitReplies below has to drain the
    // requests before the round ends.
    config.Fetch([&](bool) { config.Activate(); });
    RateFeedbackNetworkTool::Instance().SendFeedback(
        {"slow"}, "text", [](bool) {}, "");
    if (!Saves().HaveLocalToken() || OneIn(3)) Saves().RequestToken(caller, nullptr);
    AwaitReplies();
    // Bound only after the wait, when the token asked for above has been answered. The requests
    // that follow are then under way together.
    Saves().BindingToken(caller, AccountType::Apple, nullptr);
    AwaitReplies();
    Saves().SendLocalDataToRemote(caller, nullptr);
    Saves().RequestRemoteData(caller, nullptr);
    if (OneIn(10)) Saves().DeleteAccount(caller, nullptr);
    AwaitReplies();
    if (Game().IsInited() && Game().IsGameReady()) {
      EXPECT_EQ(Saves().GetLocalSyncData().ToJson(), progress) << "only the player's choice may change it";
    }
    if (OneIn(10)) ForgetFestivalPictures();
    FestivalChallengeManager::Instance().Init();
    Idle(0.5);
    if (OneIn(15)) LookAround();
    if (OneIn(30)) pilot().Restart();
  }
  ReturnToTable();
  // The game quits while the proxy, a local of this test, is still there to answer it.
  Quit();
}

TEST_F(MutationTest, StoredPreferences) {
  constexpr int VALUES_A_LAUNCH = 25;
  LaunchAndPlay();
  LookAround();
  auto sound = Prefs().All();
  const std::filesystem::path file = data.Path() / "preferences.sqlite";
  // The size counts spoilt values, so 100 of them make four launches of 25.
  for (int left = EnduranceSize(100); left > 0 && !HasFailure(); left -= VALUES_A_LAUNCH) {
    // insert() leaves keys that are already present alone, so the sound values are not replaced by
    // the spoilt ones of the last launch.
    sound.insert(Prefs().All().begin(), Prefs().All().end());  // keys that play has brought up since
    // The game has to be gone before its file is removed and written anew.
    Quit();
    std::filesystem::remove(file);
    // The call within the trace does the work: it writes the new store, and its list of changes is
    // shown if a check fails.
    SCOPED_TRACE(StoreSpoilt({sound.begin(), sound.end()}, VALUES_A_LAUNCH, file));
    // Now and then the bytes of the database itself are spoilt, on top of the values in it.
    if (OneIn(10)) Files::WriteAtomically(file, mutator.Mutate(Files::Read(file).value()));
    Launch();
    LookAround();
  }
}

}  // namespace
}  // namespace solitaire
