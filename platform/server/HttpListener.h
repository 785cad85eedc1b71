// The HTTP side of the local server: a loopback port, a thread for each open connection, and the routes' handlers.
// It sleeps in accept() when idle and stops at once, whatever its clients are doing. It writes no log.
//
// A connection has ten seconds for all it does, and one that finds all threads taken is answered 503 at once. A
// request that names another host than the address listened on, or carries the origin of another site, is answered
// 403 whatever its route.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace solitaire::platform {

class HttpListener {
 public:
  struct Request {
    std::string body;
    std::function<std::string(const std::string& name)> header;  // Empty text for a header that is absent.
  };
  struct Reply {
    std::string content_type;
    std::string body;
  };
  // Runs on any thread. An exception that escapes is answered with status 500.
  using Handler = std::function<Reply(const Request&)>;

  // Takes a port; throws std::runtime_error when there is none.
  HttpListener();
  ~HttpListener();

  // Routes are added before Start().
  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  void Start();

  const std::string& Url() const { return url_; }

 private:
  class Server;
  std::unique_ptr<Server> server_;
  std::string url_;
};

}  // namespace solitaire::platform
