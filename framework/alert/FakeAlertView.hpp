#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Alert {

// For tests: an alert that shows nothing (made with make_shared). Every clone of one prototype reports to the
// prototype's Shown list, so a test finds each alert it caused and presses its buttons.
//
//   auto alert = std::make_shared<FakeAlertView>();
//   ... code clones and shows it ...
//   EXPECT_EQ(alert->Shown().back()->Title, "Connection Error");
//   alert->Shown().back()->Press(0);
class FakeAlertView : public Engyn::Object,
                      public IAlertView,
                      public std::enable_shared_from_this<FakeAlertView> {
 public:
  using ShownList = std::vector<std::shared_ptr<FakeAlertView>>;

  std::string Title, Message, Signature;
  std::vector<std::string> Buttons;
  bool Input = false;
  std::string Text;  // what InputText answers
  // Set: Show answers at once with this button.
  std::optional<int32_t> AutoAnswer;
  bool Disposed = false;

  FakeAlertView() : _shownOwner(std::make_shared<ShownList>()), _shown(_shownOwner) {}

  // A text of none is kept as the empty text.
  void SetMessage(std::optional<std::string> message) override { Message = std::move(message).value_or(""); }
  void SetTitle(std::optional<std::string> title) override { Title = std::move(title).value_or(""); }
  void SetSignature(std::optional<std::string> signature) override {
    Signature = std::move(signature).value_or("");
  }
  void SetButtons(std::vector<std::string> buttons) override { Buttons = std::move(buttons); }
  void SetInput(bool input) override { Input = input; }
  std::optional<std::string> InputText() const override { return Text; }
  void Dispose() override { Disposed = true; }

  void Show(ResultDelegate dlg) override {
    _delegate = std::move(dlg);
    if (auto shown = _shown.lock()) shown->push_back(shared_from_this());
    if (AutoAnswer) Press(*AutoAnswer);
  }

  std::shared_ptr<IAlertView> Clone() const override {
    auto copy = std::make_shared<FakeAlertView>();
    copy->Title = Title;
    copy->Message = Message;
    copy->Signature = Signature;
    copy->Buttons = Buttons;
    copy->Input = Input;
    copy->AutoAnswer = AutoAnswer;
    copy->_shown = _shown;
    return copy;
  }

  // Every alert shown from this prototype or its clones, in the order shown (kept while the
  // prototype lives).
  const ShownList& Shown() const {
    static const ShownList none;
    auto shown = _shown.lock();
    return shown ? *shown : none;
  }
  bool IsWaiting() const { return static_cast<bool>(_delegate); }

  // Answers the shown alert once; a second press or a press before Show is an error.
  void Press(int32_t button) {
    if (!_delegate) throw Engyn::InvalidOperationError("The alert is not waiting for an answer");
    auto dlg = std::exchange(_delegate, nullptr);
    dlg(button);
  }

 private:
  std::shared_ptr<ShownList> _shownOwner;  // the prototype's; clones only point at it
  std::weak_ptr<ShownList> _shown;
  ResultDelegate _delegate;
};

}  // namespace Lanternfold::Alert
