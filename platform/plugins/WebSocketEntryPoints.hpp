#pragma once
#include <cstdint>
#include <string>

namespace Engyn::Plugins {

// A native socket's handle: 0 is none.
using WebSocketHandle = uintptr_t;

// Its layout is repeated in platform/websocket, which links nothing of the engine.
// Receives a socket's events on the socket's own thread; each call may only hand the event on.
// `reason` is the innermost cause of an error, none when there is none.
struct WebSocketListener {
  void* context = nullptr;
  void (*opened)(void* context) = nullptr;
  void (*closed)(void* context) = nullptr;
  void (*error)(void* context, const char* message, const char* reason) = nullptr;
  void (*message)(void* context, const char* text, int32_t length) = nullptr;
};

// The WebSocket entry points of the native library. Texts are NUL-terminated UTF-8 copies that
// live for the call; a buffer holds exactly the length the library announced; a bool is a
// 32-bit integer, nonzero meaning true.
struct WebSocketEntryPoints {
  WebSocketHandle (*LFEngynWebSocketsCreate)() = nullptr;
  void (*LFEngynWebSocketAddUrl)(WebSocketHandle, const char* scheme, const char* host, const char* path,
                                 int32_t port) = nullptr;
  void (*LFEngynWebSocketAddProtocol)(WebSocketHandle, const char* protocol) = nullptr;
  void (*LFEngynWebSocketConnect)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketDisconnect)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketPing)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketOnWillGoBackground)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketOnWasOnBackground)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketUpdate)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketSend)(WebSocketHandle, const char* text) = nullptr;
  int32_t (*LFEngynWebSocketGetState)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketIsConnected)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketIsConnecting)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketInStandby)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketGetConnectedUrlIndex)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketGetMessageLength)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketGetMessage)(WebSocketHandle, uint8_t* buffer) = nullptr;
  int32_t (*LFEngynWebSocketGetErrorCode)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketGetErrorLenght)(WebSocketHandle) = nullptr;
  int32_t (*LFEngynWebSocketGetError)(WebSocketHandle, uint8_t* buffer) = nullptr;
  uintptr_t (*LFEngynWebSocketDestroy)(WebSocketHandle) = nullptr;
  void (*LFEngynWebSocketSetProxy)(const char* host, int32_t port) = nullptr;
  void (*LFEngynWebSocketSetVerbose)(int32_t verbose) = nullptr;
  void (*LFEngynWebSocketSetStandbyTimeout)(WebSocketHandle, int32_t seconds) = nullptr;
  // The event-driven form the managed client uses: once set, the socket's events go to the
  // listener instead of waiting to be polled. A cleared listener (all none) is never called again.
  void (*LFEngynWebSocketSetListener)(WebSocketHandle, const WebSocketListener* listener) = nullptr;
  // This socket's own proxy, beside the process-wide one; an empty host means none.
  void (*LFEngynWebSocketSetSocketProxy)(WebSocketHandle, const char* host, int32_t port) = nullptr;
};

// The file of the WebSocket module: beside the executable, else in the build's library folder.
std::string WebSocketModulePath();
// The module's entry points, opened at the first call (the game's start loads no TLS library).
// Throws NotSupportedError naming the path when the module is missing or lacks an entry.
const WebSocketEntryPoints& WebSocketModule();
// Replaces the table WebSocketModule() gives (tests); none restores the module. Returns the previous.
const WebSocketEntryPoints* SetWebSocketEntryPoints(const WebSocketEntryPoints* table);

}  // namespace Engyn::Plugins
