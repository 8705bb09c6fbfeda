#pragma once
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::AdminPanel {

// The floating button's options; every set is announced, an unchanged one too.
class AdminPanelButtonSettings {
 public:
  struct ButtonOptions {
    bool Visible = true;
    bool operator==(const ButtonOptions&) const = default;
  };

  const ButtonOptions& Options() const { return _options; }
  void SetOptions(const ButtonOptions& options) {
    _options = options;
    SettingsChanged.Raise(_options);
  }

  Engyn::Event<ButtonOptions> SettingsChanged;

 private:
  ButtonOptions _options;
};

}  // namespace Lanternfold::AdminPanel
