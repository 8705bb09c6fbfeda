/*
 * Joins several caught exceptions into one numbered text and passes them on. Trigger is the entry
 * point: it chooses between a subscribed handler, a throw and the log, and only the throw builds a
 * CompoundException. Building one runs GetString, which walks each exception with Describe down
 * its chain of inner exceptions. The Triggered event is shared by the whole process.
 */
#include "framework/utils/CompoundException.hpp"

#include <exception>
#include <utility>

#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Utils {

namespace {

void AppendPrefix(std::string& out, int level) {
  for (int i = 0; i < level; ++i) out += CompoundException::_indent;
}

// An exception_ptr can be inspected only by rethrowing it, so the catch order sorts the types: the
// engine's exception first for its InnerException, then a standard one, which may carry a nested
// pointer. The recursion at level + 1 indents the cause below its effect.
void Describe(std::string& out, const std::exception_ptr& e, int level) {
  if (!e) return;
  std::exception_ptr inner;
  AppendPrefix(out, level);
  try {
    std::rethrow_exception(e);
  } catch (const Engyn::Exception& ex) {
    out += Engyn::ExceptionTypeName(ex);
    out += CompoundException::_descPrefix;
    out += ex.what();
    inner = ex.InnerException();
  } catch (const std::exception& ex) {
    out += Engyn::ExceptionTypeName(ex);
    out += CompoundException::_descPrefix;
    out += ex.what();
    if (auto* nested = dynamic_cast<const std::nested_exception*>(&ex)) inner = nested->nested_ptr();
  } catch (...) {
    out += "Exception";
    out += CompoundException::_descPrefix;
    out += "Unknown exception";
  }
  out += StringUtils::UnixNewLine;
  if (inner) Describe(out, inner, level + 1);
}

}  // namespace

CompoundException::CompoundException(std::vector<std::exception_ptr> exceptions) {
  SetExceptions(std::move(exceptions));
}

void CompoundException::SetExceptions(std::vector<std::exception_ptr> exceptions) {
  _exceptions = std::move(exceptions);
  // Built here once, so that what() can return a pointer without allocating; a pointer taken
  // earlier is invalid after this call.
  _msg = GetString(_exceptions);
}

std::string CompoundException::ToString() const {
  return Engyn::ExceptionTypeName(*this) + _descPrefix + _msg;
}

std::string CompoundException::GetString(std::span<const std::exception_ptr> exceptions) {
  std::string out = _desc;
  out += StringUtils::UnixNewLine;
  int number = 0;
  for (const auto& e : exceptions) {
    out += std::to_string(++number);
    out += _countPrefix;
    Describe(out, e, 0);
  }
  return out;
}

void CompoundException::Trigger(std::span<const std::exception_ptr> exceptions) {
  if (exceptions.empty()) return;
  auto& triggered = Triggered();
  if (!triggered.Empty()) {
    for (const auto& e : exceptions) triggered.Raise(e);
    return;
  }
  if (!Engyn::App::Current().IsPlaying()) {
    throw CompoundException(std::vector<std::exception_ptr>(exceptions.begin(), exceptions.end()));
  }
  for (const auto& e : exceptions) Engyn::Debug::LogException(e);
}

SynchronizedEvent<const std::exception_ptr&>& CompoundException::Triggered() {
  static SynchronizedEvent<const std::exception_ptr&> triggered;
  return triggered;
}

}  // namespace Lanternfold::Utils
