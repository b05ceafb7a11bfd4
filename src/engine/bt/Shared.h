// A task field that a script either sets to a value or binds to one of the tree's variables
// ({"var": "firstWorker"}); reads and writes go to the variable when it is bound.
#pragma once

#include <string>

#include "engine/bt/Blackboard.h"

namespace keel::bt {

template <typename T>
class Shared {
 public:
  Shared() = default;
  Shared(T value) : value_(std::move(value)) {}  // NOLINT: a literal converts

  T Get() const {
    if (!board_) return value_;
    std::optional<T> v = board_->Get<T>(variable_);
    return v ? *v : T{};
  }
  void Set(T value) {
    if (board_)
      board_->Set(variable_, std::move(value));
    else
      value_ = std::move(value);
  }
  void Bind(Blackboard* board, std::string variable) {
    board_ = board;
    variable_ = std::move(variable);
  }
  bool IsBound() const { return board_ != nullptr; }
  const std::string& Variable() const { return variable_; }

 private:
  T value_{};
  Blackboard* board_ = nullptr;
  std::string variable_;
};

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedString = Shared<std::string>;
using SharedVector3 = Shared<Vec3>;
using SharedGameObject = Shared<ObjectRef>;
using SharedComponent = Shared<ComponentRef>;

}  // namespace keel::bt
