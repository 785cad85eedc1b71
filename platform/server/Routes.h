// The local server's routes, a source file to each group. What they are given must outlive the listener.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace solitaire::platform {

class HttpListener;
class ServerStore;
class SignatureChecker;

// The values that `file` sets, read afresh for each request.
void AddRemoteConfigRoute(HttpListener& listener, const std::filesystem::path& file);

// A page for each link that the settings may leave unset.
void AddPageRoutes(HttpListener& listener);

// The month's festival: its schedule, deals, badges and the pictures in `picture_dir`.
void AddFestivalRoutes(HttpListener& listener, const SignatureChecker& signatures,
                       const std::filesystem::path& picture_dir, const std::function<std::int64_t()>& now);

// Cloud save: register, bind, download, upload and log off.
void AddAccountRoutes(HttpListener& listener, const SignatureChecker& signatures, ServerStore& store);

// What the game only reports: feedback and the install referrer.
void AddReportRoutes(HttpListener& listener, const SignatureChecker& signatures, ServerStore& store);

}  // namespace solitaire::platform
