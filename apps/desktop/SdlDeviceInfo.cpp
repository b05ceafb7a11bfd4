// Graphics memory comes from whichever driver query the context offers (NVIDIA, AMD or Mesa);
// processor speed and type from /proc/cpuinfo where it exists.
#include "SdlDeviceInfo.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Gl.h"
#include "engine/Log.h"

namespace Oxbeam::desktop {
namespace {

// Gathers facts about the machine in one pass, which the getters then return from memory, and
// opens web pages for the game. Query calls OpenGL directly through the helpers here, so it must
// run on the thread whose context is current. A fact the system does not give becomes 0, empty
// text or a default and never an error. Graphics memory is asked of three driver interfaces in
// turn, and the first positive answer wins.
constexpr GLenum kNvxTotalMemoryKb = 0x9048;
constexpr GLenum kAtiFreeTextureMemory = 0x87FC;
constexpr int kMesaVideoMemory = 0x8187;

bool HasExtension(const char* name) {
  // A core profile context lists its extensions one by one; the single long string of older OpenGL
  // is not available there.
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* ext =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (ext && std::strcmp(ext, name) == 0) return true;
  }
  return false;
}

int GraphicsMemoryMB() {
  if (HasExtension("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(kNvxTotalMemoryKb, &kb);
    // The driver answers in kilobytes: 8388608 becomes 8192 MB. Zero or less moves on to the next
    // source.
    if (kb > 0) return kb / 1024;
  }
  if (HasExtension("GL_ATI_meminfo")) {
    // This query writes four integers, so the array must hold four although only the first is
    // used.
    GLint info[4] = {};
    glGetIntegerv(kAtiFreeTextureMemory, info);
    if (info[0] > 0) return info[0] / 1024;
  }
  using QueryFn = int (*)(int attribute, unsigned int* value);
  if (auto query =
          reinterpret_cast<QueryFn>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"))) {
    unsigned int mb = 0;
    // Already in megabytes, so it is not divided like the two above.
    if (query(kMesaVideoMemory, &mb) && mb > 0) return static_cast<int>(mb);
  }
  return 0;
}

std::string CpuInfoField(const char* field) {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    // rfind with position 0 matches only at the start of the line. The first match is returned, so
    // with several processors the first one speaks for all.
    if (line.rfind(field, 0) != 0) continue;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::size_t start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

std::string Text(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  // glGetString may return null, and a std::string must not be built from a null pointer.
  return s ? s : "";
}

}  // namespace

int SdlDeviceInfo::VendorId(const char* vendor) {
  std::string v = vendor ? vendor : "";
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (v.find("nvidia") != std::string::npos) return 0x10DE;
  // The space after "ati" matters: without it the "ati" inside "corporation" would match, and
  // "Intel Corporation" would get this id before its own test is reached.
  if (v.find("amd") != std::string::npos || v.find("ati ") != std::string::npos) return 0x1002;
  if (v.find("intel") != std::string::npos) return 0x8086;
  return 0;
}

void SdlDeviceInfo::Query() {
  std::string vendor = Text(GL_VENDOR), renderer = Text(GL_RENDERER);
  graphics_.vendorId = VendorId(vendor.c_str());
  graphics_.deviceName = renderer.empty() ? "unknown" : renderer;
  graphics_.deviceType = "OpenGLCore";
  graphics_.memoryMB = GraphicsMemoryMB();
  GLint drawBuffers = 1;
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &drawBuffers);
  graphics_.supportedRenderTargets = drawBuffers;
  graphics_.supportsComputeShaders = HasExtension("GL_ARB_compute_shader");
  graphics_.supportsSparseTextures = HasExtension("GL_ARB_sparse_texture");

  processor_.count = SDL_GetCPUCount();
  std::string mhz = CpuInfoField("cpu MHz");
  // The fraction is cut: "3400.123" becomes 3400. A missing field gives 0.
  processor_.frequencyMHz = mhz.empty() ? 0 : static_cast<int>(std::atof(mhz.c_str()));
  processor_.type = CpuInfoField("model name");
  systemMemoryMB_ = SDL_GetSystemRAM();

  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The list ends with an entry whose language is null, so an empty list leaves the default
    // language in place.
    if (locales[0].language) language_ = LanguageCode(locales[0].language, locales[0].country);
    // SDL returns the whole list as one allocation, so a single free releases the strings too; the
    // code must be worked out before this.
    SDL_free(locales);
  }
}

bool OpenUrl(const char* url) {
  return SDL_OpenURL(url) == 0;
}

bool SdlUrlOpener::Open(const std::string& url) {
  // Only web pages go to the system's opener; anything else could name a local file or program.
  if (!IsWebAddress(url)) {
    keel::Log::Error("refused to open a non-web address: " + url);
    return false;
  }
  return OpenUrl(url.c_str());
}

}  // namespace Oxbeam::desktop
