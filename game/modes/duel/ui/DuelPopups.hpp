#pragma once
#include "game/multiplayer/IDuelBoard.hpp"

// The duel's popups on the screen stack: the shared confirmation and the connection error.
class DuelPopups : public IDuelPopups {
 public:
  void Confirm(const std::string& titleKey, const std::string& descriptionKey, const std::string& buttonKey,
               std::function<void()> onConfirm, std::function<void()> onClose) override;
  void ShowError(const Lanternfold::Base::Error& error, std::function<void()> onClose) override;
};
