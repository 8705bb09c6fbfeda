#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Alert {

// What the in-game alert view drives: the texts, the field and the buttons of one alert drawn
// as a screen-space overlay, and the press of a button.
class BaseEngynAlertViewController : public UIComponents::ScreenSpaceOverlayViewController {
  ENGYN_TYPE(BaseEngynAlertViewController, (UIComponents::ScreenSpaceOverlayViewController))
 public:
  using ResultListener = Engyn::Action<int32_t>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  virtual void AddResult(const ResultListener& listener) = 0;
  virtual void RemoveResult(const ResultListener& listener) = 0;
  // None hides the text's label; a text, also the empty one, shows it.
  virtual void SetMessageText(const std::optional<std::string>& text) = 0;
  virtual void SetTitleText(const std::optional<std::string>& text) = 0;
  virtual void SetSignature(const std::optional<std::string>& text) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual std::string InputText() const = 0;
  virtual void SetButtonTitles(const std::vector<std::string>& titles) = 0;

 protected:
  BaseEngynAlertViewController() = default;
};

}  // namespace Lanternfold::Alert
