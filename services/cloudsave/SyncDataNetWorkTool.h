// The five signed requests of the account and game-data servers; see docs/wire-formats.md.
//
// Each calls back once, on the main thread, unless its owner has ended. No reply, an unreadable one and a refusal are
// all failures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/net/HttpTransport.h"

namespace solitaire::SyncDataNetWorkTool {

using Done = std::function<void(bool isSuccess)>;
// Gets nothing on failure.
using TextCallback = std::function<void(const std::optional<std::string>&)>;

enum class BindResult { Bound, Failed, UnknownToken };

// Bounds of what the servers send and the game keeps. A token past its bound is refused like any bad reply.
inline constexpr std::size_t MAX_TOKEN_LENGTH = 512;
// Far above what the game's own bounded lists make.
inline constexpr std::int64_t MAX_SAVE_BYTES = 1 << 20;

// The token stored by the last register, or empty when there is none or it is past its bound.
std::string StoredToken();

// Registers this device and answers its token.
void RequestToken(const Owner& owner, TextCallback callBack);
void BindingToken(const Owner& owner, const std::string& accountId, const std::string& accountType,
                  std::function<void(BindResult)> callBack);
// Answers the save's text, which is empty when the server holds none. A reply past every bound of a save goes to
// `tooLarge` instead, since no connection was missing.
void RequestRemoteData(const Owner& owner, TextCallback callBack, std::function<void()> tooLarge);
void SendLocalDataToRemote(const Owner& owner, const std::string& accountId, const std::string& gameData,
                           Done callBack);
void DeleteAccount(const Owner& owner, const std::string& token, Done callBack);

HttpFields GetRequestHeader();

}  // namespace solitaire::SyncDataNetWorkTool
