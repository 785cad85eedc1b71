// The festival's pictures: downloaded once, then read from the data folder.
//
// Only bytes that decode are stored, and a stored file that no longer decodes is fetched again. A completion runs at
// once for a cached picture, in a later frame for a downloaded one, and never for one that cannot be had. One that
// captures `this` is wrapped in Guard.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"

namespace solitaire {

using SpriteCallback = std::function<void(const Sprite&)>;

class FestivalChallengeNetImageManager final : public Singleton<FestivalChallengeNetImageManager> {
 public:
  void GetInfoImage(const std::string& url, int challengeId, SpriteCallback completion) const;
  void GetTopImage(const std::string& url, int challengeId, SpriteCallback completion) const;
  void GetSectionImage(const std::string& url, int challengeId, int sectionId, SpriteCallback completion) const;
  // Never downloads; empty when the badge is not cached.
  Sprite GetAchieveImage(int challengeId, int sectionId) const;

  // These fetch a picture that is missing, ahead of its use.
  void CheckInfoImage(const std::string& url, int challengeId) const;
  void CheckTopImage(const std::string& url, int challengeId) const;
  void CheckSectionImage(const std::string& url, int challengeId, int sectionId, Action onCached) const;
  void CheckAchieveImage(const std::string& url, int challengeId, int sectionId) const;

 private:
  void OnSingletonInit() override { CheckPathExists(); }
  static void CheckPathExists();
  void CheckImage(
      const std::string& url, const std::filesystem::path& file, Action onCached = [] {}) const;
  void GetImage(const std::string& url, const std::filesystem::path& file, SpriteCallback completion) const;
  void DownloadImage(const std::string& url, const std::filesystem::path& file, SpriteCallback completion) const;
};

}  // namespace solitaire
