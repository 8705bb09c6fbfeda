/*
 * Runs stored calls in list order, testing each target for null or destroyed just before its call.
 */
#include "platform/engyn/core/PersistentEvent.hpp"

namespace Engyn {

void detail::InvokePersistentCalls(const std::vector<PersistentCall>& calls) {
  for (const PersistentCall& c : calls)
    if (c.target && !c.target->IsDestroyed()) InvokeMethod(*c.target, c.method, c.argument);
}

}  // namespace Engyn
