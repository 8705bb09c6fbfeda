#pragma once
#include <cstdint>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// One automatic popup of a screen's queue: whether it is wanted now, how to open it and when it is
// finished. The queue (PopupPool) asks its State on every update.
class PopupInserter {
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  using ViewState = UIViewController::ViewState;

  enum class InternalState : int32_t { NOT_READY = 0, WAITING = 1, PROCESSING = 2, DONE = 3 };

  PopupInserter() = default;
  // The template is the subclass's to keep.
  template <class T>
  explicit PopupInserter(const Engyn::Ref<T>& /*popupTemplate*/) {}
  virtual ~PopupInserter() = default;
  PopupInserter(const PopupInserter&) = delete;
  PopupInserter& operator=(const PopupInserter&) = delete;

  // PROCESSING while its popup shows (until it has disappeared) or IsProcessing says so; else
  // DONE, NOT_READY or WAITING by its own tests, in that order.
  InternalState State();
  // Opens the popup and follows its view events; with no popup opened it may be started again.
  void Start();
  void OnViewEvent(UIViewController& controller, ViewState state);

 protected:
  virtual Engyn::Ref<UIViewController> StartImpl() = 0;
  virtual bool IsProcessing() { return false; }
  virtual bool IsDone() { return false; }
  virtual bool IsNotReady() { return false; }
  // Ends with the inserter: what a popup calls back reaches it only through a guard of this.
  const Liveness& Life() const { return _life; }

 private:
  bool _displaying = false;
  // The popup's events reach this inserter only while it lives: the pool's owner may drop it
  // while its popup still shows.
  Engyn::Subscription _viewEvents;
  Liveness _life;
};
