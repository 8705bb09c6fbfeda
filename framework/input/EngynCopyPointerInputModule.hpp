#pragma once
#include "framework/input/EngynCopyExecuteEvents.hpp"
#include "platform/engyn/events/PointerInputModule.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"

namespace Lanternfold::EventSystems {

// The framework's delivery rules over an engine pointer module: the restricting executor,
// every event sent again to the module's own object (drags too), and the wheel raising scroll
// in one mouse pass and end-of-scroll in the next.
template <class Base>
class EngynCopyModuleHooks : public Base {
 protected:
  const Engyn::EventExecutor& Executor() const override { return EngynCopyExecuteEvents::Executor(); }
  Engyn::SceneObject* MirrorTarget() const override { return &this->GetSceneObject(); }
  bool MirrorsDrag() const override { return true; }

  void ProcessScroll(Engyn::PointerEventData& pointerEvent) override {
    Engyn::Ref<Engyn::SceneObject> current = pointerEvent.pointerCurrentRaycast.gameObject;
    if (!current) current = nullptr;
    if (_scrolling) {
      _scrolling = false;
      auto handler = EngynCopyExecuteEvents::GetEventHandler<IEndScrollHandler>(current);
      this->template SendHierarchy<IEndScrollHandler>(handler, pointerEvent,
                                                      EngynCopyExecuteEvents::endScrollHandler());
      return;
    }
    if (pointerEvent.scrollDelta.SqrMagnitude() == 0.f || IsTiny(pointerEvent.scrollDelta.SqrMagnitude()))
      return;
    _scrolling = true;
    auto handler = EngynCopyExecuteEvents::GetEventHandler<Engyn::IScrollHandler>(current);
    this->template SendHierarchy<Engyn::IScrollHandler>(handler, pointerEvent,
                                                        EngynCopyExecuteEvents::scrollHandler());
  }

  // A scroll event was raised in the last mouse pass.
  bool _scrolling = false;

 private:
  static bool IsTiny(float v) { return v < 1e-6f; }
};

// The abstract pointer module of the framework.
class EngynCopyPointerInputModule : public EngynCopyModuleHooks<Engyn::PointerInputModule> {
  ENGYN_TYPE(EngynCopyPointerInputModule, (Engyn::PointerInputModule))
 protected:
  EngynCopyPointerInputModule() = default;
};

}  // namespace Lanternfold::EventSystems
