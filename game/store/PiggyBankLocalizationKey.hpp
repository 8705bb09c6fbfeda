#pragma once

// The piggy bank's texts in the localisation table.
struct PiggyBankLocalizationKey {
  static constexpr const char* DESCRIPTION_STATUS_NO_CONTENT = "piggybank_status_no_content";
  static constexpr const char* DESCRIPTION_STATUS_READY_TO_COLLECT = "piggybank_status_ready_to_collect";
  static constexpr const char* DESCRIPTION_STATUS_FULL = "piggybank_status_full";
  static constexpr const char* POPUP_FINISHED_TITLE = "piggybank_finished_popup_title";
  static constexpr const char* POPUP_FINISHED_DESCRIPTION = "piggybank_finished_popup_description";
  static constexpr const char* POPUP_FINISHED_BUTTON = "piggybank_finished_popup_button";
  // One text parameter: the product's store-formatted price.
  static constexpr const char* POPUP_BUY_BUTTON = "piggy_bank_buy_btn";
  static constexpr const char* POPUP_CAN_NOT_BUY = "piggybank_can_not_buy";
  // One int parameter: the emptyings left before the free bank.
  static constexpr const char* POPUP_FREE_DESCR = "piggybank_free_bank_description";
  static constexpr const char* POPUP_FREE_BUTTON = "piggybank_free_button";
  // One text parameter: every how many banks one is free, less one.
  static constexpr const char* POPUP_INFO_GET_PIGGY_FREE_DESCRIPTION =
      "piggybank_tutorial_info_desc_3_with_free";
};
