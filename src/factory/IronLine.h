// A steel line: the smelter turns ore into an ingot, the press the ingot into a plate, the
// plate goes to the product store. The smelter may start the next ore while an ingot rides to
// the press. Line 1 and line 2 share this; what differs is in IronLineTraits.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "engine/Vector.h"
#include "factory/ProcessingLine.h"

namespace keel {
class Animator;
}

namespace Oxbeam {

struct IronLineTraits {
  int n;  // 1 or 2
  const char* siteID;
  keel::Vec3 oreStart;        // where ore sent by the sorting site is put
  float oreEntryZ;            // where it decides between the store and the smelter
  float smelterZ;             // where it enters the smelter
  keel::Vec3 ingotStart;      // the ingot leaves the smelter here,
  float ingotY, ingotPressZ;  // is lifted onto the belt and rides to the press
  float pressBar;             // the press marker's bar, in time units
  keel::Vec3 plateStart;
  const char* unbuiltArea;  // while unbuilt, the line offers its construction once this is built
};

class IronLine : public ProcessingLine {
 public:
  // The smelter's and the press's clips last this long at speed 1; the line's time unit bs is
  // its cycle time divided by it.
  static constexpr float kClip = 5.367f;
  // The press's "Press" clip lasts this many time units; the ingot waits as long under it.
  static constexpr double kPressClip = 1.367;
  static constexpr float kPlateEndZ = 33.7f;

  void Load(const keel::Json& fields) override;
  void Awake() override;
  void Start() override;
  // The watcher, then stored ore into the smelter when the line is free.
  void Update() override;

  static IronLine* Of(keel::Scene& scene, int n);
  const IronLineTraits& Traits() const { return traits_; }
  // Ore is in the smelter / an ingot has reached the press.
  void Smelt();
  void Press();

  int& IronUpNum = inputCapacity;
  int& PlateUpNum = productCapacity;
  int& IronNum = inputNum;
  int& PlateNum = productNum;
  bool isSmelt = false;  // the smelter is taken
  bool isSmeltReach = false;
  keel::Animator* SmeltIron = nullptr;
  keel::Animator* PressIron = nullptr;
  keel::GameObject* Stone1 = nullptr;
  keel::GameObject* Stone2 = nullptr;
  keel::GameObject* Iron = nullptr;
  float bs = 0;  // the line's time unit of the current step

 protected:
  explicit IronLine(const IronLineTraits& traits) : traits_(traits) {}

 protected:
  bool FirstMachineTaken() const override { return isSmelt; }
  void TakeFirstMachine() override { isSmelt = true; }
  const char* FirstMachineStage() const override { return "smelting"; }

 private:
  keel::Routine SmeltSequence();
  keel::Routine PressSequence();
  void Show(keel::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
  }

  const IronLineTraits& traits_;
  std::string smeltPath_ = "SmeltIron", pressPath_ = "PressIron", stone1Path_ = "Stone1",
              stone2Path_ = "Stone2", ironPath_ = "Iron";
};

}  // namespace Oxbeam
