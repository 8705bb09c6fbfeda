/*
 * Wires the got-it button on load so that a press closes the popup if it still exists.
 */
#include "game/events/ui/LevelEndEventPopup.hpp"

void LevelEndEventPopup::OnLoad() {
  UIViewController::OnLoad();
  if (!_gotItButton) return;
  Engyn::WeakRef<LevelEndEventPopup> self(Engyn::Ref<LevelEndEventPopup>(this));
  _gotItButton->OnClick().RemoveAllListeners();
  _gotItButton->OnClick().AddListener([self] {
    if (auto popup = self.Lock()) popup->Close();
  });
}
