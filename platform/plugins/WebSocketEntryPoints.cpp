/*
 * Finds the WebSocket module's file, binds its entry points into a table and hands that table out.
 * WebSocketModule opens the module on demand and caches the table, unless a replacement has been
 * set, which takes precedence. The replacement and the cache share one mutex, which is held during
 * the opening too, so threads that arrive together open the module once.
 */
#include "platform/plugins/WebSocketEntryPoints.hpp"

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/SharedLibrary.hpp"

namespace Engyn::Plugins {

namespace {
constexpr const char* ModuleFile = "liblf_engyn_websocket.so";

std::mutex g_mutex;
// Borrowed, not owned: whoever sets it must keep the table alive while it is set or a reference to
// it is in use.
const WebSocketEntryPoints* g_override = nullptr;
// Filled only after a successful Open. When Open throws, this stays empty and the next call tries
// again.
std::optional<WebSocketEntryPoints> g_module;

// When the link cannot be read the result is an empty path, which leaves the module's path as the
// bare file name.
std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Returns a table only when no step threw. Any engine Exception on the way, from opening or from
// binding, becomes one NotSupportedError that carries the path and the cause.
WebSocketEntryPoints Open(const std::string& path) {
  WebSocketEntryPoints t;
  try {
    SharedLibrary lib = SharedLibrary::Open(path.c_str(), true);
// The field's spelling is also the text passed to Bind, so renaming a field, even
// LFEngynWebSocketGetErrorLenght, changes the name asked for.
#define LF_BIND(name) lib.Bind(t.name, #name)
    LF_BIND(LFEngynWebSocketsCreate);
    LF_BIND(LFEngynWebSocketAddUrl);
    LF_BIND(LFEngynWebSocketAddProtocol);
    LF_BIND(LFEngynWebSocketConnect);
    LF_BIND(LFEngynWebSocketDisconnect);
    LF_BIND(LFEngynWebSocketPing);
    LF_BIND(LFEngynWebSocketOnWillGoBackground);
    LF_BIND(LFEngynWebSocketOnWasOnBackground);
    LF_BIND(LFEngynWebSocketUpdate);
    LF_BIND(LFEngynWebSocketSend);
    LF_BIND(LFEngynWebSocketGetState);
    LF_BIND(LFEngynWebSocketIsConnected);
    LF_BIND(LFEngynWebSocketIsConnecting);
    LF_BIND(LFEngynWebSocketInStandby);
    LF_BIND(LFEngynWebSocketGetConnectedUrlIndex);
    LF_BIND(LFEngynWebSocketGetMessageLength);
    LF_BIND(LFEngynWebSocketGetMessage);
    LF_BIND(LFEngynWebSocketGetErrorCode);
    LF_BIND(LFEngynWebSocketGetErrorLenght);
    LF_BIND(LFEngynWebSocketGetError);
    LF_BIND(LFEngynWebSocketDestroy);
    LF_BIND(LFEngynWebSocketSetProxy);
    LF_BIND(LFEngynWebSocketSetVerbose);
    LF_BIND(LFEngynWebSocketSetStandbyTimeout);
    LF_BIND(LFEngynWebSocketSetListener);
    LF_BIND(LFEngynWebSocketSetSocketProxy);
#undef LF_BIND
  } catch (const Exception& e) {
    throw NotSupportedError("WebSockets are not supported: " + path + ": " + e.Message());
  }
  return t;
}
}  // namespace

std::string WebSocketModulePath() {
  std::filesystem::path beside = ExecutableDirectory() / ModuleFile;
  if (std::filesystem::exists(beside)) return beside.string();
#ifdef MG_WEBSOCKET_MODULE_DIR
  std::filesystem::path built = std::filesystem::path(MG_WEBSOCKET_MODULE_DIR) / ModuleFile;
  if (std::filesystem::exists(built)) return built.string();
#endif
  // With no file found, the path beside the executable is still returned, so the error from Open
  // names that place.
  return beside.string();
}

const WebSocketEntryPoints& WebSocketModule() {
  std::lock_guard lock(g_mutex);
  // Checked before the cache, so a test with its own table never causes the module to be opened
  // here.
  if (g_override) return *g_override;
  if (!g_module) g_module = Open(WebSocketModulePath());
  return *g_module;
}

// Changes only what later WebSocketModule() calls give; a reference taken earlier still points at
// its old table. Passing the returned pointer back undoes the change.
const WebSocketEntryPoints* SetWebSocketEntryPoints(const WebSocketEntryPoints* table) {
  std::lock_guard lock(g_mutex);
  const WebSocketEntryPoints* previous = g_override;
  g_override = table;
  return previous;
}

}  // namespace Engyn::Plugins
