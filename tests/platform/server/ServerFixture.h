// A local server on a folder of its own, and a client that signs with the md5sum program.
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/server/LocalServer.h"

namespace solitaire::platform {

class ServerFixture : public testing::Test {
 protected:
  using Json = nlohmann::json;
  using Fields = std::vector<std::pair<std::string, std::string>>;
  static constexpr char KEY[] = "0123456789abcdef";
  static constexpr char FORM[] = "application/x-www-form-urlencoded";

  ServerFixture() {
    std::string pattern = testing::TempDir() + "local-server-XXXXXX";
    dir_ = mkdtemp(pattern.data());
    Start(dir_);
  }
  ~ServerFixture() override {
    server_.reset();
    std::filesystem::remove_all(dir_);
  }

  void Start(const std::filesystem::path& data_dir) {
    server_.emplace(LocalServer::Config{data_dir, SHARE_DIR, KEY, [this] { return now_.load(); }});
  }

  httplib::Client Client() const { return httplib::Client(server_->Url()); }

  std::string Sign(const std::string& text) const {
    std::ofstream(dir_ / "signed") << text << KEY;
    std::string digest(32, '\0');
    FILE* md5sum = popen(("md5sum '" + (dir_ / "signed").string() + "'").c_str(), "r");
    EXPECT_EQ(fread(digest.data(), 1, digest.size(), md5sum), digest.size());
    pclose(md5sum);
    return digest;
  }

  Fields Signed(Fields fields) const {
    std::string text;
    for (const auto& [name, value] : fields) text += value;
    fields.emplace_back("md5", Sign(text));
    return fields;
  }

  static std::string Encode(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
      body += (body.empty() ? "" : "&") + name + "=" + httplib::detail::encode_query_param(value);
    }
    return body;
  }

  // The reply's JSON, or {"status": N} for any status but 200.
  static Json Read(const httplib::Result& reply) {
    if (!reply) return {{"status", 0}};
    return reply->status == 200 ? Json::parse(reply->body) : Json{{"status", reply->status}};
  }

  Json Post(const std::string& path, const Fields& fields, const httplib::Headers& headers = {}) const {
    return Read(Client().Post(path, headers, Encode(fields), FORM));
  }

  static Json Refused(const std::string& reason) { return {{"result", false}, {"message", reason}}; }

  std::filesystem::path dir_;
  std::atomic<std::int64_t> now_ = 1773133200;  // 2026-03-10 09:00 UTC
  std::optional<LocalServer> server_;
};

}  // namespace solitaire::platform
