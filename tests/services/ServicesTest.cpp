/*
 * Runs a scripted HTTP server and gives the service tests their steps for driving the game against
 * it. Each request lands in Handle, which files it under its path and replies with that path's
 * current answer, while tests change answers and read requests under the same mutex. Options must
 * be set before StartWith, since it launches the game with them.
 */
#include "tests/services/ServicesTest.h"

#include <QCoreApplication>
#include <cstdio>

#include "engine/core/Text.h"
#include "engine/net/HttpTransport.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "platform/sdk/Journal.h"

namespace solitaire {

ScriptedServer::ScriptedServer()
    : answers_{{"/remote-config", "{}"},
               {"/api/v1/register", R"({"result":true,"data":{"token":"secret-token"}})"},
               {"/api/v1/bind", R"({"result":true})"},
               {"/api/v1/getData", R"({"result":true})"},
               {"/api/v1/reportData", R"({"result":true})"},
               {"/api/v1/logOff", R"({"result":true})"},
               {"/api/v2/feedbackinsert", R"({"ret":200,"msg":"ok"})"},
               {"/packageLog/installreferrer.php", R"({"result":true})"}} {
  for (const auto& answer : answers_) {
    const std::string& path = answer.first;
    const auto handler = std::bind_front(&ScriptedServer::Handle, this, path);
    path == "/remote-config" ? listener_.Get(path, handler) : listener_.Post(path, handler);
  }
  // Comes last, so that no request can arrive before its route is registered.
  listener_.Start();
}

platform::HttpListener::Reply ScriptedServer::Handle(const std::string& path,
                                                     const platform::HttpListener::Request& request) {
  std::unique_lock lock(mutex_);
  Request& kept = requests_[path].emplace_back(Request{request.body});
  for (const char* name : {"UID", "TIMESTAMP", "RANDKEY"}) kept.headers[name] = request.header(name);
  // Copied before the wait below, so a call to Answer during a hold changes only later replies.
  // The request itself is already filed by now, and RequestsTo shows it while it is still held.
  const std::string answer = answers_.at(path);
  if (path == path_to_hold_) {
    // Clearing the path limits the hold to one request. The wait gives up the mutex, so other
    // requests are served meanwhile; if Release came before the request did, it returns
    // immediately.
    path_to_hold_.clear();
    released_.wait(lock, [this] { return !is_holding_; });
  }
  return {"application/json", answer};
}

void ScriptedServer::Answer(const std::string& path, const std::string& body) {
  const std::scoped_lock lock(mutex_);
  // A path without a route throws here, where [] would quietly add an answer that no handler
  // serves.
  answers_.at(path) = body;
}

std::vector<ScriptedServer::Request> ScriptedServer::RequestsTo(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  return requests_[path];
}

void ScriptedServer::Hold(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  path_to_hold_ = path;
  is_holding_ = true;
}

void ScriptedServer::Release() {
  const std::scoped_lock lock(mutex_);
  is_holding_ = false;
  released_.notify_all();
}

ServicesTest::ServicesTest() {
  options.settings.signing_key = SIGNING_KEY;
  options.settings.ads = AdMode::None;
}

void ServicesTest::StartWith(const ScriptedServer& server) {
  options.settings.server = server.Url();
  LaunchToTable();
}

void ServicesTest::Tap(const std::string& path) {
  Do("tap " + path);
  pilot().Wait(0.5);
}

void ServicesTest::Open(const std::string& panel) {
  Do("open " + panel);
  pilot().Wait(0.5);
}

bool ServicesTest::IsOpen(const std::string& panel) { return Panels().IsOpen(panel); }

void ServicesTest::WaitFor(const std::string& panel) {
  pilot().WaitUntil([&panel] { return IsOpen(panel); });
  pilot().Wait(0.5);
}

// Blocks for events instead of spinning until no request is pending, then gives the game a moment
// to act on the answers.
void ServicesTest::WaitForAnswers() {
  while (Http().PendingCount() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  pilot().Wait(0.1);
}

std::string ServicesTest::Toast() { return ShownTexts(Stage().Canvas().Find("toastprefab")).at(0)["text"]; }

std::vector<Json> ServicesTest::Journal(const std::string& sdk) {
  std::vector<Json> entries;
  for (const std::string& line : SplitText(Files::Read(data.Path() / platform::Journal::FILE_NAME).value(), "\n")) {
    // The journal holds one JSON object a line. The split leaves an empty piece after a final
    // newline, and parsing that would throw.
    if (!line.empty() && Json::parse(line)["sdk"] == sdk) entries.push_back(Json::parse(line));
  }
  return entries;
}

void ServicesTest::ExpectWrittenNowhere(const std::vector<std::string>& secrets) {
  const std::string written = Logged() + Files::Read(data.Path() / platform::Journal::FILE_NAME).value();
  for (const std::string& secret : secrets) EXPECT_THAT(written, testing::Not(testing::HasSubstr(secret)));
}

// The text goes through a file, so quotes and line breaks in it never meet the shell. md5sum
// prints the digest first, as 32 hexadecimal digits, and reading stops there.
std::string ServicesTest::Signature(const std::string& text) {
  const TemporaryFolder folder;
  Files::WriteAtomically(folder.Path() / "signed", text + SIGNING_KEY);
  std::FILE* md5sum = popen(fmt::format("md5sum < '{}'", (folder.Path() / "signed").string()).c_str(), "r");
  std::string digest(32, ' ');
  digest.resize(std::fread(digest.data(), 1, digest.size(), md5sum));
  pclose(md5sum);
  return digest;
}

}  // namespace solitaire
