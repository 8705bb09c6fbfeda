/*
 * Shows a native Android dialog for an alert and carries its answer across two threads. Show
 * copies the texts and posts Build to the Android UI thread. Build makes the dialog over JNI and
 * gives its buttons listeners, whose clicks reach Press by way of the dispatcher. The dialog, the
 * input field and the last typed text live in a Shared block behind one mutex, which the posted
 * build holds without needing the view itself. Dispose marks that block, so a later build or press
 * does nothing, and gives back the Java references kept there.
 */
#include "framework/alert/AndroidAlertView.hpp"

#include <array>
#include <exception>
#include <utility>

#include "framework/alert/DialogClickListener.hpp"
#include "framework/base/Log.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Alert {

namespace {

using Engyn::JavaArgs;
using Engyn::JavaBridge;
using Engyn::JavaObject;

constexpr const char* kTag = "AndroidAlertView";
// The bridge reaches constructors under their JNI name.
constexpr const char* kConstructor = "<init>";

}  // namespace

AndroidAlertView::AndroidAlertView() : _shared(std::make_shared<Shared>()) {}

std::optional<std::string> AndroidAlertView::InputText() const {
  std::lock_guard lock(_shared->lock);
  return _shared->inputText;
}

void AndroidAlertView::Show(ResultDelegate dlg) {
  // Checked on the caller's thread before anything is posted: a click listener without a
  // dispatcher drops its clicks, so the alert would never be answered.
  if (!_mainThreadActionDispatcher)
    throw Engyn::NullReferenceError("AndroidAlertView needs a MainThreadActionDispatcher.");
  // A snapshot: setters called after Show do not touch what the UI thread reads. The lambda below
  // captures no `this`, so the view may be gone before the build runs.
  Texts texts{_message, _title, _signature, _buttons, _input};
  std::shared_ptr<Shared> shared = _shared;
  std::shared_ptr<Base::MainThreadActionDispatcher> dispatcher = _mainThreadActionDispatcher;
  Base::AndroidContext::RunOnMainThread([shared, texts = std::move(texts), dlg = std::move(dlg), dispatcher] {
    Build(shared, texts, dlg, dispatcher);
  });
}

// On the Android UI thread. The lock is held for the whole build, so a Dispose on the main
// thread either calls the build off or waits for the dialog and dismisses it.
void AndroidAlertView::Build(const std::shared_ptr<Shared>& shared, const Texts& texts, ResultDelegate dlg,
                             const std::shared_ptr<Base::MainThreadActionDispatcher>& dispatcher) {
  std::lock_guard lock(shared->lock);
  if (shared->disposed) return;
  std::shared_ptr<Engyn::IJavaBridge> bridge = JavaBridge::Current();
  JavaObject activity = Base::AndroidContext::CurrentActivity();
  JavaBridge::ClassScope builderClass(BuilderClass);
  JavaBridge::ObjectScope builder(
      bridge, JavaBridge::ObjectOf(bridge->CallStatic(builderClass.Get(), kConstructor, {activity})));
  if (!builder.Get()) throw Engyn::JavaBridgeError("The alert dialog builder could not be made.");
  // The builder's setters answer the builder again: a reference of its own, given back at once.
  auto call = [&](const char* method, const JavaArgs& args) {
    JavaBridge::ObjectScope answer(bridge,
                                   JavaBridge::ObjectOf(bridge->CallMethod(builder.Get(), method, args)));
  };
  try {
    call("setCancelable", {false});
    if (texts.title) call("setTitle", {*texts.title});
    // The signature is only ever part of the message: without a message it is not shown, while an
    // empty message still gets it.
    if (texts.message) {
      std::string message = *texts.message;
      if (texts.signature && !texts.signature->empty()) message += " (" + *texts.signature + ")";
      call("setMessage", {message});
    }
    if (texts.input) {
      JavaBridge::ClassScope editClass(EditTextClass);
      // Kept in Shared beyond the build because Press reads the text from it; Dispose or the catch
      // below releases it.
      shared->inputView = JavaBridge::ObjectOf(bridge->CallStatic(editClass.Get(), kConstructor, {activity}));
      call("setView", {shared->inputView});
    }
    // The dialog's listeners hold Shared weakly, so a dialog still on screen does not keep the
    // state of a dropped view alive; its presses then find nothing and end there.
    std::weak_ptr<Shared> weak = shared;
    auto press = [weak, dlg](int32_t index) {
      if (std::shared_ptr<Shared> alive = weak.lock()) Press(alive, dlg, index);
    };
    auto listener = [&](DialogClickListener::ClickDelegate click) {
      auto made = std::make_shared<DialogClickListener>(std::move(click), dispatcher);
      return JavaBridge::ObjectScope(bridge, made->CreateProxy(*bridge));
    };
    // With no buttons, neither branch runs and the dialog has no listener. For the list, the
    // platform's `which` is already the zero-based position, so it is passed on as it is.
    const size_t count = texts.buttons.size();
    if (count >= 1 && count <= 3) {
      static constexpr std::array<const char*, 3> setters{"setPositiveButton", "setNegativeButton",
                                                          "setNeutralButton"};
      for (size_t i = 0; i < count; ++i) {
        // Each button reports its own index, whatever number the platform gives the button.
        const auto index = static_cast<int32_t>(i);
        JavaBridge::ObjectScope proxy = listener([press, index](int32_t) { press(index); });
        call(setters[i], {texts.buttons[i], proxy.Get()});
      }
    } else if (count > 3) {
      JavaBridge::ObjectScope items(bridge, JavaBridge::TextArray(*bridge, CharSequenceClass, texts.buttons));
      JavaBridge::ObjectScope proxy = listener([press](int32_t which) { press(which); });
      call("setItems", {items.Get(), proxy.Get()});
    }
    shared->dialog = JavaBridge::ObjectOf(bridge->CallMethod(builder.Get(), "show", {}));
  } catch (...) {
    // The exchange leaves an empty handle behind, so a later Dispose does not release the same
    // reference again. `dialog` needs no such step: it is assigned last.
    if (shared->inputView) bridge->Release(std::exchange(shared->inputView, JavaObject()));
    throw;
  }
}

// On the main thread, at the dispatcher's update.
void AndroidAlertView::Press(const std::shared_ptr<Shared>& shared, const ResultDelegate& dlg,
                             int32_t index) {
  {
    std::lock_guard lock(shared->lock);
    if (shared->disposed) return;
    if (shared->inputView) {
      std::shared_ptr<Engyn::IJavaBridge> bridge = JavaBridge::Current();
      JavaBridge::ObjectScope editable(
          bridge, JavaBridge::ObjectOf(bridge->CallMethod(shared->inputView, "getText", {})));
      shared->inputText = editable.Get()
                              ? JavaBridge::StringOf(bridge->CallMethod(editable.Get(), "toString", {}))
                              : std::string();
    }
  }
  // Called after the lock is given up: the mutex is not recursive, and the callback may well call
  // Dispose, which takes it again.
  if (dlg) dlg(index);
}

void AndroidAlertView::Dispose() {
  std::lock_guard lock(_shared->lock);
  _shared->disposed = true;
  if (!_shared->dialog && !_shared->inputView) return;
  std::shared_ptr<Engyn::IJavaBridge> bridge = JavaBridge::Current();
  if (_shared->dialog) {
    // A failed dismiss is logged and not passed on, so the references below are still released.
    try {
      bridge->CallMethod(_shared->dialog, "dismiss", {});
    } catch (const std::exception& e) {
      Base::Log::w(kTag, std::string("The dialog could not be dismissed: ") + e.what());
    }
    bridge->Release(std::exchange(_shared->dialog, JavaObject()));
  }
  if (_shared->inputView) bridge->Release(std::exchange(_shared->inputView, JavaObject()));
}

std::shared_ptr<IAlertView> AndroidAlertView::Clone() const {
  // The copy gets a Shared block of its own from the constructor. Only the typed text is carried
  // over, so disposing one view leaves the other's dialog alone.
  auto copy = std::make_shared<AndroidAlertView>();
  copy->_message = _message;
  copy->_title = _title;
  copy->_signature = _signature;
  copy->_buttons = _buttons;
  copy->_input = _input;
  copy->_shared->inputText = InputText();
  copy->_mainThreadActionDispatcher = _mainThreadActionDispatcher;
  return copy;
}

}  // namespace Lanternfold::Alert
