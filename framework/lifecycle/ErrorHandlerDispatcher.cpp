/*
 * Keeps the dispatchers and handlers of a lifecycle: dispatchers are pointed at the main handler,
 * and an error given to OnError is passed on to the registered handlers.
 */
#include "framework/lifecycle/ErrorHandlerDispatcher.hpp"

#include <algorithm>
#include <utility>

namespace Lanternfold::Lifecycle {

namespace {
// Returns true only if the item was added; null and duplicates leave the list unchanged.
template <class T>
bool AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
  list.push_back(item);
  return true;
}
}  // namespace

void ErrorHandlerDispatcher::RegisterDispatcher(std::shared_ptr<IErrorDispatcher> dispatcher) {
  if (AddOnce(_dispatchers, dispatcher)) dispatcher->SetHandler(_mainHandler);
}

void ErrorHandlerDispatcher::RegisterHandler(std::shared_ptr<IErrorHandler> handler) {
  AddOnce(_handlers, handler);
}

void ErrorHandlerDispatcher::OnError(const Base::Error& error) {
  // A handler may register another: the list is walked as it stood.
  const std::vector<std::shared_ptr<IErrorHandler>> handlers = _handlers;
  for (const auto& handler : handlers) handler->OnError(error);
}

void ErrorHandlerDispatcher::Dispose() {
  // Dispatchers are shared and may outlive this object, so their handler is reset before the list
  // lets them go.
  for (const auto& dispatcher : _dispatchers) dispatcher->SetHandler(nullptr);
  _dispatchers.clear();
  _handlers.clear();
}

}  // namespace Lanternfold::Lifecycle
