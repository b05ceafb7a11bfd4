// Trees from their JSON form: fields and variables reach the tasks, and every kind of bad
// script is refused (or loaded with a warning) with a line that names the node.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/bt/ProbeTask.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/TreeLoader.h"

namespace keel::bt {
namespace {

using testing::ProbeTask;

// Scripts are passed to LoadTree as JSON text, and the tests check either the tasks that come out
// or the problems listed in the result. FieldsTask declares one field of each supported kind, and
// the TreeLoader fixture registers it next to ProbeTask. One test follows good values into the
// tasks and through a tick. A table of bad scripts checks that each is refused with a telling
// message, and the rest cover extreme nesting, warnings and the log output.
enum class Mode { None = 0, Mask = 1, UIItem = 2 };

// A leaf with a field of every kind; it adds one to "count" each time it runs.
class FieldsTask : public Task {
 public:
  // Only "key" is required, so a minimal valid node is {"type": "Fields", "key": "k"}. The bad
  // scripts build on that, so that the value under test is the sole error.
  void DeclareFields(TaskFields& f) override {
    f.Field("key", key, Need::Required);
    f.Field("times", times);
    f.Field("scale", scale);
    f.Field("flag", flag);
    f.Field("keys", keys);
    f.Field("offset", offset);
    f.Field("at", at);
    // The names listed here are the ones the refusal message offers, in this order: "one of None
    // Mask UIItem".
    f.Enum("mode", mode, {{"None", Mode::None}, {"Mask", Mode::Mask}, {"UIItem", Mode::UIItem}});
    f.Field("target", target);
    f.Field("count", count);
  }
  std::string key;
  // The initialisers are the defaults a field keeps when the script leaves it out, so they must be
  // set before loading.
  int times = 1;
  float scale = 1;
  bool flag = false;
  std::vector<std::string> keys;
  Vec2 offset;
  Vec3 at;
  // Starts as Mask rather than None, so a script giving 0 visibly changes it.
  Mode mode = Mode::Mask;
  SharedGameObject target;
  SharedInt count;

 protected:
  TaskStatus OnUpdate() override {
    // When bound, this reads and writes the tree's variable, so tasks bound to the same name see
    // each other's changes. Unbound, it changes the task's own value.
    count.Set(count.Get() + 1);
    return TaskStatus::Success;
  }
};

// Only the test leaves are added to the registry; the scripts also use Sequence, Selector,
// Inverter and Repeat, which resolve without being added here.
class TreeLoader : public ::testing::Test {
 protected:
  TreeLoader() {
    registry_.Add<ProbeTask>("Probe");
    registry_.Add<FieldsTask>("Fields");
  }
  TreeLoadResult Load(const std::string& text) { return LoadTree(text, registry_); }
  // Joins the problems into one line each, marked "E: " for an error and "W: " for a warning, so
  // tests can search or compare the whole text.
  static std::string Problems(const TreeLoadResult& r) {
    std::string all;
    for (const TreeProblem& p : r.problems) all += (p.error ? "E: " : "W: ") + p.text + "\n";
    return all;
  }
  TaskRegistry registry_;
};

TEST_F(TreeLoader, FieldsAndVariablesReachTheTasks) {
  // Three sibling nodes cover the ways to give a value: the first sets every field and binds two
  // to variables, the second gives the enumeration by number and leaves most fields out, the third
  // gives a literal where a variable would also do. The "comment" key must not raise a warning, as
  // the test expects no problems at all.
  TreeLoadResult r = Load(R"({
    "name": "demo",
    "variables": {"runs": {"type": "Int", "value": 10}, "worker": {"type": "GameObject"}},
    "root": {"type": "Sequence", "name": "all", "comment": "notes are fine", "children": [
      {"type": "Fields", "name": "first", "key": "hello", "times": 3, "scale": 0.5, "flag": true,
       "keys": ["a", "b"], "offset": [1, -2], "at": [1, 2, 3], "mode": "UIItem",
       "target": {"var": "worker"}, "count": {"var": "runs"}},
      {"type": "Fields", "key": "x", "mode": 0, "count": {"var": "runs"}},
      {"type": "Fields", "key": "y", "count": 5}
    ]}
  })");
  ASSERT_TRUE(r.Loaded()) << Problems(r);
  EXPECT_TRUE(r.problems.empty()) << Problems(r);
  BehaviorTree& tree = *r.tree;
  EXPECT_EQ(tree.Name(), "demo");
  // A cast to a reference throws std::bad_cast if the loader made another type, so the test fails
  // here rather than reading a wrong object.
  auto& seq = dynamic_cast<Sequence&>(*tree.Root());
  ASSERT_EQ(seq.ChildCount(), 3u);
  auto& first = dynamic_cast<FieldsTask&>(seq.Child(0));
  // The description joins type, given name and the node's path in the JSON, counted from 0.
  EXPECT_EQ(first.Describe(), "Fields \"first\" at /root/children/0");
  EXPECT_EQ(first.key, "hello");
  EXPECT_EQ(first.times, 3);
  EXPECT_FLOAT_EQ(first.scale, 0.5f);
  EXPECT_TRUE(first.flag);
  EXPECT_EQ(first.keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first.offset, Vec2(1, -2));
  EXPECT_EQ(first.at, Vec3(1, 2, 3));
  EXPECT_EQ(first.mode, Mode::UIItem);
  EXPECT_TRUE(first.target.IsBound());
  auto& second = dynamic_cast<FieldsTask&>(seq.Child(1));
  EXPECT_EQ(second.mode, Mode::None) << "an enumeration may be given by number";
  EXPECT_EQ(second.times, 1) << "a field the script leaves out keeps its default";

  // One tick runs all three children, as each succeeds at once. The first two raise "runs" from 10
  // to 11 to 12, and the third raises its own 5 to 6.
  EXPECT_EQ(tree.Tick(), TaskStatus::Success);
  EXPECT_EQ(tree.GetBlackboard().Get<int>("runs"), 12) << "two tasks share the variable";
  EXPECT_EQ(dynamic_cast<FieldsTask&>(seq.Child(2)).count.Get(), 6) << "an unbound field";
}

// Scripts that must be refused, and a piece of the line that says why.
struct BadScript {
  const char* what;
  const char* text;
  // A piece of the message, not the whole, so a case pins down only the part that matters to it.
  const char* says;
};

// Takes Load and Problems from the fixture and adds the parameter.
class RefusedScripts : public TreeLoader, public ::testing::WithParamInterface<BadScript> {};

TEST_P(RefusedScripts, AreRefusedNamingTheNode) {
  const BadScript& c = GetParam();
  TreeLoadResult r = Load(c.text);
  EXPECT_FALSE(r.Loaded()) << c.what;
  // Searches all the problems together, so other lines may be reported beside the expected one.
  EXPECT_NE(Problems(r).find(c.says), std::string::npos) << c.what << "\n" << Problems(r);
}

void PrintTo(const BadScript& c, std::ostream* os) {
  *os << c.what;
}

// The two oversized numbers fail at different stages: 1e9999 exceeds a double and is refused as
// JSON, while 1e300 parses but doesn't fit the float field "scale". In the deep unknown type, the
// Selector is the second child of the root and the bad node its first child, hence
// /root/children/1/children/0. Decorators take one node under "child" and composites a list under
// "children"; mixing them up is an error both ways.
INSTANTIATE_TEST_SUITE_P(
    TreeLoader, RefusedScripts,
    ::testing::Values(
        BadScript{"not JSON", R"({"root": )", "not JSON"},
        BadScript{"a number beyond any double", R"({"root": 1e9999})", "not JSON"},
        BadScript{"no root", R"({"name": "x"})", "no \"root\""},
        BadScript{"a list instead of a tree", R"([1, 2])", "must be an object"},
        BadScript{"unknown type, deep down",
                  R"({"root": {"type": "Sequence", "children": [{"type": "Probe"},
                     {"type": "Selector", "children": [{"type": "ShowDialg"}]}]}})",
                  "unknown task type \"ShowDialg\" at /root/children/1/children/0"},
        BadScript{"node without type", R"({"root": {"type": "Sequence", "children": [{}]}})",
                  "the node at /root/children/0 has no \"type\""},
        BadScript{"wrong kind of value",
                  R"({"root": {"type": "Fields", "name": "f", "key": "k", "times": "two"}})",
                  "field \"times\" of Fields \"f\" at /root must be a whole number, not \"two\""},
        BadScript{"fraction for a whole number",
                  R"({"root": {"type": "Fields", "key": "k", "times": 1.5}})", "whole number"},
        BadScript{"number too large for a float",
                  R"({"root": {"type": "Fields", "key": "k", "scale": 1e300}})", "a number"},
        BadScript{"missing required field", R"({"root": {"type": "Fields"}})",
                  "field \"key\" of Fields at /root is missing"},
        BadScript{"unknown enumeration member",
                  R"({"root": {"type": "Fields", "key": "k", "mode": "Glow"}})",
                  "one of None Mask UIItem"},
        BadScript{"short vector", R"({"root": {"type": "Fields", "key": "k", "at": [1, 2]}})",
                  "three numbers"},
        BadScript{"list with a number in it",
                  R"({"root": {"type": "Fields", "key": "k", "keys": ["a", 1]}})",
                  "a list of texts"},
        BadScript{"undeclared variable",
                  R"({"root": {"type": "Fields", "key": "k", "count": {"var": "nope"}}})",
                  "names the variable \"nope\", which is not declared"},
        BadScript{"variable of another kind",
                  R"({"variables": {"who": {"type": "GameObject"}},
                      "root": {"type": "Fields", "key": "k", "count": {"var": "who"}}})",
                  "holds GameObject, not Int"},
        BadScript{"scene object given as a literal",
                  R"({"root": {"type": "Fields", "key": "k", "target": "木材采集区"}})",
                  "null or a variable"},
        BadScript{"variable of unknown type",
                  R"({"variables": {"v": {"type": "Colour"}}, "root": {"type": "Probe"}})",
                  "unknown type \"Colour\""},
        BadScript{"variable value of the wrong kind",
                  R"({"variables": {"v": {"type": "Float", "value": "fast"}},
                      "root": {"type": "Probe"}})",
                  "variable \"v\" (Float) must be a number"},
        BadScript{"leaf with children",
                  R"({"root": {"type": "Probe", "children": [{"type": "Probe"}]}})",
                  "Probe at /root takes no children"},
        BadScript{"decorator without its child", R"({"root": {"type": "Inverter"}})",
                  "Inverter at /root needs a node under \"child\""},
        BadScript{"decorator with a list",
                  R"({"root": {"type": "Repeat", "children": [{"type": "Probe"}]}})",
                  "takes one node under \"child\""},
        BadScript{"composite with one child object",
                  R"({"root": {"type": "Sequence", "child": {"type": "Probe"}}})",
                  "takes a list under \"children\""},
        BadScript{"children not a list", R"({"root": {"type": "Sequence", "children": 3}})",
                  "must be a list"}));

TEST_F(TreeLoader, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string text = R"({"root": )";
  for (int i = 0; i < 100000; ++i) text += R"({"type": "Inverter", "child": )";
  text += R"({"type": "Probe"})";
  // Closes every Inverter, and the line after closes the outer object, so the text is well-formed
  // and the depth limit is what refuses it.
  for (int i = 0; i < 100000; ++i) text += "}";
  text += "}";
  TreeLoadResult r = Load(text);
  EXPECT_FALSE(r.Loaded());
  EXPECT_NE(Problems(r).find("nested deeper than 64 levels"), std::string::npos);
}

// A misspelt field is only a warning, so the tree still loads and the task keeps its default for
// the field that was meant.
TEST_F(TreeLoader, UnknownFieldsLoadWithAWarning) {
  TreeLoadResult r = Load(
      R"({"root": {"type": "Fields", "name": "f", "key": "k", "tagetName": "x"}, "extra": 1})");
  ASSERT_TRUE(r.Loaded()) << Problems(r);
  EXPECT_EQ(r.ErrorCount(), 0u);
  // Compares the full text, which fixes the order too: the tree's own keys come before those of
  // its nodes.
  EXPECT_EQ(Problems(r),
            "W: unknown key \"extra\" of the tree is ignored\n"
            "W: unknown field \"tagetName\" of Fields \"f\" at /root is ignored\n");
}

TEST_F(TreeLoader, ProblemsAreLoggedUnderTheTreeName) {
  // The log is shared static state: echo is turned off for the errors expected here, old lines are
  // cleared so they can't satisfy the checks, and echo is turned back on at the end.
  Log::SetEcho(false);
  Log::Clear();
  TreeLoadResult r = Load(R"({"root": {"type": "Sequence", "children": [{"type": "Nope"}]}})");
  LogProblems("新手引导", r);
  EXPECT_TRUE(Log::Contains(
      LogLevel::Error, "behaviour tree 新手引导: unknown task type \"Nope\" at /root/children/0"));
  // A closing line with the error count follows the individual problems.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "behaviour tree 新手引导: not loaded (1 errors)"));
  Log::SetEcho(true);
}

}  // namespace
}  // namespace keel::bt
