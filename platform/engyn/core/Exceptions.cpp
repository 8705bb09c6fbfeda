/*
 * Turns exceptions into text, recursing through inner exceptions so that a chain reads from the
 * outermost error inwards.
 */
#include "platform/engyn/core/Exceptions.hpp"

#include <typeinfo>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

std::string Exception::ToString() const {
  std::string text = GetType().Name() + ": " + _message;
  if (_inner) text += "\n ---> " + ExceptionText(_inner);
  return text;
}

std::string ExceptionText(const std::exception& e) {
  if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->ToString();
  return ExceptionTypeName(e) + ": " + e.what();
}

std::string ExceptionText(const std::exception_ptr& e) {
  // Rethrowing a null pointer is undefined, so it yields empty text.
  if (!e) return {};
  try {
    // Rethrowing is the standard way to reach the object behind an exception_ptr.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ExceptionText(ex);
  } catch (...) {
    return "unknown exception";
  }
}

std::string ExceptionTypeName(const std::exception& e) {
  return TypeOf(typeid(e)).Name();
}

}  // namespace Engyn
