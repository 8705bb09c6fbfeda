/*
 * Fixed names and numbers for the cat-feeding event: picture names, localisation keys, and the
 * clips, chain ids and sound positions of its animations. The three structs hold compile-time
 * constants and no state, so nothing has to be created or ordered before use. The strings are
 * lookup names that have to match the data letter for letter; the compiler checks the member names
 * but not the values.
 */
#pragma once

// The built-in pictures that stand in for configured ones (offline, or as per-position defaults).
struct WrennaFeatureDefaultAsset {
  static constexpr const char* IMAGE_RUG = "wrenna_event_rug";
  static constexpr const char* IMAGE_PROGRESSBAR_BG = "wrenna_event_progress_bar_bg";
  static constexpr const char* IMAGE_PROGRESSBAR_MILESTONE_FILL = "wrenna_event_milestone_progress_bar_fill";
  static constexpr const char* IMAGE_CHECKMARK = "wrenna_event_checkmark";
  static constexpr const char* CAT_STAGE_1 = "wrenna_event_stage_1";
  static constexpr const char* IMAGE_PROGRESS_OVAL = "wrenna_progress_oval_1";
  static constexpr const char* IMAGE_FOOD_CONTAINER = "wrenna_event_food_container_1";
  static constexpr const char* ICON_CURRENCY_128 = "wrenna_event_icon_fish_128";
  static constexpr const char* ICON_128 = "wrenna_event_icon_cat_1_128";
  static constexpr const char* DEFAULT_BACKGROUND = "wrenna_event_bg";
  static constexpr const char* CAT_STAGE_2 = "wrenna_event_stage_2";
  static constexpr const char* CAT_STAGE_3 = "wrenna_event_stage_3";
  static constexpr const char* SHOP_GOLD_03 = "shop_icon_gold03";
  static constexpr const char* SHOP_GOLD_12 = "shop_icon_gold12";
};

// The event's texts (the keys are the localisation's as shipped, spelling included).
struct WrennaFeatureLocalizationKey {
  static constexpr const char* BUTTON_GET_MORE_FOOD = "wrenna_event_button_get_more_food";
  static constexpr const char* BUTTON_COLLECT_MILESTONE = "wrenna_event_button_collect_milestone";
  static constexpr const char* BUTTON_PLAY_AGAIN = "wrenna_event_button_play_again";
  static constexpr const char* BUTTON_GOT_IT = "wrenna_event_button_got_it";
  // Correcting the value here alone would ask for a text key that the localisation does not have.
  static constexpr const char* TXT_MILESTONE_ACOMPLISHED = "wrenna_event_milestone_acomplished";
  static constexpr const char* TXT_PLAY_AGAIN_TITLE = "wrenna_event_play_again_title";
  static constexpr const char* TXT_PLAY_AGAIN_DESCRIPTION = "wrenna_event_play_again_description";
  static constexpr const char* TXT_EVENT_COMPLETED_TITLE = "wrenna_event_completed_title";
  static constexpr const char* TXT_EVENT_COMPLETED_DESCRIPTION = "wrenna_event_completed_description";
  static constexpr const char* ICON_COLLECT = "wrenna_event_icon_collect_text";
  // Here the odd spelling is in the member name alone; the key itself reads coming_soon.
  static constexpr const char* ICON_CMOING_SOON = "wrenna_event_icon_coming_soon";
  static constexpr const char* TXT_EVENT_PREVIEW_TITLE = "wrenna_event_is_coming_title";
  static constexpr const char* TXT_EVENT_PREVIEW_DESCRIPTION = "wrenna_event_is_coming_description";
};

// The cat's skeleton clips, the ids of the chains that play them, and each one's place in a
// stage's sound list.
struct WrennaEventAnimationKey {
  static constexpr const char* ACTING_ONE = "acting_one";
  static constexpr const char* ACTING_TWO = "acting_two";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* HAPPY = "happy";
  static constexpr const char* BOX_CLOSED = "box_closed";
  // The clip says open where the member and the chain id say opened; the value has to stay as the
  // skeleton names it.
  static constexpr const char* BOX_OPENED = "box_open";

  // A chain is known by its id and not by its clip, so an id can stay fixed when a clip is
  // renamed. The two lists run in the same order, one id for each clip.
  static constexpr const char* ACTING_ONE_ID = "WrennaEvent::ActingOne";
  static constexpr const char* ACTING_TWO_ID = "WrennaEvent::ActingTwo";
  static constexpr const char* IDLE_ID = "WrennaEvent::Idle";
  static constexpr const char* HAPPY_ID = "WrennaEvent::Happy";
  static constexpr const char* BOX_CLOSED_ID = "WrennaEvent::BoxClosed";
  static constexpr const char* BOX_OPENED_ID = "WrennaEvent::BoxOpened";

  // Positions count from zero, so a sound list that serves all three needs at least three entries
  // in this order. Idle and the two box clips have no position here.
  static constexpr int ACTING_ONE_SOUND_INDX = 0;
  static constexpr int ACTING_TWO_SOUND_INDX = 1;
  static constexpr int HAPPY_SOUND_INDX = 2;
};
