#pragma once
#include "platform/engyn/core/Exceptions.hpp"

// Thrown by a pool that refuses a change (a negative amount set).
class ResourceException : public Engyn::Exception {
 public:
  using Engyn::Exception::Exception;
};
