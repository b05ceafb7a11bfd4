// A collection worker: walks to a tree (or ore point), works it for the area's cycle time,
// carries the log (or the cart of ore) to a storage drop point and is paid there.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "factory/AIComponent.h"

namespace keel {
class Animator;
class Effect;
class GameObject;
}  // namespace keel

namespace Oxbeam {

class CollectArea;
class PointNode;

class CollectStaff : public AIComponent {
 public:
  enum class Behavior { WalkToWork = 1, Work = 2, Carry = 3, Drop = 4 };

  void Load(const keel::Json& fields) override;
  void OnCreate(std::string poolName) override;
  void Update() override;

  // Prepares the worker for its area: at the spawn point under StaffList, on work point i.
  void Init(int i, const std::string& Beginpoint, keel::GameObject* StaffList, keel::GameObject* b);

  Behavior BehaviorID = Behavior::WalkToWork;
  keel::GameObject* Building = nullptr;
  int TreeID = 0;
  float CurrentTime = 0;
  int PutID = 0;
  keel::Animator* TreeAnim = nullptr;  // the current tree's controller
  keel::Animator* CutTree = nullptr;   // the axe's
  keel::Animator* MoveTree = nullptr;  // the carried log's
  keel::GameObject* Pickax = nullptr;
  keel::GameObject* Cart = nullptr;
  keel::Effect* TX_tree = nullptr;
  keel::Effect* TX_Dig = nullptr;
  keel::Effect* GetCash = nullptr;
  keel::GameObject* RestTx = nullptr;
  bool isplaydigtx = false;

 protected:
  std::string StateName() const override;

 private:
  CollectArea& Area() const { return *area_; }
  float CycleTime() const;
  void TakeWorkPoint(int i);
  void Arrived();
  void Working();
  void EndOfWork();
  void AtStorage();
  void Drop();
  keel::Routine TreeRefresh();
  keel::Routine OreRefresh();
  keel::Routine DigEffect();
  static void Show(keel::GameObject* o, bool shown);
  void ShowTool(bool shown);

  CollectArea* area_ = nullptr;
  PointNode* target_ = nullptr;  // where the current state goes, found when it began
  std::string axePath_, logPath_, pickPath_, cartPath_, cashPath_, restPath_;
};

}  // namespace Oxbeam
