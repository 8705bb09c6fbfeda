/*
 * Names the text keys of the rescue screens as compile-time C strings, so a mistyped name fails to
 * compile instead of missing its text at run time. Compare them by content, not by pointer.
 */
#pragma once

namespace Fernhaven {

// Localisation keys of the rescue screens.
struct FHLocalizationKey {
  static constexpr const char* GET_ANIMAL_PROGRESS_TXT = "get_animal_popup_progress_txt";
  static constexpr const char* RESCUED_TXT = "tid_rescued";
  static constexpr const char* ALL_ANIMAL_RESCUE = "tid_all_animals_rescued";
  static constexpr const char* REGION_LIST_PROGRESS_TXT = "region_list_popup_progress_txt";
  // The constant's name and its key differ here: the key speaks of a click on a locked animal.
  static constexpr const char* TOAST_MESSAGE_PLAY_MORE = "toast_message_animal_lock_click";
  static constexpr const char* TOAST_MESSAGE_REGION_LOCK_CLICK = "toast_message_region_lock_click";
  static constexpr const char* TOAST_MESSAGE_UNLOCK_LEVEL = "toast_message_unlock_at_level";
  // The "tid_" prefix is part of some keys and absent from others, so it cannot be added or
  // stripped by rule.
  static constexpr const char* REGION_LIST_POINT = "tid_region_list_point";
  static constexpr const char* ANIMAL_LIST_POINT = "tid_animal_list_point";
  static constexpr const char* TOAST_MESSAGE_TUT_REGION_LIST = "toast_message_tut_region_list";
  static constexpr const char* TOAST_MESSAGE_TUT_DAILY_GOAL = "toast_message_tut_daily_goal";
};

}  // namespace Fernhaven
