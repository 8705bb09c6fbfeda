#pragma once
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "framework/utils/SynchronizedEvent.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// The failures of one update pass, reported together after it.
class CompoundException : public Engyn::Exception {
 public:
  static constexpr const char* _desc = "Multiple Exceptions thrown:";
  static constexpr const char* _indent = "    ";
  static constexpr const char* _countPrefix = ". ";
  static constexpr const char* _descPrefix = ": ";

  explicit CompoundException(std::vector<std::exception_ptr> exceptions);

  const std::vector<std::exception_ptr>& Exceptions() const { return _exceptions; }
  void SetExceptions(std::vector<std::exception_ptr> exceptions);

  // "Multiple Exceptions thrown:", then per exception its number, ". " and one line per level
  // of it and its inner exceptions, indented four spaces per level: "<Type>: <message>".
  const std::string& Message() const { return _msg; }
  const char* what() const noexcept override { return _msg.c_str(); }
  std::string ToString() const override;

  // Nothing for an empty list. Else each exception goes, in order, to the Triggered handlers;
  // without a handler, outside play mode (tools) a CompoundException of them is thrown, and
  // in play each is logged as an exception entry.
  static void Trigger(std::span<const std::exception_ptr> exceptions);
  static std::string GetString(std::span<const std::exception_ptr> exceptions);

  // The process-wide handler of pass failures; subscribing is thread-safe.
  static SynchronizedEvent<const std::exception_ptr&>& Triggered();

 private:
  std::vector<std::exception_ptr> _exceptions;
  std::string _msg;
};

}  // namespace Lanternfold::Utils
