#pragma once
#include <memory>

#include "game/model/ModelError.hpp"
#include "platform/engyn/core/Exceptions.hpp"

// Carries a model error where an operation cannot fail softly; the message is the error's text.
class ModelException : public Engyn::Exception {
 public:
  explicit ModelException(ModelErrorPtr error)
      : Engyn::Exception(error ? error->ToString() : std::string()), _error(std::move(error)) {}

  const ModelErrorPtr& Error() const { return _error; }

 private:
  ModelErrorPtr _error;
};
