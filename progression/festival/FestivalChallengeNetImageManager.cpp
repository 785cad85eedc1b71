#include "progression/festival/FestivalChallengeNetImageManager.h"

#include "engine/core/Text.h"
#include "engine/scene/ResourceKit.h"
#include "engine/storage/Files.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/net/NetworkUtil.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TAG = "Festival";
constexpr std::string_view PNG = ".png";  // only a name: a file may hold a JPEG
constexpr std::string_view INFO_FOLDER = "FastivalChallengeInfoImageAsset";
constexpr std::string_view SECTION_FOLDER = "FastivalChallengeSectionImageAsset";
constexpr std::string_view TOP_FOLDER = "FastivalChallengeTopImageAsset";
constexpr std::string_view ACHIEVE_FOLDER = "FastivalChallengeAchieveAsset";
// More would only wait for a connection, and on a slow one run out of time before it came.
constexpr int MAX_DOWNLOADS = 3;

// What each place can use: up to four times the largest that it draws the picture at, twice for the sharp source that
// the game's own pictures have and twice again for a window far above the canvas. A badge flies over the panel as a
// medal, so it needs the transparency that only a PNG gives; the others fill a box, and a JPEG does.
constexpr int SHARPEST = 4;
constexpr PictureFit BANNER_FIT = {.width = SHARPEST * 700, .height = SHARPEST * 300};  // the entry and the top
constexpr PictureFit PUZZLE_FIT = {.width = SHARPEST * 610, .height = SHARPEST * 532};  // the largest page
constexpr PictureFit BADGE_FIT = {.width = SHARPEST * 160, .height = SHARPEST * 160, .png_only = true};

const PictureFit& FitOf(const fs::path& file) {
  const fs::path folder = file.parent_path().filename();
  if (folder == ACHIEVE_FOLDER) return BADGE_FIT;
  if (folder == SECTION_FOLDER) return PUZZLE_FIT;
  return BANNER_FIT;
}

fs::path FileOf(std::string_view folder, int challengeId) {
  return PersistentDataPath() / folder / Format("{}{}", challengeId, PNG);
}

fs::path FileOf(std::string_view folder, int challengeId, int sectionId) {
  return PersistentDataPath() / folder / Format("{}_{}{}", challengeId, sectionId, PNG);
}

// Empty for bytes that are no whole picture, or one that its place cannot use.
Sprite ByteToSprite(const fs::path& file, std::string_view bytes) {
  return Resources().DecodeSprite(file.parent_path().filename() / file.stem(), bytes, FitOf(file));
}

// The challenge whose picture this cache file is, or none for a file that the cache did not name.
std::optional<int> ChallengeOf(const fs::path& file) {
  if (file.extension() != PNG) return std::nullopt;
  const std::string stem = file.stem().string();
  const std::vector<std::string> ids = SplitText(stem, "_");
  if (ids.empty() || ids.size() > 2) return std::nullopt;
  std::optional<int> challenge;
  for (const std::string& id : ids) {
    const std::optional<int> number = ParseNumber(id);
    if (!number || std::to_string(*number) != id) return std::nullopt;
    if (!challenge) challenge = number;
  }
  return challenge;
}

// A link in a picture's place is not read, and the download that follows replaces it.
Sprite ReadImage(const fs::path& file) {
  const std::optional<std::string> bytes = Files::ReadOwn(file);
  return bytes ? ByteToSprite(file, *bytes) : Sprite();
}

}  // namespace

void FestivalChallengeNetImageManager::GetInfoImage(const std::string& url, int challengeId,
                                                    SpriteCallback completion) const {
  GetImage(url, FileOf(INFO_FOLDER, challengeId), std::move(completion));
}

void FestivalChallengeNetImageManager::GetTopImage(const std::string& url, int challengeId,
                                                   SpriteCallback completion) const {
  GetImage(url, FileOf(TOP_FOLDER, challengeId), std::move(completion));
}

void FestivalChallengeNetImageManager::GetSectionImage(const std::string& url, int challengeId, int sectionId,
                                                       SpriteCallback completion) const {
  GetImage(url, FileOf(SECTION_FOLDER, challengeId, sectionId), std::move(completion));
}

Sprite FestivalChallengeNetImageManager::GetAchieveImage(int challengeId, int sectionId) const {
  return ReadImage(FileOf(ACHIEVE_FOLDER, challengeId, sectionId));
}

void FestivalChallengeNetImageManager::CheckInfoImage(const std::string& url, int challengeId) const {
  CheckImage(url, FileOf(INFO_FOLDER, challengeId));
}

void FestivalChallengeNetImageManager::CheckTopImage(const std::string& url, int challengeId) const {
  CheckImage(url, FileOf(TOP_FOLDER, challengeId));
}

void FestivalChallengeNetImageManager::CheckSectionImage(const std::string& url, int challengeId, int sectionId,
                                                         Action onCached) const {
  CheckImage(url, FileOf(SECTION_FOLDER, challengeId, sectionId), std::move(onCached));
}

void FestivalChallengeNetImageManager::CheckAchieveImage(const std::string& url, int challengeId, int sectionId) const {
  // Showing a badge never downloads, so this is the one chance to replace a damaged file.
  GetImage(url, FileOf(ACHIEVE_FOLDER, challengeId, sectionId), [](const Sprite&) {});
}

int FestivalChallengeNetImageManager::LetGoOfOlderChallenges(int inPlay, const std::vector<std::string>& earned) const {
  struct Cached {
    fs::path file;
    int challenge = 0;
  };
  std::vector<Cached> cached;
  for (const std::string_view folder : {INFO_FOLDER, SECTION_FOLDER, TOP_FOLDER, ACHIEVE_FOLDER}) {
    std::error_code error;
    for (fs::directory_iterator it(PersistentDataPath() / folder, error), end; !error && it != end;
         it.increment(error)) {
      const fs::file_type type = it->symlink_status(error).type();
      if (type != fs::file_type::regular && type != fs::file_type::symlink) continue;
      const bool is_earned = folder == ACHIEVE_FOLDER && Util::Has(earned, it->path().stem().string());
      if (const std::optional<int> challenge = ChallengeOf(it->path()); challenge && !is_earned) {
        cached.push_back({it->path(), *challenge});
      }
    }
  }
  int before = inPlay;
  for (const Cached& picture : cached) {
    if (picture.challenge < inPlay && (before == inPlay || picture.challenge > before)) before = picture.challenge;
  }
  int gone = 0;
  for (const Cached& picture : cached) {
    std::error_code ignored;
    if (picture.challenge < before && fs::remove(picture.file, ignored)) ++gone;
  }
  return gone;
}

void FestivalChallengeNetImageManager::CheckPathExists() {
  for (const std::string_view folder : {INFO_FOLDER, SECTION_FOLDER, TOP_FOLDER, ACHIEVE_FOLDER}) {
    Files::MakeFolder(PersistentDataPath() / folder);
  }
}

void FestivalChallengeNetImageManager::CheckImage(const std::string& url, const fs::path& file, Action onCached) const {
  // Reading the file now spares the panel the wait for its check.
  GetImage(url, file, [onCached = std::move(onCached)](const Sprite&) { onCached(); });
}

void FestivalChallengeNetImageManager::GetImage(const std::string& url, const fs::path& file,
                                                SpriteCallback completion) const {
  if (const Sprite cached = ReadImage(file)) return completion(cached);
  DownloadImage(url, file, std::move(completion));
}

void FestivalChallengeNetImageManager::DownloadImage(const std::string& url, const fs::path& file,
                                                     SpriteCallback completion) const {
  if (!IsWebAddress(url)) return;
  const auto [download, is_new] = downloads_.try_emplace(file, Download{.url = url});
  download->second.completions.push_back(std::move(completion));
  if (is_new) waiting_.push_back(file);
  StartDownloads();
}

void FestivalChallengeNetImageManager::StartDownloads() const {
  for (; downloading_ < MAX_DOWNLOADS && !waiting_.empty(); waiting_.pop_front()) {
    ++downloading_;
    NetworkUtil::SendGetImageRequest(
        *this, downloads_.at(waiting_.front()).url,
        [this, file = waiting_.front()](const std::string* bytes) { OnDownloaded(file, bytes); });
  }
}

void FestivalChallengeNetImageManager::OnDownloaded(const fs::path& file, const std::string* bytes) const {
  --downloading_;
  const auto download = downloads_.extract(file);
  StartDownloads();
  if (!bytes) return;
  const Sprite picture = ByteToSprite(file, *bytes);
  if (!picture) {
    return RuvoLog::StaticLogError(TAG, "No picture, or none that its place can use, at {0}", download.mapped().url);
  }
  // On a full disk the festival stays playable, at the price of a download for each showing.
  if (!Files::WriteAtomically(file, *bytes)) RuvoLog::StaticLogError(TAG, "Cannot store {0}", file.string());
  for (const SpriteCallback& done : download.mapped().completions) done(picture);
}

}  // namespace solitaire
