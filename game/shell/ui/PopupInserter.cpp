/*
 * Turns a popup's view events into the state its queue polls. Start opens the popup and subscribes
 * to it, OnViewEvent keeps _displaying current, and State reads that flag before the subclass's
 * tests.
 */
#include "game/shell/ui/PopupInserter.hpp"

PopupInserter::InternalState PopupInserter::State() {
  if (_displaying || IsProcessing()) return InternalState::PROCESSING;
  if (IsDone()) return InternalState::DONE;
  if (IsNotReady()) return InternalState::NOT_READY;
  return InternalState::WAITING;
}

void PopupInserter::Start() {
  Engyn::Ref<UIViewController> controller = StartImpl();
  if (controller) {
    Guarded<PopupInserter> self(this, _life.Guard());
    _viewEvents = controller->ViewEvent.Subscribe([self](UIViewController& c, ViewState state) {
      // A raise works on a snapshot of its handlers, so this may run after the unsubscribe.
      if (PopupInserter* inserter = self.Get()) inserter->OnViewEvent(c, state);
    });
  } else {
    _viewEvents.Reset();
  }
  // Set here without waiting for a view event, so a State call right after Start already gives
  // PROCESSING.
  _displaying = static_cast<bool>(controller);
}

void PopupInserter::OnViewEvent(UIViewController& /*controller*/, ViewState state) {
  _displaying =
      state == ViewState::Shown || state == ViewState::Appearing || state == ViewState::Disappearing;
}
