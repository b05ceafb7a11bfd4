// The game's build-time configuration object (it has no settings yet).
#pragma once

#include "engine/Json.h"

namespace Oxbeam {

struct GameConfig {};

inline void to_json(keel::Json& j, const GameConfig&) {
  j = keel::Json::object();
}
inline void from_json(const keel::Json& j, GameConfig&) {
  if (!j.is_object())
    throw keel::Json::type_error::create(302, "GameConfig must be a JSON object", &j);
}

}  // namespace Oxbeam
