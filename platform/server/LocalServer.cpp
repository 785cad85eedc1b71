#include "platform/server/LocalServer.h"

#include "platform/server/HttpListener.h"
#include "platform/server/Routes.h"
#include "platform/server/ServerStore.h"
#include "platform/server/SignatureChecker.h"

namespace solitaire::platform {

struct LocalServer::Parts {
  explicit Parts(Config config)
      : signatures(std::move(config.signing_key)), store(config.data_dir / "server.db", config.now) {
    AddRemoteConfigRoute(listener, config.data_dir / "remote-config.json");
    AddPageRoutes(listener);
    AddFestivalRoutes(listener, signatures, config.share_dir / "art" / "festival_server", config.now);
    AddAccountRoutes(listener, signatures, store);
    AddReportRoutes(listener, signatures, store);
    listener.Start();
  }

  SignatureChecker signatures;
  ServerStore store;
  HttpListener listener;  // Last, so that its threads end before what they use.
};

LocalServer::LocalServer(Config config) : parts_(std::make_unique<Parts>(std::move(config))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const { return parts_->listener.Url(); }

}  // namespace solitaire::platform
