#pragma once
#include <memory>

#include "platform/engyn/core/Object.hpp"

// The base of the game model's error values, handed to completions (a price that cannot be paid,
// a failed purchase). Its text form says what went wrong.
class ModelError : public Engyn::Object {
 protected:
  ModelError() = default;
};

using ModelErrorPtr = std::shared_ptr<ModelError>;
