/*
 * Creates the local SDK objects and registers each under its interface, so that callers get them
 * without knowing the classes.
 */
#include "platform/sdk/LocalSdks.h"

#include "engine/core/Singleton.h"
#include "engine/storage/Files.h"
#include "platform/sdk/HttpRemoteConfig.h"
#include "platform/sdk/JournalSdks.h"
#include "platform/sdk/LocalSignIn.h"

namespace solitaire::platform {

void InstallLocalSdks(const std::string& remote_config_root) {
  // Each SDK keeps its own copy: all write to one file, but each reports a refused journal for
  // itself.
  const Journal journal(PersistentDataPath());
  Instances().Provide<RemoteConfigSdk>(std::make_shared<HttpRemoteConfig>(remote_config_root));
  Instances().Provide<AnalyticsSdk>(std::make_shared<JournalAnalytics>(journal));
  Instances().Provide<AttributionSdk>(std::make_shared<JournalAttribution>(journal));
  Instances().Provide<SocialSdk>(std::make_shared<JournalSocial>(journal));

  // Comes before the two sign-ins, which keep a reference to it; a changed outcome therefore
  // reaches both.
  const LocalProfile& profile = Instances().Provide(std::make_shared<LocalProfile>());
  Instances().Provide<SocialLoginSdk>(std::make_shared<LocalSocialLogin>(profile));
  Instances().Provide<AppleSignInSdk>(std::make_shared<LocalAppleSignIn>(profile));
}

}  // namespace solitaire::platform
