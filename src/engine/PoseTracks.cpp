// Key frames are filled at load so every key of a track carries each of its channels; posing is
// then a search for the segment and one interpolation per channel.
#include "engine/PoseTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace keel {
namespace {

// An unknown name warns once for each key that uses it, and the key still loads.
Ease EaseNamed(const std::string& name) {
  static const std::map<std::string, Ease> kNames = {
      {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad}, {"InOutSine", Ease::InOutSine}, {"OutBack", Ease::OutBack},
      {"InBack", Ease::InBack},       {"OutBounce", Ease::OutBounce}};
  auto it = kNames.find(name);
  if (it != kNames.end()) return it->second;
  Log::Warning("PoseTracks: unknown ease \"" + name + "\", linear instead");
  return Ease::Linear;
}

// A malformed pair reads the same as an absent one, so in a later key it takes the previous key's
// value instead of failing the load.
std::optional<Vec2> Vec2Of(const Json& key, const char* name) {
  auto it = key.find(name);
  if (it == key.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number())
    return std::nullopt;
  return Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// k is not clamped: an ease that overshoots, such as OutBack, carries the result past b before it
// settles.
Vec2 Lerp(Vec2 a, Vec2 b, float k) {
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

}  // namespace

void PoseTracks::Load(const Json& fields) {
  auto states = fields.find("states");
  if (states == fields.end() || !states->is_object()) return;
  for (const auto& [name, state] : states->items()) {
    StatePose pose;
    pose.loop = JsonBool(state, "loop", false);
    auto tracks = state.find("tracks");
    // A state without a tracks object is not stored, so HasPose is false for it and Apply leaves
    // the children as they are.
    if (tracks == state.end() || !tracks->is_object()) continue;
    for (const auto& [path, keys] : tracks->items()) {
      if (!keys.is_array() || keys.empty()) continue;
      Track track{path, {}};
      for (const Json& k : keys) {
        if (!k.is_object()) continue;
        Key key;
        key.t = JsonFloat(k, "t", 0);
        key.pos = Vec2Of(k, "pos");
        key.scale = Vec2Of(k, "scale");
        if (auto a = k.find("alpha"); a != k.end() && a->is_number()) key.alpha = a->get<float>();
        key.ease = EaseNamed(JsonString(k, "ease", "Linear"));
        if (!track.keys.empty()) {
          const Key& before = track.keys.back();
          // Keys stay in file order, and a time that runs backwards is raised to the one before:
          // 0, 0.5, 0.3 becomes 0, 0.5, 0.5. Pose relies on times that never fall.
          key.t = std::max(key.t, before.t);
          if (!key.pos && before.pos) key.pos = before.pos;
          if (!key.scale && before.scale) key.scale = before.scale;
          if (!key.alpha && before.alpha) key.alpha = before.alpha;
          // A channel only later keys name is not one of the track's channels.
          if (key.pos && !before.pos) key.pos.reset();
          if (key.scale && !before.scale) key.scale.reset();
          if (key.alpha && !before.alpha) key.alpha.reset();
        }
        track.keys.push_back(key);
      }
      if (track.keys.empty()) continue;
      pose.length = std::max(pose.length, track.keys.back().t);
      pose.tracks.push_back(std::move(track));
    }
    states_[name] = std::move(pose);
  }
}

void PoseTracks::LateUpdate() {
  // The lookup is repeated each frame until an Animator turns up, then the pointer is kept.
  if (!animator_) animator_ = GetGameObject()->GetComponent<Animator>();
  if (!animator_ || animator_->CurrentState().empty()) return;
  Apply(animator_->CurrentState(), animator_->StateTime());
}

void PoseTracks::Apply(const std::string& state, double time) {
  auto it = states_.find(state);
  if (it == states_.end()) return;
  const StatePose& pose = it->second;
  float t = static_cast<float>(time);
  if (pose.loop) {
    // The animator's clip length comes before the last key's time, so the tracks wrap together
    // with the clip. With a clip of 2 s and a last key at 1.5 s, time 4.7 poses at 0.7, while 3.8
    // gives 1.8 and holds the last key until the wrap.
    float length = animator_ ? animator_->ClipLength(state) : 0;
    if (length <= 0) length = pose.length;
    // fmod keeps the sign of its input and gives NaN for a zero divisor, hence the floor at 0 and
    // the length test.
    t = length > 0 ? std::fmod(std::max(t, 0.0f), length) : 0;
  }
  for (const Track& track : pose.tracks)
    if (GameObject* target = GetGameObject()->Find(track.path)) Pose(target, track.keys, t);
}

void PoseTracks::Pose(GameObject* target, const std::vector<Key>& keys, float time) {
  // Finds the first key later than time; a is the key before it and b that key. Outside the keys
  // both become the same end key and k stays 0, which holds the pose. With keys at 0 and 0.3, time
  // 0.15 eases halfway between them, and 0.4 holds the second. Where keys share a time, the last
  // of them becomes a, so the pose jumps there. The list must not be empty, which Load ensures.
  std::size_t next = 0;
  while (next < keys.size() && keys[next].t <= time) ++next;
  const Key& a = keys[next == 0 ? 0 : next - 1];
  const Key& b = keys[next < keys.size() ? next : keys.size() - 1];
  float k = 0;
  if (&a != &b && b.t > a.t) k = Evaluate(b.ease, (time - a.t) / (b.t - a.t));
  Transform& transform = target->GetTransform();
  if (a.pos && b.pos) {
    Vec2 p = Lerp(*a.pos, *b.pos, k);
    // Tracks are flat: the child keeps its own depth here, whereas a scale channel sets z to 1.
    transform.SetLocalPosition({p.x, p.y, transform.LocalPosition().z});
  }
  if (a.scale && b.scale) {
    Vec2 s = Lerp(*a.scale, *b.scale, k);
    transform.SetLocalScale({s.x, s.y, 1});
  }
  if (a.alpha && b.alpha) {
    float alpha = *a.alpha + (*b.alpha - *a.alpha) * k;
    // Only one component takes the alpha, a CanvasGroup before an Image before a Text.
    if (auto* group = target->GetComponent<CanvasGroup>())
      group->alpha = alpha;
    else if (auto* image = target->GetComponent<Image>())
      image->color.a = alpha;
    else if (auto* text = target->GetComponent<Text>())
      text->color.a = alpha;
  }
}

}  // namespace keel
