// Configuration loading with the error log per failed type.
#include "core/ConfigManager.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

namespace Oxbeam {

template <typename T>
void ConfigManager::LoadConfig(const std::string& typeName) {
  const std::string path = "Configs/" + typeName + ".json";
  try {
    std::string text = Util::Instance()->ReadFromStreamAssets(path);
    if (text.empty()) throw std::runtime_error("文件不存在或为空:" + path);
    configs_[std::type_index(typeid(T))] = keel::Json::parse(text).get<T>();
  } catch (const std::exception& e) {
    keel::Log::Error("配置文件" + typeName + "加载失败:" + e.what());
  }
}

void ConfigManager::OnSingletonInit() {
  // The fields of the configuration holder, in their declared order.
  LoadConfig<GameConfig>("GameConfig");
  LoadConfig<TestConfig>("TestConfig");
}

KEEL_REGISTER_COMPONENT(ConfigManager);

}  // namespace Oxbeam
