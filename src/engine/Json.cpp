// Field readers that tolerate absent or mistyped fields by keeping the fallback.
#include "engine/Json.h"

#include <cstdio>

namespace keel {

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // Not only syntax: a number too large for a double is an out-of-range error.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

float JsonFloat(const Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

int JsonInt(const Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int>() : fallback;
}

bool JsonBool(const Json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string JsonString(const Json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Vec2 JsonVec2(const Json& j, const char* key, Vec2 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() < 2) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Vec3 JsonVec3(const Json& j, const char* key, Vec3 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() < 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

std::optional<Color> ParseColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  unsigned r = 0, g = 0, b = 0, a = 255;
  int n = text.size() == 9 ? std::sscanf(text.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a)
                           : std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
  if (n < 3) return std::nullopt;
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color JsonColor(const Json& j, const char* key, Color fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return fallback;
  return ParseColor(it->get<std::string>()).value_or(fallback);
}

}  // namespace keel
