// The script fields of one node. Each node type names its fields and keeps their defaults in
// its own members; the loader hands it the node's JSON, and every value that is missing where
// required, of the wrong kind, or bound to a wrong variable is reported naming the node.
#pragma once

#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/bt/Blackboard.h"
#include "engine/bt/Shared.h"

namespace keel::bt {

// One thing the loader found wrong with a script: errors refuse the tree, warnings do not.
struct TreeProblem {
  bool error = true;
  std::string text;
};

enum class Need { Optional, Required };

class TaskFields {
 public:
  // where: the node as log lines name it (ShowDialog "intro" at /root/children/2).
  TaskFields(const Json& node, Blackboard& board, std::string where,
             std::vector<TreeProblem>& problems)
      : node_(node), board_(board), where_(std::move(where)), problems_(problems) {}

  void Field(const char* name, bool& value, Need need = Need::Optional);
  void Field(const char* name, int& value, Need need = Need::Optional);
  void Field(const char* name, float& value, Need need = Need::Optional);
  void Field(const char* name, std::string& value, Need need = Need::Optional);
  void Field(const char* name, std::vector<std::string>& value, Need need = Need::Optional);
  void Field(const char* name, Vec2& value, Need need = Need::Optional);
  void Field(const char* name, Vec3& value, Need need = Need::Optional);

  // An enumeration given by member name ("UIItem") or by number (2).
  template <typename E>
  void Enum(const char* name, E& value, std::initializer_list<std::pair<const char*, E>> members,
            Need need = Need::Optional) {
    Enum(name, value, std::span<const std::pair<const char*, E>>(members.begin(), members.size()),
         need);
  }
  // The same with the members in a table (an enumeration with many members).
  template <typename E>
  void Enum(const char* name, E& value, std::span<const std::pair<const char*, E>> members,
            Need need = Need::Optional) {
    const Json* j = Find(name, need);
    if (!j) return;
    for (const auto& [memberName, member] : members)
      if ((j->is_string() && j->get<std::string>() == memberName) ||
          (j->is_number_integer() && j->get<long long>() == static_cast<long long>(member))) {
        value = member;
        return;
      }
    std::string expected = "one of";
    for (const auto& member : members) expected += std::string(" ") + member.first;
    Wrong(name, expected, *j);
  }

  // A value, or {"var": "name"} for one of the tree's variables of the same kind.
  template <typename T>
  void Field(const char* name, Shared<T>& value, Need need = Need::Optional) {
    const Json* j = Find(name, need);
    if (!j) return;
    if (j->is_object() && j->contains("var")) {
      BindVariable(name, *j, VariableType(VariableValue(std::in_place_type<T>).index()),
                   [&value, this](const std::string& variable) { value.Bind(&board_, variable); });
      return;
    }
    if constexpr (std::is_same_v<T, ObjectRef> || std::is_same_v<T, ComponentRef>) {
      if (!j->is_null()) Wrong(name, "null or a variable ({\"var\": name})", *j);
    } else {
      T literal = value.Get();
      if (Read(name, *j, literal)) value = Shared<T>(literal);
    }
  }

  // Keys of the node that are neither a node key ("type", "name", "comment", "children",
  // "child") nor a declared field.
  std::vector<std::string> UnusedKeys() const;

 private:
  const Json* Find(const char* name, Need need);
  void Wrong(const char* name, const std::string& expected, const Json& got);
  void BindVariable(const char* name, const Json& ref, VariableType want,
                    const std::function<void(const std::string&)>& bind);
  bool Read(const char* name, const Json& j, bool& value);
  bool Read(const char* name, const Json& j, int& value);
  bool Read(const char* name, const Json& j, float& value);
  bool Read(const char* name, const Json& j, std::string& value);
  bool Read(const char* name, const Json& j, Vec3& value);

  const Json& node_;
  Blackboard& board_;
  std::string where_;
  std::vector<TreeProblem>& problems_;
  std::set<std::string> used_;
};

// How a wrong value reads in a log line: its JSON text, cut short.
std::string ShortJson(const Json& j);

}  // namespace keel::bt
