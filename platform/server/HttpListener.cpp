#include "platform/server/HttpListener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <latch>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace solitaire::platform {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
// The largest body is a save, whose history grows by some tens of bytes with each game won.
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_CONNECTIONS = 32;
// For all of a connection: the request, its handling and the reply. A client that trickles its request in, or reads
// the reply a byte at a time, loses its connection then. The game itself gives up on a request after 15 seconds.
constexpr auto CONNECTION_DEADLINE = std::chrono::seconds(10);
constexpr int FORBIDDEN = 403;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int INTERNAL_ERROR = 500;
constexpr char BUSY_REPLY[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// What a refused client has already sent is read, up to this, so that closing the socket does not reset the
// connection before the client has read the refusal.
constexpr int DISCARDED_READS = 16;

using Clock = std::chrono::steady_clock;

// Set on the accepting thread while it serves a connection itself.
thread_local bool turning_away = false;

// A pool would keep idle threads, and a few silent connections could occupy all of them. When every thread is
// taken, the accepting thread runs the connection's task itself, which then only turns the client away.
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    threads_.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (threads_.size() < MAX_CONNECTIONS) return threads_.push_back(std::async(std::launch::async, std::move(serve)));
    turning_away = true;
    serve();
    turning_away = false;
  }
  void shutdown() override { threads_.clear(); }

 private:
  std::list<std::future<void>> threads_;
};

// Never blocks: the reply fits in any socket's buffer.
void TurnAway(socket_t socket) {
  ::send(socket, BUSY_REPLY, sizeof BUSY_REPLY - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  ::shutdown(socket, SHUT_WR);
  char discarded[4096];
  for (int read = 0; read < DISCARDED_READS; ++read) {
    if (::recv(socket, discarded, sizeof discarded, MSG_DONTWAIT) <= 0) break;
  }
  close(socket);
}

void Answer(const HttpListener::Handler& handler, const httplib::Request& request, std::string body,
            httplib::Response& response) {
  const auto header = [&request](const std::string& name) { return request.get_header_value(name); };
  const HttpListener::Reply reply = handler({std::move(body), header});
  response.set_content(reply.body, reply.content_type);
}

}  // namespace

class HttpListener::Server final : public httplib::Server {
 public:
  Server() {
    set_socket_options([](socket_t) {});  // The default, SO_REUSEPORT, would let another process share the port.
    set_tcp_nodelay(true);
    set_payload_max_length(MAX_BODY_BYTES);
    // The default handler sends the exception's text to the client.
    set_exception_handler([](const auto&, httplib::Response& response, auto) { response.status = INTERNAL_ERROR; });
    // A web page that finds the port may send requests to it: they name its own site as the host once its name has
    // been pointed at this machine, and carry its origin when it sends them from a script.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (IsFromHere(request)) return HandlerResponse::Unhandled;
      response.status = FORBIDDEN;
      return HandlerResponse::Handled;
    });
  }

  ~Server() override {
    if (!acceptor_.joinable()) {
      if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
      return;
    }
    stop();
    DropConnections();
    acceptor_.join();
    watcher_.join();
  }

  // As in "127.0.0.1:40123".
  void SetAddress(std::string address) { address_ = std::move(address); }

  void Start() {
    // The library's backlog of 5 makes part of a burst of picture requests wait a second for TCP to try again.
    ::listen(svr_sock_, SOMAXCONN);
    new_task_queue = [this] {
      running_.count_down();
      return new ThreadPerConnection;
    };
    acceptor_ = std::thread([this] { listen_after_bind(); });
    watcher_ = std::thread([this] { EndOverdueConnections(); });
    running_.wait();  // stop() does nothing before this point.
  }

 private:
  // One request to a connection. Unlike the library's own loop this one can be interrupted: a client that connects
  // ahead of need and stays silent would otherwise hold up the application's exit for seconds.
  bool process_and_close_socket(socket_t socket) override {
    if (turning_away) {
      TurnAway(socket);
      return false;
    }
    const auto serve = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, /*close_connection=*/true, closed, [](httplib::Request& request) {
        request.headers.erase("Accept-Encoding");  // Compressing for the loopback interface only costs time.
      });
    };
    const bool served = Track(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                write_timeout_sec_, 0, serve);
    const std::lock_guard lock(mutex_);
    connections_.erase(socket);
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }

  bool IsFromHere(const httplib::Request& request) const {
    const std::string origin = request.get_header_value("Origin");
    return request.get_header_value_count("Host") == 1 && request.get_header_value("Host") == address_ &&
           request.get_header_value_count("Origin") <= 1 && (origin.empty() || origin == "http://" + address_);
  }

  bool Track(socket_t socket) {
    const std::lock_guard lock(mutex_);
    if (stopping_ || !connections_.emplace(socket, Clock::now() + CONNECTION_DEADLINE).second) return false;
    changed_.notify_one();
    return true;
  }

  void DropConnections() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const auto& [socket, deadline] : connections_) ::shutdown(socket, SHUT_RDWR);
    changed_.notify_one();
  }

  // The connection's own thread sees its socket shut and closes it.
  void EndOverdueConnections() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      const Clock::time_point now = Clock::now();
      Clock::time_point next = Clock::time_point::max();
      for (auto& [socket, deadline] : connections_) {
        if (deadline <= now) {
          ::shutdown(socket, SHUT_RDWR);
          deadline = Clock::time_point::max();
        }
        next = std::min(next, deadline);
      }
      if (next == Clock::time_point::max()) {
        changed_.wait(lock);
      } else {
        changed_.wait_until(lock, next);
      }
    }
  }

  std::string address_;
  std::latch running_{1};
  std::thread acceptor_;
  std::thread watcher_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<socket_t, Clock::time_point> connections_;  // with their deadlines
  bool stopping_ = false;
};

HttpListener::HttpListener() : server_(std::make_unique<Server>()) {
  const int port = server_->bind_to_any_port(LOOPBACK);
  if (port < 0) throw std::runtime_error("the local server cannot listen on the loopback interface");
  server_->SetAddress(std::string(LOOPBACK) + ":" + std::to_string(port));
  url_ = std::string("http://") + LOOPBACK + ":" + std::to_string(port);
}

HttpListener::~HttpListener() = default;

void HttpListener::Get(const std::string& path, Handler handler) {
  server_->Get(path, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    Answer(handler, request, {}, response);
  });
}

void HttpListener::Post(const std::string& path, Handler handler) {
  // The body is read here because the library refuses forms over 8 KiB, and sets no limit on chunked or packed bodies.
  server_->Post(path, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                     const httplib::ContentReader& read) {
    std::string body;
    const bool complete =
        read([&body](const char* data, std::size_t size) { return body.append(data, size).size() <= MAX_BODY_BYTES; });
    if (complete) {
      Answer(handler, request, std::move(body), response);
    } else if (body.size() > MAX_BODY_BYTES) {
      response.status = PAYLOAD_TOO_LARGE;
    }
  });
}

void HttpListener::Start() { server_->Start(); }

}  // namespace solitaire::platform
