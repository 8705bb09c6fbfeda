#pragma once

// Where the bank's popup was opened from, as tracked.
struct PiggyBankTrackingOpenSource {
  static constexpr const char* BUTTON_SAGA_MAP = "button_saga_map";
  static constexpr const char* AUTO_OPEN = "auto_open";
  static constexpr const char* TUTORIAL_POPUP = "tutorial_popup";
  static constexpr const char* END_LEVEL = "end_level";
};
