#include "platform/engyn/net/WebRequests.hpp"

#include <atomic>

#include "platform/engyn/net/HttpTransport.hpp"

namespace Engyn {

namespace {
std::shared_ptr<IWebTransport>& Slot() {
  static auto* slot = new std::shared_ptr<IWebTransport>();
  return *slot;
}
}  // namespace

std::shared_ptr<IWebTransport> WebRequests::Transport() {
  auto current = std::atomic_load(&Slot());
  if (current) return current;
  // Made at first use. Plain http:// goes on its own sockets; libcurl is opened only for what
  // needs it (https://, file:// URLs), so a run that talks to a plain back end never loads it.
  auto made = std::static_pointer_cast<IWebTransport>(std::make_shared<HttpTransport>());
  std::shared_ptr<IWebTransport> expected;
  if (std::atomic_compare_exchange_strong(&Slot(), &expected, made)) return made;
  return expected;
}

std::shared_ptr<IWebTransport> WebRequests::SetTransport(std::shared_ptr<IWebTransport> transport) {
  return std::atomic_exchange(&Slot(), std::move(transport));
}

void WebRequests::Poll() {
  if (auto current = std::atomic_load(&Slot())) current->Poll();
}

}  // namespace Engyn
