// A panel or scene asset that cannot be read is refused with one error naming the file and the
// object; nothing half-built is left behind and the frames go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "support/QuietLogTest.h"

namespace keel {
namespace {

using Oxbeam::testing::TempDir;

// Each test writes small JSON assets into a temporary folder, points an engine or a bare asset
// loader at that folder, and checks both the returned value and the logged errors. The files must
// be written before the load that reads them. The log is shared by everything in the process, so a
// test that loads more than once has to clear it between loads for its error count to mean
// anything. Readable counterparts of the panel and atlas assets show that the refusals come from
// the bad values.
class ProbePanel : public UIPanel {
 public:
  static constexpr const char* Name = "ProbePanel";
};

class BrokenAsset : public Oxbeam::testing::QuietLogTest {
 protected:
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = temp_.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything loads it. An existing file is overwritten, which lets the case loop reuse one path.
    std::ofstream(file) << text;
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const LogLine& line : Log::Lines())
      if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
  }
  TempDir temp_;
};

// The panel's root with one child whose RectTransform fields are given.
std::string PanelWithChild(const std::string& rectFields) {
  // The fields are pasted in as they are, so they must be whole key and value pairs without a
  // trailing comma. Label sits below Frame, hence the expected path ProbePanel/Frame/Label.
  return R"({"name": "ProbePanel", "children": [{"name": "Frame", "children": [{"name": "Label",
      "components": [{"type": "RectTransform", )" +
         rectFields + R"(}]}]}]})";
}

TEST_F(BrokenAsset, PanelStaysClosedWithOneErrorNamingFileAndObject) {
  struct Case {
    const char* what;
    std::string asset;
    const char* mentions;  // besides the file
  };
  // The two oversized numbers differ: 1e39 fits a double but exceeds the largest float, about
  // 3.4e38, while 1e400 exceeds even a double, and there the error must quote the number itself.
  const Case cases[] = {
      {"text in position",
       R"({"name": "ProbePanel", "children": [{"name": "Frame", "position": ["x", 1, 0]}]})",
       "ProbePanel/Frame"},
      {"text in size", PanelWithChild(R"("size": ["wide", 10])"),
       "ProbePanel/Frame/Label, its RectTransform: size"},
      {"short anchorMin", PanelWithChild(R"("anchorMin": [0.5])"), "anchorMin"},
      {"anchorMax not a list", PanelWithChild(R"("anchorMax": 1)"), "anchorMax"},
      {"float beyond range", PanelWithChild(R"("pivot": [1e39, 0])"), "pivot"},
      {"number beyond a double", PanelWithChild(R"("size": [1e400, 10])"), "1e400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    Write("UI/ProbePanel.json", c.asset);
    Engine engine({temp_.Path(), {}, 1});
    engine.Tick(0.02);
    EXPECT_EQ(engine.GetUI().Panels().Open<ProbePanel>(UILevel::PopUI), nullptr);
    // The errors are counted after this second frame, so a refusal logged again on the next tick
    // would fail the count of one.
    engine.Tick(0.02);
    EXPECT_EQ(engine.GetUI().Panels().FindByName("ProbePanel"), nullptr);
    // The search covers inactive objects, so a hidden leftover is caught too.
    for (const char* name : {"ProbePanel", "Frame", "Label"})
      EXPECT_EQ(engine.GetScene().FindIncludingInactive(name), nullptr) << name;
    std::vector<std::string> errors = Errors();
    // Must be an assertion that stops the test, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UI/ProbePanel.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
  }
}

TEST_F(BrokenAsset, ReadablePanelOpensAndMissingOneOpensEmpty) {
  Write("UI/ProbePanel.json", PanelWithChild(R"("size": [10, 20])"));
  {
    Engine engine({temp_.Path(), {}, 1});
    ProbePanel* panel = engine.GetUI().Panels().Open<ProbePanel>(UILevel::PopUI);
    ASSERT_NE(panel, nullptr);
    GameObject* label = engine.GetScene().FindIncludingInactive("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<RectTransform>()->sizeDelta.y, 20);
  }
  // A missing file still gives a panel, whereas an unreadable one gives null.
  std::filesystem::remove(temp_.Path() / "UI/ProbePanel.json");
  Engine engine({temp_.Path(), {}, 1});
  EXPECT_NE(engine.GetUI().Panels().Open<ProbePanel>(UILevel::PopUI), nullptr);
}

TEST_F(BrokenAsset, SceneIsRefusedNamingFileAndObject) {
  Write("Scenes/Probe.json", R"({"roots": [{"name": "Good"}, {"name": "Site",
      "children": [{"name": "CameraPos", "position": [1, "high", 3]}]}]})");
  Engine engine({temp_.Path(), {}, 1});
  EXPECT_FALSE(engine.LoadScene("Probe"));
  engine.Tick(0.02);
  // Good is readable and comes first, yet it must not remain either: the scene is refused as a
  // whole.
  EXPECT_TRUE(engine.GetScene().Roots().empty());
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Scenes/Probe.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Site/CameraPos"), std::string::npos) << errors[0];
}

TEST_F(BrokenAsset, AtlasWithANumberNoFloatHoldsIsRefused) {
  // Only the width in b is out of float range; the valid sprite a does not save the atlas.
  Write("Atlases/Probe.json", R"({"sprites": {"a": {"shape": "circle"},
      "b": {"layers": [{"rect": [0, 0, 1e39, 1]}]}}})");
  Assets assets(temp_.Path());
  EXPECT_EQ(SpriteAtlas::Load(assets, "Probe"), nullptr);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Atlases/Probe.json"), std::string::npos) << errors[0];
  // The same loader is used again, so one refused atlas must not stop it from loading another.
  Write("Atlases/Good.json", R"({"sprites": {"a": {"shape": "circle", "radius": 3}}})");
  auto good = SpriteAtlas::Load(assets, "Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetSprite("a")->shape, "circle");
}

}  // namespace
}  // namespace keel
