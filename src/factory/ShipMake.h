// The dock: it holds the ship of the current order, shows its placed parts, launches each
// finished ship through its gates, counts it for the order and starts the next one.
#pragma once

#include <string>
#include <vector>

#include "data/ShipBuildData.h"
#include "engine/Tween.h"
#include "factory/BuildingBase.h"

namespace Oxbeam {

class GantryCrane;
class YDShip;

// What a part is made of: the wood crane makes a part that needs wood, the steel crane one that
// needs only iron, and a part that needs neither is made by no crane.
enum class PartMaterial { None, Wood, Iron };

class ShipMake : public BuildingBase {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  // The watcher's set-up; a ship under way comes back with its placed parts and the cranes
  // carry on from the next part (a ship whose parts were all placed is launched at once).
  void Start() override;
  void Facts(keel::Json& out) const override;

  // Starts building count ships of the type shipID for an accepted order: the dock's saved
  // values, the model, the cranes asked to begin and the first part's material hint.
  void BeginOrder(const std::string& shipID, int count);
  // Ship = child 0 of ShipList.
  void GetShip();
  // The next ship of the current order.
  void RefreshShip();
  // Removes the current ship and stops both cranes. Refused (false, with a warning) while a
  // ship is being launched: the launch would otherwise count it and hand its model back twice.
  bool CleanShip();
  // Opens the gates and slides the finished ship out; at the end the ship is counted.
  void Move();
  bool IsLaunching() const { return launching_; }

  // The parts of the current ship type: part k (an empty row when it is missing), the count.
  ShipBuildData Part(int k) const;
  int PartCount() const;
  static PartMaterial MaterialOf(const ShipBuildData& part);
  // The model in the dock, or null.
  YDShip* Model() const { return model_; }

  keel::GameObject* Ship = nullptr;
  keel::GameObject* Gate1 = nullptr;
  keel::GameObject* Gate2 = nullptr;
  GantryCrane* woodTransport = nullptr;
  GantryCrane* ironTransport = nullptr;
  int PartID = 0;      // the next part to make, shared by both cranes
  int ShipPartID = 0;  // the part the hook is placing

 private:
  // Takes the model of the dock's ship type and puts it into the dock.
  void TakeModel();
  void ReturnModel();
  // Tells the crane of part k's material to show its stock when the stock is short.
  void MaterialHint(int k);
  void Launched();

  std::string gate1Path_ = "GateHinge1/Gate1", gate2Path_ = "GateHinge2/Gate2",
              listPath_ = "ShipList", woodPath_ = "/木材龙门架", ironPath_ = "/钢材龙门架";
  keel::GameObject* list_ = nullptr;
  YDShip* model_ = nullptr;
  bool launching_ = false;
  keel::TweenPtr launch_;
};

}  // namespace Oxbeam
