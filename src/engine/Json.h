// JSON through nlohmann-json: rows mapped by field name, missing fields keep their defaults.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector.h"

// Maps a struct's fields by name in both directions; a field missing from the JSON keeps the
// value a default-constructed struct has.
#define KEEL_JSON_FIELDS(Type, ...) \
  NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace keel {

using Json = nlohmann::json;

// Parses text; on failure returns nothing and puts a message with the byte position in *error.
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
  try {
    std::vector<T> rows;
    rows.reserve(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) rows.push_back((*json)[i].get<T>());
    return rows;
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Field readers for hand-written mappings (scene and panel assets).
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
