// JSON through nlohmann-json: rows mapped by field name, missing fields keep their defaults.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector.h"

// Numbers read into int or float fields must fit them: a table cell holding 1e19 or a saved
// language of 1e300 is refused with an out-of-range error instead of an undefined conversion.
// (Every reader of JSON in the game includes this header, so these are the conversions used.)
namespace nlohmann {
template <>
struct adl_serializer<int, void> {
  static void to_json(json& j, int value) { j = static_cast<json::number_integer_t>(value); }
  static void from_json(const json& j, int& value) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    if (j.is_number_integer()) {
      auto n = j.get<json::number_integer_t>();
      if (n >= lo && n <= hi) {
        value = static_cast<int>(n);
        return;
      }
    } else if (j.is_number_unsigned()) {
      auto n = j.get<json::number_unsigned_t>();
      if (n <= static_cast<json::number_unsigned_t>(hi)) {
        value = static_cast<int>(n);
        return;
      }
    } else if (j.is_number_float()) {
      double d = j.get<double>();
      if (d > static_cast<double>(lo) - 1.0 && d < static_cast<double>(hi) + 1.0) {
        value = static_cast<int>(d);  // fractions are cut, as before
        return;
      }
    } else if (j.is_boolean()) {
      value = j.get<bool>() ? 1 : 0;
      return;
    } else {
      throw json::type_error::create(
          302, std::string("type must be number, but is ") + j.type_name(), &j);
    }
    throw json::out_of_range::create(406, "number " + j.dump() + " does not fit an integer", &j);
  }
};

template <>
struct adl_serializer<float, void> {
  static void to_json(json& j, float value) { j = static_cast<json::number_float_t>(value); }
  static void from_json(const json& j, float& value) {
    if (!j.is_number()) {
      throw json::type_error::create(
          302, std::string("type must be number, but is ") + j.type_name(), &j);
    }
    double d = j.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
      throw json::out_of_range::create(406, "number " + j.dump() + " does not fit a float", &j);
    }
    value = static_cast<float>(d);
  }
};
}  // namespace nlohmann

namespace keel {

using Json = nlohmann::json;

// A JSON conversion error with the name of the field it happened in ("LvNum: type must be
// number, but is string"); nested rows add their field names in front.
class JsonFieldError : public Json::exception {
 public:
  JsonFieldError(const char* field, const Json::exception& cause)
      : Json::exception(cause.id, (std::string(field) + ": " + Reason(cause)).c_str()) {}
  // The message without the library's "[json.exception.type_error.302] " prefix.
  static std::string Reason(const std::exception& e);
};

// One field of a mapped struct: absent keeps the fallback (and so does null, where the mapping
// allows it), present must convert.
template <typename T>
void ReadJsonField(const Json& j, const char* field, T& out, const T& fallback,
                   bool nullKeepsFallback = false) {
  auto it = j.find(field);
  if (it == j.end() || (nullKeepsFallback && it->is_null())) {
    out = fallback;
    return;
  }
  try {
    out = it->template get<T>();
  } catch (const Json::exception& e) {
    throw JsonFieldError(field, e);
  }
}

// A row that is no JSON object (a number where a row should be) cannot be mapped.
inline void RequireJsonObject(const Json& j) {
  if (!j.is_object())
    throw Json::type_error::create(
        306, std::string("expected an object, but found ") + j.type_name(), &j);
}

}  // namespace keel

#define KEEL_JSON_TO_FIELD(field) j[#field] = o.field;
#define KEEL_JSON_FROM_FIELD(field) keel::ReadJsonField(j, #field, o.field, d.field, nullable);

// Both directions of a mapping; nullable: whether a null keeps the field's default.
#define KEEL_JSON_MAPPING(Type, nullableFields, ...)                             \
  inline void to_json(nlohmann::json& j, const Type& o) {                        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEL_JSON_TO_FIELD, __VA_ARGS__))   \
  }                                                                              \
  inline void from_json(const nlohmann::json& j, Type& o) {                      \
    keel::RequireJsonObject(j);                                                  \
    const Type d{};                                                              \
    [[maybe_unused]] const bool nullable = nullableFields;                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEL_JSON_FROM_FIELD, __VA_ARGS__)) \
  }

// Maps a struct's fields by name in both directions; a field missing from the JSON keeps the
// value a default-constructed struct has, a field that does not convert names itself.
#define KEEL_JSON_FIELDS(Type, ...) KEEL_JSON_MAPPING(Type, false, __VA_ARGS__)
// The same for tables exported with null for blank cells: a null keeps the default.
#define KEEL_JSON_NULLABLE_FIELDS(Type, ...) KEEL_JSON_MAPPING(Type, true, __VA_ARGS__)

namespace keel {

// Parses text; on failure (bad syntax, a number too large for a double) returns nothing and
// puts a message with the byte position in *error.
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

// Parses a JSON array of rows into T; on failure returns nothing and explains in *error.
template <typename T>
std::optional<std::vector<T>> ParseRows(const std::string& text, std::string* error = nullptr) {
  std::optional<Json> json = ParseJson(text, error);
  if (!json) return std::nullopt;
  if (!json->is_array()) {
    if (error) *error = "expected a JSON array of rows";
    return std::nullopt;
  }
  std::size_t i = 0;
  try {
    std::vector<T> rows;
    rows.reserve(json->size());
    for (; i < json->size(); ++i) rows.push_back((*json)[i].get<T>());
    return rows;
  } catch (const Json::exception& e) {
    if (error) *error = "row " + std::to_string(i + 1) + ": " + JsonFieldError::Reason(e);
    return std::nullopt;
  }
}

// Field readers for hand-written mappings (scene and panel assets). An absent field keeps the
// fallback; so does a scalar of another type. A number that does not fit, or a vector that is
// not a list of numbers, throws a JsonFieldError naming the field: the asset is broken.
float JsonFloat(const Json& j, const char* key, float fallback);
int JsonInt(const Json& j, const char* key, int fallback);
bool JsonBool(const Json& j, const char* key, bool fallback);
std::string JsonString(const Json& j, const char* key, const std::string& fallback = {});
Vec2 JsonVec2(const Json& j, const char* key, Vec2 fallback);
Vec3 JsonVec3(const Json& j, const char* key, Vec3 fallback);
// Colours are "#RRGGBB" or "#RRGGBBAA".
Color JsonColor(const Json& j, const char* key, Color fallback);
std::optional<Color> ParseColor(const std::string& text);

}  // namespace keel
