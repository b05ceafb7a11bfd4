// Routine scheduling: waits are checked once per frame after the components' Update.
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"

namespace keel {
namespace {
// Drives coroutines on one thread: Start takes over a routine and resumes it at once, and each
// Update resumes the entries whose wait has ended. Awaitables write their wait into the promise,
// Ready checks it against the runner's clock, and Step works through awaited children before their
// parent. This pointer is how awaitables find that clock; it is set only while a runner resumes a
// routine. Stopping merely marks an entry, and Sweep frees the coroutine frame later.
thread_local RoutineRunner* gActive = nullptr;

// Puts back the previous runner, not null, so a routine that starts another one still finds its
// clock after the nested Resume returns.
struct ActiveScope {
  RoutineRunner* previous;
  explicit ActiveScope(RoutineRunner* r) : previous(gActive) { gActive = r; }
  ~ActiveScope() { gActive = previous; }
};

const Time& ActiveTime() {
  // A wait outside any runner is a programming error; the assertion points straight at it.
  RoutineRunner* runner = RoutineRunner::Active();
  if (!runner) std::terminate();
  return runner->GetTime();
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // Rethrows the exception in flight to learn its type. Swallowing it lets the coroutine go on to
  // its final suspend point, so a failed child looks finished to its parent.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  // Called for its check alone: awaiting a child outside a runner ends the program here.
  ActiveTime();
  child.resume();
  if (child.done()) {
    child.destroy();
    return false;  // the child ended at once: go on without waiting a frame
  }
  parent.promise().child = child;
  return true;
}

void Seconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::Wait::ScaledSeconds;
  h.promise().resumeAt = ActiveTime().time + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::Wait::RealSeconds;
  h.promise().resumeAt = ActiveTime().realtimeSinceStartup + seconds;
}

void Until::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::Wait::Condition;
  h.promise().condition = condition;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::Wait::Frame;
  h.promise().resumeFrame = ActiveTime().frameCount + 1;
}

RoutineRunner* RoutineRunner::Active() {
  return gActive;
}

RoutineRunner::~RoutineRunner() {
  StopEverything();
}

void RoutineRunner::Start(Component* owner, std::string name, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  // Entries live in their own heap blocks, so the reference held by Resume survives when the
  // routine starts others and the vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(name), h}));
  ++live_[owner];
  Resume(*entries_.back());
}

void RoutineRunner::MarkStopped(Entry& entry) {
  // Without this return a second stop would lower the owner's count twice and hide its other
  // routines from StopAll.
  if (entry.stopped) return;
  entry.stopped = true;
  auto it = live_.find(entry.owner);
  if (it != live_.end() && --it->second == 0) live_.erase(it);
}

void RoutineRunner::Resume(Entry& entry) {
  ActiveScope scope(this);
  // Sweep keeps running entries, because destroying a coroutine frame that is still executing is
  // undefined behaviour.
  entry.running = true;
  bool ended = Step(entry.handle);
  entry.running = false;
  if (ended) MarkStopped(entry);
}

bool RoutineRunner::Ready(const Routine::promise_type& p) const {
  switch (p.wait) {
    case Routine::Wait::None:
      return true;
    case Routine::Wait::ScaledSeconds:
      // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1, yet must end a
      // wait until 1.
      return time_.time >= p.resumeAt - 1e-9;
    case Routine::Wait::RealSeconds:
      return time_.realtimeSinceStartup >= p.resumeAt - 1e-9;
    case Routine::Wait::Condition:
      return !p.condition || p.condition();
    case Routine::Wait::Frame:
      return time_.frameCount >= p.resumeFrame;
  }
  return true;
}

bool RoutineRunner::Step(Routine::Handle h) {
  auto& p = h.promise();
  if (p.child) {
    // While a child is present the parent's own wait is not looked at. Once the child ends, the
    // parent resumes in this same call, without losing a frame.
    if (!Step(p.child)) return false;
    p.child.destroy();
    p.child = {};
  } else if (!Ready(p)) {
    return false;
  }
  // Cleared before the resume, since the routine's next await writes its new wait during that
  // call.
  p.wait = Routine::Wait::None;
  p.condition = nullptr;
  h.resume();
  return h.done();
}

void RoutineRunner::Stop(const Component* owner, const std::string& name) {
  if (!live_.count(owner)) return;
  for (auto& e : entries_)
    if (e->owner == owner && e->name == name) MarkStopped(*e);
  Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
  if (!live_.count(owner)) return;
  for (auto& e : entries_)
    if (e->owner == owner) MarkStopped(*e);
  Sweep();
}

void RoutineRunner::StopEverything() {
  for (auto& e : entries_) MarkStopped(*e);
  Sweep();
}

void RoutineRunner::Update() {
  // Routines started during this pass wait for the next frame's pass.
  updating_ = true;
  // Sweep does nothing during the pass, so the list can only grow and these indices stay valid.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && !e.running) Resume(e);
  }
  updating_ = false;
  Sweep();
}

void RoutineRunner::Sweep() {
  // A routine that stops itself is freed once it has left its frame.
  if (updating_) return;
  // The living keep their order; the stopped wait in dead_ (kept between frames, so a sweep
  // allocates nothing) until their frames are destroyed. Destroying one may stop and sweep
  // others: that sweep only adds them to dead_, and this loop destroys them too.
  std::size_t kept = 0;
  for (auto& e : entries_) {
    if (!e->stopped || e->running)
      entries_[kept++] = std::move(e);
    else
      dead_.push_back(std::move(e));
  }
  entries_.resize(kept);
  if (destroying_) return;
  destroying_ = true;
  for (std::size_t i = 0; i < dead_.size(); ++i) dead_[i]->handle.destroy();
  dead_.clear();
  destroying_ = false;
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

std::size_t RoutineRunner::Count(const Component* owner, const std::string& name) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(),
      [&](const auto& e) { return !e->stopped && e->owner == owner && e->name == name; }));
}

}  // namespace keel
