/*
 * Builds the errors thrown when a handle without a live object is dereferenced; ThrowDestroyed
 * still reads the destroyed object's type and name for its message.
 */
#include "platform/engyn/scene/Ref.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn::detail {

void ThrowDestroyed(const EngineObject& object) {
  throw DestroyedObjectError("The " + object.GetType().Name() + " \"" + object.Name() +
                             "\" has been destroyed but is still being used.");
}

void ThrowNullRef() {
  throw NullReferenceError("Object reference not set to an instance of an object.");
}

}  // namespace Engyn::detail
