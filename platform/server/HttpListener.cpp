#include "platform/server/HttpListener.h"

#include <zlib.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <variant>

namespace solitaire::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Status = http::status;

constexpr char LOOPBACK[] = "127.0.0.1";
// The largest body is a save, whose history grows by some tens of bytes with each game won.
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
// What all the bodies being received at once may hold. A connection that would go beyond it is answered 503.
constexpr std::size_t MAX_RECEIVED_BODY_BYTES = 64 << 20;
constexpr std::size_t MAX_LINE_BYTES = 8 << 10;
constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
constexpr std::size_t MAX_READ_BYTES = 16 << 10;
// The handlers read small files and a database; the waiting is done on the reading thread.
constexpr int WORKERS = 4;
// From the connection's opening. The game sends its request at once.
constexpr auto HEAD_DEADLINE = std::chrono::seconds(5);
// For all of a connection: the request, its handling and the reply. A client that reads the reply a byte at a time
// loses its connection then. The game itself gives up on a request after 15 seconds.
constexpr auto CONNECTION_DEADLINE = std::chrono::seconds(10);
// What a client may still be sending after its reply is read, up to this, so that closing the socket does not reset
// the connection before the client has read the reply: a body of twice the most after a refused one, which a client
// may send before it reads, and little after a refused head.
constexpr std::size_t MAX_DISCARDED_BYTES = 2 * MAX_BODY_BYTES + MAX_HEAD_BYTES;
constexpr std::size_t MAX_DISCARDED_HEAD_BYTES = MAX_HEAD_BYTES;
constexpr auto DISCARD_DEADLINE = std::chrono::seconds(1);
// When the process runs out of descriptors, the listener makes room and waits this long before it accepts again.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(50);

using Routes = std::map<std::string, HttpListener::Handler, std::less<>>;
using Message = http::request<http::string_body>;

bool IsFromHere(const Message& request, const std::string& address) {
  const auto origin = request[http::field::origin];
  return request.count(http::field::host) == 1 && request[http::field::host] == address &&
         request.count(http::field::origin) <= 1 && (origin.empty() || origin == "http://" + address);
}

// The body as sent, unpacked if it was packed, or the status that refuses it.
std::variant<std::string, Status> Unpacked(std::string body, std::string_view encoding) {
  if (encoding.empty() || beast::iequals(encoding, "identity")) return body;
  if (!beast::iequals(encoding, "gzip") && !beast::iequals(encoding, "deflate")) return Status::unsupported_media_type;
  z_stream stream{};
  if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return Status::internal_server_error;  // +32: either header
  std::string unpacked(MAX_BODY_BYTES + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(body.data());
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
  stream.avail_out = static_cast<uInt>(unpacked.size());
  const int result = inflate(&stream, Z_FINISH);
  unpacked.resize(stream.total_out);
  inflateEnd(&stream);
  if (unpacked.size() > MAX_BODY_BYTES) return Status::payload_too_large;
  if (result != Z_STREAM_END) return Status::bad_request;
  return unpacked;
}

// What a request's framing says before its body is read: nothing when it can be read.
std::optional<Status> FramingFault(const Message& request) {
  if (request.target().size() > MAX_LINE_BYTES) return Status::uri_too_long;
  std::size_t head_bytes = 0;
  for (const auto& field : request) {
    const std::size_t line_bytes = field.name_string().size() + field.value().size() + std::size(": \r\n") - 1;
    head_bytes += line_bytes;
    if (line_bytes > MAX_LINE_BYTES || head_bytes > MAX_HEAD_BYTES) return Status::request_header_fields_too_large;
  }
  // The parser refuses a second Content-Length that differs and a Content-Length after chunked coding; this is what
  // it lets through. A request body is framed by its length or by chunks and nothing else.
  const auto coding = request.count(http::field::transfer_encoding);
  if (coding > 0 && (request.count(http::field::content_length) > 0 || coding > 1 ||
                     !beast::iequals(request[http::field::transfer_encoding], "chunked"))) {
    return Status::bad_request;
  }
  return std::nullopt;
}

// The status for a client error of the parser, which takes the request line as soon as it is whole.
Status StatusOf(const beast::error_code& error, const Message& request) {
  if (error == http::error::header_limit || error == http::error::buffer_overflow) {
    return request.target().empty() ? Status::uri_too_long : Status::request_header_fields_too_large;
  }
  if (error == http::error::body_limit) return Status::payload_too_large;
  return Status::bad_request;
}

}  // namespace

class HttpListener::Server {
 public:
  Server() : acceptor_(io_) {
    acceptor_.open(tcp::v4());  // No SO_REUSEPORT: another process may not share the port.
    acceptor_.bind({asio::ip::make_address_v4(LOOPBACK), 0});
    // A burst of picture requests does not wait for TCP to try again.
    acceptor_.listen(asio::socket_base::max_listen_connections);
    address_ = std::string(LOOPBACK) + ":" + std::to_string(acceptor_.local_endpoint().port());
  }

  ~Server();

  const std::string& Address() const { return address_; }
  Routes& GetRoutes() { return get_routes_; }
  Routes& PostRoutes() { return post_routes_; }

  void Start() {
    Accept();
    reader_ = std::thread([this] { io_.run(); });
  }

 private:
  class Connection;
  using Place = std::list<std::shared_ptr<Connection>>::iterator;

  void Accept();
  // Drops the oldest connection that is still waiting for its request. False when there is none.
  bool MakeRoom();

  asio::io_context io_{1};
  tcp::acceptor acceptor_;
  asio::steady_timer pause_{io_};
  asio::thread_pool workers_{WORKERS};
  std::thread reader_;
  std::string address_;
  Routes get_routes_;
  Routes post_routes_;
  std::list<std::shared_ptr<Connection>> open_;  // oldest first; touched on the reader only
  std::size_t received_body_bytes_ = 0;          // in all connections
};

// One request and its reply. Everything but the handler runs on the reader.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Server& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
    beast::error_code ignored;
    stream_.socket().set_option(tcp::no_delay(true), ignored);
    parser_.header_limit(MAX_HEAD_BYTES);
    parser_.body_limit(MAX_BODY_BYTES);
  }

  void Begin() {
    stream_.expires_at(opened_ + HEAD_DEADLINE);
    Read();
  }

  // Ends the connection at once, whatever it is doing.
  void Close() {
    if (closed_) return;
    closed_ = true;
    server_.received_body_bytes_ -= counted_body_bytes_;
    counted_body_bytes_ = 0;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
    server_.open_.erase(place_);
  }

 private:
  friend class Server;

  void Read() {
    http::async_read_some(
        stream_, buffer_, parser_,
        [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->Received(error); });
  }

  void Received(const beast::error_code& error) {
    if (closed_) return;
    if (error) {
      // A client that went away or ran out of time is owed nothing.
      const bool client_fault = error.category() == beast::error_code(http::error::bad_target).category();
      if (!client_fault || error == http::error::end_of_stream || error == http::error::partial_message) {
        return Close();
      }
      return Refuse(StatusOf(error, parser_.get()));
    }
    if (!parser_.is_header_done()) return Read();
    if (!head_checked_) {
      head_checked_ = true;
      if (const auto status = FramingFault(parser_.get())) return Refuse(*status);
      stream_.expires_at(opened_ + CONNECTION_DEADLINE);
      if (beast::iequals(parser_.get()[http::field::expect], "100-continue") && !parser_.is_done()) {
        return Continue();
      }
    }
    if (!CountBody()) return Refuse(Status::service_unavailable);
    if (!parser_.is_done()) return Read();
    Handle();
  }

  // Tells a client that waits for it to send its body.
  void Continue() {
    static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(stream_, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                      [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                        if (self->closed_) return;
                        if (error) return self->Close();
                        self->Read();
                      });
  }

  bool CountBody() {
    const std::size_t size = parser_.get().body().size();
    server_.received_body_bytes_ += size - counted_body_bytes_;
    counted_body_bytes_ = size;
    return server_.received_body_bytes_ <= MAX_RECEIVED_BODY_BYTES;
  }

  void Handle() {
    handled_ = true;
    asio::post(server_.workers_, [self = shared_from_this(), request = parser_.release()]() mutable {
      auto reply = self->Answer(std::move(request));
      asio::post(self->server_.io_, [self, reply = std::move(reply)]() mutable { self->Send(std::move(reply)); });
    });
  }

  // On a worker.
  http::response<http::string_body> Answer(Message request) const {
    http::response<http::string_body> reply(Status::ok, request.version());
    const bool head = request.method() == http::verb::head;
    const Routes& routes = request.method() == http::verb::post ? server_.post_routes_ : server_.get_routes_;
    const std::string_view target = request.target();
    const auto route = routes.find(target.substr(0, target.find('?')));
    if (!IsFromHere(request, server_.address_)) {
      reply.result(Status::forbidden);
    } else if (route == routes.end() ||
               (request.method() != http::verb::post && request.method() != http::verb::get && !head)) {
      reply.result(Status::not_found);
    } else {
      auto body = Unpacked(std::move(request.body()), request[http::field::content_encoding]);
      if (const auto* status = std::get_if<Status>(&body)) {
        reply.result(*status);
      } else {
        try {
          const auto header = [&request](const std::string& name) { return std::string(request[name]); };
          Reply answer = route->second({std::move(std::get<std::string>(body)), header});
          reply.set(http::field::content_type, answer.content_type);
          reply.body() = std::move(answer.body);
        } catch (...) {
          reply.result(Status::internal_server_error);  // The exception's text would tell the client too much.
        }
      }
    }
    reply.keep_alive(false);
    reply.prepare_payload();
    if (head) reply.body().clear();
    return reply;
  }

  void Refuse(Status status) {
    handled_ = true;
    if (status != Status::payload_too_large) discard_limit_ = MAX_DISCARDED_HEAD_BYTES;
    http::response<http::string_body> reply(status, parser_.is_header_done() ? parser_.get().version() : 11);
    reply.keep_alive(false);
    reply.prepare_payload();
    Send(std::move(reply));
  }

  void Send(http::response<http::string_body> reply) {
    if (closed_) return;
    reply_ = std::move(reply);
    http::async_write(stream_, reply_, [self = shared_from_this()](const beast::error_code& error, std::size_t) {
      if (self->closed_) return;
      if (error) return self->Close();
      self->Finish();
    });
  }

  // Says that no more is coming, and waits a little for the client to close its side.
  void Finish() {
    reply_ = {};  // A picture's bytes, say, are not held while the client closes.
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(DISCARD_DEADLINE);
    Discard();
  }

  void Discard() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(MAX_READ_BYTES),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t size) {
                              if (self->closed_) return;
                              self->discarded_bytes_ += size;
                              if (error || self->discarded_bytes_ > self->discard_limit_) return self->Close();
                              self->Discard();
                            });
  }

  Server& server_;
  beast::tcp_stream stream_;
  Place place_;
  const Clock::time_point opened_ = Clock::now();
  beast::flat_buffer buffer_{MAX_HEAD_BYTES + MAX_READ_BYTES};
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> reply_;
  std::size_t discarded_bytes_ = 0;
  std::size_t discard_limit_ = MAX_DISCARDED_BYTES;
  std::size_t counted_body_bytes_ = 0;
  bool head_checked_ = false;
  bool handled_ = false;  // Once the request is whole or refused, the connection no longer waits for the client.
  bool closed_ = false;
};

HttpListener::Server::~Server() {
  // On the reader, which then stops at once.
  asio::post(io_, [this] {
    beast::error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
    while (!open_.empty()) open_.front()->Close();
    io_.stop();
  });
  if (reader_.joinable()) reader_.join();
  workers_.stop();  // A handler that has begun ends first; its reply is never sent.
  workers_.join();
}

void HttpListener::Server::Accept() {
  acceptor_.async_accept([this](const beast::error_code& error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      // Out of descriptors, as a rule: the oldest waiting stranger makes room.
      MakeRoom();
      pause_.expires_after(ACCEPT_PAUSE);
      pause_.async_wait([this](const beast::error_code& stopped) {
        if (!stopped) Accept();
      });
      return;
    }
    const bool room = open_.size() < MAX_CONNECTIONS || MakeRoom();
    auto connection = std::make_shared<Connection>(*this, std::move(socket));
    connection->place_ = open_.insert(open_.end(), connection);
    if (room) {
      connection->Begin();
    } else {
      connection->Refuse(Status::service_unavailable);  // Every connection is being answered already.
    }
    Accept();
  });
}

bool HttpListener::Server::MakeRoom() {
  for (const auto& connection : open_) {
    if (!connection->handled_) {
      connection->Close();
      return true;
    }
  }
  return false;
}

HttpListener::HttpListener() {
  try {
    server_ = std::make_unique<Server>();
  } catch (const boost::system::system_error&) {
    throw std::runtime_error("the local server cannot listen on the loopback interface");
  }
  url_ = "http://" + server_->Address();
}

HttpListener::~HttpListener() = default;

void HttpListener::Get(const std::string& path, Handler handler) { server_->GetRoutes()[path] = std::move(handler); }

void HttpListener::Post(const std::string& path, Handler handler) { server_->PostRoutes()[path] = std::move(handler); }

void HttpListener::Start() { server_->Start(); }

}  // namespace solitaire::platform
