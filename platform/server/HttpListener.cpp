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
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/span_body.hpp>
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
// A client that takes none of its reply for this long is not reading it, and loses its connection.
constexpr auto WRITE_STALL = std::chrono::seconds(3);
// What all the replies waiting to be written may hold. Past it, the oldest that waits for its client makes room.
constexpr std::size_t MAX_WAITING_REPLY_BYTES = 16 << 20;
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
using Bytes = std::shared_ptr<const std::string>;
// A reply's body is bytes that it shares, so that a picture asked for by many is held once.
using Response = http::response<http::span_body<const char>>;
// What the kernel holds of a reply for a client that does not read it; the rest waits, counted, in the server.
constexpr int SEND_BUFFER_BYTES = 64 << 10;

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
  // Drops the oldest connection that waits for its client, to send its request or to take its reply. False when there
  // is none.
  bool MakeRoom();
  // Drops the oldest connections whose replies wait for their clients, but `keep`, while the replies hold too much.
  void MakeReplyRoom(const Connection& keep);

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
  std::size_t waiting_reply_bytes_ = 0;          // in all connections
};

// One request and its reply. Everything but the handler runs on the reader.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Server& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
    beast::error_code ignored;
    stream_.socket().set_option(tcp::no_delay(true), ignored);
    stream_.socket().set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES), ignored);
    parser_.header_limit(MAX_HEAD_BYTES);
    parser_.body_limit(MAX_BODY_BYTES);
  }

  void Begin() {
    stream_.expires_at(opened_ + HEAD_DEADLINE);
    Read();
  }

  // Ends a connection that has not taken its reply, and frees what the kernel holds of it at once: the client is owed
  // nothing more.
  void Drop() {
    Abortive(true);
    Close();
  }

  // Whether closing the socket throws away what it still holds. So it is while the reply is written, since a socket
  // that the stream closes when the client takes nothing for too long would hold the rest until the client read it.
  void Abortive(bool abortive) {
    beast::error_code ignored;
    stream_.socket().set_option(asio::socket_base::linger(abortive, 0), ignored);
  }

  // Ends the connection at once, whatever it is doing.
  void Close() {
    if (closed_) return;
    closed_ = true;
    server_.received_body_bytes_ -= counted_body_bytes_;
    counted_body_bytes_ = 0;
    // A write under way still holds the reply, which goes with the connection once that write has ended.
    UncountReply();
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

  // A request without a body takes nothing from what the bodies may hold.
  bool CountBody() {
    const std::size_t size = parser_.get().body().size();
    server_.received_body_bytes_ += size - counted_body_bytes_;
    counted_body_bytes_ = size;
    return size == 0 || server_.received_body_bytes_ <= MAX_RECEIVED_BODY_BYTES;
  }

  void Handle() {
    stage_ = Stage::Handler;
    asio::post(server_.workers_, [self = shared_from_this(), request = parser_.release()]() mutable {
      auto reply = self->Answer(std::move(request));
      asio::post(self->server_.io_, [self, reply = std::move(reply)]() mutable { self->Send(std::move(reply)); });
    });
  }

  // On a worker.
  std::pair<Response, Bytes> Answer(Message request) const {
    Response reply(Status::ok, request.version());
    Bytes bytes;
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
          bytes = answer.shared_body ? std::move(answer.shared_body)
                                     : std::make_shared<const std::string>(std::move(answer.body));
          reply.body() = {bytes->data(), bytes->size()};
        } catch (...) {
          reply.result(Status::internal_server_error);  // The exception's text would tell the client too much.
        }
      }
    }
    reply.keep_alive(false);
    reply.prepare_payload();
    if (head) reply.body() = {};
    return {std::move(reply), std::move(bytes)};
  }

  void Refuse(Status status) {
    if (status != Status::payload_too_large) discard_limit_ = MAX_DISCARDED_HEAD_BYTES;
    Response reply(status, parser_.is_header_done() ? parser_.get().version() : 11);
    reply.keep_alive(false);
    reply.prepare_payload();
    Send({std::move(reply), nullptr});
  }

  void Send(std::pair<Response, Bytes> reply) {
    if (closed_) return;
    stage_ = Stage::Reply;
    std::tie(reply_, reply_bytes_owner_) = std::move(reply);
    reply_bytes_ = reply_.body().size();
    server_.waiting_reply_bytes_ += reply_bytes_;
    server_.MakeReplyRoom(*this);
    serializer_.emplace(reply_);
    Abortive(true);
    Write();
  }

  // A piece at a time, so that a client that takes nothing for a while is found out.
  void Write() {
    stream_.expires_at(std::min(opened_ + CONNECTION_DEADLINE, Clock::now() + WRITE_STALL));
    http::async_write_some(stream_, *serializer_,
                           [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                             if (self->closed_) return;
                             if (error) return self->Drop();
                             if (!self->serializer_->is_done()) return self->Write();
                             self->Finish();
                           });
  }

  void UncountReply() {
    server_.waiting_reply_bytes_ -= reply_bytes_;
    reply_bytes_ = 0;
  }

  // Once it is written.
  void ReleaseReply() {
    UncountReply();
    serializer_.reset();
    reply_ = {};
    reply_bytes_owner_.reset();  // A picture's bytes, say, are not held while the client closes.
  }

  // Says that no more is coming, and waits a little for the client to close its side.
  void Finish() {
    stage_ = Stage::Closing;
    ReleaseReply();
    Abortive(false);  // The client may not have read all of it yet.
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
  Response reply_;
  Bytes reply_bytes_owner_;
  std::optional<http::response_serializer<http::span_body<const char>>> serializer_;
  std::size_t reply_bytes_ = 0;  // counted in the server's waiting replies
  std::size_t discarded_bytes_ = 0;
  std::size_t discard_limit_ = MAX_DISCARDED_BYTES;
  std::size_t counted_body_bytes_ = 0;
  bool head_checked_ = false;
  // Only a connection in the handler's hands waits for nobody but the server.
  enum class Stage { Request, Handler, Reply, Closing } stage_ = Stage::Request;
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
    if (connection->stage_ != Connection::Stage::Handler) {
      connection->Drop();
      return true;
    }
  }
  return false;
}

void HttpListener::Server::MakeReplyRoom(const Connection& keep) {
  for (auto next = open_.begin(); waiting_reply_bytes_ > MAX_WAITING_REPLY_BYTES && next != open_.end();) {
    Connection& connection = **next++;  // Closing it takes it out of the list.
    if (&connection != &keep && connection.stage_ == Connection::Stage::Reply) connection.Drop();
  }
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
