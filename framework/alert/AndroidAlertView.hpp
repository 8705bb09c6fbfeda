#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Alert {

// The platform's own dialog, built with the alert-dialog builder on the Android UI thread. One to
// three buttons are the dialog's positive, negative and neutral buttons; four or more become a
// list. The dialog cannot be cancelled: only a press or Dispose closes it. Presses come back on
// the main thread through the dispatcher.
class AndroidAlertView : public Engyn::Object, public IAlertView {
 public:
  static constexpr const char* BuilderClass = "android.app.AlertDialog$Builder";
  static constexpr const char* EditTextClass = "android.widget.EditText";
  // The element type of the list's titles.
  static constexpr const char* CharSequenceClass = "java.lang.CharSequence";

  AndroidAlertView();

  static void DescribeDependencies(Dependency::InjectionDescriptor<AndroidAlertView>& d) {
    d.Field(&AndroidAlertView::_mainThreadActionDispatcher, Dependency::RequiredDependency());
  }

  void SetMessage(std::optional<std::string> message) override { _message = std::move(message); }
  void SetTitle(std::optional<std::string> title) override { _title = std::move(title); }
  void SetSignature(std::optional<std::string> signature) override { _signature = std::move(signature); }
  void SetButtons(std::vector<std::string> buttons) override { _buttons = std::move(buttons); }
  void SetInput(bool input) override { _input = input; }
  std::optional<std::string> InputText() const override;
  // Asks the UI thread to build and show the dialog and returns at once.
  void Show(ResultDelegate dlg) override;
  // Dismisses a built dialog and releases its Java objects. Before the UI thread built it, the
  // build is called off; after it, a press calls nothing.
  void Dispose() override;
  std::shared_ptr<IAlertView> Clone() const override;

  void SetMainThreadActionDispatcher(std::shared_ptr<Base::MainThreadActionDispatcher> dispatcher) {
    _mainThreadActionDispatcher = std::move(dispatcher);
  }

 private:
  // What the UI thread writes and the main thread reads, under its lock.
  struct Shared {
    std::mutex lock;
    bool disposed = false;
    Engyn::JavaObject inputView;
    Engyn::JavaObject dialog;
    std::optional<std::string> inputText;
  };
  struct Texts {
    std::optional<std::string> message, title, signature;
    std::vector<std::string> buttons;
    bool input = false;
  };
  static void Build(const std::shared_ptr<Shared>& shared, const Texts& texts, ResultDelegate dlg,
                    const std::shared_ptr<Base::MainThreadActionDispatcher>& dispatcher);
  static void Press(const std::shared_ptr<Shared>& shared, const ResultDelegate& dlg, int32_t index);

  std::shared_ptr<Shared> _shared;
  std::shared_ptr<Base::MainThreadActionDispatcher> _mainThreadActionDispatcher;
  std::optional<std::string> _message, _title, _signature;
  std::vector<std::string> _buttons;
  bool _input = false;
};

}  // namespace Lanternfold::Alert
