// The HTTP side of the local server: a loopback port, one thread that reads and writes every connection as it becomes
// ready, a few workers that run the routes' handlers, and the handlers. It sleeps when idle and stops at once,
// whatever its clients are doing. It writes no log.
//
// A connection that is slow or silent costs a socket and a buffer of a few kilobytes, never a thread, so strangers
// that trickle their requests in, or never read their replies, do not keep the game's own from being served. A
// connection has a few seconds for its request line and headers, a few seconds for each piece of its reply to be taken,
// and ten seconds for all it does; when every place is taken, the oldest connection that waits for its client, to send
// its request or to take its reply, makes room, and so do the oldest replies waiting to be taken when they hold more
// than their bound. Each request gets one reply, and the connection closes after it.
//
// Requests are refused with the standard status: 414 for a request line of more than 8 KiB, 431 for a header line of
// more than 8 KiB or headers of more than 64 KiB, 413 for a body of more than 4 MiB (unpacked, for a packed one), 400
// for conflicting or broken framing (two different Content-Length, Transfer-Encoding beside Content-Length, a bad
// chunk), and 403 for a request that names another host than the address listened on, or carries the origin of
// another site, whatever its route.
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
    // In place of `body`, for bytes that many replies share, such as a picture's.
    std::shared_ptr<const std::string> shared_body;
  };
  // Runs on a worker thread. An exception that escapes is answered with status 500.
  using Handler = std::function<Reply(const Request&)>;

  // Takes a port; throws std::runtime_error when there is none.
  HttpListener();
  ~HttpListener();

  // Routes are added before Start().
  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  void Start();

  const std::string& Url() const { return url_; }

  // The most connections open at once.
  static constexpr std::size_t MAX_CONNECTIONS = 512;

 private:
  class Server;
  std::unique_ptr<Server> server_;
  std::string url_;
};

}  // namespace solitaire::platform
