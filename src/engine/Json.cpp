// Field readers: absent or mistyped scalars keep the fallback; numbers that do not fit and
// vectors that are not lists of numbers are errors that name the field.
#include "engine/Json.h"

#include <cstdio>

namespace keel {

std::string JsonFieldError::Reason(const std::exception& e) {
  std::string text = e.what();
  if (text.rfind("[json.exception.", 0) == 0) {
    std::size_t end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // Not only syntax: a number too large for a double is an out-of-range error.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

namespace {
// The field's value converted to T; a failure names the field.
template <typename T>
T Convert(const Json& value, const char* key) {
  try {
    return value.get<T>();
  } catch (const Json::exception& e) {
    throw JsonFieldError(key, e);
  }
}

// A list of N numbers, or the fallback when the field is absent.
template <std::size_t N>
bool NumberList(const Json& j, const char* key, float (&out)[N]) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  bool ok = it->is_array() && it->size() >= N;
  for (std::size_t i = 0; ok && i < N; ++i) ok = (*it)[i].is_number();
  if (!ok) {
    auto problem = Json::type_error::create(
        302, "expected a list of " + std::to_string(N) + " numbers, but found " + it->dump(), &*it);
    throw JsonFieldError(key, problem);
  }
  for (std::size_t i = 0; i < N; ++i) out[i] = Convert<float>((*it)[i], key);
  return true;
}
}  // namespace

float JsonFloat(const Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? Convert<float>(*it, key) : fallback;
}

int JsonInt(const Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? Convert<int>(*it, key) : fallback;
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
  float v[2];
  if (!NumberList(j, key, v)) return fallback;
  return {v[0], v[1]};
}

Vec3 JsonVec3(const Json& j, const char* key, Vec3 fallback) {
  float v[3];
  if (!NumberList(j, key, v)) return fallback;
  return {v[0], v[1], v[2]};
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
