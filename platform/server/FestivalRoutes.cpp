/*
 * Answers the game's questions about the monthly festival and serves the pictures those answers
 * point to. The base info and the missions describe the festival running at the time of the
 * request, while the awards are looked up by the id the client sends. Description builds the
 * replies from a Festival, and its picture addresses come from the same PictureFile that names the
 * routes, so the two agree. The picture files are read on demand and then kept in memory.
 */
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <mutex>

#include "platform/server/Festival.h"
#include "platform/server/Form.h"
#include "platform/server/Routes.h"
#include "platform/server/SignatureChecker.h"

namespace solitaire::platform {
namespace {

constexpr const char* PRODUCTION_AND_TEST_ROOTS[] = {"/activity/", "/solitaire/public/activity/"};
constexpr char PICTURE_PATH[] = "/pictures/";
// Has to cover each kind that Description asks for. The numbers 1 to 3 follow the three sections,
// so a fourth section would need its own puzzle and badge here.
constexpr const char* PICTURE_KINDS[] = {"entry",    "top",     "puzzle_1", "puzzle_2",
                                         "puzzle_3", "badge_1", "badge_2",  "badge_3"};

std::string PictureFile(const Festival::Season& season, std::string_view kind) {
  return fmt::format("festival_{}_{}.png", season.name, kind);
}

std::string ReadFile(const std::filesystem::path& file) {
  // A missing file already throws here, when its size is asked for.
  std::string bytes(std::filesystem::file_size(file), '\0');
  // The read must fill the whole buffer; a file that has become shorter since then counts as a
  // failure, so no half picture is sent.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

// A file's bytes, read when they are first needed. A failure to read is tried again at the next need.
class SharedFile {
 public:
  explicit SharedFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::shared_ptr<const std::string> Bytes() {
    // Held during the read as well: when several requests come first together, one reads the file
    // and the others wait for its bytes.
    const std::lock_guard lock(mutex_);
    if (!bytes_) bytes_ = std::make_shared<const std::string>(ReadFile(file_));
    // The caller gets a share of the bytes, not a copy, and can go on using them after the lock is
    // released.
    return bytes_;
  }

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  std::shared_ptr<const std::string> bytes_;
};

// The three replies about one festival.
class Description {
 public:
  Description(Festival festival, std::string server_url) : festival_(festival), server_url_(std::move(server_url)) {}

  WireJson Info() const {
    // Shown and started at the same second. The end is the month's last second, one before the
    // next festival starts.
    return {{"challengeId", festival_.Id()},        {"showTime", festival_.FirstSecond()},
            {"startTime", festival_.FirstSecond()}, {"endTime", festival_.LastSecond()},
            {"title", festival_.Title()},           {"imageUrl", PictureUrl("entry")}};
  }

  WireJson Missions() const {
    WireJson sections = WireJson::array();
    for (std::size_t index = 0; index < Festival::SECTION_SIZES.size(); ++index) {
      std::vector<std::string> levels;
      for (const int deal : festival_.Deals(index)) levels.push_back(std::to_string(deal));
      // Indexes count from 0, pictures and section ids from 1: index 0 goes with "puzzle_1" and
      // sectionId 1.
      sections.push_back({{"imageUrl", PictureUrl("puzzle_" + std::to_string(index + 1))},
                          {"title", festival_.GetSeason().section_titles[index]},
                          {"sectionId", index + 1},
                          {"levelList", levels}});
    }
    return {{"imageUrl", PictureUrl("top")}, {"sectionList", sections}};
  }

  WireJson Awards() const {
    WireJson awards = WireJson::array();
    for (std::size_t index = 0; index < Festival::SECTION_SIZES.size(); ++index) {
      // The id is text in this reply, whereas the mission list carries it as a number.
      const std::string section_id = std::to_string(index + 1);
      awards.push_back({{"sectionId", section_id}, {"imageUrl", PictureUrl("badge_" + section_id)}});
    }
    return {{"awardlist", awards}};
  }

 private:
  std::string PictureUrl(std::string_view kind) const {
    return server_url_ + PICTURE_PATH + PictureFile(festival_.GetSeason(), kind);
  }

  Festival festival_;
  std::string server_url_;
};

}  // namespace

void AddFestivalRoutes(HttpListener& listener, const SignatureChecker& signatures,
                       const std::filesystem::path& picture_dir, const std::function<std::int64_t()>& now) {
  const std::string url = listener.Url();
  // The handlers outlive this function, so the clock and the address are captured by copy. The
  // checker is captured by reference and must live as long as the routes.
  const auto running = [&signatures, now, url](const Form& form) {
    signatures.Check(form, {"uid"});
    // The clock is asked anew for each request, so the festival changes at midnight UTC on the
    // first of a month without a restart.
    return Description(Festival::RunningAt(now()), url);
  };
  const auto info = [running](const Form& form, const auto&) { return running(form).Info(); };
  const auto missions = [running](const Form& form, const auto&) { return running(form).Missions(); };
  const auto awards = [&signatures, url](const Form& form, const auto&) {
    signatures.Check(form, {"uid", "challengeId"});
    // The id comes from the client, so the awards of a month gone by can still be fetched. A
    // number that names no month, such as 202600, is refused.
    const auto festival = Festival::WithId(DecimalOrRefuse<int>(form["challengeId"]));
    if (!festival) throw Refusal("unknown challenge");
    return Description(*festival, url).Awards();
  };
  for (const std::string root : PRODUCTION_AND_TEST_ROOTS) {
    listener.Post(root + "getChallengeBaseInfo", FormHandler(info));
    listener.Post(root + "getMissionInfo", FormHandler(missions));
    listener.Post(root + "getAwardInfo", FormHandler(awards));
  }

  // A route to each picture, so that no part of a request ever becomes part of a file's path. Each is read once, when
  // it is first asked for, and its bytes are shared by all the replies that carry it.
  for (const Festival::Season& season : Festival::SEASONS) {
    // Four seasons of eight kinds make 32 routes, for instance "festival_winter_top.png".
    for (const char* kind : PICTURE_KINDS) {
      const std::string name = PictureFile(season, kind);
      // Held by pointer because a SharedFile contains a mutex and cannot be copied; copies of the
      // handler then share one file and its bytes.
      const auto picture = std::make_shared<SharedFile>(picture_dir / name);
      listener.Get(PICTURE_PATH + name, [picture](const auto&) -> HttpListener::Reply {
        return {.content_type = "image/png", .shared_body = picture->Bytes()};
      });
    }
  }
}

}  // namespace solitaire::platform
