/*
 * Answers the game's calls to its native helper with one bridge object built from lambdas, and
 * keeps random hexadecimal texts in the data folder. The two meet in the device id: the first
 * request for it makes KeptRandomText write a file, and later requests read the same digits back.
 */
#include "platform/native/ObrinHelper.h"

#include <algorithm>
#include <random>

#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "engine/storage/Files.h"

namespace solitaire::platform {
namespace {

constexpr std::size_t DEVICE_ID_DIGITS = 32;
constexpr int API_LEVEL = 33;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

}  // namespace

JavaRef InstallObrinHelper(const std::string& store_url) {
  auto helper = std::make_shared<JavaObject>();
  helper->Define("GetUUID", [](const JavaArguments&) { return KeptRandomText("device-id", DEVICE_ID_DIGITS); });
  helper->Define("GetAndroidVersion", [](const JavaArguments&) { return API_LEVEL; });
  helper->Define("ShareText", [](const JavaArguments& arguments) {
    SystemShell::CopyToClipboard(arguments.at(0).AsString());
    return true;
  });
  for (const char* name : {"RateUs", "launchAppDetail"}) {
    helper->Define(name, [store_url](const JavaArguments&) { System().OpenUrl(store_url); });
  }
  for (const char* name :
       {"HaveNotificatoinLimits", "RequestNotificationPermission", "CleanNotification", "HaveWritePermission"}) {
    helper->Define(name, [](const JavaArguments&) { return true; });
  }
  // A desktop has nothing to do for these.
  for (const char* name : {"ShowOption", "Vibrate", "RequestWritePermission", "ScanFile", "InstallReferrer"}) {
    helper->Define(name, [](const JavaArguments&) {});
  }
  // Every construction hands out this one shared object, the same that is returned here, so an
  // answer redefined on it afterwards holds for all who have it.
  Java().DefineConstructor("com.dunmorrow.ruvosdk.ObrinHelper", [helper](const JavaArguments&) { return helper; });
  return helper;
}

std::string KeptRandomText(const std::string& file, std::size_t digits) {
  const std::filesystem::path path = PersistentDataPath() / file;
  // Trimming takes off the newline written below; with it, 32 digits would count as 33 and be
  // replaced on each call.
  std::string text(TrimText(Files::ReadOwn(path).value_or("")));
  // A text that is missing, of another length or with a capital such as "A" in it is replaced, not
  // repaired.
  if (text.size() == digits && text.find_first_not_of(HEX_DIGITS) == std::string::npos) return text;

  // Not the engine's generator: two installs with one seed must still differ, and a key must not be guessable.
  std::random_device entropy;
  text.resize(digits);
  std::ranges::generate(text, [&] { return HEX_DIGITS[entropy() % HEX_DIGITS.size()]; });
  Files::WriteAtomically(path, text + "\n");  // on a read-only disk it serves for this run
  return text;
}

}  // namespace solitaire::platform
