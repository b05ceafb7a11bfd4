// Asset reading and the device tier: vendor first, then processor count, then memory sizes.
#include "core/Util.h"

#include "engine/Engine.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
// Holds the single Util object and its helpers: asset reading, device rating, coordinate
// conversion, network state and vibration. ModifySettingsBasedOnPerformance rates the device and
// hands the level to SetQualitySettings, which writes it to the platform. The conversions lead
// from the world through screen points to the UI and back, and rely on the current engine and its
// main camera. Instance creates the object on first use and takes the device that Vibrate later
// calls.
std::unique_ptr<Util> gUtil;

std::string YesNo(bool value) {
  return value ? "True" : "False";
}
}  // namespace

Util* Util::Instance() {
  if (!gUtil) {
    gUtil = std::make_unique<Util>();
    // The vibration service is taken once, when the utilities are made.
    gUtil->vibrator_ = &Platform::GetDevice();
  }
  return gUtil.get();
}

// Pointers from an earlier Instance call dangle after this; the next call builds a new object and
// takes the device again.
void Util::ResetInstance() {
  gUtil.reset();
}

std::string Util::GetStreamingAssetsPath(const std::string& filePath) const {
  return keel::Engine::Current().GetAssets().PathOf(filePath).string();
}

std::string Util::ReadFromStreamAssets(const std::string& jsonFilePath) const {
  // An unreadable file gives an empty string, so callers can't tell it from an empty file.
  return keel::Engine::Current().GetAssets().ReadText(jsonFilePath).value_or("");
}

const char* Util::LevelName(DevicePerformanceLevel level) {
  switch (level) {
    case DevicePerformanceLevel::Low:
      return "Low";
    case DevicePerformanceLevel::Mid:
      return "Mid";
    case DevicePerformanceLevel::High:
      return "High";
  }
  // Reached only by a value outside the enum, for instance from a cast.
  return "Low";
}

// The first test that fails decides, and later facts are then neither read nor logged. With 8
// processors, 4096 MB of graphics memory and 6144 MB of system memory the result is Mid; 8192 MB
// of system memory would make it High.
DevicePerformanceLevel Util::GetDevicePerformanceLevel() const {
  DeviceInfo& device = Platform::GetDevice();
  GraphicsFacts g = device.Graphics();
  keel::Log::Info("显卡ID:" + std::to_string(g.vendorId));
  keel::Log::Info("显卡名称:" + g.deviceName);
  keel::Log::Info("显卡类型:" + g.deviceType);
  keel::Log::Info("支持渲染多少目标纹理:" + std::to_string(g.supportedRenderTargets));
  keel::Log::Info("是否支持2D数组纹理:" + YesNo(g.supports2DArrayTextures));
  keel::Log::Info("是否支持3D（体积）纹理:" + YesNo(g.supports3DTextures));
  keel::Log::Info("是否支持计算着色器:" + YesNo(g.supportsComputeShaders));
  keel::Log::Info("是否支持阴影深度:" + YesNo(g.supportsRawShadowDepthSampling));
  keel::Log::Info("是否支持实例化GPU的Draw Call:" + YesNo(g.supportsInstancing));
  keel::Log::Info("是否支持内置阴影:" + YesNo(g.supportsShadows));
  keel::Log::Info("是否支持稀疏纹理:" + YesNo(g.supportsSparseTextures));
  // Integrated graphics of this vendor are treated as low end whatever the memory says.
  if (g.vendorId == 0x8086) return DevicePerformanceLevel::Low;

  ProcessorFacts cpu = device.Processor();
  keel::Log::Info("CPU核心数:" + std::to_string(cpu.count));
  keel::Log::Info("CPU主频:" + std::to_string(cpu.frequencyMHz));
  keel::Log::Info("CPU名称:" + cpu.type);
  // Four processors or fewer mean Low, whatever the memory sizes.
  if (cpu.count < 5) return DevicePerformanceLevel::Low;

  int graphicsMemory = g.memoryMB;
  int systemMemory = device.SystemMemoryMB();
  keel::Log::Info("显存:" + std::to_string(graphicsMemory));
  keel::Log::Info("内存:" + std::to_string(systemMemory));
  if (graphicsMemory >= 4096) {
    if (systemMemory >= 8192) return DevicePerformanceLevel::High;
    return systemMemory >= 4096 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
  }
  // From 2048 up to 4095 MB of graphics memory Mid is the ceiling, even with plenty of system
  // memory.
  if (graphicsMemory >= 2048)
    return systemMemory >= 4096 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
  return DevicePerformanceLevel::Low;
}

void Util::ModifySettingsBasedOnPerformance() {
  DevicePerformanceLevel level = GetDevicePerformanceLevel();
  keel::Log::Info(std::string("最终设备评级:") + LevelName(level));
  // The cast goes through the number, so both enums must keep Low, Mid and High at matching
  // values.
  SetQualitySettings(static_cast<QualityLevel>(static_cast<int>(level)));
}

void Util::SetQualitySettings(QualityLevel level) {
  DeviceInfo& device = Platform::GetDevice();
  // Starts from the current settings, because SetQuality takes the whole set and fields a level
  // doesn't name must keep their values.
  QualitySettings q = device.Quality();
  switch (level) {
    case QualityLevel::High:
      q.pixelLightCount = 4;
      q.antiAliasing = 8;
      q.shadows = ShadowQuality::All;
      q.shadowResolution = ShadowResolution::VeryHigh;
      break;  // vertical sync stays as it is
    case QualityLevel::Mid:
      q.pixelLightCount = 2;
      q.antiAliasing = 2;
      q.shadows = ShadowQuality::HardOnly;
      q.shadowResolution = ShadowResolution::Medium;
      q.vSyncCount = 0;
      break;
    case QualityLevel::Low:
      q.pixelLightCount = 2;
      q.antiAliasing = 0;
      q.shadows = ShadowQuality::Disable;
      q.vSyncCount = 0;  // shadow resolution stays as it is
      break;
  }
  device.SetQuality(q);
}

}  // namespace Oxbeam

// ---- conversions, network, vibration ----------------------------------------------------------

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {

keel::Vec3 Util::WorldPointToScreenPoint(keel::Vec3 worldPoint) const {
  keel::Engine& engine = keel::Engine::Current();
  keel::Camera* camera = keel::Camera::Main(engine.GetScene());
  // Without a main camera the result is a zero vector, which looks the same as a real point at the
  // origin.
  return camera ? camera->WorldToScreenPoint(worldPoint) : keel::Vec3{};
}

// The point goes into the rectangle's plane and back through the screen, so the result is in the
// root's units even when rt is given. A null rt means the root itself.
keel::Vec3 Util::ScreenPointToUIPoint(keel::GameObject* rt, keel::Vec2 screenPoint) const {
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  keel::GameObject* plane = rt ? rt : ui.Root();
  keel::Vec2 local = ui.ScreenToLocalPoint(plane, screenPoint);
  // Back to the root's plane from the rectangle's own units.
  keel::Vec2 root = ui.ScreenToRootPoint(ui.LocalToScreenPoint(plane, local));
  return {root.x, root.y, 0};
}

keel::Vec3 Util::WorldPointToUIPoint(keel::Vec3 worldPoint, keel::GameObject* rt) const {
  keel::Vec3 screen = WorldPointToScreenPoint(worldPoint);
  return ScreenPointToUIPoint(rt, {screen.x, screen.y});
}

// planeZ is passed as the z of the screen point, so it tells the camera how deep the wanted point
// lies.
keel::Vec3 Util::ScreenPointToWorldPoint(keel::Vec2 screenPoint, float planeZ) const {
  keel::Engine& engine = keel::Engine::Current();
  keel::Camera* camera = keel::Camera::Main(engine.GetScene());
  return camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ}) : keel::Vec3{};
}

keel::Vec2 Util::UIPointToScreenPoint(keel::Vec3 uiPoint) const {
  return keel::Engine::Current().GetUI().RootToScreenPoint({uiPoint.x, uiPoint.y});
}

// Unlike ScreenPointToUIPoint, this stays in the parent's own units, as needed for placing a child
// inside it.
keel::Vec2 Util::ScreenPointToUILocalPoint(keel::GameObject* parentRT,
                                           keel::Vec2 screenPoint) const {
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  return ui.ScreenToLocalPoint(parentRT ? parentRT : ui.Root(), screenPoint);
}

// Tells only whether the platform reports a connection, not whether a server answers. An unknown
// state falls through the switch and counts as no network.
bool Util::IsNetworkReachability() const {
  switch (Platform::Reachability()) {
    case NetworkReachability::ViaCarrierDataNetwork:
      keel::Log::Info("当前网络环境:移动数据");
      return true;
    case NetworkReachability::ViaLocalAreaNetwork:
      keel::Log::Info("当前网络环境:WIFI");
      return true;
    case NetworkReachability::NotReachable:
      break;
  }
  keel::Log::Info("当前网络环境:无网络");
  return false;
}

bool Util::IsEnableVibrate() const {
  // Vibration is on until the player has saved a choice.
  return GameDataManager::Instance()->GetBool(UserData::Vibrate, true);
}

void Util::SetIsEnableVibrate(bool enable) {
  GameDataManager::Instance()->SetBool(UserData::Vibrate, enable);
}

void Util::Vibrate(VibrateType type) {
  // The setting is read at each call, so a change takes effect at once.
  if (!IsEnableVibrate() || !vibrator_) return;
  vibrator_->Vibrate(static_cast<int>(type));
}

}  // namespace Oxbeam
