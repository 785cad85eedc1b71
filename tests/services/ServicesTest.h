// What the tests of the online services share: a server that says what it is told to, and the journal read back.
#pragma once

#include <condition_variable>
#include <map>

#include "platform/server/HttpListener.h"
#include "tests/support/GameTest.h"

namespace solitaire {

// Keeps every request, and by default accepts it.
class ScriptedServer {
 public:
  struct Request {
    std::string body;
    std::map<std::string, std::string> headers;
  };

  ScriptedServer();
  ~ScriptedServer() { Release(); }

  const std::string& Url() const { return listener_.Url(); }
  void Answer(const std::string& path, const std::string& body);
  std::vector<Request> RequestsTo(const std::string& path);

  // The next request to this path gets no answer until Release.
  void Hold(const std::string& path);
  void Release();

 private:
  platform::HttpListener::Reply Handle(const std::string& path, const platform::HttpListener::Request& request);

  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, std::string> answers_;
  std::map<std::string, std::vector<Request>> requests_;
  std::string path_to_hold_;
  bool is_holding_ = false;
  platform::HttpListener listener_;
};

class ServicesTest : public GameTest {
 protected:
  static constexpr const char* SIGNING_KEY = "0123456789abcdef";

  ServicesTest();

  void StartWith(const ScriptedServer& server);
  // Taps and lets the panels come to rest.
  void Tap(const std::string& path);
  void Open(const std::string& panel);
  static bool IsOpen(const std::string& panel);
  void WaitFor(const std::string& panel);
  // In real time, so that no request runs into its time limit meanwhile.
  void WaitForAnswers();
  std::string Toast();

  // The entries of one SDK, oldest first.
  std::vector<Json> Journal(const std::string& sdk);
  // Neither the log nor the journal holds any of these.
  void ExpectWrittenNowhere(const std::vector<std::string>& secrets);
  // Of the text followed by the signing key, worked out by md5sum.
  static std::string Signature(const std::string& text);
};

}  // namespace solitaire
