// Browsers round or hide some facts (memory comes in whole gigabytes, at most 8).
#include "WebDeviceInfo.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "DeviceLanguage.h"
#include "Gl.h"

// clang-format off
EM_JS(char*, oxbeam_device_language, (), {
  return stringToNewUTF8((navigator.languages && navigator.languages[0]) || navigator.language || "en");
});
EM_JS(int, oxbeam_device_cores, (), { return navigator.hardwareConcurrency || 1; });
// The browser answers in gigabytes: 0.5 becomes 512 and 8 becomes 8192. Where it gives nothing, 2
// is assumed, which matches the member's default of 2048.
EM_JS(int, oxbeam_device_memory_mb, (), { return (navigator.deviceMemory || 2) * 1024; });
EM_JS(int, oxbeam_device_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, oxbeam_device_vibrate, (int ms), { if (navigator.vibrate) navigator.vibrate(ms); });
EM_JS(int, oxbeam_open_url, (const char* url), {
  return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0;
});
// clang-format on

namespace Oxbeam::web {

// Needs a current WebGL context for glGetString; a null answer falls back to a plain name.
void WebDeviceInfo::Query() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  graphics_.deviceName = renderer ? renderer : "WebGL 2";
  graphics_.deviceType = "WebGL2";
  graphics_.memoryMB = 1024;
  processor_.count = oxbeam_device_cores();
  processor_.type = "browser";
  systemMemoryMB_ = oxbeam_device_memory_mb();
  // stringToNewUTF8 allocates the text on the heap, so it is copied into a string and then freed
  // here.
  char* tag = oxbeam_device_language();
  std::string language = tag ? tag : "en";
  std::free(tag);
  // "zh-Hant-TW": the language before the first dash, the region after the last.
  std::string first = language.substr(0, language.find('-'));
  // "en-US" gives the region "US"; a tag without a dash, such as "en", gives an empty one.
  std::size_t dash = language.rfind('-');
  std::string region = dash == std::string::npos ? "" : language.substr(dash + 1);
  // The script decides for Traditional Chinese: "zh-Hant-TW" is passed on as "zh-hant" with "TW",
  // where the first part alone would be just "zh".
  language_ = LanguageCodeOf(language.find("Hant") != std::string::npos ? "zh-hant" : first.c_str(),
                             region.c_str());
}

// navigator.onLine does not tell the kind of connection, so being online is reported as a local
// network.
NetworkReachability WebDeviceInfo::Reachability() const {
  return oxbeam_device_online() ? NetworkReachability::ViaLocalAreaNetwork
                                : NetworkReachability::NotReachable;
}

void WebDeviceInfo::Vibrate(int milliseconds) {
  oxbeam_device_vibrate(milliseconds);
}

// The address is checked first, so one that is refused never reaches the browser.
bool WebUrlOpener::Open(const std::string& url) {
  return IsWebAddress(url) && oxbeam_open_url(url.c_str()) != 0;
}

}  // namespace Oxbeam::web
