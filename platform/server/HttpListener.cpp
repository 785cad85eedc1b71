#include "platform/server/HttpListener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <future>
#include <latch>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace solitaire::platform {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
// The largest body is a save, whose history grows by some tens of bytes with each game won.
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_CONNECTIONS = 32;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int INTERNAL_ERROR = 500;

// A pool would keep idle threads, and a few silent connections could occupy all of them.
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    threads_.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (threads_.size() == MAX_CONNECTIONS) threads_.pop_front();  // Waits for the oldest.
    threads_.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { threads_.clear(); }

 private:
  std::list<std::future<void>> threads_;
};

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
  }

  ~Server() override {
    if (!acceptor_.joinable()) {
      if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
      return;
    }
    stop();
    DropConnections();
    acceptor_.join();
  }

  void Start() {
    // The library's backlog of 5 makes part of a burst of picture requests wait a second for TCP to try again.
    ::listen(svr_sock_, SOMAXCONN);
    new_task_queue = [this] {
      running_.count_down();
      return new ThreadPerConnection;
    };
    acceptor_ = std::thread([this] { listen_after_bind(); });
    running_.wait();  // stop() does nothing before this point.
  }

 private:
  // One request to a connection. Unlike the library's own loop this one can be interrupted: a client that connects
  // ahead of need and stays silent would otherwise hold up the application's exit for seconds.
  bool process_and_close_socket(socket_t socket) override {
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

  bool Track(socket_t socket) {
    const std::lock_guard lock(mutex_);
    return !stopping_ && connections_.insert(socket).second;
  }

  void DropConnections() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : connections_) ::shutdown(socket, SHUT_RDWR);
  }

  std::latch running_{1};
  std::thread acceptor_;
  std::mutex mutex_;
  std::set<socket_t> connections_;
  bool stopping_ = false;
};

HttpListener::HttpListener() : server_(std::make_unique<Server>()) {
  const int port = server_->bind_to_any_port(LOOPBACK);
  if (port < 0) throw std::runtime_error("the local server cannot listen on the loopback interface");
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
