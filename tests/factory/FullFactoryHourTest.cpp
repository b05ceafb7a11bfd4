// The full factory's simulated hour through the runner's own `run 3600`: the money, the ships,
// the parts in the dock, the cranes' stocks, the experience and the digest of the whole save it
// ends with are the recorded ones. Work on the engine's speed must leave them exactly where they
// are; a change of gameplay moves them on purpose and records the new figures in a commit of its
// own:
//   OXBEAM_WRITE_BASELINE=1 build/release/tests/oxbeam_tests --gtest_filter='FullFactoryHour.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "ScriptEngine.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "factory/SiteNames.h"
#include "support/FullFactory.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

const char* const kBaseline = OXBEAM_FULL_FACTORY_HOUR_BASELINE;

// Doubles as the shortest text that reads back to the same value, so the file holds them exactly.
std::string Exact(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The figures the hour ends with, by name, in the baseline's text form.
std::map<std::string, std::string> HourFigures() {
  DataManager& data = *GameEntry::Data();
  auto site = [&](const char* id) { return data.GetBuildingTData(id); };
  const keel::Store& store = keel::Engine::Current().GetStore();
  return {
      {"money", Exact(data.Money())},
      {"diamonds", Exact(data.Diamond())},
      {"experience", std::to_string(data.EmpiricalValue())},
      {"ships", std::to_string(data.ShipFinishNum())},
      {"dockParts", std::to_string(site(Sites::ShipMake)->ShipPartNum())},
      {"woodStock", std::to_string(site(Sites::WoodTransport)->PlaceWoodnum())},
      {"steelStock", std::to_string(site(Sites::IronTransport)->PlaceWoodnum())},
      {"storeDigest", store.DigestText()},
      {"storeKeys", std::to_string(store.Size())},
  };
}

// The baseline file: one "name value" pair a line.
std::map<std::string, std::string> ReadBaseline() {
  std::map<std::string, std::string> figures;
  std::ifstream in(kBaseline);
  std::string name, value;
  while (in >> name >> value) figures[name] = value;
  return figures;
}

void WriteBaseline(const std::map<std::string, std::string>& figures) {
  std::ofstream out(kBaseline);
  for (const auto& [name, value] : figures) out << name << ' ' << value << '\n';
}

class FullFactoryHour : public testing::GameFixture {};

TEST_F(FullFactoryHour, EndsWithTheRecordedMoneyPartsAndShips) {
  testing::LaunchFullFactory(*session_, clock_);
  ScriptEngine runner(*session_, &clock_, kFrame);
  std::optional<keel::Json> answer = runner.Execute("run 3600");
  ASSERT_TRUE(answer && answer->value("ok", false)) << (answer ? answer->dump() : "no answer");
  const std::map<std::string, std::string> now = HourFigures();
  ASSERT_GT(std::stoi(now.at("ships")), 0) << "the full factory finishes ships within the hour";

  if (std::getenv("OXBEAM_WRITE_BASELINE")) {
    WriteBaseline(now);
    std::printf("baseline written to %s\n", kBaseline);
    return;
  }
  const std::map<std::string, std::string> recorded = ReadBaseline();
  ASSERT_FALSE(recorded.empty()) << "no baseline in " << kBaseline;
  std::ostringstream moved;
  for (const auto& [name, value] : now) {
    auto it = recorded.find(name);
    std::string was = it == recorded.end() ? "(none)" : it->second;
    if (was != value) moved << "\n  " << name << ": " << was << " -> " << value;
  }
  if (!moved.str().empty())
    ADD_FAILURE()
        << "the full factory's hour ended elsewhere than recorded:" << moved.str()
        << "\nIf gameplay changed on purpose, record the new figures in a commit of their own:"
           "\n  OXBEAM_WRITE_BASELINE=1 build/release/tests/oxbeam_tests "
           "--gtest_filter='FullFactoryHour.*'";
}

}  // namespace
}  // namespace Oxbeam
