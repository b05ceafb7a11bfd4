// Sorting and the processing lines on the real scene: the sorting choice with its tie, a
// sorting cycle and its pay, the wood and steel lines' stages with their two pays, the
// tutorial's marks on wood line 1 only, and a full product store stopping its line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "factory/FactoryFixture.h"
#include "factory/IronLine.h"
#include "factory/OreMove.h"
#include "factory/WoodLine.h"
#include "factory/WoodSort.h"
#include "factory/Woodmove.h"

namespace Oxbeam {
namespace {

double Pay(double value) {
  return std::trunc(value) + 1;
}

class LinesAndSorting : public testing::FactoryFixture {
 protected:
  void SetUp() override {
    FactoryFixture::SetUp();
    Launch();
    // The lines and sorting sites are built; no collection area runs, so nothing else arrives.
    for (const char* id :
         {Sites::WoodSort, Sites::WoodLine1, Sites::IronSort, Sites::IronLine1, Sites::IronLine2})
      Site(id).SetCurrentLv(1);
    Frames(1);
  }
  WoodLine& Wood(int n) { return *WoodLine::Of(Engine().GetScene(), n); }
  IronLine& Iron(int n) { return *IronLine::Of(Engine().GetScene(), n); }
  WoodSort& Sorter() { return Component<WoodSort>(Sites::WoodSort); }
  void SendLog(int line) {
    GameEntry::Pool()->CreateObj<Woodmove>(Woodmove::kPool)->ToChose(line);
    Wood(line).PieceSent();
  }
  bool Flag(const char* key) { return GameEntry::GameData()->GetBool(key, false); }
};

TEST_F(LinesAndSorting, SortingSendsToTheLessLoadedLineAndToLineOneOnATie) {
  struct Case {
    const char* what;
    int stored1, underWay1, stored2, underWay2;
    bool line2Built;
    int want;
  };
  int cap = Wood(2).inputCapacity;
  const Case cases[] = {
      {"a tie goes to line 1", 2, 1, 3, 0, true, 1},
      {"line 2 less loaded", 3, 1, 3, 0, true, 2},
      {"line 2 less loaded but full: nothing, though line 1 has room", cap + 2, 0, cap, 0, true, 0},
      {"line 2 unbuilt: line 1 alone", 5, 0, 0, 0, false, 1},
      {"line 2 unbuilt and line 1 full", cap, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    Wood(1).inputCapacity = c.stored1 + c.underWay1 + 1;
    if (c.want == 0 && !c.line2Built) Wood(1).inputCapacity = cap;
    Wood(1).inputNum = c.stored1;
    Wood(1).ToPlaceNum = c.underWay1;
    Wood(2).inputNum = c.stored2;
    Wood(2).ToPlaceNum = c.underWay2;
    Site(Sites::WoodLine2).SetCurrentLv(c.line2Built ? 1 : 0);
    EXPECT_EQ(Sorter().Choose(), c.want) << c.what;
  }
}

TEST_F(LinesAndSorting, ACycleSendsOneLogAtItsEndAndPaysTheSortingIncome) {
  Sorter().WoodNum = 2;
  double money = Data().Money();
  float cycle = Site(Sites::WoodSort).Time();
  Run(cycle * 0.9);
  EXPECT_EQ(Wood(1).ToPlaceNum, 0) << "the log leaves at the end of the cycle";
  Run(cycle * 0.2);
  EXPECT_EQ(Wood(1).ToPlaceNum, 1);
  EXPECT_EQ(Sorter().WoodNum, 1);
  EXPECT_DOUBLE_EQ(Data().Money(), money + Pay(Site(Sites::WoodSort).Income()));
  // While wood line 2 is unbuilt the first log sent is the tutorial's, the next ones are not.
  EXPECT_NE(Object("传送带/引导木头"), nullptr);
  EXPECT_TRUE(Flag(GuideFlags::LogLeftSorting));
  Run(cycle);
  EXPECT_EQ(Sorter().WoodNum, 0);
  EXPECT_NE(Object("传送带/木头"), nullptr);
}

TEST_F(LinesAndSorting, AWoodLineSawsAndPressesAndPaysHalfItsIncomeTwice) {
  // Line 2 first: it never gives its pieces the tutorial's names or marks.
  Site(Sites::WoodLine2).SetCurrentLv(1);
  SendLog(2);
  ASSERT_TRUE(RunUntil([&] { return Wood(2).isPress; }, 20));
  EXPECT_NE(Object("传送带/一半木材"), nullptr);
  EXPECT_FALSE(Flag(GuideFlags::FirstHalfLog));
  ASSERT_TRUE(RunUntil([&] { return Wood(2).PlankNum == 1; }, 20));
  EXPECT_FALSE(Flag(GuideFlags::PlankStored));

  double money = Data().Money();
  WoodLine& line = Wood(1);
  SendLog(1);
  Run(2.5);  // the second log arrives while the first is at the saw: it goes to the store
  SendLog(1);
  ASSERT_TRUE(RunUntil([&] { return line.WoodNum == 1; }, 10));
  EXPECT_EQ(line.ToPlaceNum, 0);
  ASSERT_TRUE(RunUntil([&] { return line.isPress; }, 10));
  EXPECT_NE(Object("传送带/引导一半木头"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return line.PlankNum == 1; }, 30));
  EXPECT_TRUE(Flag(GuideFlags::FirstHalfLog));
  EXPECT_TRUE(Flag(GuideFlags::FirstPlank));
  EXPECT_TRUE(Flag(GuideFlags::PlankStored));
  // The stored log is sawn after the press has finished.
  ASSERT_TRUE(RunUntil([&] { return line.PlankNum == 2; }, 40));
  EXPECT_EQ(line.WoodNum, 0);
  EXPECT_EQ(line.PressNum, 2) << "the planks count until a forklift lifts them";
  double half = Pay(Site(Sites::WoodLine1).Income() * 0.5);
  Run(1);
  EXPECT_DOUBLE_EQ(Data().Money(), money + 4 * half) << "two pays for each of the two planks";
}

TEST_F(LinesAndSorting, ASteelLineSmeltsAndPressesAndPaysHalfItsIncomeTwice) {
  for (int n : {1, 2}) {
    IronLine& line = Iron(n);
    double money = Data().Money();
    GameEntry::Pool()->CreateObj<OreMove>(OreMove::kPool)->ToChose(n);
    ++line.ToPlaceNum;
    ASSERT_TRUE(RunUntil([&] { return line.Iron->ActiveSelf(); }, 20))
        << "the molten iron shows while line " << n << " smelts";
    EXPECT_TRUE(line.isSmelt);
    ASSERT_TRUE(RunUntil([&] { return line.isPress; }, 30)) << n;
    EXPECT_EQ(line.PressNum, 1) << "an ingot counts from the end of its smelting";
    ASSERT_TRUE(RunUntil([&] { return line.PlateNum == 1; }, 30)) << n;
    Run(line.T());  // line 1's press marker runs past the press
    double half = Pay(Site(n == 1 ? Sites::IronLine1 : Sites::IronLine2).Income() * 0.5);
    EXPECT_DOUBLE_EQ(Data().Money(), money + 2 * half) << n;
    EXPECT_EQ(line.ToPlaceNum, 0);
  }
}

TEST_F(LinesAndSorting, AFullProductStoreStopsTheLineUntilAForkliftLifts) {
  WoodLine& line = Wood(1);
  for (int i = 0; i < line.PlankUpNum; ++i) line.AddProduct();
  line.PressNum = line.PlankUpNum;
  SendLog(1);
  ASSERT_TRUE(RunUntil([&] { return line.WoodNum == 1; }, 10)) << "stored though the saw is free";
  Run(20);
  EXPECT_FALSE(line.isCuting);
  EXPECT_EQ(line.WoodNum, 1);
  ASSERT_TRUE(line.TakeProduct());
  ASSERT_TRUE(RunUntil([&] { return line.PlankNum == line.PlankUpNum; }, 40));
  EXPECT_EQ(line.WoodNum, 0);
}

// The stage a line names (what its facts report) follows one piece through it: the first
// machine, the press, and a full product store that keeps the next piece waiting.
TEST_F(LinesAndSorting, EachLineNamesItsStageAsOnePieceGoesThrough) {
  struct Case {
    bool wood;
    int n;
    std::vector<std::string> stages;
  };
  // A steel line's smelter lets go of the ingot before it reaches the press.
  const Case cases[] = {
      {true, 1, {"free", "sawing", "pressing", "free"}},
      {true, 2, {"free", "sawing", "pressing", "free"}},
      {false, 1, {"free", "smelting", "free", "pressing", "free"}},
      {false, 2, {"free", "smelting", "free", "pressing", "free"}},
  };
  Site(Sites::WoodLine2).SetCurrentLv(1);
  for (const Case& c : cases) {
    ProcessingLine& line =
        c.wood ? static_cast<ProcessingLine&>(Wood(c.n)) : static_cast<ProcessingLine&>(Iron(c.n));
    auto stage = [&] {
      keel::Json facts;
      line.Facts(facts);
      return facts["stage"].get<std::string>();
    };
    std::vector<std::string> seen{stage()};
    if (c.wood) {
      SendLog(c.n);
    } else {
      GameEntry::Pool()->CreateObj<OreMove>(OreMove::kPool)->ToChose(c.n);
      line.PieceSent();
    }
    for (int frame = 0; frame < 60 * 60 && line.Products() == 0; ++frame) {
      Frames(1);
      if (stage() != seen.back()) seen.push_back(stage());
    }
    EXPECT_EQ(seen, c.stages) << (c.wood ? "wood" : "steel") << " line " << c.n;
    while (line.TakeProduct()) {
    }
  }
  WoodLine& line = Wood(1);
  for (int i = 0; i < line.PlankUpNum; ++i) line.AddProduct();
  line.PressNum = line.PlankUpNum;
  EXPECT_EQ(line.Stage(), LineStage::Full);
  SendLog(1);
  ASSERT_TRUE(RunUntil([&] { return line.WoodNum == 1; }, 10));
  EXPECT_EQ(line.Stage(), LineStage::Full) << "the log waits in the input store";
  ASSERT_TRUE(line.TakeProduct());
  Frames(1);
  EXPECT_EQ(line.Stage(), LineStage::Sawing) << "a forklift made room: the stored log goes on";
}

}  // namespace
}  // namespace Oxbeam
