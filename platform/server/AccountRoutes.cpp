/*
 * Serves the routes by which a device registers, binds itself to an account, and then loads,
 * stores or deletes that account's save. Each operation checks the signature over its form fields
 * before it touches the store, and turns what the store declines into a Refusal. Registering
 * yields the token that the later calls present; those on the save also require request headers
 * that agree with it.
 */
#include "platform/server/Form.h"
#include "platform/server/Routes.h"
#include "platform/server/ServerStore.h"
#include "platform/server/SignatureChecker.h"

namespace solitaire::platform {
namespace {

using Request = HttpListener::Request;

constexpr char NOT_BOUND[] = "the token is not bound to this account";
// What the store keeps of a device and an account besides the save. The game's are a package name and a sign-in
// provider's user id, both short.
constexpr std::size_t MAX_NAME_BYTES = 255;

// Counts bytes, not characters: 255 pass and 256 are refused. The result refers to the caller's
// field, so it lives no longer than the form.
const std::string& ShortOrRefuse(const std::string& field) {
  if (field.size() > MAX_NAME_BYTES) throw Refusal("too long a field");
  return field;
}

class AccountService {
 public:
  // Only references are kept, so the checker and the store must outlive the listener's routes.
  // Having no state of its own, the service can be copied freely into each of them.
  AccountService(const SignatureChecker& signatures, ServerStore& store) : signatures_(signatures), store_(store) {}

  WireJson Register(const Form& form, const Request&) const {
    signatures_.Check(form, {"os", "model", "country", "os_version", "package_name"});
    const ServerStore::Device device = store_.Register(ShortOrRefuse(form["package_name"]));
    return {{"data", {{"token", device.token}, {"package_name", form["package_name"]}, {"uid", device.uid}}}};
  }

  WireJson Bind(const Form& form, const Request&) const {
    signatures_.Check(form, {"token", "account_id", "account_type"});
    const std::string& type = form["account_type"];
    // The type is matched exactly, so "apple" is refused. The empty account id is caught here
    // because ShortOrRefuse limits only the length.
    if ((type != "Apple" && type != "Facebook") || form["account_id"].empty()) throw Refusal("no account");
    const auto login = store_.Bind(form["token"], type, ShortOrRefuse(form["account_id"]));
    if (!login) throw Refusal("unknown token");
    return {{"data", {{"package_name", login->package_name}, {"last_login_time", std::to_string(login->time)}}}};
  }

  WireJson Download(const Form& form, const Request& request) const {
    signatures_.Check(form, {"token"});
    const auto save = store_.LoadSave(CheckedToken(form, request));
    if (!save) throw Refusal(NOT_BOUND);
    return {{"game_data", *save}};
  }

  WireJson Upload(const Form& form, const Request& request) const {
    signatures_.Check(form, {"token", "account_id", "game_data"});
    // The account id goes along so that the store can decline a token bound to another account, or
    // to none.
    if (!store_.StoreSave(CheckedToken(form, request), form["account_id"], form["game_data"])) throw Refusal(NOT_BOUND);
    // An explicit empty object, as a default-made WireJson would be written as null.
    return WireJson::object();
  }

  WireJson LogOff(const Form& form, const Request& request) const {
    signatures_.Check(form, {"token"});
    if (!store_.DeleteAccount(CheckedToken(form, request))) throw Refusal(NOT_BOUND);
    return WireJson::object();
  }

 private:
  // The form's token, once the three headers agree with it. The time's age is not judged: a player whose clock is
  // wrong must still reach the save.
  const std::string& CheckedToken(const Form& form, const Request& request) const {
    const std::string& token = form["token"];
    if (request.header("UID") != token) throw Refusal("the UID header is not the token");
    const auto time = DecimalOrRefuse<std::int64_t>(request.header("TIMESTAMP"));
    // The signed text is the token followed directly by the time: token "ab" at 1773133200 is
    // checked as "ab1773133200". The number is written out again from what was parsed, not copied
    // from the header.
    signatures_.Check(token + std::to_string(time), request.header("RANDKEY"));
    return token;
  }

  const SignatureChecker& signatures_;
  ServerStore& store_;
};

}  // namespace

void AddAccountRoutes(HttpListener& listener, const SignatureChecker& signatures, ServerStore& store) {
  const auto add = [&](const char* path, auto operation) {
    // Binds the operation to its own copy of the service, leaving form and request to be filled in
    // per call. That is why all operations take both, even where the request is not used.
    listener.Post(path, FormHandler(std::bind_front(operation, AccountService(signatures, store))));
  };
  add("/api/v1/register", &AccountService::Register);
  add("/api/v1/bind", &AccountService::Bind);
  add("/api/v1/getData", &AccountService::Download);
  add("/api/v1/reportData", &AccountService::Upload);
  add("/api/v1/logOff", &AccountService::LogOff);
}

}  // namespace solitaire::platform
