// Reading field values from a node's JSON, with a log-ready line for each bad one.
#include "engine/bt/TaskFields.h"

#include <cmath>
#include <limits>

namespace keel::bt {

namespace {
// A JSON number that fits a float.
bool FloatOf(const Json& j, float* out) {
  if (!j.is_number()) return false;
  // The range is tested as a double, before narrowing: 1e39 is refused because the largest float
  // is about 3.4e38.
  double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(d);
  return true;
}
}  // namespace

std::string ShortJson(const Json& j) {
  // The replace handler substitutes invalid UTF-8; the default one would throw in the middle of
  // reporting a problem.
  std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  // A text of 61 bytes becomes its first 57 plus three dots, so the result never exceeds 60.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

const Json* TaskFields::Find(const char* name, Need need) {
  // Recorded even when the key is absent. UnusedKeys subtracts this set, so it gives a true answer
  // only after the node has declared its fields.
  used_.insert(name);
  if (!node_.is_object()) return nullptr;
  auto it = node_.find(name);
  if (it == node_.end()) {
    // A missing optional field is no problem: the caller gets null and the member keeps its
    // default.
    if (need == Need::Required)
      problems_.push_back(
          {true, "field \"" + std::string(name) + "\" of " + where_ + " is missing"});
    return nullptr;
  }
  return &*it;
}

void TaskFields::Wrong(const char* name, const std::string& expected, const Json& got) {
  problems_.push_back({true, "field \"" + std::string(name) + "\" of " + where_ + " must be " +
                                 expected + ", not " + ShortJson(got)});
}

void TaskFields::BindVariable(const char* name, const Json& ref, VariableType want,
                              const std::function<void(const std::string&)>& bind) {
  const Json& var = ref["var"];
  // The reference must hold "var" alone; {"var": "a", "value": 1} has two keys and is refused.
  if (!var.is_string() || ref.size() != 1) {
    Wrong(name, "a value or {\"var\": name}", ref);
    return;
  }
  std::string variable = var.get<std::string>();
  // The type comes from the blackboard, so variables have to be declared before any node's fields
  // are read.
  std::optional<VariableType> type = board_.TypeOf(variable);
  std::string field = "field \"" + std::string(name) + "\" of " + where_;
  if (!type) {
    problems_.push_back(
        {true, field + " names the variable \"" + variable + "\", which is not declared"});
  } else if (*type != want) {
    // Kinds must match exactly: an Int variable is refused for a Float field, although a literal 3
    // would be accepted there.
    problems_.push_back({true, field + " names the variable \"" + variable + "\", which holds " +
                                   VariableTypeName(*type) + ", not " + VariableTypeName(want)});
  } else {
    bind(variable);
  }
}

bool TaskFields::Read(const char* name, const Json& j, bool& value) {
  if (!j.is_boolean()) {
    Wrong(name, "true or false", j);
    return false;
  }
  value = j.get<bool>();
  return true;
}

bool TaskFields::Read(const char* name, const Json& j, int& value) {
  if (j.is_number()) {
    double d = j.get<double>();
    // Whole values pass however they are written, so 3.0 gives 3 while 2.5 is refused. The limits
    // are checked before the cast because converting an out-of-range double to int is undefined.
    if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max()) {
      value = static_cast<int>(d);
      return true;
    }
  }
  Wrong(name, "a whole number", j);
  return false;
}

bool TaskFields::Read(const char* name, const Json& j, float& value) {
  if (FloatOf(j, &value)) return true;
  Wrong(name, "a number", j);
  return false;
}

bool TaskFields::Read(const char* name, const Json& j, std::string& value) {
  if (!j.is_string()) {
    Wrong(name, "a text", j);
    return false;
  }
  value = j.get<std::string>();
  return true;
}

bool TaskFields::Read(const char* name, const Json& j, Vec3& value) {
  // Filled aside and copied only when all three parts are good, so [1, 2, "x"] leaves the caller's
  // vector as it was.
  Vec3 v;
  if (j.is_array() && j.size() == 3 && FloatOf(j[0], &v.x) && FloatOf(j[1], &v.y) &&
      FloatOf(j[2], &v.z)) {
    value = v;
    return true;
  }
  Wrong(name, "three numbers [x, y, z]", j);
  return false;
}

// The result of Read is not needed here: a bad value has already been added to the problems and
// the member keeps its default.
void TaskFields::Field(const char* name, bool& value, Need need) {
  if (const Json* j = Find(name, need)) Read(name, *j, value);
}

void TaskFields::Field(const char* name, int& value, Need need) {
  if (const Json* j = Find(name, need)) Read(name, *j, value);
}

void TaskFields::Field(const char* name, float& value, Need need) {
  if (const Json* j = Find(name, need)) Read(name, *j, value);
}

void TaskFields::Field(const char* name, std::string& value, Need need) {
  if (const Json* j = Find(name, need)) Read(name, *j, value);
}

void TaskFields::Field(const char* name, std::vector<std::string>& value, Need need) {
  const Json* j = Find(name, need);
  if (!j) return;
  // An empty list counts as a list of texts and replaces the default with an empty vector.
  bool ok = j->is_array();
  if (ok)
    for (const Json& item : *j) ok = ok && item.is_string();
  if (!ok) {
    Wrong(name, "a list of texts", *j);
    return;
  }
  value = j->get<std::vector<std::string>>();
}

void TaskFields::Field(const char* name, Vec2& value, Need need) {
  const Json* j = Find(name, need);
  if (!j) return;
  Vec2 v;
  if (j->is_array() && j->size() == 2 && FloatOf((*j)[0], &v.x) && FloatOf((*j)[1], &v.y)) {
    value = v;
    return;
  }
  Wrong(name, "two numbers [x, y]", *j);
}

void TaskFields::Field(const char* name, Vec3& value, Need need) {
  if (const Json* j = Find(name, need)) Read(name, *j, value);
}

std::vector<std::string> TaskFields::UnusedKeys() const {
  // These keys belong to the loader, which reads the children itself, so a misplaced "child" or
  // "children" is reported there and not as an unknown field.
  static const std::set<std::string> kNodeKeys = {"type", "name", "comment", "children", "child"};
  std::vector<std::string> unused;
  if (!node_.is_object()) return unused;
  for (const auto& [key, value] : node_.items())
    if (!kNodeKeys.count(key) && !used_.count(key)) unused.push_back(key);
  return unused;
}

}  // namespace keel::bt
