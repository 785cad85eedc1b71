// The desktop's native helper, behind the Java bridge.
//
// The device id is made once for each data folder, sharing copies to the clipboard, the store is a page in the
// browser and notifications count as permitted. A test replaces an answer with Define.
#pragma once

#include <memory>
#include <string>

#include "engine/native/JavaBridge.h"

namespace solitaire::platform {

// Makes the helper known to the bridge under its class name.
JavaRef InstallObrinHelper(const std::string& store_url);

// The text in a private file of the data folder; when there is none, `digits` random hexadecimal digits are put there.
std::string KeptRandomText(const std::string& file, std::size_t digits);

}  // namespace solitaire::platform
