// Runs the routines of every component once per frame and stops them by owner or by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Routine.h"

namespace keel {

class Component;
struct Time;

class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();

  // Runs the routine at once up to its first wait, then once per frame until it ends.
  void Start(Component* owner, std::string name, Routine routine);
  void Stop(const Component* owner, const std::string& name);
  void StopAll(const Component* owner);
  void StopEverything();
  // Resumes every routine whose wait is over.
  void Update();
  std::size_t Count() const;
  std::size_t Count(const Component* owner, const std::string& name) const;

  const Time& GetTime() const { return time_; }
  // The runner whose routine is being started or resumed (awaitables read its clock).
  static RoutineRunner* Active();

 private:
  struct Entry {
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* entry, std::size_t size) noexcept {
      BlockPool::Give(entry, size);
    }
    Component* owner;
    std::string name;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  // Steps a routine (and its awaited child first); true when it has ended.
  bool Step(Routine::Handle h);
  bool Ready(const Routine::promise_type& p) const;
  void Resume(Entry& entry);
  void MarkStopped(Entry& entry);
  void Sweep();

  const Time& time_;
  bool updating_ = false;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> dead_;  // stopped, their frames about to be destroyed
  bool destroying_ = false;
  // Running routines per owner: stopping the routines of a component that has none (every
  // pooled piece going back to its pool) costs nothing. Its entries come from the block pool.
  using LiveCount = std::pair<const Component* const, int>;
  std::unordered_map<const Component*, int, std::hash<const Component*>,
                     std::equal_to<const Component*>, PoolAllocator<LiveCount>>
      live_;
};

}  // namespace keel
