// What the wood and the steel lines share: an input store the sorting site fills, a product
// store the forklifts empty, the count of pieces between the start of their work and their
// lifting, the two markers that pay half the line's income each, and the line's cycle time.
// The pieces and the forklifts tell the line what happened; only the line changes its state.
#pragma once

#include <string>

#include "factory/BuildingBase.h"

namespace Oxbeam {

class HeadTips;

// What keeps a line from taking the next piece, first match first: its first machine (the
// saw, the smelter) is taken, its press is, or its pieces fill the product store.
enum class LineStage { Free, Sawing, Pressing, Full };

class ProcessingLine : public BuildingBase {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  void Facts(keel::Json& out) const override;

  // The line's cycle time now: its Time times the halving factor.
  float T() const;
  // Pieces in the input store plus those the sorting site sent and still under way.
  int LoadForSorting() const { return inputNum + ToPlaceNum; }
  LineStage Stage() const;
  // "free", "sawing" ("smelting" on a steel line), "pressing", "full".
  std::string StageName() const;

  // The sorting site sent a piece here.
  void PieceSent() { ++ToPlaceNum; }
  // The piece sent reached the line's entry: a free line takes it on to its first machine
  // (true), a busy or full one puts it into the input store (false).
  bool PieceAtEntry();
  // A piece at work vanished on the way (the pool had none to follow it): it no longer counts.
  void PieceLost() { --PressNum; }
  // A forklift was sent to the product store / has left it.
  void ForkliftSent() { isCarry = true; }
  void ForkliftLeft() { isCarry = false; }

  // A piece into the input store (its slot shows); one out (its slot hides).
  void AddInput();
  void TakeInput();
  // A finished piece into the product store; a forklift lifts one out (false: none there).
  void AddProduct();
  bool TakeProduct();
  int Products() const { return productNum; }
  // The marker's bar, then its payment effect and half the line's income, through its pop-up.
  void PayAfter(HeadTips* marker, keel::Effect* cash, float seconds);

  int CapacityUpNum = 0;
  int inputCapacity = 0;    // WoodUpNum / IronUpNum
  int productCapacity = 0;  // PlankUpNum / PlateUpNum
  int CapacityNum = 0;      // lowered by forklifts, used for nothing else
  int inputNum = 0;         // WoodNum / IronNum
  int productNum = 0;       // PlankNum / PlateNum
  // Pieces from the start of their work until a forklift lifts them; the line takes work only
  // while it is below the product capacity.
  int PressNum = 0;
  float pointX = 0;
  bool isCarry = false;  // a forklift is on its way or loading
  bool isPress = false;
  int ToPlaceNum = 0;  // pieces the sorting site sent and still under way
  keel::GameObject* inputPlace = nullptr;
  keel::GameObject* productPlace = nullptr;
  keel::GameObject* Tip = nullptr;
  HeadTips* tip = nullptr;
  keel::GameObject* Tip2 = nullptr;
  HeadTips* tip2 = nullptr;
  keel::Effect* GetCash = nullptr;
  keel::Effect* GetCash2 = nullptr;

 protected:
  // The first machine is taken (the saw, the smelter), and takes the next piece.
  virtual bool FirstMachineTaken() const = 0;
  virtual void TakeFirstMachine() = 0;
  virtual const char* FirstMachineStage() const = 0;
  keel::GameObject* Path(const std::string& path) const;
  template <typename T>
  T* Part(const std::string& path) const {
    keel::GameObject* o = Path(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The sign and the tap area of a second line while its chain's collection area is built.
  void OfferConstructionWhile(const char* areaID);

 private:
  void SetSlot(keel::GameObject* place, int index, bool shown);
  std::string inputPath_, productPath_, tipPath_ = "Tip", tip2Path_ = "Tip2", cashPath_ = "GetCash",
                                        cash2Path_ = "GetCash2";
};

}  // namespace Oxbeam
