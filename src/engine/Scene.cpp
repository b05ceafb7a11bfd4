// Life cycle rules: Awake once when first active, OnEnable/OnDisable with activation, Start
// before the first Update, OnDestroy once; passes walk the enabled components in creation order.
#include "engine/Scene.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace keel {

// Keeps a tree of game objects and drives their components from creation to deletion. Live objects
// are owned by their parent's child list or by the root list, while the working lists hold raw
// pointers, so destruction is split: handlers run at once and memory is freed later, in
// FlushDestroyed or DestroyAll. Enter, EnableChanged, Leave and KillComponent switch components
// through MarkEnabled, which keeps the step lists and start queue in line with onEnableCalled_.
// Asset trees are built with building_ raised and only then handed to Awaken. RunStarts sets
// started_, without which the step passes skip a component.
Scene::~Scene() {
  DestroyAll();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(this, std::move(name));
  GameObject* raw = object.get();
  // The raw pointer stays good after the moves below, since only the unique_ptr changes hands, not
  // the object.
  Index(raw);
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return raw;
}

void Scene::ComponentAdded(Component* component) {
  // Order numbers only grow, so appending keeps components_ in creation order and no two
  // components of a scene compare equal in EarlierMade.
  component->order_ = nextOrder_++;
  components_.push_back(component);
  // During a build the component stays asleep even in an active object; Awaken enters it once its
  // whole tree has its fields.
  if (building_ == 0 && component->gameObject_->ActiveInHierarchy()) Enter(component);
}

bool Scene::EarlierMade(const Component* a, const Component* b) {
  return a->order_ < b->order_;
}

// Puts the component at its sorted place in each step list, by binary search on order_. Joining
// twice is harmless, as one already present is left alone.
void Scene::JoinSteps(Component* c) {
  for (int step = 0; step < kSteps; ++step) {
    // Bit 1 << step marks a step the component does without: for kFrameStep, which is 1, that is
    // the value 2. The masks given to RunStep must use the same bits, or a component dropped there
    // would come back at its next enabling.
    if (c->withoutStep_ & (1 << step)) continue;
    auto& list = stepping_[step];
    auto at = std::lower_bound(list.begin(), list.end(), c, EarlierMade);
    if (at != list.end() && *at == c) continue;
    std::ptrdiff_t index = at - list.begin();
    list.insert(at, c);
    // Say a pass over A, B, C is calling B at cursor 1. A component inserted at 0 or 1 pushes B to
    // 2, so the cursor follows and C is next; one inserted at 2 leaves the cursor alone and is
    // called next.
    if (index <= cursor_[step]) ++cursor_[step];
  }
}

void Scene::LeaveSteps(Component* c) {
  for (int step = 0; step < kSteps; ++step) {
    auto& list = stepping_[step];
    auto at = std::lower_bound(list.begin(), list.end(), c, EarlierMade);
    if (at == list.end() || *at != c) continue;
    std::ptrdiff_t index = at - list.begin();
    list.erase(at);
    // If B at cursor 1 removes itself from A, B, C, the cursor drops to 0 and the loop's increment
    // lands on C, now at 1. Between passes the cursor is -1, below every index, so nothing moves.
    if (index <= cursor_[step]) --cursor_[step];
  }
}

// Call it before the handler, not after: an OnEnable that disables its own component must find
// onEnableCalled_ already true, or EnableChanged would not answer with OnDisable.
void Scene::MarkEnabled(Component* c, bool enabled) {
  c->onEnableCalled_ = enabled;
  if (!enabled) {
    LeaveSteps(c);
    return;
  }
  JoinSteps(c);
  if (!c->started_) {
    startsPending_ = true;
    // The same component may be queued twice when it is switched off and on before its Start;
    // RunStarts removes the repeats.
    startQueue_.push_back(c);
  }
}

void Scene::Enter(Component* c) {
  if (c->destroyed_) return;
  if (!c->awoken_) {
    // Set before the call, so Awake cannot be entered twice and a change of enabled_ made inside
    // Awake is already handled by EnableChanged.
    c->awoken_ = true;
    c->Awake();
    if (c->destroyed_) return;
  }
  // Everything is tested again because Awake may have disabled the component, deactivated its
  // object, or already brought about OnEnable.
  if (c->enabled_ && !c->onEnableCalled_ && c->gameObject_->ActiveInHierarchy()) {
    MarkEnabled(c, true);
    c->OnEnable();
  }
}

void Scene::EnableChanged(Component* c) {
  // Nothing is lost by returning here: Enter reads enabled_ when the object becomes active and
  // calls OnEnable then.
  if (!c->awoken_ || !c->gameObject_->ActiveInHierarchy()) return;
  if (c->enabled_ && !c->onEnableCalled_) {
    MarkEnabled(c, true);
    c->OnEnable();
  } else if (!c->enabled_ && c->onEnableCalled_) {
    MarkEnabled(c, false);
    c->OnDisable();
  }
}

// The components and children as they were when the walk reached the object: the handlers may
// add, remove or move some. The walks keep them on stacks of the scene's, which the nested walks
// of an activation inside a handler share (each leaves them as it found them), so switching a
// pooled object on or off allocates nothing once the stacks have grown.
void Scene::Awaken(GameObject* object) {
  if (!object->ActiveInHierarchy()) return;
  const std::size_t ownFrom = ownWalk_.size();
  for (const auto& c : object->components_) ownWalk_.push_back(c.get());
  const std::size_t ownTo = ownWalk_.size();
  // Read by index, since a nested walk may grow the stack and move its storage, which would break
  // iterators and references.
  for (std::size_t i = ownFrom; i < ownTo; ++i) Enter(ownWalk_[i]);
  ownWalk_.resize(ownFrom);
  const std::size_t childFrom = childWalk_.size();
  for (const auto& child : object->children_) childWalk_.push_back(child.get());
  const std::size_t childTo = childWalk_.size();
  for (std::size_t i = childFrom; i < childTo; ++i) {
    GameObject* child = childWalk_[i];
    // A handler run earlier in this walk may have destroyed the child or moved it to another
    // parent; such a child is no longer this walk's business.
    if (!child->destroyed_ && child->parent_ == object) Awaken(child);
  }
  childWalk_.resize(childFrom);
}

// The counterpart of Awaken, with the object's own components before its children. It does not ask
// ActiveInHierarchy, because the object is already switched off when its components have to be
// told.
void Scene::Leave(GameObject* object) {
  const std::size_t ownFrom = ownWalk_.size();
  for (const auto& c : object->components_) ownWalk_.push_back(c.get());
  const std::size_t ownTo = ownWalk_.size();
  for (std::size_t i = ownFrom; i < ownTo; ++i) {
    Component* c = ownWalk_[i];
    // Routines stop for disabled components too, so this stands outside the test of
    // onEnableCalled_.
    engine_.Routines().StopAll(c);
    if (c->onEnableCalled_) {
      MarkEnabled(c, false);
      c->OnDisable();
    }
  }
  ownWalk_.resize(ownFrom);
  const std::size_t childFrom = childWalk_.size();
  for (const auto& child : object->children_) childWalk_.push_back(child.get());
  const std::size_t childTo = childWalk_.size();
  // A child switched off by itself has had its OnDisable calls already, and so has everything
  // under it.
  for (std::size_t i = childFrom; i < childTo; ++i)
    if (childWalk_[i]->activeSelf_) Leave(childWalk_[i]);
  childWalk_.resize(childFrom);
}

void Scene::ActivationChanged(GameObject* object, bool nowActive) {
  if (nowActive)
    Awaken(object);
  else
    Leave(object);
}

// Hands over ownership from the parent's children or the roots. The result is null, and parent_
// unchanged, when the object is not in the list it should be in.
std::unique_ptr<GameObject> Scene::TakeOut(GameObject* object) {
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object->parent_ = nullptr;
  return owned;
}

void Scene::Reparent(GameObject* object, GameObject* parent) {
  std::unique_ptr<GameObject> owned = TakeOut(object);
  if (!owned) return;
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  // Runs after both the parent link and the new list are in place, so the transform sees the
  // finished move.
  object->transform_.ParentChanged();
}

// Ends a component's life but not its memory: routines stop, then OnDisable if it was enabled,
// then OnDestroy if it ever awoke. One from a build that failed before waking gets neither
// handler.
void Scene::KillComponent(Component* c) {
  if (c->destroyed_) return;
  engine_.Routines().StopAll(c);
  if (c->onEnableCalled_) {
    MarkEnabled(c, false);
    c->OnDisable();
  }
  c->destroyed_ = true;
  *c->alive_ = false;
  if (c->awoken_) c->OnDestroy();
  // Each erase below searches a whole list, so doing it for every component of a large scene would
  // take time growing with the square of their number.
  if (clearing_) return;  // the whole scene goes: its lists are emptied at once afterwards
  std::erase(components_, c);
  LeaveSteps(c);  // an OnDisable or OnDestroy may have enabled it again
  std::erase(startQueue_, c);
}

void Scene::Kill(GameObject* object) {
  if (object->destroyed_) return;
  // Set before any handler runs, so a handler that destroys the same object again returns at once.
  object->destroyed_ = true;
  Unindex(object);
  *object->alive_ = false;
  for (const auto& c : object->components_) KillComponent(c.get());
  // A copy, since OnDisable and OnDestroy of the children may add to or reorder the list being
  // walked.
  std::vector<GameObject*> children;
  for (const auto& child : object->children_) children.push_back(child.get());
  for (GameObject* child : children) Kill(child);
  // Comes last so that tweens started for this object by its components' dying handlers are ended
  // as well.
  engine_.Tweens().KillOwner(object);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  Kill(object);
  // The object stays in its parent's list until FlushDestroyed, so code still running in one of
  // its components does not lose its memory. The destroyed_ test above keeps an object from being
  // queued twice.
  pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  KillComponent(component);
  GameObject* owner = component->gameObject_;
  auto& list = owner->components_;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it != list.end()) {
    // Ownership moves to the graveyard rather than ending here, because the component may be
    // destroying itself from its own method.
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Scene::FlushDestroyed() {
  std::vector<GameObject*> pending;
  // Swapped out first, so the loop works on a fixed list.
  pending.swap(pendingDestroy_);
  // If a child and later its parent were destroyed, both are pending. The child is taken out of
  // the parent, or of the parent already lying in the graveyard; this works because nothing is
  // freed until the loop is over.
  for (GameObject* object : pending)
    if (auto owned = TakeOut(object)) graveyard_.push_back(std::move(owned));
  graveyard_.clear();
  componentGraveyard_.clear();
}

void Scene::DestroyAll() {
  std::vector<GameObject*> roots;
  for (const auto& r : roots_) roots.push_back(r.get());
  clearing_ = true;
  for (GameObject* r : roots) Kill(r);
  clearing_ = false;
  // These lists only point at objects the roots own, so they are emptied together with the trees
  // and no stale pointer is kept.
  pendingDestroy_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  roots_.clear();
  components_.clear();
  for (auto& list : stepping_) list.clear();
  startQueue_.clear();
  byName_.clear();
}

void Scene::Index(GameObject* object) {
  byName_[object->name_].push_back(object);
}

void Scene::Unindex(GameObject* object) {
  // The entry is sought under the current name_, so a rename has to take the object out before
  // changing the name and index it again afterwards.
  auto it = byName_.find(object->name_);
  if (it == byName_.end()) return;
  std::erase(it->second, object);
  if (it->second.empty()) byName_.erase(it);
}

// Compares the two chains of ancestors from the root down. For A/B and A/C the chains part at
// index 1, and whichever of B and C stands first among A's children decides.
bool Scene::ComesBefore(const GameObject* a, const GameObject* b) const {
  auto chain = [](const GameObject* o) {
    std::vector<const GameObject*> up;
    for (; o; o = o->parent_) up.push_back(o);
    std::reverse(up.begin(), up.end());
    return up;
  };
  std::vector<const GameObject*> ca = chain(a), cb = chain(b);
  std::size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;   // a is b or one of its ancestors
  if (i == cb.size()) return false;  // b is one of a's ancestors
  // When the chains differ from the very top there is no common parent, and the order of the roots
  // counts.
  const auto& siblings = i == 0 ? roots_ : ca[i - 1]->children_;
  for (const auto& sibling : siblings) {
    if (sibling.get() == ca[i]) return true;
    if (sibling.get() == cb[i]) return false;
  }
  return false;
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  GameObject* first = nullptr;
  // The index lists objects in the order they were added to it, which need not be tree order, so
  // every match is compared and not just the first taken.
  for (GameObject* object : it->second) {
    if (object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (!first || ComesBefore(object, first)) first = object;
  }
  return first;
}

// With a slash, the first name must be a root: "UIRoot/LoadingUI/jd" looks for "LoadingUI/jd"
// under each root named UIRoot until one has it. Without one, the name may be anywhere in the
// tree, even after a leading slash, which is simply dropped.
GameObject* Scene::FindIncludingInactive(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_)
      if (!root->IsDestroyed() && root->Name() == rootName)
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    return nullptr;
  }
  return FindByName(path, true);
}

GameObject* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.find('/') != std::string_view::npos) {
    GameObject* found = FindIncludingInactive(path);
    // The path is resolved without regard to activity, and only the object it leads to is tested.
    return found && found->ActiveInHierarchy() ? found : nullptr;
  }
  return FindByName(path, false);
}

// While a tree is built: the names from the asset's root down to the object being read, and
// the objects made so far, which are taken down again if the asset turns out broken.
struct Scene::BuildContext {
  // Grows on entry to BuildTree and shrinks on normal return. After a failure it is left as it
  // was, so it still leads to the object that broke.
  std::vector<std::string> path;
  std::vector<GameObject*> tops;
};

namespace {
// A tree that cannot be read, with the object path and what went wrong there.
class BrokenTree : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string JoinPath(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : "/") + name;
  return path;
}
}  // namespace

// Makes the object, places it, adds its components and then calls itself for the children, which
// never get the clone suffix. Failures while reading placement or components leave as a BrokenTree
// for Instantiate or Load to catch.
GameObject* Scene::BuildTree(const Json& tree, GameObject* parent, bool clone,
                             BuildContext& context) {
  std::string name = JsonString(tree, "name", "GameObject");
  context.path.push_back(name);
  GameObject* object = CreateObject(clone ? name + "(Clone)" : name, parent);
  // A path of one name means a top object of this build; the others hang below it and are
  // destroyed along with it.
  if (context.path.size() == 1) context.tops.push_back(object);
  std::string reading = "its placement";
  try {
    // Written straight to the field, so no ActivationChanged runs on a half-built object.
    object->activeSelf_ = JsonBool(tree, "active", true);
    Transform& t = object->GetTransform();
    t.SetLocalPosition(JsonVec3(tree, "position", {}));
    t.SetLocalEulerAngles(JsonVec3(tree, "rotation", {}));
    t.SetLocalScale(JsonVec3(tree, "scale", Vec3::One()));
    if (auto it = tree.find("components"); it != tree.end() && it->is_array()) {
      for (const Json& fields : *it) {
        std::string type = JsonString(fields, "type");
        std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(type);
        if (!component) {
          // Shared by every scene for the life of the program, so a type used on a thousand
          // objects is reported once.
          static std::set<std::string> reported;
          if (reported.insert(type).second)
            Log::Warning("unknown component type '" + type + "' (first seen on " + name + ")");
          continue;
        }
        reading = "its " + type;
        // Set before the component is added, so it joins its object with the asset's choice
        // already in place.
        component->enabled_ = JsonBool(fields, "enabled", true);
        Component* raw = object->AddComponent(std::move(component));
        raw->Load(fields);
      }
    }
  } catch (const BrokenTree&) {
    throw;
  } catch (const std::exception& e) {
    throw BrokenTree("object " + JoinPath(context.path) + ", " + reading + ": " +
                     JsonFieldError::Reason(e));
  }
  if (auto it = tree.find("children"); it != tree.end() && it->is_array())
    for (const Json& child : *it) BuildTree(child, object, false, context);
  context.path.pop_back();
  return object;
}

void Scene::ReportBrokenAsset(std::string_view source, const std::string& problem) {
  Log::Error("asset " + std::string(source.empty() ? "tree" : source) + " cannot be read at " +
             problem + "; nothing of it is built");
}

GameObject* Scene::Instantiate(const Json& tree, GameObject* parent, bool clone,
                               std::string_view source) {
  BuildContext context;
  ++building_;
  GameObject* object = nullptr;
  try {
    object = BuildTree(tree, parent, clone, context);
  } catch (const BrokenTree& e) {
    --building_;
    // The top is only killed here and leaves the tree at the next FlushDestroyed. Its components
    // that never awoke get no OnDestroy.
    for (GameObject* top : context.tops) Destroy(top);
    ReportBrokenAsset(source, e.what());
    return nullptr;
  }
  --building_;
  // An Instantiate made during another build finds the count still above zero and leaves its
  // objects asleep.
  if (building_ == 0) Awaken(object);
  return object;
}

bool Scene::Load(const Json& sceneAsset, std::string_view source) {
  auto it = sceneAsset.find("roots");
  if (it == sceneAsset.end() || !it->is_array()) {
    Log::Error("scene asset " + std::string(source) + " has no roots");
    return false;
  }
  BuildContext context;
  ++building_;
  try {
    for (const Json& root : *it) BuildTree(root, nullptr, false, context);
  } catch (const BrokenTree& e) {
    --building_;
    for (GameObject* top : context.tops) Destroy(top);
    ReportBrokenAsset(source, e.what());
    return false;
  }
  --building_;
  // Waking starts after the last root is built, so an Awake in the first root can already find
  // objects of the others.
  for (GameObject* root : context.tops) Awaken(root);
  return true;
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
  // A copy, because the calls may add or remove components. Those added meanwhile wait for the
  // next pass, and destroyed ones can still be tested since their memory outlives the call.
  std::vector<Component*> pass = components_;
  for (Component* c : pass) {
    // A component destroyed earlier in this pass is no longer in the live list.
    if (c->destroyed_) continue;
    fn(c);
  }
}

void Scene::RunStarts() {
  // Only a component enabled for the first time brings a start; other frames skip the walk.
  if (!startsPending_) return;
  for (int round = 0; round < 16; ++round) {
    // Cleared before the queue is read, so a Start that enables something new sets it again for
    // the next round.
    startsPending_ = false;
    // Everyone enabled and not yet started, in creation order; starts enabling others bring
    // another round.
    starting_.clear();
    for (Component* c : startQueue_)
      if (c->onEnableCalled_ && !c->started_ && !c->destroyed_) starting_.push_back(c);
    startQueue_.clear();
    std::sort(starting_.begin(), starting_.end(), EarlierMade);
    // Sorting has put repeats side by side, as order_ is unique to a component, so unique removes
    // them all.
    starting_.erase(std::unique(starting_.begin(), starting_.end()), starting_.end());
    if (starting_.empty()) return;
    for (std::size_t i = 0; i < starting_.size(); ++i) {
      Component* c = starting_[i];
      // One switched off by an earlier start is queued again by its next OnEnable.
      if (c->destroyed_ || c->started_ || !c->onEnableCalled_) continue;
      // Set before the call: a Start that switches its own component off and on must not queue it
      // for a second Start.
      c->started_ = true;
      c->Start();
    }
  }
  startsPending_ = true;  // a chain of starts longer than the rounds goes on next frame
}

template <typename Fn>
void Scene::RunStep(Step step, unsigned char without, Fn&& fn) {
  // By index over the live list: what a call enables or disables moves the cursor (JoinSteps,
  // LeaveSteps), so those enabled further on are called in this pass and those before are not.
  std::vector<Component*>& list = stepping_[step];
  std::ptrdiff_t& i = cursor_[step];
  bool found = false;
  for (i = 0; i < static_cast<std::ptrdiff_t>(list.size()); ++i) {
    Component* c = list[static_cast<std::size_t>(i)];
    // A component joins the list on being enabled, which may be before its Start; until then it
    // keeps its place and is passed over.
    if (c->destroyed_ || !c->started_ || !c->onEnableCalled_) continue;
    fn(c);
    // Read after the call, so a bit that the call itself sets counts at once.
    found |= (c->withoutStep_ & without) != 0;
  }
  // Must come before the erase below, so that later joins and leaves see no pass under way and
  // leave the cursor alone.
  i = -1;
  if (found) std::erase_if(list, [without](Component* c) { return c->withoutStep_ & without; });
}

void Scene::RunFixedUpdate() {
  RunStep(kFixedStep, Component::kNoFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
  RunStep(kFrameStep, Component::kNoUpdate, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
  RunStep(kLateStep, Component::kNoLateUpdate, [](Component* c) { c->LateUpdate(); });
}

void Scene::SendPause(bool paused) {
  // Goes over all components rather than a step list, so one that is enabled but has not started
  // is told too.
  ForEachLive([paused](Component* c) {
    if (c->onEnableCalled_) c->OnApplicationPause(paused);
  });
}

void Scene::SendQuit() {
  ForEachLive([](Component* c) {
    if (c->onEnableCalled_) c->OnApplicationQuit();
  });
}

namespace {
// Counts the object itself plus its subtrees: a root with two children, one of which has a child,
// gives 1 + 1 + 2 = 4.
std::size_t CountTree(const GameObject& object) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) n += CountTree(*object.GetChild(i));
  return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  for (const auto& root : roots_) n += CountTree(*root);
  return n;
}

}  // namespace keel
