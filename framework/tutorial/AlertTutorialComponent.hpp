#pragma once
#include <memory>
#include <string>

#include "framework/alert/IAlertView.hpp"
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Shows one alert with an "Ok" button and completes when it is answered.
class AlertTutorialComponent : public Engyn::Object, public virtual ITutorialComponent {
 public:
  static constexpr TutorialActionAttribute Action{
      {"Alert Action", "Shows an alert dialog with title, text, and OK button"}};

  ~AlertTutorialComponent() override;
  void Start() override;
  bool Completed() const override { return _completed; }
  void Reset() override;
  // Set for tests; otherwise resolved at the first start.
  void SetAlertPrototype(std::shared_ptr<Alert::IAlertView> prototype) {
    _alertPrototype = std::move(prototype);
  }

  std::string _alertTitle = "Alert title";
  std::string _alertMessage = "Alert message";

 private:
  std::shared_ptr<Alert::IAlertView> _alert;
  std::shared_ptr<Alert::IAlertView> _alertPrototype;
  bool _completed = false;
  // Answers of an alert that was reset arrive after it: only the shown one counts.
  int _shownCount = 0;
};

}  // namespace Lanternfold::Tutorial
