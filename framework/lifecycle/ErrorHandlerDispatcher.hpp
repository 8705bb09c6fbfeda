#pragma once
#include <memory>
#include <vector>

#include "framework/lifecycle/IErrorDispatcher.hpp"
#include "framework/lifecycle/IErrorHandler.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Lifecycle {

// The error dispatchers of a lifecycle, all pointed at its main handler, and the handlers
// that hear of their errors.
class ErrorHandlerDispatcher : public IErrorHandler, public virtual Engyn::IDisposable {
 public:
  // The main handler (the controller) outlives this object.
  explicit ErrorHandlerDispatcher(IErrorHandler* mainHandler) : _mainHandler(mainHandler) {}

  // Sets the dispatcher's handler to the main handler.
  void RegisterDispatcher(std::shared_ptr<IErrorDispatcher> dispatcher);
  void RegisterHandler(std::shared_ptr<IErrorHandler> handler);
  // Tells every registered handler, in order.
  void OnError(const Base::Error& error) override;
  // Detaches the dispatchers and forgets both lists.
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<IErrorDispatcher>> _dispatchers;
  std::vector<std::shared_ptr<IErrorHandler>> _handlers;
  IErrorHandler* _mainHandler;
};

}  // namespace Lanternfold::Lifecycle
