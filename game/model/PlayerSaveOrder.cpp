/*
 * Turns a document key into its sort place by its position in one fixed table. PlayerParser sorts
 * by these numbers, so the order of the rows is the order of the saved keys.
 */
#include "game/model/PlayerSaveOrder.hpp"

#include <array>

namespace {

// Position is the only thing that sets a place: inserting or removing a row shifts the place of
// every later key by 10. The 57 rows end at 57 * 10 = 570, which must stay equal to Last.
constexpr std::array<std::string_view, 57> kKeys = {
    "multi_language_saved",
    "total_levels_completed",
    "name",
    "gdpr_version",
    "avatar",
    "bonus_words_progression",
    "resources",
    "settings",
    "video_ads_data",
    "lives",
    "last_config_version_used",
    "last_save_ts",
    "player_statistics",
    "must_display_daily_unlock_animation",
    "must_display_multiplayer_unlock_animation",
    "inbox_history_data",
    "event_ranking",
    "saved_level",
    "saved_daily_puzzle",
    "campaign_language",
    "language_progression",
    "finished_daily_puzzles",
    "last_sticker_unlocked",
    "one_time_offers_bought",
    "triggered_tutorials_completed",
    "daily_rewards",
    "reward_stack_states",
    "game_type_last_played_time_stamp",
    "invited_players",
    "tutorial_popups_history",
    "links_info",
    "store_history",
    "share_popup_last_shown_time",
    "screen_shot_index",
    "events",
    "achievements",
    "multiplayer",
    "collectible_remover",
    "ads_reminder",
    "game_type_reminder",
    "daily_puzzle_progression",
    "game_notification",
    "tutorial",
    "locally_enabled_offers",
    "time_resources_last_saved_timestamp",
    "saving_animal",
    "current_random_background_index",
    "current_random_background_count",
    "should_show_region_list_toast",
    "daily_goal_progress",
    "should_show_daily_goal_toast",
    "should_show_daily_goal_unlock",
    // The features' sections.
    "friends",
    "vanity",
    "piggy_bank",
    "feed_wrenna",
    "trivia",
};

}  // namespace

// "name" is at index 2, so its place is (2 + 1) * 10 = 30. An unlisted key gets 580.
int32_t PlayerSaveOrder::Of(std::string_view key) {
  for (size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i] == key) return static_cast<int32_t>(i + 1) * 10;
  return Last + 10;
}
