/*
 * Builds the messages and throws for the conversion templates in the header. None of these
 * functions returns, so the templates can use the checked pointer straight after the call. A wrong
 * type gives InvalidCastError, a missing value NullReferenceError.
 */
#include "framework/dependency/Instances.hpp"

namespace Lanternfold::Dependency::detail {

void ThrowCast(const Engyn::Object& obj, const Engyn::TypeInfo& to) {
  throw Engyn::InvalidCastError("Unable to cast object of type '" + obj.GetType().FullName() + "' to type '" +
                                to.FullName() + "'.");
}

void ThrowNotObject(const Engyn::TypeInfo& from) {
  throw Engyn::InvalidCastError("Type '" + from.FullName() + "' does not derive from Engyn.Object.");
}

void ThrowNullValue(const Engyn::TypeInfo& to) {
  throw Engyn::NullReferenceError("No instance of the value type '" + to.FullName() + "'.");
}

}  // namespace Lanternfold::Dependency::detail
