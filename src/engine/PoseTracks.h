// The look of an animator's states on drawn widgets: each state moves, scales and fades named
// children of the object along key frames over the state's time, so an interface picture (a
// chest, a medal) shows the state being played. Looping states wrap at their clip length; the
// others hold their last key.
//
// Asset form, next to an Animator on the same object:
//   {"type": "PoseTracks", "states": {"open": {"loop": false, "tracks": {"Lid": [
//       {"t": 0, "pos": [0, 40], "scale": [1, 1], "alpha": 1},
//       {"t": 0.3, "pos": [0, 90], "ease": "OutBack"}]}}}}
// A track animates the channels its first key names; a later key without a channel holds the
// previous value. "ease" shapes the way into that key: Linear (default), InQuad, OutQuad,
// InOutQuad, InOutSine, OutBack, InBack, OutBounce.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Vector.h"

namespace keel {

class Animator;
class GameObject;

class PoseTracks : public Component {
 public:
  void Load(const Json& fields) override;
  // After the animator has advanced its state this frame.
  void LateUpdate() override;
  // Poses the children as the state looks after time seconds.
  void Apply(const std::string& state, double time);
  bool HasPose(const std::string& state) const { return states_.count(state) != 0; }

 private:
  struct Key {
    float t = 0;
    std::optional<Vec2> pos, scale;
    std::optional<float> alpha;
    Ease ease = Ease::Linear;
  };
  struct Track {
    std::string path;
    std::vector<Key> keys;
  };
  struct StatePose {
    bool loop = false;
    float length = 0;  // the last key's time
    std::vector<Track> tracks;
  };

  static void Pose(GameObject* target, const std::vector<Key>& keys, float time);

  std::map<std::string, StatePose> states_;
  Animator* animator_ = nullptr;
};

}  // namespace keel
