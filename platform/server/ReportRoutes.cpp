#include "platform/server/Form.h"
#include "platform/server/Routes.h"
#include "platform/server/ServerStore.h"
#include "platform/server/SignatureChecker.h"

namespace solitaire::platform {
namespace {

// The feedback protocol's "ret".
constexpr int ACCEPTED = 200;
constexpr int REFUSED = 400;
// Anyone on the machine may post a referrer, unsigned as it is, so what one can add to the store is bounded. The
// game's own is the device's id and an attribution of a few short fields.
constexpr std::size_t MAX_PACKAGE_NAME_BYTES = 255;
constexpr std::size_t MAX_REFERRER_BYTES = 4 << 10;

void CheckFeedback(const std::string& body, const SignatureChecker& signatures) {
  // Not WireJson: that copies members as it grows, recursively, so a deeply nested body would exhaust the stack.
  auto feedback = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!feedback.is_object() || !feedback["option"].is_array() || !feedback["content"].is_array() ||
      !feedback["time"].is_number_integer() || !feedback["signature"].is_string()) {
    throw Refusal("malformed feedback");
  }
  signatures.Check(feedback["time"].dump(), feedback["signature"].get<std::string>());
}

}  // namespace

void AddReportRoutes(HttpListener& listener, const SignatureChecker& signatures, ServerStore& store) {
  listener.Post("/api/v2/feedbackinsert", [&signatures, &store](const HttpListener::Request& request) {
    try {
      CheckFeedback(request.body, signatures);
    } catch (const Refusal& refusal) {
      return JsonReply({{"ret", REFUSED}, {"msg", refusal.what()}});
    }
    store.AddFeedback(request.body);
    return JsonReply({{"ret", ACCEPTED}, {"msg", "ok"}});
  });

  listener.Post("/packageLog/installreferrer.php", FormHandler([&store](const Form& form, const auto&) {
                  const std::string& package_name = form["packagename"];
                  const std::string& referrer = form["referrer"];
                  if (package_name.size() > MAX_PACKAGE_NAME_BYTES || referrer.size() > MAX_REFERRER_BYTES) {
                    throw Refusal("too long a field");
                  }
                  if (!store.AddInstallReferrer(package_name, referrer)) throw Refusal("too many referrers");
                  return WireJson::object();
                }));
}

}  // namespace solitaire::platform
