#include "framework/base/Log.hpp"

#include <atomic>
#include <memory>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/EngineObject.hpp"

namespace Lanternfold::Base {

namespace {
// Sinks are swapped while other threads may log: every access is an atomic load or store of the
// shared_ptr (the library's locked form, which race checkers understand), and each call keeps
// its own reference to the sink it started with.
struct Sinks {
  std::shared_ptr<Log::ILogger> logger = Log::DefaultLogger();
  std::shared_ptr<Log::IBreadcrumbLogger> breadcrumbs = Log::DefaultLogger();
};
Sinks& TheSinks() {
  static auto* sinks = new Sinks();  // never destroyed: logging may run during static teardown
  return *sinks;
}
// The console takes a context only when it is an engine object (a scene object, component or asset).
const Engyn::Object* EngineContext(const Engyn::Object* context) {
  return dynamic_cast<const Engyn::EngineObject*>(context) ? context : nullptr;
}
}  // namespace

void Log::InternalLogger::Log(std::string_view message, const Engyn::Object* context) {
  Engyn::Debug::Log(message, EngineContext(context));
}
void Log::InternalLogger::LogWarning(std::string_view message, const Engyn::Object* context) {
  Engyn::Debug::LogWarning(message, EngineContext(context));
}
void Log::InternalLogger::LogError(std::string_view message, const Engyn::Object* context) {
  Engyn::Debug::LogError(message, EngineContext(context));
}
void Log::InternalLogger::LogException(const std::exception& e, const Engyn::Object* context) {
  Engyn::Debug::LogException(e, EngineContext(context));
}
void Log::InternalLogger::Leave(std::string_view message) {
  Engyn::Debug::Log(message);
}

const std::shared_ptr<Log::InternalLogger>& Log::DefaultLogger() {
  static auto* logger = new std::shared_ptr<InternalLogger>(std::make_shared<InternalLogger>());
  return *logger;
}

void Log::SetLogger(std::shared_ptr<ILogger> logger) {
  if (!logger) logger = DefaultLogger();
  std::atomic_store(&TheSinks().logger, std::move(logger));
}

void Log::SetBreadcrumbLogger(std::shared_ptr<IBreadcrumbLogger> logger) {
  if (!logger) logger = DefaultLogger();
  std::atomic_store(&TheSinks().breadcrumbs, std::move(logger));
}

std::string Log::Tagged(std::string_view tag, std::string_view message) {
  std::string text;
  text.reserve(tag.size() + message.size() + 3);
  text += '[';
  text += tag;
  text += "] ";
  text += message;
  return text;
}

void Log::Write(Level level, std::string_view message, const Engyn::Object* context) {
  auto logger = std::atomic_load(&TheSinks().logger);
  switch (level) {
    case Level::Verbose:
    case Level::Debug:
    case Level::Info:
      logger->Log(message, context);
      break;
    case Level::Warning:
      logger->LogWarning(message, context);
      break;
    case Level::Error:
      logger->LogError(message, context);
      break;
  }
}

void Log::WriteTagged(Level level, std::string_view tag, std::string_view message,
                      const Engyn::Object* context) {
  Write(level, Tagged(tag, message), context);
}

void Log::WriteException(const std::exception& e, const Engyn::Object* context) {
  std::atomic_load(&TheSinks().logger)->LogException(e, context);
}

void Log::b(std::string_view breadcrumb) {
  std::atomic_load(&TheSinks().breadcrumbs)->Leave(breadcrumb);
}

}  // namespace Lanternfold::Base
