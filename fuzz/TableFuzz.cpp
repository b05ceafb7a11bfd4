// Every design table and the language table through the loader the game uses; the program's
// name says which ("fuzz_table_BuildingT"). A table that cannot be read must be refused with a
// TableLoadError, never crash or convert out of range.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>

#include "FuzzSupport.h"
#include "core/LocalizationManager.h"
#include "data/DataManager.h"
#include "data/TableRows.h"

namespace {

using Parser = std::function<void(const std::string&)>;

template <typename T>
Parser Rows(const char* table) {
  return [table](const std::string& text) {
    std::vector<T> rows =
        Oxbeam::ParseTableRows<T>(std::string("JsonData/") + table + ".json", text);
    // What the loaded rows give without a save behind them.
    for (const T& row : rows) (void)row.ID.size();
  };
}

Parser gParse;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  Oxbeam::fuzz::Quiet();
  const std::map<std::string, Parser> tables = {
      {"BuildingT", Rows<Oxbeam::BuildingTData>("BuildingT")},
      {"DailyReward", Rows<Oxbeam::DailyRewardData>("DailyReward")},
      {"LvInfo", Rows<Oxbeam::LvInfoData>("LvInfo")},
      {"OnlineReward", Rows<Oxbeam::OnlineRewardData>("OnlineReward")},
      {"Order", Rows<Oxbeam::OrderData>("Order")},
      {"ResearchItem", Rows<Oxbeam::ResearchItemData>("ResearchItem")},
      {"ShipBuild", Rows<Oxbeam::ShipBuildData>("ShipBuild")},
      {"ShipInfo", Rows<Oxbeam::ShipInfoData>("ShipInfo")},
      {"ShipStaff", Rows<Oxbeam::ShipStaffData>("ShipStaff")},
      {"ShipbuildItem", Rows<Oxbeam::ShipbuildItemData>("ShipbuildItem")},
      {"Task", Rows<Oxbeam::TaskData>("Task")},
      // The language table is read the lenient way: a null cell is a blank.
      {"Localization",
       [](const std::string& text) {
         std::string error;
         (void)keel::ParseRows<Oxbeam::LocalizationData>(text, &error);
       }},
  };
  std::string name = Oxbeam::fuzz::ProgramName((*argv)[0], "fuzz_table_");
  auto it = tables.find(name);
  if (it == tables.end()) {
    std::cerr << "no table named " << name << "\n";
    std::exit(2);
  }
  gParse = it->second;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    gParse(std::string(Oxbeam::fuzz::Text(data, size)));
  } catch (const Oxbeam::TableLoadError&) {
    // Refused with its message: what a broken table must do.
  }
  return 0;
}
