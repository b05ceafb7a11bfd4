// A download the page starts: the file's bytes in a blob, saved under the given name.
#include "WebFileOffer.h"

#include <emscripten.h>

#include "engine/Log.h"

// clang-format off
EM_JS(int, oxbeam_download, (const char* path, const char* name), {
  try {
    window.oxbeam.download(UTF8ToString(path), UTF8ToString(name));
    return 1;
  } catch (e) {
    console.warn("download: " + e);
    return 0;
  }
});
// clang-format on

namespace Oxbeam::web {

bool WebFileOffer::Offer(const std::filesystem::path& file, const std::string& name) {
  if (oxbeam_download(file.c_str(), name.c_str())) return true;
  keel::Log::Warning("web: the page could not download " + file.string());
  return false;
}

}  // namespace Oxbeam::web
