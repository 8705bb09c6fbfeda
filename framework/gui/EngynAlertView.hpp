#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Alert {

class BaseEngynAlertViewController;

// The in-game alert: a clone of the template, shown above everything else. A press calls the
// waiting callback once and then hides the alert; later presses do nothing.
class EngynAlertView : public Engyn::Object,
                       public IAlertView,
                       public std::enable_shared_from_this<EngynAlertView> {
 public:
  static constexpr const char* MissingTemplateText = "Could not load the alert view template.";
  using ObjectDelegate = std::function<void(Engyn::SceneObject& object)>;

  // Class-wide, set once by the installer; each may be none.
  static ObjectDelegate SetupDelegate;
  static ObjectDelegate ShowDelegate;
  static ObjectDelegate HideDelegate;

  // MissingReferenceError (MissingTemplateText) without a template.
  explicit EngynAlertView(Engyn::Ref<Engyn::SceneObject> alertTemplate);
  ~EngynAlertView() override;

  void SetMessage(std::optional<std::string> message) override { _message = std::move(message); }
  void SetTitle(std::optional<std::string> title) override { _title = std::move(title); }
  void SetSignature(std::optional<std::string> signature) override { _signature = std::move(signature); }
  void SetButtons(std::vector<std::string> buttons) override { _buttons = std::move(buttons); }
  void SetInput(bool input) override { _input = input; }
  // The field's text: as it was at the press once pressed; none before the first show.
  std::optional<std::string> InputText() const override;
  // MissingComponentError naming BaseEngynAlertViewController when the clone has none; the
  // controller's own errors for missing parts.
  void Show(ResultDelegate dlg) override;
  void Dispose() override;
  std::shared_ptr<IAlertView> Clone() const override;

  // The controller of the shown clone; none before the first show and once removed.
  Engyn::Ref<BaseEngynAlertViewController> Controller() const;

 private:
  void OnResult(int32_t index);

  Engyn::Ref<Engyn::SceneObject> _template;
  Engyn::Ref<BaseEngynAlertViewController> _controller;
  ResultDelegate _delegate;
  std::optional<std::string> _message, _title, _signature;
  std::vector<std::string> _buttons;
  bool _input = false;
  std::optional<std::string> _pressedInputText;
};

}  // namespace Lanternfold::Alert
