/*
 * Hands out process-wide instance ids, starting at 1, and counts the objects marked destroyed
 * whose memory has not been freed yet.
 */
#include "platform/engyn/core/EngineObject.hpp"

#include <atomic>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

namespace {
std::atomic<int32_t> g_nextInstanceId{1};
std::atomic<int64_t> g_zombies{0};
}  // namespace

EngineObject::EngineObject() : _instanceId(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

EngineObject::~EngineObject() {
  if (_destroyed) g_zombies.fetch_sub(1, std::memory_order_relaxed);
}

void EngineObject::MarkDestroyed() {
  // A repeated call must not count twice, because the destructor takes back only one.
  if (_destroyed) return;
  _destroyed = true;
  g_zombies.fetch_add(1, std::memory_order_relaxed);
}

int64_t EngineObject::ZombieCount() {
  return g_zombies.load(std::memory_order_relaxed);
}

std::string EngineObject::ToString() const {
  return Name() + " (" + GetType().FullName() + ")";
}

}  // namespace Engyn
