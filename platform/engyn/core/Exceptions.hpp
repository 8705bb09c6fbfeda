#pragma once
#include <exception>
#include <string>

#include "platform/engyn/core/Object.hpp"

namespace Engyn {

// Root of the project's exceptions: a fixed message and an optional inner exception.
class Exception : public std::exception, public Object {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr)
      : _message(std::move(message)), _inner(std::move(inner)) {}
  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& Message() const { return _message; }
  const std::exception_ptr& InnerException() const { return _inner; }
  // "<TypeName>: <message>", then the inner exception's text on its own line.
  std::string ToString() const override;

 private:
  std::string _message;
  std::exception_ptr _inner;
};

#define ENGYN_EXCEPTION(Name, BaseName) \
  class Name : public BaseName {        \
   public:                              \
    using BaseName::BaseName;           \
  };

ENGYN_EXCEPTION(SystemError, Exception)
ENGYN_EXCEPTION(InvalidOperationError, SystemError)
ENGYN_EXCEPTION(ObjectDisposedError, InvalidOperationError)
ENGYN_EXCEPTION(ArgumentError, SystemError)
ENGYN_EXCEPTION(ArgumentNullError, ArgumentError)
ENGYN_EXCEPTION(OutOfRangeError, ArgumentError)
ENGYN_EXCEPTION(FormatError, SystemError)
ENGYN_EXCEPTION(IOError, SystemError)
ENGYN_EXCEPTION(EndOfStreamError, IOError)
ENGYN_EXCEPTION(FileNotFoundError, IOError)
ENGYN_EXCEPTION(SerializationError, SystemError)
ENGYN_EXCEPTION(NotSupportedError, SystemError)
ENGYN_EXCEPTION(NotImplementedError, SystemError)
ENGYN_EXCEPTION(KeyNotFoundError, SystemError)
ENGYN_EXCEPTION(NullReferenceError, SystemError)
ENGYN_EXCEPTION(IndexOutOfRangeError, SystemError)
ENGYN_EXCEPTION(TimeoutError, SystemError)
ENGYN_EXCEPTION(OverflowError, SystemError)
// An object of another type than the one asked for.
ENGYN_EXCEPTION(InvalidCastError, SystemError)
// Use of an engine object after its destruction has been applied.
ENGYN_EXCEPTION(DestroyedObjectError, SystemError)
// A scene object lacks a component the caller needs.
ENGYN_EXCEPTION(MissingComponentError, SystemError)
// A reference that should have been set (a template, a component) is missing.
ENGYN_EXCEPTION(MissingReferenceError, SystemError)

// Text of any exception: ToString() for ours, what() for the standard ones.
std::string ExceptionText(const std::exception& e);
std::string ExceptionText(const std::exception_ptr& e);
// Short type name of the exception ("ArgumentError", "bad_alloc").
std::string ExceptionTypeName(const std::exception& e);

}  // namespace Engyn
