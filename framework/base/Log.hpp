#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engyn {
class Object;
}

// Which levels exist in this build. A level is kept when its own ORLATH_LOG_* flag or a more
// verbose one is defined; b is always kept. The top-level build defines one flag for all code
// (ORLATH_LOG_${MG_LOG_LEVEL}, ERROR by default), and every translation unit of one program must
// see the same one.
#if defined(ORLATH_LOG_VERBOSE)
#define ORLATH_LOG_KEEPS_LEVEL 0
#elif defined(ORLATH_LOG_DEBUG)
#define ORLATH_LOG_KEEPS_LEVEL 1
#elif defined(ORLATH_LOG_INFO)
#define ORLATH_LOG_KEEPS_LEVEL 2
#elif defined(ORLATH_LOG_WARNING)
#define ORLATH_LOG_KEEPS_LEVEL 3
#elif defined(ORLATH_LOG_ERROR)
#define ORLATH_LOG_KEEPS_LEVEL 4
#else
#define ORLATH_LOG_KEEPS_LEVEL 5
#endif

namespace Lanternfold::Base {

// A message argument: a text, or a callable that builds one.
template <class M>
concept LogMessage =
    !std::is_same_v<M, std::nullptr_t> &&
    (std::convertible_to<const M&, std::string_view> ||
     (std::invocable<const M&> && std::convertible_to<std::invoke_result_t<const M&>, std::string_view>));

// The static logging facade.
//
//   Log::e("Http", "request failed");           // "[Http] request failed" to the sink's LogError
//   Log::d([&] { return "sent " + url; });     // built only when the d level is kept
//   Log::x(exception);  Log::b("opened shop");
//
// A call of a removed level compiles to nothing: its body is discarded at build time and a message
// given as a callable is never called. Texts passed directly are still evaluated by the caller, so
// a message that costs something to build goes in a lambda. The tagged form is chosen whenever two
// texts are given; the message is never used as a pattern, so braces in it pass unchanged.
class Log {
 public:
  static constexpr std::string_view VerboseFlag = "ORLATH_LOG_VERBOSE";
  static constexpr std::string_view DebugFlag = "ORLATH_LOG_DEBUG";
  static constexpr std::string_view InfoFlag = "ORLATH_LOG_INFO";
  static constexpr std::string_view WarningFlag = "ORLATH_LOG_WARNING";
  static constexpr std::string_view ErrorFlag = "ORLATH_LOG_ERROR";
  static constexpr std::string_view TaggedFormat = "[{0}] {1}";

  // Receives v, d, i (Log), w, e and x. Called on the thread that logs.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message, const Engyn::Object* context) = 0;
    virtual void LogWarning(std::string_view message, const Engyn::Object* context) = 0;
    virtual void LogError(std::string_view message, const Engyn::Object* context) = 0;
    virtual void LogException(const std::exception& e, const Engyn::Object* context) = 0;
  };

  // Receives b.
  class IBreadcrumbLogger {
   public:
    virtual ~IBreadcrumbLogger() = default;
    virtual void Leave(std::string_view message) = 0;
  };

  // Writes everything to the engine's console; breadcrumbs as plain messages without context.
  class InternalLogger final : public ILogger, public IBreadcrumbLogger {
   public:
    void Log(std::string_view message, const Engyn::Object* context) override;
    void LogWarning(std::string_view message, const Engyn::Object* context) override;
    void LogError(std::string_view message, const Engyn::Object* context) override;
    void LogException(const std::exception& e, const Engyn::Object* context) override;
    void Leave(std::string_view message) override;
  };

  static const std::shared_ptr<InternalLogger>& DefaultLogger();
  // Install a sink; nullptr restores DefaultLogger. Safe while other threads log: a call in
  // progress finishes on the sink it started with.
  static void SetLogger(std::shared_ptr<ILogger> logger);
  static void SetBreadcrumbLogger(std::shared_ptr<IBreadcrumbLogger> logger);

  template <LogMessage M>
  static void v(const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 0) Write(Level::Verbose, Text(message), context);
  }
  template <LogMessage M>
  static void v(std::string_view tag, const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 0) WriteTagged(Level::Verbose, tag, Text(message), context);
  }
  template <LogMessage M>
  static void d(const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 1) Write(Level::Debug, Text(message), context);
  }
  template <LogMessage M>
  static void d(std::string_view tag, const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 1) WriteTagged(Level::Debug, tag, Text(message), context);
  }
  template <LogMessage M>
  static void i(const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 2) Write(Level::Info, Text(message), context);
  }
  template <LogMessage M>
  static void i(std::string_view tag, const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 2) WriteTagged(Level::Info, tag, Text(message), context);
  }
  template <LogMessage M>
  static void w(const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 3) Write(Level::Warning, Text(message), context);
  }
  template <LogMessage M>
  static void w(std::string_view tag, const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 3) WriteTagged(Level::Warning, tag, Text(message), context);
  }
  template <LogMessage M>
  static void e(const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 4) Write(Level::Error, Text(message), context);
  }
  template <LogMessage M>
  static void e(std::string_view tag, const M& message, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 4) WriteTagged(Level::Error, tag, Text(message), context);
  }
  static void x(const std::exception& e, const Engyn::Object* context = nullptr) {
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 4) WriteException(e, context);
  }
  static void b(std::string_view breadcrumb);

  // "[tag] message".
  static std::string Tagged(std::string_view tag, std::string_view message);

 private:
  enum class Level { Verbose, Debug, Info, Warning, Error };

  template <class M>
  static decltype(auto) Text(const M& message) {
    if constexpr (std::convertible_to<const M&, std::string_view>) {
      return std::string_view(message);
    } else {
      return std::invoke(message);
    }
  }
  static void Write(Level level, std::string_view message, const Engyn::Object* context);
  static void WriteTagged(Level level, std::string_view tag, std::string_view message,
                          const Engyn::Object* context);
  static void WriteException(const std::exception& e, const Engyn::Object* context);
};

}  // namespace Lanternfold::Base
