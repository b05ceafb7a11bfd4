// Device facts to JSON and back, field by field.
#include "DeviceFacts.h"

#include "platform/TestDeviceInfo.h"

namespace Oxbeam {

// Writes a device's answers as nested JSON and reads such JSON back into a TestDeviceInfo. The key
// names tie the two directions together: ReadDevice fails on a key it cannot find, so a fact
// renamed or added on one side has to change on the other. Enums travel as their integer values.
// Reading goes through one FactReader, which remembers the first failure and turns the reads after
// it into no-ops, so ReadDevice can list its facts without testing each one.
keel::Json DescribeDevice(const DeviceInfo& device) {
  GraphicsFacts g = device.Graphics();
  ProcessorFacts p = device.Processor();
  QualitySettings q = device.Quality();
  return {{"graphics",
           {{"vendorId", g.vendorId},
            {"deviceName", g.deviceName},
            {"deviceType", g.deviceType},
            {"memoryMB", g.memoryMB},
            {"supportedRenderTargets", g.supportedRenderTargets},
            {"supports2DArrayTextures", g.supports2DArrayTextures},
            {"supports3DTextures", g.supports3DTextures},
            {"supportsComputeShaders", g.supportsComputeShaders},
            {"supportsRawShadowDepthSampling", g.supportsRawShadowDepthSampling},
            {"supportsInstancing", g.supportsInstancing},
            {"supportsShadows", g.supportsShadows},
            {"supportsSparseTextures", g.supportsSparseTextures}}},
          {"processor", {{"count", p.count}, {"frequencyMHz", p.frequencyMHz}, {"type", p.type}}},
          {"systemMemoryMB", device.SystemMemoryMB()},
          {"quality",
           {{"pixelLightCount", q.pixelLightCount},
            {"antiAliasing", q.antiAliasing},
            {"shadows", static_cast<int>(q.shadows)},
            {"shadowResolution", static_cast<int>(q.shadowResolution)},
            {"vSyncCount", q.vSyncCount}}},
          {"reachability", static_cast<int>(device.Reachability())},
          {"language", device.Language()}};
}

namespace {
// Reads facts[name] into *out when it is of the out's kind (and an integer within [lo, hi]).
struct FactReader {
  const keel::Json& facts;
  // Written only on a failure and without a null check, so the caller must pass a real string.
  std::string* why;
  // Goes false at the first failure and stays so, which keeps the first reason in why from being
  // overwritten.
  bool ok = true;

  // The result points into from and lasts only as long as that JSON does. A section of the wrong
  // kind is caught here one level down: if "graphics" is a number, the lookup of vendorId in it
  // reports that vendorId is lacking.
  const keel::Json* At(const keel::Json& from, const char* name) {
    if (!ok) return nullptr;
    if (!from.is_object() || !from.contains(name)) {
      *why = std::string("the device facts lack ") + name;
      ok = false;
      return nullptr;
    }
    return &from[name];
  }
  // The default bounds fit in an int, and callers that pass their own must keep to that too. On a
  // failure *out keeps its old value.
  void Int(const keel::Json& from, const char* name, int* out, int lo = -1000000000,
           int hi = 1000000000) {
    const keel::Json* v = At(from, name);
    if (!v) return;
    // The value is compared as a long long before it is narrowed, so 5000000000 is refused instead
    // of wrapping. A number written as 60.0 is refused too, as it is not of the integer kind.
    if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
      *why = std::string("the device fact ") + name + " is no whole number in range";
      ok = false;
      return;
    }
    *out = v->get<int>();
  }
  // Takes only a JSON true or false; 1 or "true" counts as a failure.
  void Bool(const keel::Json& from, const char* name, bool* out) {
    const keel::Json* v = At(from, name);
    if (!v) return;
    if (!v->is_boolean()) {
      *why = std::string("the device fact ") + name + " is no yes or no";
      ok = false;
      return;
    }
    *out = v->get<bool>();
  }
  // An empty string is accepted, and the length is not limited.
  void Text(const keel::Json& from, const char* name, std::string* out) {
    const keel::Json* v = At(from, name);
    if (!v) return;
    if (!v->is_string()) {
      *why = std::string("the device fact ") + name + " is no text";
      ok = false;
      return;
    }
    *out = v->get<std::string>();
  }
};
}  // namespace

// The fields are filled in place as they are read, so after a false return device may hold a mix
// of new and old facts.
bool ReadDevice(const keel::Json& facts, TestDeviceInfo* device, std::string* why) {
  FactReader r{facts, why};
  const keel::Json* g = r.At(facts, "graphics");
  const keel::Json* p = r.At(facts, "processor");
  const keel::Json* q = r.At(facts, "quality");
  // The sections are dereferenced from here on, and a failed lookup has left at least one of the
  // pointers null.
  if (!r.ok) return false;
  GraphicsFacts& gf = device->graphics;
  r.Int(*g, "vendorId", &gf.vendorId);
  r.Text(*g, "deviceName", &gf.deviceName);
  r.Text(*g, "deviceType", &gf.deviceType);
  r.Int(*g, "memoryMB", &gf.memoryMB);
  r.Int(*g, "supportedRenderTargets", &gf.supportedRenderTargets);
  r.Bool(*g, "supports2DArrayTextures", &gf.supports2DArrayTextures);
  r.Bool(*g, "supports3DTextures", &gf.supports3DTextures);
  r.Bool(*g, "supportsComputeShaders", &gf.supportsComputeShaders);
  r.Bool(*g, "supportsRawShadowDepthSampling", &gf.supportsRawShadowDepthSampling);
  r.Bool(*g, "supportsInstancing", &gf.supportsInstancing);
  r.Bool(*g, "supportsShadows", &gf.supportsShadows);
  r.Bool(*g, "supportsSparseTextures", &gf.supportsSparseTextures);
  r.Int(*p, "count", &device->processor.count);
  r.Int(*p, "frequencyMHz", &device->processor.frequencyMHz);
  r.Text(*p, "type", &device->processor.type);
  r.Int(facts, "systemMemoryMB", &device->systemMemoryMB);
  QualitySettings& qs = device->quality;
  // Int writes through an int pointer, so the enums are read into these first and cast at the end.
  // The upper bounds passed below keep a value past the last named enumerator out of the cast.
  // After a failure the unread ones are still 0, and the cast stores that.
  int shadows = 0, resolution = 0, reachability = 0;
  r.Int(*q, "pixelLightCount", &qs.pixelLightCount);
  r.Int(*q, "antiAliasing", &qs.antiAliasing);
  r.Int(*q, "shadows", &shadows, 0, static_cast<int>(ShadowQuality::All));
  r.Int(*q, "shadowResolution", &resolution, 0, static_cast<int>(ShadowResolution::VeryHigh));
  r.Int(*q, "vSyncCount", &qs.vSyncCount);
  r.Int(facts, "reachability", &reachability, 0,
        static_cast<int>(NetworkReachability::ViaLocalAreaNetwork));
  r.Int(facts, "language", &device->language);
  qs.shadows = static_cast<ShadowQuality>(shadows);
  qs.shadowResolution = static_cast<ShadowResolution>(resolution);
  device->reachability = static_cast<NetworkReachability>(reachability);
  return r.ok;
}

}  // namespace Oxbeam
