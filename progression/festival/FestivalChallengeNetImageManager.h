// The festival's pictures: downloaded once, then read from the data folder.
//
// Only bytes that decode into a picture that its place can use are stored, and a stored file that no longer does is
// fetched again. A completion runs at once for a cached picture, in a later frame for a downloaded one, and never for
// one that cannot be had. One that captures `this` is wrapped in Guard. A few pictures are downloaded at a time, each
// once however often it is asked for meanwhile; the others wait their turn.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

  // Deletes the pictures of the challenges before the one that came before `inPlay`. Those of later ids stay, for a
  // clock that is set back, and so do the badges named in `earned` ("challenge_section"), which the achievements show.
  // Answers how many files went.
  int LetGoOfOlderChallenges(int inPlay, const std::vector<std::string>& earned) const;

 private:
  void OnSingletonInit() override { CheckPathExists(); }
  static void CheckPathExists();
  void CheckImage(
      const std::string& url, const std::filesystem::path& file, Action onCached = [] {}) const;
  void GetImage(const std::string& url, const std::filesystem::path& file, SpriteCallback completion) const;
  void DownloadImage(const std::string& url, const std::filesystem::path& file, SpriteCallback completion) const;
  void StartDownloads() const;
  void OnDownloaded(const std::filesystem::path& file, const std::string* bytes) const;

  struct Download {
    std::string url;
    std::vector<SpriteCallback> completions;
  };
  // By the file that each fills. Asking for a picture changes only these, so the asking stays const.
  mutable std::map<std::filesystem::path, Download> downloads_;
  mutable std::deque<std::filesystem::path> waiting_;
  mutable int downloading_ = 0;
};

}  // namespace solitaire
