// A real game whose sites the test puts at the levels and stocks it needs, with helpers to find
// site components, count events and run until something happens.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Scene.h"
#include "factory/SiteNames.h"
#include "support/GameFixture.h"

namespace Oxbeam::testing {

class FactoryFixture : public GameFixture {
 protected:
  void TearDown() override {
    if (session_->Running() && GameEntry::Event())
      for (EventID id : listened_) GameEntry::Event()->UnRegister(id, this);
    GameFixture::TearDown();
  }

  BuildingTData& Site(const char* id) { return *GameEntry::Data()->GetBuildingTData(id); }
  template <typename T>
  T& Component(const char* id) {
    return *Engine().GetScene().FindIncludingInactive(id)->GetComponent<T>();
  }
  keel::GameObject* Object(const std::string& path) {
    return Engine().GetScene().FindIncludingInactive(path);
  }
  DataManager& Data() { return *GameEntry::Data(); }

  // Records each send of the events with their first text parameter.
  void Listen(std::initializer_list<EventID> ids) {
    for (EventID id : ids) {
      listened_.push_back(id);
      GameEntry::Event()->Register(
          id, this, [this, id](int, const EventParams& p) { sent[id].push_back(ParamText(p, 0)); });
    }
  }
  // Frames until the condition holds; false when it did not within the seconds given.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  std::map<EventID, std::vector<std::string>> sent;

 private:
  std::vector<EventID> listened_;
};

}  // namespace Oxbeam::testing
