/*
 * Defines what a lifecycle controller offers and sorts a component into its roles.
 * RegisterComponent asks the object for each role interface in turn and hands it to the matching
 * virtual function, so one object may take part in several phases. The controller is itself a
 * cancel listener and an error handler, which lets cancel components and error dispatchers report
 * back to it.
 */
#pragma once
#include <memory>

#include "framework/lifecycle/ICancelComponent.hpp"
#include "framework/lifecycle/ICancelListener.hpp"
#include "framework/lifecycle/ICleanupComponent.hpp"
#include "framework/lifecycle/IErrorDispatcher.hpp"
#include "framework/lifecycle/IErrorHandler.hpp"
#include "framework/lifecycle/ISetupComponent.hpp"
#include "framework/lifecycle/IStartComponent.hpp"
#include "framework/lifecycle/ITeardownComponent.hpp"
#include "framework/lifecycle/IUpdateComponent.hpp"
#include "framework/utils/IDeltaUpdateable.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Lifecycle {

// Drives components through setup, start, update, teardown and cleanup, frame by frame.
class ILifecycleController : public Utils::IDeltaUpdateable<float>,
                             public virtual Engyn::IDisposable,
                             public ICancelListener,
                             public IErrorHandler {
 public:
  // Registers the object in every role it implements, in the order setup, start, update,
  // teardown, cleanup, cancel component, cancel listener, error dispatcher, error handler.
  template <class T>
  std::shared_ptr<T> RegisterComponent(std::shared_ptr<T> component) {
    // Each cast shares ownership with component, and one that fails gives an empty pointer, so
    // that role is skipped. T has to be a polymorphic type for the casts to compile.
    if (auto c = std::dynamic_pointer_cast<ISetupComponent>(component)) RegisterSetupComponent(c);
    if (auto c = std::dynamic_pointer_cast<IStartComponent>(component)) RegisterStartComponent(c);
    if (auto c = std::dynamic_pointer_cast<IUpdateComponent>(component)) RegisterUpdateComponent(c);
    if (auto c = std::dynamic_pointer_cast<ITeardownComponent>(component)) RegisterTeardownComponent(c);
    // An IExecutionCleanupComponent also comes through here, as it derives from ICleanupComponent;
    // the cleanup phase tells the two apart later.
    if (auto c = std::dynamic_pointer_cast<ICleanupComponent>(component)) RegisterCleanupComponent(c);
    if (auto c = std::dynamic_pointer_cast<ICancelComponent>(component)) RegisterCancelComponent(c);
    if (auto c = std::dynamic_pointer_cast<ICancelListener>(component)) RegisterCancelListener(c);
    if (auto c = std::dynamic_pointer_cast<IErrorDispatcher>(component)) RegisterErrorDispatcher(c);
    if (auto c = std::dynamic_pointer_cast<IErrorHandler>(component)) RegisterErrorHandler(c);
    // Hands back the same pointer, so a component can be created and registered in one expression.
    // A null component fails every cast and comes back as null.
    return component;
  }
  // LifecycleController accepts these calls in one phase each and otherwise throws: Start when
  // stopped, Cancel during setup, Teardown while updating.
  virtual void Start() = 0;
  virtual void Cancel() = 0;
  virtual void Teardown() = 0;

  // One role each; none, or an object already in that role, is ignored.
  virtual void RegisterSetupComponent(std::shared_ptr<ISetupComponent> component) = 0;
  virtual void RegisterStartComponent(std::shared_ptr<IStartComponent> component) = 0;
  virtual void RegisterUpdateComponent(std::shared_ptr<IUpdateComponent> component) = 0;
  virtual void RegisterCleanupComponent(std::shared_ptr<ICleanupComponent> component) = 0;
  virtual void RegisterTeardownComponent(std::shared_ptr<ITeardownComponent> component) = 0;
  virtual void RegisterCancelComponent(std::shared_ptr<ICancelComponent> component) = 0;
  virtual void RegisterCancelListener(std::shared_ptr<ICancelListener> listener) = 0;
  virtual void RegisterErrorDispatcher(std::shared_ptr<IErrorDispatcher> dispatcher) = 0;
  virtual void RegisterErrorHandler(std::shared_ptr<IErrorHandler> handler) = 0;
};

}  // namespace Lanternfold::Lifecycle
