// Start-up: the service order, the registry, the hand-over, configuration loading.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "screens/GameManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Launches the whole game and checks the state it comes up in: the services and their order, the
// configuration entries, the log lines and the save. The plain cases use the session the fixture
// provides. BrokenConfig replaces that session with one on a spoiled copy of the assets, and
// DamagedSave plants an unreadable save file. Both must do so before Launch, because loading
// happens there. Several outcomes, such as the hand-over to play or a file that failed to load,
// are read from the log.
class Startup : public testing::GameFixture {};

TEST_F(Startup, ServicesAreCreatedInTheirFixedOrder) {
  Launch();
  const std::vector<std::string> order = {
      "ConfigManager", "GameManager",  "GameDataManager", "EventManager", "LocalizationManager",
      "UIManager",     "PoolManager",  "AudioManager",    "DataManager",  "SDKManager",
      "GuideManager",  "AtlasManager", "RewardManager"};
  // Each service sits on an object of its own, appended to the scene as it is created.
  std::vector<std::string> created;
  // The scene may hold other root objects, so only names from the list are collected. A service
  // that is missing, doubled or out of place still makes the two lists differ.
  for (const auto& root : Engine().GetScene().Roots())
    if (std::find(order.begin(), order.end(), root->Name()) != order.end())
      created.push_back(root->Name());
  EXPECT_EQ(created, order);
  EXPECT_NE(GameEntry::Util(), nullptr);
  EXPECT_NE(GameEntry::Reward(), nullptr);
  EXPECT_EQ(GameEntry::GM()->EventLength, 56);
  EXPECT_EQ(Engine().GetTime().targetFrameRate, 60);
}

TEST_F(Startup, HandsOverOnceAndAppliesTheDeviceTier) {
  Launch();
  // The extra frames give a repeated hand-over the chance to show up; the start line must still be
  // in the log just once.
  Frames(10);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Info, "游戏开始"), 1u);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "最终设备评级:High"));
  EXPECT_EQ(device_.quality.antiAliasing, 8);
  EXPECT_EQ(device_.qualityChanges, 1);
}

TEST_F(Startup, ResolvedServicesAreMadeOnFirstUseAndKept) {
  Launch();
  auto* camera = GameEntry::Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera, GameEntry::Camera());
  // Equal pointers show that the same service is returned; the search of the scene also shows that
  // no second camera manager was made along the way.
  EXPECT_EQ(Engine().GetScene().FindComponents<CameraManager>(true).size(), 1u);
}

TEST_F(Startup, ARelaunchStartsEveryServiceAfresh) {
  Launch();
  // Set to the opposite of its starting value, so a manager carried over from the first run would
  // be noticed after the relaunch.
  GameEntry::GM()->isBeginGame = true;
  Quit();
  EXPECT_EQ(GameEntry::GM(), nullptr);
  Launch();
  EXPECT_FALSE(GameEntry::GM()->isBeginGame);
}

// A request left unanswered would do nothing where the game means a panel to open or close.
TEST(ScreenRequestsTest, EveryRequestOfAPanelAboveIsAnswered) {
  const ScreenRequests& requests = ScreenRequests::Get();
  EXPECT_TRUE(requests.celebrateLevel);
  EXPECT_TRUE(requests.closeResearch);
  EXPECT_TRUE(requests.openResearch);
  EXPECT_TRUE(requests.openVault);
  EXPECT_TRUE(requests.mainScreenAsideForTutorial);
  EXPECT_TRUE(requests.tutorialRunning);
}

TEST_F(Startup, ShippedConfigurationLoads) {
  Launch();
  const TestConfig* test = GameEntry::Config()->GetConfig<TestConfig>();
  ASSERT_NE(test, nullptr);
  EXPECT_FALSE(test->ShowTestButton) << "players get no entry to the developer panel";
  EXPECT_TRUE(test->AdOpen) << "players meet the local advertisement service";
  EXPECT_NE(GameEntry::Config()->GetConfig<GameConfig>(), nullptr);
  // A type that is no configuration gives null instead of some other entry.
  EXPECT_EQ(GameEntry::Config()->GetConfig<int>(), nullptr);
}

// A copy of the real assets whose configuration files can be spoiled.
class BrokenConfig : public testing::GameFixture {
 protected:
  // Call this before Launch, since it replaces the session, and once per test: the copy does not
  // overwrite, so a second one into the same folder would throw.
  void UseAssets(const std::string& testConfig, bool gameConfigPresent) {
    std::filesystem::path assets = temp_.Path() / "assets";
    std::filesystem::copy(OXBEAM_DEFAULT_ASSETS, assets, std::filesystem::copy_options::recursive);
    // Opening the stream empties the copied file, and the temporary closes at the end of the
    // statement, so the text is on disk before the game reads it.
    std::ofstream(assets / "Configs/TestConfig.json") << testConfig;
    if (!gameConfigPresent) std::filesystem::remove(assets / "Configs/GameConfig.json");
    session_ = std::make_unique<GameSession>(SessionOptions{assets, temp_.Path() / "save", 7},
                                             clock_, device_);
  }
};

TEST_F(BrokenConfig, MissingFieldsKeepTheirDefaults) {
  UseAssets(R"({"AdOpen": true})", true);
  Launch();
  const TestConfig* test = GameEntry::Config()->GetConfig<TestConfig>();
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(test->AdOpen);
  EXPECT_FALSE(test->ShowTestButton);
  EXPECT_FALSE(test->ShowFPS);
}

TEST_F(BrokenConfig, UnreadableFilesAreLoggedAndLeaveNoEntry) {
  // Two kinds of failure at once: TestConfig breaks off in the middle of a value, and GameConfig
  // does not exist. Both must end the same way, with a null entry and an error line.
  UseAssets(R"({"AdOpen": tru)", false);
  Launch();
  EXPECT_EQ(GameEntry::Config()->GetConfig<TestConfig>(), nullptr);
  EXPECT_EQ(GameEntry::Config()->GetConfig<GameConfig>(), nullptr);
  int configErrors = 0;
  for (const auto& line : keel::Log::Lines()) {
    if (line.level != keel::LogLevel::Error) continue;
    // rfind with position 0 matches only at the start of the line, so the reason that follows the
    // colon may be anything.
    if (line.text.rfind("配置文件GameConfig加载失败:", 0) == 0) ++configErrors;
    if (line.text.rfind("配置文件TestConfig加载失败:", 0) == 0) ++configErrors;
  }
  EXPECT_EQ(configErrors, 2);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Info, "游戏开始"), 1u);  // play goes on
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

class DamagedSave : public testing::GameFixture {};

TEST_F(DamagedSave, GameStartsFreshAndKeepsTheDamagedFileAside) {
  // An output stream does not create folders, so without this the damaged file might not be
  // written and the game would simply start with no save.
  std::filesystem::create_directories(temp_.Path());
  // Binary mode keeps the 8192 bytes exactly as given on every platform.
  std::ofstream(temp_.Path() / "save.db", std::ios::binary) << std::string(8192, '\x13');
  Launch();
  Run(1);
  bool reported = false;
  for (const auto& line : keel::Log::Lines())
    if (line.level == keel::LogLevel::Error && line.text.find("moved aside") != std::string::npos)
      reported = true;
  EXPECT_TRUE(reported);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Info, "游戏开始"), 1u);
  int asideFiles = 0;
  // The name goes on after the dash, so files are matched by their beginning. Exactly one means
  // the damaged save was kept, and set aside a single time.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Path()))
    if (entry.path().filename().string().rfind("save.db.damaged-", 0) == 0) ++asideFiles;
  EXPECT_EQ(asideFiles, 1);
  Engine().SetPaused(true);
  // Quitting and launching again makes the game reopen the save it created in place of the damaged
  // one.
  Quit();
  Launch();  // the fresh save is a good one
  EXPECT_TRUE(Engine().GetStore().HasKey("OfflineDate"));
}

}  // namespace
}  // namespace Oxbeam
