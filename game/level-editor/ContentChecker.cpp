/*
 * Checks built game content and gathers broken rules as lines of a Report, going on where it can
 * instead of stopping at the first. CheckFolder drives the run, and its order matters: the word
 * values come first because every board is tested against them, and the tabs come before the
 * configuration and the map, which need the level and daily word counts. CheckLevelModel holds the
 * rules for a single board and serves campaign levels, duels and daily puzzles alike; a ramp row
 * adds limits on difficulty. Much of the data is read through the game's own parsers, whose logged
 * errors become faults.
 */
#include "game/level-editor/ContentChecker.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <set>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/locale/LocaleInstallerSettings.hpp"
#include "framework/locale/LocalizationUtils.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/level-editor/ContentImporter.hpp"
#include "game/level-editor/MasterWordHelper.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/MapCellLayout.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/MapPathData.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigPatchParser.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameParser.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ResourcesCostParser.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::IO::FileUtils;
using Lanternfold::Utils::TextCase;

namespace {

// Error lines logged while a tab is read.
class ErrorCapture : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  // Errors and exceptions are kept in the order they came; plain messages and warnings are
  // dropped, so neither of them turns into a fault.
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

// Catches the log for as long as the object lives, also when an exception leaves the scope. The
// destructor sets no logger instead of bringing back an earlier one, so two of these must not be
// nested: the end of the inner one would also end the outer one's capture.
struct ScopedErrorCapture {
  std::shared_ptr<ErrorCapture> capture = std::make_shared<ErrorCapture>();
  ScopedErrorCapture() { Lanternfold::Base::Log::SetLogger(capture); }
  ~ScopedErrorCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

// Counts letters, not bytes, in UTF-8 text by passing over continuation bytes, which have the form
// 10xxxxxx. A two-byte letter such as "é" counts once.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Days since 1970-01-01 of a calendar day (proleptic Gregorian).
int64_t DayNumber(int64_t y, int64_t m, int64_t d) {
  // The year is made to begin in March, so the leap day falls at its end and the days before each
  // month follow one formula. January and February therefore belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Gives the day within that March year from 0: 1 March is 0, 1 April is (153 + 2) / 5 = 31 and 1
  // January is (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The last number moves the zero to 1970-01-01. That day has year 1969, era 4 and year of era
  // 369, so doe is 134685 + 92 - 3 + 306 = 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// A gap smaller than this is a fault, so a wheel that returns after 365 days is reported and one
// that returns after 366 days is not.
constexpr int64_t kDaysBeforeAWheelReturns = 366;
// The group of the game's own key catalogue (GameLocalizationKeys, a band above).
constexpr std::string_view kGameKeysGroup = "game screens";

// A word as read from the board's cells: its letters, first cell and direction. CheckLevelModel
// builds these without the level's word list, so the two can be held against each other.
struct Run {
  std::string Text;
  int32_t Row = 0;
  int32_t Column = 0;
  WordData::WordDirection Direction = WordData::WordDirection::HORIZONTAL;
};

// A wheel's letters, lower case and sorted: two boards with the same key share their master.
std::string WheelKey(const LevelModel& level) {
  std::string wheel;
  for (char32_t letter : level.Letters()) Engyn::Utf8::Append(wheel, TextCase::ToLower(letter));
  return WordFreqExtensions::OrderLetters(wheel);
}

// The level's word that uses every letter of its wheel (lower case); empty when none does.
std::string MasterWordOf(const LevelModel& level) {
  // Both sides are compared as sorted letters: "plate" matches the wheel key "aelpt". When several
  // words of the board are anagrams of the wheel, the first in the level's order is taken.
  const std::string wheel = WheelKey(level);
  for (const auto& word : level.Words()) {
    const std::string lower = TextCase::ToLower(word.Word);
    if (WordFreqExtensions::OrderLetters(lower) == wheel) return lower;
  }
  return {};
}

// The level's words, lower case and sorted: two boards with the same key are the same puzzle.
std::string WordSetKey(const LevelModel& level) {
  std::vector<std::string> words;
  for (const auto& word : level.Words()) words.push_back(TextCase::ToLower(word.Word));
  std::sort(words.begin(), words.end());
  // The space after each word keeps the borders visible; without it the words "car" and "pet"
  // would give the same key as "carpet".
  std::string key;
  for (const auto& word : words) key += word + " ";
  return key;
}

// Month and day are padded to two digits, so 7 March 2024 reads "2024-03-07". It is also used for
// dates that turn out not to exist, so it must not assume a valid day.
std::string DateLabel(int64_t y, int64_t m, int64_t d) {
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(y) + "-" + two(m) + "-" + two(d);
}

// A missing file or broken JSON adds its own fault and returns null, so a caller only has to stop
// on null without reporting again.
AttrPtr<Attr> ParseFile(const std::string& path, ContentChecker::Report& report) {
  if (!FileUtils::ExistsFile(path)) {
    report.Faults.push_back(path + ": missing");
    return nullptr;
  }
  try {
    return JsonAttrParser().ParseString(FileUtils::ReadAllText(path));
  } catch (const std::exception& e) {
    report.Faults.push_back(path + ": not JSON (" + e.what() + ")");
    return nullptr;
  }
}

// Null stands for a table that is absent or is no object. Rows accepts that null and returns no
// rows, so the two can be chained without a test in between.
AttrPtr<AttrDic> Table(const AttrDic& config, std::string_view name) {
  AttrPtr<Attr> node = config.Get(name);
  return node && node->IsDic() ? node->AsDic() : nullptr;
}

// Elements that are not objects are left out, so callers can use every returned row without
// testing it.
std::vector<AttrPtr<AttrDic>> Rows(const AttrDic* table, std::string_view tab) {
  std::vector<AttrPtr<AttrDic>> rows;
  if (!table) return rows;
  AttrPtr<Attr> list = table->Get(tab);
  if (list && list->IsList())
    for (const auto& element : *list->AsList())
      if (element && element->IsDic()) rows.push_back(element->AsDic());
  return rows;
}

// Where the model reads each configuration key it knows, and in what form.
enum class Form { Bool, Int, Long, Real, Text, List, Dic, Pool, Copied };

// Says for one key which tab the model takes it from and what form its value has. CheckConfigKeys
// acts on two forms: Pool values have their resource names checked, and Pool and Long values are
// checked as costs. A key the model starts or stops reading has to be added or removed here, or
// the check will report the wrong thing.
struct ReadKey {
  std::string_view Table;
  std::string_view Key;
  Form Kind;
};

// The keys of the key-value tabs of "globals" that the model reads, with the tab it reads each from.
constexpr ReadKey kReadKeys[] = {
    {"globals", "config_version", Form::Copied},
    {"globals", "google_play_enabled", Form::Bool},
    {"globals", "notification_popup_enabled", Form::Bool},
    {"globals", "board_animations_timeout_enabled", Form::Bool},
    {"globals", "auto_share_enabled", Form::Bool},
    {"globals", "share_config_link_enabled", Form::Bool},
    {"globals", "can_repeat_daily_puzzle", Form::Bool},
    {"globals", "inbox_enabled", Form::Bool},
    {"globals", "hints_active", Form::Bool},
    {"globals", "hide_back_button_on_fast_play", Form::Bool},
    {"globals", "community_button_is_visible", Form::Bool},
    {"globals", "memory_clean_enabled_on_memory_warning", Form::Bool},
    {"globals", "rate_use_old_system", Form::Bool},
    {"globals", "gdpr_version", Form::Int},
    {"globals", "notification_popup_first_level_appear", Form::Int},
    {"globals", "notification_popup_reappear_time", Form::Int},
    {"globals", "notification_popup_reappear_levels", Form::Int},
    {"globals", "board_animations_timeout_time", Form::Int},
    {"globals", "ranking_limit", Form::Int},
    {"globals", "auto_share_min_level", Form::Int},
    {"globals", "share_multi_invite_goal", Form::Int},
    {"globals", "bonus_word_point_reward", Form::Int},
    {"globals", "daily_puzzle_unlock_level", Form::Int},
    {"globals", "replay_level_extra_tries", Form::Int},
    {"globals", "replay_time_level_extra_time", Form::Int},
    {"globals", "inbox_min_level", Form::Int},
    {"globals", "infinite_content_random_background_levels", Form::Int},
    {"globals", "super_hint_max_letter", Form::Int},
    {"globals", "fail_count_before_hint", Form::Int},
    {"globals", "rate_min_level", Form::Int},
    {"globals", "rate_cooldown_levels", Form::Int},
    {"globals", "rate_cooldown_levels_app_rated", Form::Int},
    {"globals", "event_player_minimum_level", Form::Int},
    {"globals", "lives_max_amount", Form::Long},
    {"globals", "lives_refill_time_seconds", Form::Long},
    {"globals", "auto_share_cooldown_time", Form::Long},
    {"globals", "memory_clean_min_interval_seconds", Form::Long},
    {"globals", "max_background_time_until_restart", Form::Long},
    {"globals", "rate_cooldown_time", Form::Long},
    {"globals", "rate_cooldown_time_app_rated", Form::Long},
    {"globals", "event_ranking_refresh_seconds", Form::Long},
    {"globals", "replay_level_gold_cost", Form::Long},
    {"globals", "replay_time_level_gold_cost", Form::Long},
    {"globals", "hint_activation_timer", Form::Real},
    {"globals", "hint_repeat_activation_timer", Form::Real},
    {"globals", "hint_duration", Form::Real},
    {"globals", "share_link", Form::Text},
    {"globals", "share_image_url", Form::Text},
    {"globals", "share_appsflyer_link_channel", Form::Text},
    {"globals", "share_appsflyer_link_campaign", Form::Text},
    {"globals", "m4_dont_sell_my_info_url", Form::Text},
    {"globals", "community_url", Form::Text},
    {"globals", "default_hint_to_show", Form::Text},
    {"globals", "share_with_whatsapp_store_url_android", Form::Text},
    {"globals", "share_with_fb_msg_store_url_android", Form::Text},
    {"globals", "board_base_color", Form::Text},
    {"globals", "board_text_color", Form::Text},
    {"globals", "wheel_letter_color", Form::Text},
    {"globals", "bonus_words_progression", Form::List},
    {"globals", "bonus_words_gold_rewards", Form::List},
    {"globals", "hint_priority_order", Form::List},
    {"globals", "invite_friends_milestones", Form::List},
    {"globals", "timed_hint_interval", Form::Dic},
    {"globals", "blur_background", Form::Dic},
    {"globals", "notification_accept_reward", Form::Pool},
    {"globals", "invite_friends_no_ads_replacement", Form::Pool},
    {"globals", "lives_refill_cost", Form::Pool},
    {"globals", "hint_cost", Form::Pool},
    {"globals", "select_hint_cost", Form::Pool},
    {"globals", "super_hint_cost", Form::Pool},
    {"economy", "facebook_connect_reward", Form::Pool},
    {"economy", "invite_friend_reward", Form::Pool},
    {"economy", "videoads_pull_reward", Form::Pool},
    {"economy", "daily_puzzle_repeat_cost", Form::Pool},
    {"economy", "daily_puzzle_old_repeat_cost", Form::Pool},
    {"tutorials", "region_list_unlock_level", Form::Int},
    {"tutorials", "min_level_for_choose_region_intro", Form::Int},
    {"tutorials", "min_level_for_animal_collection_intro", Form::Int},
    {"tutorials", "min_level_for_shuffle", Form::Int},
    {"tutorials", "min_level_for_hint", Form::Int},
    {"tutorials", "min_level_for_select_hint", Form::Int},
    {"tutorials", "min_level_for_lighting", Form::Int},
    {"tutorials", "min_level_for_help", Form::Int},
    {"tutorials", "first_hand_tutorial_level", Form::Int},
    {"banners", "banner_enabled", Form::Bool},
    {"banners", "banner_min_level", Form::Int},
    {"banners", "banner_enabled_saga_map", Form::Bool},
    {"banners", "banner_enabled_multiplayer", Form::Bool},
    {"banners", "banner_enabled_daily_puzzle", Form::Bool},
    {"banners", "banner_enabled_trivia", Form::Bool},
    {"ads", "multiplayer_chest_ads_cooldown_reduction", Form::Int},
    {"ads", "rewarded_videos_enabled", Form::Bool},
    {"ads", "rewarded_videos_board_button_enabled", Form::Bool},
    {"ads", "rewarded_videos_board_button_min_level", Form::Int},
    {"ads", "rewarded_videos_store_popup_enabled", Form::Bool},
    {"ads", "rewarded_videos_board_and_store_max_per_day", Form::Int},
    {"ads", "daily_puzzle_rewarded_ads_amount", Form::Int},
    {"ads", "multiplayer_chest_ads_amount", Form::Int},
    {"ads", "trivia_daily_retry_amount", Form::Int},
    {"ads", "interstitial_videos_enabled", Form::Bool},
    {"ads", "interstitial_videos_min_level", Form::Int},
    {"ads", "interstitial_videos_saga_map_frequency_conditions", Form::List},
    {"ads", "interstitial_videos_multiplayer_frequency_conditions", Form::List},
    {"ads", "interstitial_videos_trivia_frequency_conditions", Form::List},
    {"tutorials", "min_level_for_choose_region_intro", Form::Int},
    {"tutorials", "enable_animal_button_region_complete", Form::Bool},
    {"tutorials", "node_map_tutorial_level", Form::Int},
};

// Keys no model reads that are shipped on purpose, each with the reason; none today.
constexpr std::array<std::pair<std::string_view, std::string_view>, 0> kKeptKeys{};

// Keys a playable configuration must hold: what a power-up, a replay or an unlock costs or needs.
constexpr std::string_view kRequiredKeys[] = {
    "config_version",
    "hint_cost",
    "select_hint_cost",
    "super_hint_cost",
    "replay_level_gold_cost",
    // Missing, a replay would read as free or as adding nothing.
    "replay_level_extra_tries",
    "replay_time_level_gold_cost",
    "replay_time_level_extra_time",
    "min_level_for_hint",
    "min_level_for_select_hint",
    "min_level_for_lighting",
    "daily_puzzle_repeat_cost",
    "daily_puzzle_old_repeat_cost",
    "daily_puzzle_unlock_level",
    "bonus_words_progression",
    "bonus_words_gold_rewards",
};

// The tabs of "globals" that CheckConfigKeys walks, in this order. A key found in two tabs is
// remembered under the later one.
constexpr std::string_view kKeyTables[] = {"globals", "economy", "tutorials", "ads", "banners"};

// Null means that the model does not read the key; the pointer otherwise leads into the constant
// table and stays valid.
const ReadKey* FindReadKey(std::string_view key) {
  for (const auto& entry : kReadKeys)
    if (entry.Key == key) return &entry;
  return nullptr;
}

}  // namespace

std::string ContentChecker::Report::Text() const {
  std::string text;
  // Faults come first, then the counts, which are written whether or not the check passed. The map
  // line appears only when MapCells is not negative, and CheckMap sets it at its very end.
  for (const auto& fault : Faults) text += "FAULT " + fault + "\n";
  text += std::to_string(Levels) + " campaign levels, " + std::to_string(Days) + " daily puzzles, " +
          std::to_string(Duels) + " duel boards, " + std::to_string(WordValues) + " word values, " +
          std::to_string(OffensiveValues) + " offensive values: " +
          (Ok() ? std::string("check passed") : std::to_string(Faults.size()) + " faults") + "\n";
  if (MapCells >= 0)
    text += "map: " + std::to_string(MapCells) + " cells cover levels 1 to " + std::to_string(MapLevels) +
            ", each path, picture and text checked\n";
  return text;
}

ContentChecker::ContentChecker(const WordFreqDictionary& dictionary) : _dictionary(dictionary) {}

bool ContentChecker::IsCalendarDay(int64_t year, int64_t month, int64_t day) {
  // The month is tested before it is used as an index into the table below, and the year range
  // keeps the date within four digits.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A century is a leap year only when 400 divides it: 2000 has a 29 February, 1900 has none.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = month == 2 && leap ? 29 : kDays[month - 1];
  return day <= last;
}

// Stores both sets for the board checks that follow, so it must run before any tab is checked. The
// sets drop duplicates, and the reported counts are of distinct values.
void ContentChecker::SetWordValues(const std::vector<int64_t>& wordValues,
                                   const std::vector<int64_t>& offensiveValues, Report& report) {
  _wordValues = std::unordered_set<int64_t>(wordValues.begin(), wordValues.end());
  _offensiveValues = std::unordered_set<int64_t>(offensiveValues.begin(), offensiveValues.end());
  // Tells a set that was never loaded from one that is empty. Without it, a failed load would make
  // every word of every board look unknown.
  _haveWordValues = true;
  report.WordValues = _wordValues.size();
  report.OffensiveValues = _offensiveValues.size();
  size_t offensiveAmongWords = 0;
  for (int64_t value : _offensiveValues)
    if (_wordValues.count(value)) ++offensiveAmongWords;
  if (offensiveAmongWords > 0)
    report.Faults.push_back(
        "word values: " + std::to_string(offensiveAmongWords) +
        " offensive values are in the word-value set (they would be rewarded as bonus words)");
}

// Applies the rules that hold for one board. The runs of letters are read from the cells alone and
// then compared with the level's word list, so a mistake in either shows. All faults of the board
// are collected under the label. Without a ramp row the limits on word count, rarity, bonus words
// and long words are left out, while the other rules still hold.
void ContentChecker::CheckLevelModel(const LevelModel& level, const std::string& label, bool expectNormal,
                                     Report& report, const ContentRamp::Row* row) const {
  auto fault = [&](const std::string& rule) { report.Faults.push_back(label + ": " + rule); };
  const auto& board = level.Board();
  const int32_t rows = level.Rows();
  const int32_t columns = level.Columns();
  if (rows < 1 || columns < 1) fault("the board is empty");
  if (rows > kMaxGridSide || columns > kMaxGridSide)
    fault("the board is " + std::to_string(rows) + " x " + std::to_string(columns) + ", more than 10 x 10");
  if (expectNormal && level.SharedData()->Type != LevelType::NORMAL) fault("the level is not of type NORMAL");
  if (!level.Collectibles().empty()) fault("the level carries collectibles");
  if (level.GetSpecificMode()) fault("the level carries a mode");

  // Returns 0 outside the board as for an empty cell, so the tests of neighbours below need no
  // special case at the edges.
  auto cell = [&](int32_t r, int32_t c) -> char32_t {
    return r >= 0 && c >= 0 && r < rows && c < columns ? board[size_t(r)][size_t(c)] : 0;
  };
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const char32_t ch = cell(r, c);
      if (ch == 0) continue;
      const char32_t lower = TextCase::ToLower(ch);
      if (lower < U'a' || lower > U'z')
        fault("the letter at (" + std::to_string(r) + ", " + std::to_string(c) + ") is not a-z");
      // Four letters in a square mean two words lying against each other. The fault names the
      // upper left cell of the block, and a larger block gives one fault for each such square.
      if (cell(r, c + 1) && cell(r + 1, c) && cell(r + 1, c + 1))
        fault("a full 2 x 2 block at (" + std::to_string(r) + ", " + std::to_string(c) + ")");
    }

  // Every maximal run of two or more letters, as a player would read the board.
  std::vector<Run> runs;
  // Marks the letters that belong to a run. The sizes are raised to at least 0 because a negative
  // one, cast to size_t, would ask for a huge vector.
  std::vector<std::vector<bool>> covered(size_t(std::max(rows, 0)),
                                         std::vector<bool>(size_t(std::max(columns, 0))));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      if (!cell(r, c)) continue;
      // A run starts where the cell to the left is empty and the one to the right is not. A row
      // "cat.dog" gives runs at columns 0 and 4, and a letter standing alone in its row gives
      // none.
      if (!cell(r, c - 1) && cell(r, c + 1)) {
        Run run{"", r, c, WordData::WordDirection::HORIZONTAL};
        for (int32_t k = c; cell(r, k); ++k) {
          Engyn::Utf8::Append(run.Text, cell(r, k));
          covered[size_t(r)][size_t(k)] = true;
        }
        runs.push_back(run);
      }
      // The same test downwards. A letter at a crossing starts or joins a run in each direction
      // and is simply marked twice.
      if (!cell(r - 1, c) && cell(r + 1, c)) {
        Run run{"", r, c, WordData::WordDirection::VERTICAL};
        for (int32_t k = r; cell(k, c); ++k) {
          Engyn::Utf8::Append(run.Text, cell(k, c));
          covered[size_t(k)][size_t(c)] = true;
        }
        runs.push_back(run);
      }
    }
  // A letter still unmarked has no neighbour in its row or its column, so no word of the level
  // could hold it.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (cell(r, c) && !covered[size_t(r)][size_t(c)])
        fault("the letter at (" + std::to_string(r) + ", " + std::to_string(c) + ") is in no word");

  const auto& words = level.Words();
  // Equal counts, together with the lookup below, pair runs and words one to one: no two runs
  // share a start and a direction, so no two can match the same word.
  if (words.size() != runs.size())
    fault("the board reads " + std::to_string(runs.size()) + " runs but the level has " +
          std::to_string(words.size()) + " words (a word stands twice)");
  for (const auto& run : runs) {
    // The lookup goes by text, so place and direction are compared as well. The right word
    // standing in the wrong cell is a fault too.
    const WordData* word = level.GetWord(run.Text);
    if (!word || word->Row != run.Row || word->Column != run.Column || word->Direction != run.Direction)
      fault("the run " + run.Text + " at (" + std::to_string(run.Row) + ", " + std::to_string(run.Column) +
            ") is not one of the level's words");
  }

  std::string wheel;
  for (char32_t letter : level.Letters()) {
    // An empty letter is reported and left out of the wheel text, so the later tests work with the
    // letters that are really there.
    if (letter == 0) {
      fault("an empty wheel letter");
      continue;
    }
    Engyn::Utf8::Append(wheel, letter);
  }
  const WordFreq wheelWord(wheel, 0);
  std::vector<std::string> texts;
  for (const auto& word : words) {
    texts.push_back(word.Word);
    const std::string lower = TextCase::ToLower(word.Word);
    const size_t length = CodePoints(word.Word);
    if (length < 3 || length > 8)
      fault("the word " + word.Word + " has " + std::to_string(length) + " letters, not 3 to 8");
    if (!_dictionary.Contains(lower)) fault("the word " + word.Word + " is not in the dictionary");
    // The offensive and accepted sets hold numbers, so a word is turned into its number with the
    // dictionary's alphabet. The sets must have been made with the same alphabet for the lookups
    // to mean anything.
    const int64_t value = WordFreqExtensions::ComputeLongValue(lower, _dictionary.Alphabet());
    // Either source is enough to refuse the word: the dictionary's own offensive list or the set
    // shipped with the game.
    if (_dictionary.OffensiveWords().Contains(value) || _offensiveValues.count(value))
      fault("the word " + word.Word + " is offensive");
    // Tested only once a set has been loaded; a failed load is already one fault of its own.
    if (_haveWordValues && !_wordValues.count(value))
      fault("the word " + word.Word + " is not in the word-value set");
    if (_boardRules.OffBoard.count(lower))
      fault("the word " + word.Word + " is on a list of words kept off boards");
    // A word on the public list with a rating of 0 passes; only a rating above 0 is a fault.
    if (auto rated = _boardRules.PublicRatings.find(lower);
        rated != _boardRules.PublicRatings.end() && rated->second > 0)
      fault("the word " + word.Word + " is rated " + std::to_string(rated->second) +
            " by the public offensive-word list");
    if (!WordFreqExtensions::CanBeGeneratedBy(WordFreq(word.Word, 0), wheelWord))
      fault("the word " + word.Word + " cannot be traced on the wheel " + wheel);
  }
  if (row) {
    // A hard level holds up to the row's extra words more.
    const size_t most = size_t(std::max(row->MaxWords, 0) + std::max(row->HardExtraWords, 0));
    // With MinWords 4, MaxWords 6 and HardExtraWords 2, boards of 4 to 8 words pass. Negative
    // settings count as 0, so the casts stay in range.
    if (words.size() < size_t(std::max(row->MinWords, 0)) || words.size() > most)
      fault("the board has " + std::to_string(words.size()) + " words, not " + std::to_string(row->MinWords) +
            " to " + std::to_string(most));
    // The row names a size of word list, and this turns it into the lowest frequency a word may
    // have. A word exactly at the limit passes.
    const float minFrequency = ContentImporter::MinFrequencyForSize(row->MaxSize);
    // Collects the board's words in lower case while their frequencies are tested; both counts of
    // bonus words below use the set to leave those words out.
    std::set<std::string> onBoard;
    for (const auto& word : words) {
      const std::string lower = TextCase::ToLower(word.Word);
      onBoard.insert(lower);
      // A word without a frequency is passed over here, since the dictionary test above is the one
      // that reports unknown words.
      auto entry = _dictionary.WordToFrequencies().find(lower);
      if (entry != _dictionary.WordToFrequencies().end() && entry->second->Frequency < minFrequency)
        fault("the word " + word.Word + " is rarer than the row's word lists (size " +
              std::to_string(row->MaxSize) + ")");
    }
    // Counts the dictionary words that the wheel can spell and the board does not show. Counting
    // stops at the row's minimum, and the cheap tests of count and length come first because the
    // whole dictionary is walked for every board. The number in the fault is therefore exact, as
    // it is only written when the minimum was not reached.
    int32_t bonus = 0;
    const WordFreq lowerWheel(TextCase::ToLower(wheel), 0);
    for (const auto& word : _dictionary.WordsList())
      if (bonus < row->MinBonusWords && word->Text.size() <= lowerWheel.Text.size() &&
          !onBoard.count(word->Text) && WordFreqExtensions::CanBeGeneratedBy(*word, lowerWheel))
        ++bonus;
    if (bonus < row->MinBonusWords)
      fault("the wheel spells " + std::to_string(bonus) + " bonus words, fewer than " +
            std::to_string(row->MinBonusWords));
    // This count includes the master word, unlike the count of six-letter words below.
    const auto longWords = std::count_if(words.begin(), words.end(), [](const auto& word) {
      return CodePoints(word.Word) >= size_t(ContentRamp::kLongWord);
    });
    const std::string master = MasterWordOf(level);
    int64_t sixWords = std::count_if(words.begin(), words.end(), [](const auto& word) {
      return CodePoints(word.Word) >= size_t(ContentRamp::kSixLetters);
    });
    // The row asks for long words besides the master, which stands on the board and was counted
    // too. A master of 7 letters and two other words of 6 count as 3 - 1 = 2. A level without a
    // master has an empty one, and nothing is taken off.
    if (CodePoints(master) >= size_t(ContentRamp::kSixLetters)) --sixWords;
    if (sixWords < row->SixLetterWords)
      fault("the board has " + std::to_string(sixWords) + " words of " +
            std::to_string(ContentRamp::kSixLetters) + " letters or more besides the master, fewer than " +
            std::to_string(row->SixLetterWords));
    if (longWords < row->LongWords)
      fault("the board has " + std::to_string(longWords) + " words of " +
            std::to_string(ContentRamp::kLongWord) + " letters or more, fewer than " +
            std::to_string(row->LongWords));
    // A negative limit switches this check off. Unlike the count above, which needs only a
    // minimum, this one must find all words, and so it builds them from the letters.
    if (row->MaxBonusWords >= 0) {
      // Every arrangement of three letters or more that the game accepts (rows of small wheels).
      std::set<std::string> spelled;
      const std::string letters = lowerWheel.Text;
      // Each bit of the mask stands for one letter of the wheel. Four letters give the masks 1 to
      // 15, of which five hold three letters or more: four triples and the full set, with 4 * 6 +
      // 24 = 48 arrangements if all letters differ. The work grows steeply with each letter, and a
      // wheel of 16 or more is not searched at all.
      for (uint32_t mask = 1; letters.size() < 16 && mask < (1u << letters.size()); ++mask) {
        std::string chosen;
        for (size_t i = 0; i < letters.size(); ++i)
          if (mask & (1u << i)) chosen += letters[i];
        if (chosen.size() < 3) continue;
        // next_permutation visits every arrangement only when it starts from the sorted one.
        std::sort(chosen.begin(), chosen.end());
        do {
          const int64_t value = WordFreqExtensions::ComputeLongValue(chosen, _dictionary.Alphabet());
          // The word-value set decides when it is loaded, and the dictionary stands in for it
          // otherwise. The set of spelled words keeps one copy of a word that repeated letters
          // would produce more than once.
          if (!onBoard.count(chosen) &&
              (_haveWordValues ? _wordValues.count(value) != 0 : _dictionary.Contains(chosen)))
            spelled.insert(chosen);
        } while (std::next_permutation(chosen.begin(), chosen.end()));
      }
      // The limit is not negative here, so a count above it means at least one word, and begin()
      // can be read for the example in the message.
      if (static_cast<int32_t>(spelled.size()) > row->MaxBonusWords)
        fault("the wheel spells " + std::to_string(spelled.size()) + " words off the board (" +
              *spelled.begin() + "...), more than " + std::to_string(row->MaxBonusWords));
    }
  }
  if (const std::string master = MasterWordOf(level); _boardRules.NotMaster.count(master))
    fault("the master word " + master + " is on the list of words that are never a master word");
  // Counts only the letters that are not empty, so a wheel with an empty letter is judged by what
  // remains of it.
  const size_t wheelLength = CodePoints(wheel);
  if (wheelLength < 3 || wheelLength > 8)
    fault("the wheel has " + std::to_string(wheelLength) + " letters, not 3 to 8");
  std::string needed = MasterWordHelper::FindMasterWord(texts);
  std::string sortedWheel = WordFreqExtensions::OrderLetters(wheel);
  // Sorted, the two must agree letter for letter, so a spare letter on the wheel is as much a
  // fault as a missing one.
  if (WordFreqExtensions::OrderLetters(needed) != sortedWheel)
    fault("the wheel holds " + wheel + " but the words need exactly " + needed);
}

// Adds one level to a row's tally: first counts the master words seen, second those that are too
// rare or unknown to the dictionary. Nothing is reported here because the limit is a share of all
// the row's levels; CheckMasterShare judges it at the end. A row without a size for masters uses
// its general one.
void ContentChecker::CountMaster(const LevelModel& level, const ContentRamp::Row& row,
                                 std::pair<int32_t, int32_t>& counts) const {
  const float common =
      ContentImporter::MinFrequencyForSize(row.MasterMaxSize > 0 ? row.MasterMaxSize : row.MaxSize);
  auto entry = _dictionary.WordToFrequencies().find(MasterWordOf(level));
  ++counts.first;
  if (entry == _dictionary.WordToFrequencies().end() || entry->second->Frequency < common) ++counts.second;
}

void ContentChecker::CheckMasterShare(const std::string& label, const ContentRamp::Row& row,
                                      const std::pair<int32_t, int32_t>& counts, Report& report) {
  // A negative percentage means that the row sets no limit, and a row that no level fell into has
  // nothing to judge.
  if (row.MasterMaxRarePercent < 0 || counts.first == 0) return;
  // Multiplying both sides avoids a division and its rounding. With a limit of 14 %, 7 of 50 pass
  // because 700 is not above 700, and 8 of 50 fail with 800.
  if (counts.second * 100 > counts.first * row.MasterMaxRarePercent)
    report.Faults.push_back(label + ": " + std::to_string(counts.second) + " of " +
                            std::to_string(counts.first) + " master words lie outside the lists up to size " +
                            std::to_string(row.MasterMaxSize > 0 ? row.MasterMaxSize : row.MaxSize) +
                            ", more than " + std::to_string(row.MasterMaxRarePercent) + " %");
}

// Checks a whole tab of numbered boards, "level" for the campaign or "duel" for the multiplayer
// boards. Each board goes through CheckLevelModel, while the rules that span boards, such as gaps
// in the numbers, repeated wheels and shares of rare words, are tallied on the way and judged
// after the loop.
void ContentChecker::CheckLevelTab(const AttrDic& tab, const std::string& kind, Report& report) const {
  // The capture has to stand before the collection is built, or the errors logged while it reads
  // the tab would be lost.
  ScopedErrorCapture capture;
  LevelModelCollection collection(tab);
  // Every variant built here, so that what building one logs is caught.
  const auto& levels = collection.Levels();
  for (const auto& error : capture.capture->Errors)
    report.Faults.push_back(kind + " tab: logged \"" + error + "\"");
  int32_t expectedNumber = 1;
  std::map<std::string, int32_t> firstWithWheel;
  // Per ramp row: board words, and those outside the row's common sizes.
  std::map<const ContentRamp::Row*, std::pair<int32_t, int32_t>> shares;
  // Per ramp row: master words, and those outside the row's master sizes.
  std::map<const ContentRamp::Row*, std::pair<int32_t, int32_t>> masterShares;
  for (const auto& [number, variants] : levels) {
    // After a gap the count goes on from the number found, so one gap gives one fault. For 1, 2,
    // 5, 6 only level 3 is named as missing, before 5.
    if (number != expectedNumber) {
      report.Faults.push_back(kind + " " + std::to_string(expectedNumber) +
                              ": missing (the numbers have a gap before " + std::to_string(number) + ")");
      expectedNumber = number;
    }
    ++expectedNumber;
    const ContentRamp::Row* row = nullptr;
    // The range is tested before RowOf is asked. A level beyond the end of the ramp gets no row
    // and is held only to the rules for every board.
    if (_ramp && kind == "level" && number >= 1 && number <= _ramp->LevelCount()) row = &_ramp->RowOf(number);
    if (_ramp && kind == "duel") row = &_ramp->Duel;
    for (const auto& variant : variants) {
      CheckLevelModel(*variant, kind + " " + std::to_string(number), true, report, row);
      if (row) CountMaster(*variant, *row, masterShares[row]);
      if (row && row->MaxRarePercent >= 0) {
        // Rare words are counted over all boards of the row, since the limit is a share: a single
        // rare word is allowed as long as the row as a whole keeps below it. A word the dictionary
        // has no frequency for counts as rare.
        const float common = ContentImporter::MinFrequencyForSize(row->CommonSize);
        auto& [all, rare] = shares[row];
        for (const auto& word : variant->Words()) {
          ++all;
          auto entry = _dictionary.WordToFrequencies().find(TextCase::ToLower(word.Word));
          if (entry == _dictionary.WordToFrequencies().end() || entry->second->Frequency < common) ++rare;
        }
      }
    }
    if (_ramp && kind == "level" && !variants.empty()) {
      // Only the first variant stands for a level, and only campaign levels are compared. When the
      // key is already there, emplace leaves it and returns the earlier entry, so the message
      // names the level that used the wheel first.
      auto [first, added] = firstWithWheel.emplace(WheelKey(*variants.front()), number);
      if (!added)
        report.Faults.push_back(kind + " " + std::to_string(number) + ": the wheel of level " +
                                std::to_string(first->second) + " again (a master word used twice)");
    }
  }
  // Judged as in CheckMasterShare: with a limit of 5 %, 5 rare words of 100 pass and 6 fail,
  // because 600 is above 500.
  for (const auto& [row, counts] : shares)
    if (counts.first > 0 && counts.second * 100 > counts.first * row->MaxRarePercent)
      report.Faults.push_back(kind + "s " + std::to_string(row->First) + "-" + std::to_string(row->Last) +
                              ": " + std::to_string(counts.second) + " of " + std::to_string(counts.first) +
                              " board words lie outside the lists up to size " +
                              std::to_string(row->CommonSize) + ", more than " +
                              std::to_string(row->MaxRarePercent) + " %");
  // The tally has an entry for every row a board fell into; rows without a limit are sorted out by
  // the method called.
  for (const auto& [row, counts] : masterShares)
    CheckMasterShare(kind == "level"
                         ? "levels " + std::to_string(row->First) + "-" + std::to_string(row->Last)
                         : kind + "s",
                     *row, counts, report);
  // The key and "level_id" are compared as text, so a level with the id 12 must stand under "12".
  // An entry that is not an object is reported by the same line.
  for (const auto& [key, entry] : tab) {
    if (!entry || !entry->IsDic() || entry->AsDic()->GetValue("level_id")->ToString() != key)
      report.Faults.push_back(kind + " " + std::string(key) + ": the key is not the level's \"level_id\"");
  }
  for (const auto& error : capture.capture->Errors)
    if (error.rfind("ERROR: Level", 0) == 0) report.Faults.push_back(kind + " tab: " + error);
  const int32_t count = collection.GetNumOfLevels();
  // The count is kept in the report because CheckFolder compares it with the ramp and, for levels,
  // hands it on to the configuration and map checks.
  if (kind == "level")
    report.Levels = count;
  else
    report.Duels = count;
}

// Works in two passes. The first reads the raw entries and checks the dates themselves; the second
// loads the tab into the game's own collection and asks it for the puzzle of each of those dates,
// so a puzzle the game could not find is noticed. The number of words of each puzzle goes to
// wordCounts when the caller wants it.
void ContentChecker::CheckDailyTab(const AttrPtr<Attr>& tab, const AttrDic& dailyConfig, Report& report,
                                   std::vector<int32_t>* wordCounts) const {
  if (!tab || !tab->IsList()) {
    report.Faults.push_back("daily tab: not a list");
    return;
  }
  std::set<std::tuple<int64_t, int64_t, int64_t>> seen;
  std::optional<int64_t> previous;
  std::vector<std::tuple<int64_t, int64_t, int64_t>> dates;
  for (const auto& entry : *tab->AsList()) {
    if (!entry || !entry->IsDic()) {
      report.Faults.push_back("daily tab: an entry is not an object");
      continue;
    }
    const auto dic = entry->AsDic();
    const int64_t y = dic->GetValue("year")->ToLong(), m = dic->GetValue("month")->ToLong(),
                  d = dic->GetValue("day")->ToLong();
    const std::string label = "daily " + DateLabel(y, m, d);
    // An impossible date is left out before its day number is computed. It neither counts as a day
    // nor becomes the day that the next entry must follow.
    if (!IsCalendarDay(y, m, d)) {
      report.Faults.push_back(label + ": not a calendar day");
      continue;
    }
    // A second puzzle for a day stays in the list of dates. Placed right after the first, it is
    // also reported below for not following the day before.
    if (!seen.insert({y, m, d}).second) report.Faults.push_back(label + ": a second puzzle for the day");
    const int64_t date = DayNumber(y, m, d);
    // Day numbers make month and year ends plain steps of one: 28 February and 1 March follow each
    // other in 2023 but not in 2024.
    if (previous && date != *previous + 1)
      report.Faults.push_back(label + ": does not follow the day before it");
    previous = date;
    dates.emplace_back(y, m, d);
  }

  ScopedErrorCapture capture;
  std::map<std::string, int64_t> lastDayOfWheel;
  std::map<std::string, std::string> firstWithMaster, firstWithWords;
  std::pair<int32_t, int32_t> masterShare;
  DailyPuzzleCollection collection(dailyConfig, nullptr);
  // The collection has to be filled before the first question for a day; what it logs on the way
  // is caught by the capture above.
  collection.DataHandler()->HandleData(*LevelManager::TabContent(tab));
  for (const auto& [y, m, d] : dates) {
    const std::string label = "daily " + DateLabel(y, m, d);
    auto puzzle = collection.GetPuzzleForDay(Lanternfold::Utils::DateTime(int(y), int(m), int(d), 12, 0, 0));
    if (!puzzle) {
      report.Faults.push_back(label + ": the game finds no puzzle for the day");
      continue;
    }
    // Unlike the level tabs, the type is not required to be NORMAL here. Without a ramp the null
    // row leaves the difficulty limits out.
    CheckLevelModel(*puzzle->LevelModel(), label, false, report, _ramp ? &_ramp->Daily : nullptr);
    if (_ramp) {
      CountMaster(*puzzle->LevelModel(), _ramp->Daily, masterShare);
      const std::string master = MasterWordOf(*puzzle->LevelModel());
      // The map keeps the label of the first use, so a third use also names the first. The word
      // itself is compared here, while the wheel check below also catches two different anagrams
      // made of the same letters.
      if (auto [first, added] = firstWithMaster.emplace(master, label); !added)
        report.Faults.push_back(label + ": the master word " + master + " of " + first->second + " again");
      if (auto [first, added] = firstWithWords.emplace(WordSetKey(*puzzle->LevelModel()), label); !added)
        report.Faults.push_back(label + ": the words of " + first->second + " again");
    }
    const int64_t day = DayNumber(y, m, d);
    auto [last, added] = lastDayOfWheel.emplace(WheelKey(*puzzle->LevelModel()), day);
    // The gap is measured from the latest use, because the stored day is moved on after each test.
    // For uses on days 100, 500 and 700 the gap of 400 passes and the gap of 200 is reported.
    if (_ramp && !added && day - last->second < kDaysBeforeAWheelReturns)
      report.Faults.push_back(label + ": the wheel of " + std::to_string(day - last->second) +
                              " days before (within a year)");
    last->second = day;
    if (wordCounts) wordCounts->push_back(static_cast<int32_t>(puzzle->LevelModel()->Words().size()));
  }
  if (_ramp) CheckMasterShare("daily puzzles", _ramp->Daily, masterShare, report);
  for (const auto& error : capture.capture->Errors)
    report.Faults.push_back("daily tab: logged \"" + error + "\"");
  // Counts the entries with a real date, those without a puzzle in the game included.
  report.Days = static_cast<int32_t>(dates.size());
}

// Checks game.json in two ways: as raw JSON, and as the model the game's own parser makes of it.
// Broken JSON or a refusal by the parser ends the check early, since what follows needs both.
// levelCount is the number of levels the configuration must cover, and dailyWordCounts comes from
// CheckDailyTab.
void ContentChecker::CheckGameConfig(const std::string& gameJson, const std::string& configVersionJson,
                                     int32_t levelCount, const std::vector<int32_t>& dailyWordCounts,
                                     Report& report) const {
  auto fault = [&](const std::string& rule) { report.Faults.push_back("game.json: " + rule); };
  AttrPtr<Attr> game, version;
  try {
    game = JsonAttrParser().ParseString(gameJson);
    version = JsonAttrParser().ParseString(configVersionJson);
  } catch (const std::exception& e) {
    fault(std::string("not JSON (") + e.what() + ")");
    return;
  }
  if (!game || !game->IsDic() || !game->AsDic()->Get("config")->IsDic() ||
      !game->AsDic()->Get("user")->IsDic()) {
    fault("needs the objects \"config\" and \"user\"");
    return;
  }
  // The first "config_version" row of the globals tab, as the game's loader reads it.
  int64_t configVersion = 0;
  for (const auto& row : Rows(Table(*game->AsDic()->Get("config")->AsDic(), "globals").get(), "globals"))
    if (row->GetValue("key")->ToString() == "config_version") {
      configVersion = row->GetValue("value")->ToLong();
      break;
    }
  // A missing row and a row with the value 0 are treated alike, so a real version must not be 0.
  if (configVersion == 0) fault("no \"config_version\" row in globals");
  if (!version || !version->IsDic() ||
      version->AsDic()->GetValue("config_version")->ToLong() != configVersion)
    fault("config_version.json does not hold the configuration's \"config_version\"");

  // The configuration through the game's own parser, as the loader parses a shipped copy.
  auto model = std::make_shared<GameModel>();
  auto piggyBank = std::make_shared<PiggyBankModel>();
  Lanternfold::Dependency::ObjectPtr provided[] = {piggyBank};
  // The configuration model gets its piggy bank before the parsers are put together around it.
  Lanternfold::Dependency::ServiceDependency::Populate(*model->Config(), provided);
  auto configParser =
      std::make_shared<ConfigParser>(model->Config(), std::make_shared<StoreParser>(model->Config()->Store()),
                                     std::make_shared<GoalsTypeModelParser>(),
                                     std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                                     std::make_shared<NotificationConfigParser>());
  GameParser parser(model, configParser, std::make_shared<ConfigPatchParser>());
  try {
    ScopedErrorCapture capture;
    // The parser works on a copy, so the checks further down still see the tree as it was shipped,
    // whatever parsing does to its argument.
    parser.Parse(game->Clone());
    for (const auto& error : capture.capture->Errors) fault("the game parser logged \"" + error + "\"");
  } catch (const std::exception& e) {
    fault(std::string("the game parser refuses it: ") + e.what());
    // After an exception the model may be half filled, and judging it would report faults that
    // follow only from this one.
    return;
  }

  CheckConfigKeys(*game->AsDic(), *model->Config(), report);

  const auto& wordsPerReward = model->DailyPuzzles()->WordsPerReward();
  // There is one count for each puzzle, so the same missing row is reported once for every puzzle
  // that needs it.
  for (int32_t count : dailyWordCounts)
    if (!wordsPerReward.count(count))
      fault("\"daily_puzzles_v2\" has no \"config\" row for daily puzzles of " + std::to_string(count) +
            " words");
  const auto config = game->AsDic()->Get("config")->AsDic();
  if (Rows(Table(*config, "daily_puzzles_v2").get(), "rewards").empty())
    fault("\"daily_puzzles_v2\" has no \"rewards\" stack");
  if (Rows(Table(*config, "multiplayer").get(), "rewards").empty())
    fault("\"multiplayer\" has no \"rewards\" stack");
  // The bot's strength divides by these.
  if (const auto& duels = model->MultiplayerModel()) {
    const auto& settings = duels->Settings();
    if (settings.MaxTrophies <= 0) fault("\"multiplayer\" has no positive \"max_trophies\"");
    // Written as "not above zero" so that a value that is not a number fails as well.
    if (!(settings.MinTimerIncrement > 0) || !(settings.MaxTimerIncrement > 0))
      fault("\"multiplayer\" has a timer increment that is not positive");
    if (duels->OpponentDataCount() < 1) fault("\"multiplayer\" has no opponent");
  }
  if (model->Avatars()->AvatarsCollection().empty()) fault("no avatar");
  const std::string& code = _dictionary.CurrentLanguage().Code;
  auto language = model->LanguageModelCollection()->Get(code);
  // The row must exist and its "config" must equal the language code, because the shipped files
  // carry that code in their names.
  if (!language || language->Config != code)
    fault("no \"" + code + "\" language row whose \"config\" names the shipped files");
  const InfiniteContentModel* infinite = model->InfiniteContent()->GetForLanguage(code);
  // The range has to match the campaign exactly; a range that ends one level early is a fault like
  // one that goes too far.
  if (!infinite || infinite->MinLevel != 1 || infinite->MaxLevel != levelCount)
    fault("\"infinite_content\" does not cover levels 1 to " + std::to_string(levelCount));
}

// Compares the shipped keys with the table of keys the model reads, in both directions: a shipped
// key nobody reads is a fault, and so is a required key that is not shipped. Then it checks the
// costs as the model sees them, the order in which the power-ups unlock, and the resource names
// throughout the raw tree.
void ContentChecker::CheckConfigKeys(const AttrDic& game, const ConfigModel& model, Report& report) {
  auto fault = [&](const std::string& rule) { report.Faults.push_back("game.json: " + rule); };
  auto quoted = [](std::string_view text) { return "\"" + std::string(text) + "\""; };
  const AttrPtr<Attr> configNode = game.Get("config");
  if (!configNode || !configNode->IsDic()) return;
  const auto config = configNode->AsDic();
  const auto globals = Table(*config, "globals");

  // Each shipped key in the tab the model reads it from; each needed key shipped.
  std::map<std::string, std::string, std::less<>> shippedIn;
  // Holds the raw values of the pool keys until the check of names further down, which needs them
  // as they were written.
  std::vector<std::pair<std::string, AttrPtr<Attr>>> pools;
  for (std::string_view tab : kKeyTables)
    for (const auto& row : Rows(globals.get(), tab)) {
      const std::string key = row->GetValue("key")->ToString();
      // Remembered even when the tab is the wrong one, so a misplaced key gives the fault about
      // its tab and not a second one that calls it missing.
      shippedIn[key] = tab;
      const ReadKey* read = FindReadKey(key);
      const bool kept = std::any_of(kKeptKeys.begin(), kKeptKeys.end(),
                                    [&](const auto& entry) { return entry.first == key; });
      if (!read) {
        if (!kept) fault(quoted(key) + " in " + quoted(tab) + " is read by nothing");
        continue;
      }
      if (read->Table != tab)
        fault(quoted(key) + " is in " + quoted(tab) + " but the model reads it from " + quoted(read->Table));
      if (read->Kind == Form::Pool) pools.emplace_back(key, row->Get("value"));
    }
  for (std::string_view key : kRequiredKeys)
    if (!shippedIn.count(key)) {
      const ReadKey* read = FindReadKey(key);
      // A required key that is not in the table of read keys is described as belonging to
      // "globals", so the pointer is never followed when it is null.
      fault(quoted(key) + " is missing (the model reads it from " + quoted(read ? read->Table : "globals") +
            ")");
    }

  // The costs as the model reads them: none empty, every amount positive.
  auto checkCost = [&](const std::string& key, const std::shared_ptr<ResourcesCost>& cost) {
    // An empty cost would make the item free, so it is a fault like an amount of 0 or less. The
    // loop below must not run on a missing cost, hence the return.
    if (!cost || cost->CostPool.IsEmpty()) {
      fault("the cost " + quoted(key) + " reads as empty");
      return;
    }
    for (const auto& [name, amount] : cost->CostPool)
      if (amount <= 0) fault("the cost " + quoted(key) + " asks " + std::to_string(amount) + " " + name);
  };
  using Type = QPResourcesUtils::ResourceType;
  const std::pair<Type, const char*> powerUps[] = {{Type::POWER_UP_HINT, "hint_cost"},
                                                   {Type::POWER_UP_SELECT, "select_hint_cost"},
                                                   {Type::POWER_UP_SUPER_HINT, "super_hint_cost"}};
  // These three go through the same call that gives a power-up's price, which shows whether the
  // price arrives there and not only whether the key is shipped.
  for (const auto& [type, key] : powerUps) checkCost(key, QPResourcesUtils::PowerUpCost(type, model));
  for (const auto& [key, tab] : shippedIn) {
    if (!key.ends_with("_cost")) continue;
    const ReadKey* read = FindReadKey(key);
    // A key in the wrong tab has been reported already, and the model would not find it where it
    // looks; its cost is not judged a second time.
    if (!read || read->Table != tab) continue;
    // Plain numbers and pools are read in different ways. A cost with any other form in the table
    // is passed over.
    if (read->Kind == Form::Long) {
      if (model.GetGlobal(key)->AsValue()->ToLong() <= 0)
        fault("the cost " + quoted(key) + " is not positive");
    } else if (read->Kind == Form::Pool && tab == "economy") {
      checkCost(key, ResourcesCostParser().ParseCost(model.GetEconomy(key)));
    } else if (read->Kind == Form::Pool && tab == "globals") {
      checkCost(key, ResourcesCostParser().ParseCost(model.GetGlobal(key)));
    }
  }
  // The power-ups unlock in the order a player meets them: the hint first.
  const int32_t hint = QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_HINT, model);
  const int32_t select = QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SELECT, model);
  const int32_t lighting = QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SUPER_HINT, model);
  if (hint < 1) fault("the hint unlocks at level " + std::to_string(hint));
  // Unlocking at the same level as the hint is a fault too. The select hint and the super hint may
  // come in either order.
  if (select <= hint || lighting <= hint)
    fault("the hint must unlock before the select hint and the super hint (levels " + std::to_string(hint) +
          ", " + std::to_string(select) + ", " + std::to_string(lighting) + ")");

  // Every resource name of a cost, reward, pool, stack or the resource table is one the game knows.
  auto checkNames = [&](const std::string& where, const AttrPtr<Attr>& pool) {
    // A missing pool passes, because whether it must be there is the business of other checks.
    // "weight" may stand beside the resources in a pool and is not taken for one.
    if (!pool || !pool->IsDic()) return;
    for (const auto& [name, amount] : *pool->AsDic())
      if (name != "weight" && QPResourcesUtils::ResourceNameToType(name) == Type::NONE)
        fault(where + " names the resource " + quoted(name) + ", which the game does not know");
  };
  // Names are taken from the raw tree, where an unknown one still stands as it was written and can
  // be quoted in the fault.
  for (const auto& [key, value] : pools) checkNames(quoted(key), value);
  const auto daily = Table(*config, "daily_puzzles_v2");
  for (const char* stack : {"daily_rewards", "rewards"})
    for (const auto& row : Rows(daily.get(), stack))
      checkNames("\"daily_puzzles_v2\" " + quoted(stack), row->Get("rewards"));
  for (const auto& row : Rows(daily.get(), "monthly_rewards_v2")) {
    // Here "rewards" is a list of pools and not a single pool, so each element is checked by
    // itself.
    const AttrPtr<Attr> rewards = row->Get("rewards");
    if (rewards && rewards->IsList())
      for (const auto& pool : *rewards->AsList()) checkNames("\"monthly_rewards_v2\"", pool);
  }
  for (const auto& row : Rows(Table(*config, "multiplayer").get(), "rewards"))
    checkNames("\"multiplayer\" \"rewards\"", row->Get("rewards"));
  const AttrPtr<Attr> types = config->Get("resources");
  if (types && types->IsList())
    for (const auto& row : *types->AsList())
      if (row && row->IsDic()) {
        const std::string id = row->AsDic()->GetValue("id")->ToString();
        if (QPResourcesUtils::ResourceNameToType(id) == Type::NONE)
          fault("\"resources\" names the resource " + quoted(id) + ", which the game does not know");
      }
  const AttrPtr<Attr> user = game.Get("user");
  if (user && user->IsDic()) checkNames("\"user\" \"resources\"", user->AsDic()->Get("resources"));
}

namespace {

// The text keys a template or asset tree names ("_key" fields).
void CollectTextKeys(const AttrPtr<Attr>& node, std::set<std::string>& keys) {
  // Walks objects and lists to any depth, since text fields can sit anywhere in a template. The
  // set drops repeats, so a file that uses a key many times reports it once.
  if (!node) return;
  if (node->IsDic()) {
    for (const auto& [name, value] : *node->AsDic()) {
      if (name == "_key" && value && value->IsValue() && !value->AsValue()->ToString().empty())
        keys.insert(value->AsValue()->ToString());
      CollectTextKeys(value, keys);
    }
  } else if (node->IsList()) {
    for (const auto& element : *node->AsList()) CollectTextKeys(element, keys);
  }
}

}  // namespace

// Gathers the keys the language file has and then asks for each key that something needs: the
// templates and assets, the language rows of the configuration, the game's key catalogue and the
// languages the interface offers. The catalogue must be registered before the call, or its keys
// are not asked for.
void ContentChecker::CheckLocalisation(const std::string& contentDir, const std::string& language,
                                       const AttrPtr<Attr>& game, Report& report) {
  const std::string path = contentDir + "/StreamingAssets/localization/" + language + ".json";
  AttrPtr<Attr> texts = ParseFile(path, report);
  if (!texts) return;
  // The language file is a list of objects, and the keys of all of them form one set. Only the
  // presence of a key is tested, not its text.
  std::set<std::string> known;
  if (texts->IsList())
    for (const auto& entry : *texts->AsList())
      if (entry && entry->IsDic())
        for (const auto& [key, value] : *entry->AsDic()) known.insert(std::string(key));
  auto need = [&](const std::string& key, const std::string& user) {
    if (!known.count(key)) report.Faults.push_back(path + ": no text for \"" + key + "\" (" + user + ")");
  };
  // Templates and assets shipped under Resources.
  const std::string resources = contentDir + "/Resources";
  std::vector<std::string> files;
  if (std::filesystem::exists(resources))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && (name.ends_with(".tpl.json") || name.ends_with(".asset.json")))
        files.push_back(entry.path().string());
    }
  // The order in which a folder is walked is not defined, so the files are sorted to give the same
  // report on every machine.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::set<std::string> keys;
    // Parse faults of templates go into this throwaway report; the check here is only about the
    // keys of those that can be read.
    Report ignored;
    CollectTextKeys(ParseFile(file, ignored), keys);
    for (const auto& key : keys)
      need(key, std::filesystem::path(file).lexically_relative(contentDir).string());
  }
  // Every language row of the configuration and every language the interface offers.
  if (game && game->IsDic()) {
    const AttrPtr<Attr> config = game->AsDic()->Get("config");
    if (config && config->IsDic())
      for (const auto& row : Rows(Table(*config->AsDic(), "languages").get(), "languages"))
        for (const char* field : {"tid", "tid_short"}) {
          // Both the long and the short name of a language need a text; a row may leave a field
          // empty.
          const std::string key = row->GetValue(field)->ToString();
          if (!key.empty()) need(key, "the language row " + row->GetValue("id")->ToString());
        }
  }
  // Every key the game's code shows, from its catalogue (registered by the caller).
  for (const auto& entry : Lanternfold::Locale::LocalizationUtils::GetLocalizationEntries())
    if (entry.Group == kGameKeysGroup) need(std::string(entry.Key), "the game's key catalogue");
  for (const auto& supported : Lanternfold::Locale::LocaleLocalizationSettings::DefaultSupportedLanguages()) {
    const std::string code(
        Lanternfold::Utils::EnumUtils<Lanternfold::Locale::LanguageCode>::GetDescription(supported.Language));
    need("tid_language_" + code, "the interface's language " + code);
  }
}

namespace {

// The texts of a language file, by key.
std::set<std::string> TextKeys(const std::string& path, ContentChecker::Report& report) {
  // A missing or broken file is reported by ParseFile and leaves the set empty, after which every
  // name looked up in it counts as having no text.
  std::set<std::string> keys;
  AttrPtr<Attr> texts = ParseFile(path, report);
  if (texts && texts->IsList())
    for (const auto& entry : *texts->AsList())
      if (entry && entry->IsDic())
        for (const auto& [key, value] : *entry->AsDic()) keys.insert(std::string(key));
  return keys;
}

}  // namespace

// Walks the rows of the map in order and checks for each that its texts, pictures, effect and path
// asset exist and agree with its number of levels. The levels covered are added up on the way and
// compared with the campaign at the end. A row with a broken path is left early, but its levels
// are already counted by then.
void ContentChecker::CheckMap(const std::string& contentDir, const std::string& language,
                              const AttrPtr<Attr>& game, int32_t levelCount, Report& report) {
  static Engyn::TypeRegistry registry;
  RegisterMapDataTypes(registry);
  const AttrPtr<Attr> configNode = game && game->IsDic() ? game->AsDic()->Get("config") : nullptr;
  // Without a configuration there is no map to judge, and the map counts of the report stay as
  // they were.
  if (!configNode || !configNode->IsDic()) return;
  const AttrDic& config = *configNode->AsDic();
  const MapConfig map(config, "map_v3", "map");
  const auto rows = map.GetCells();
  const std::set<std::string> texts =
      TextKeys(contentDir + "/StreamingAssets/localization/" + language + ".json", report);
  // Remembers the answer for each name, failures included, because rows can share pictures and
  // each would otherwise be read and decoded again.
  std::map<std::string, bool, std::less<>> pictures;
  auto hasPicture = [&](const std::string& name) {
    auto it = pictures.find(name);
    if (it != pictures.end()) return it->second;
    bool ok = false;
    const std::string file = contentDir + "/" +
                             Lanternfold::AssetBundlesClient::AssetBundleManager::BundlesFolderName + "/" +
                             name + "_png/" + name + ".bytes";
    // The name becomes part of a file path, so its form is tested before the disk is touched. The
    // picture is also decoded, so a damaged file counts as no picture.
    if (Lanternfold::AssetBundlesClient::AssetBundleManager::IsSafeName(name) &&
        FileUtils::ExistsFile(file)) {
      const auto bytes = FileUtils::ReadAllBytes(file);
      Engyn::PngCodec::Image image;
      std::string error;
      ok = Engyn::PngCodec::Decode(bytes, image, error);
    }
    pictures.emplace(name, ok);
    return ok;
  };

  // The first level not yet covered. Rows of 10 and 15 levels take it from 1 to 11 and 26, so the
  // map ends at level 25. It has 64 bits so that adding up large counts cannot overflow.
  int64_t next = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const MapConfig::MapCellConfig& row = rows[i];
    const std::string label = "\"map_v3\" row " + std::to_string(i + 1) + " (\"" + row.PlaceName() + "\")";
    auto fault = [&](const std::string& rule) { report.Faults.push_back(label + ": " + rule); };
    if (row.TotalLevels() < 1) fault("\"total_levels\" " + std::to_string(row.TotalLevels()) + " is below 1");
    // A negative count adds nothing, so a bad row cannot pull the sum back and hide a gap
    // elsewhere.
    next += std::max(row.TotalLevels(), 0);

    for (const std::string* key : {&row.PlaceName(), &row.CountryName()})
      if (!texts.count(*key)) fault("no English text for \"" + *key + "\"");
    if (!hasPicture(row.BackgroundImage()))
      fault("the background \"" + row.BackgroundImage() + "\" has no picture bundle \"" +
            row.BackgroundImage() + "_png\"");
    for (const std::string& image : row.LevelImages())
      if (!hasPicture(image))
        fault("the level image \"" + image + "\" has no picture bundle \"" + image + "_png\"");
    if (!hasPicture(row.NodeImage()))
      fault("the world node \"" + row.NodeImage() + "\" has no picture bundle \"" + row.NodeImage() +
            "_png\"");
    // The location's effect is a template under the effects folder; none is no effect.
    if (!row.BackgroundParticles().empty()) {
      const std::string& effect = row.BackgroundParticles();
      const std::string effectFile =
          contentDir + "/Resources/" + MapConfig::kEffectsFolder + effect + ".tpl.json";
      // As with pictures, the name is tested before it is used in a path.
      if (!Lanternfold::AssetBundlesClient::AssetBundleManager::IsSafeName(effect) ||
          !FileUtils::ExistsFile(effectFile))
        fault("the effect \"" + effect + "\" has no template \"" + MapConfig::kEffectsFolder + effect + "\"");
    }

    // The path asset as the game reads it.
    const std::string id(MapModelLoader::TrimPathId(row.Path()));
    const std::string file = contentDir + "/Resources/" + MapModelLoader::kPathFolder + id + ".asset.json";
    // The three tests run in this order so that the file is looked for only under an id that is
    // present and well formed. Without an asset the points cannot be checked, and the loop goes on
    // with the next row.
    if (id.empty() || !MapModelLoader::IsSafePathId(id) || !FileUtils::ExistsFile(file)) {
      fault("the path \"" + row.Path() + "\" has no asset");
      continue;
    }
    Engyn::Ref<MapPathData> asset;
    try {
      asset =
          Engyn::RefCast<MapPathData>(Engyn::DataFiles::ReadAsset(FileUtils::ReadAllText(file), id, file));
    } catch (const std::exception& e) {
      fault("the path \"" + id + "\" does not load (" + e.what() + ")");
      continue;
    }
    // The file loaded but holds an asset of another type, for which the cast gives null.
    if (!asset) {
      fault("the path \"" + id + "\" is no map path");
      continue;
    }
    int32_t levelPoints = 0;
    size_t index = 0;
    for (const auto& point : asset->PathData()) {
      // Raised before it is used, so points are numbered from 1 in the faults.
      ++index;
      if (point->type == PathPointData::PointType::Level) ++levelPoints;
      // A handle the point does not have is entered as null and passed over below. The handles are
      // checked as well as the point because a curve can leave the cell through them even when its
      // ends lie inside.
      const std::pair<const char*, const Engyn::Vector3*> positions[] = {
          {"", &point->position},
          {" (its previous handle)", point->hasPrevCurve ? &point->prevCurvePosition : nullptr},
          {" (its next handle)", point->hasNextCurve ? &point->nextCurvePosition : nullptr}};
      for (const auto& [what, position] : positions)
        if (position && !MapCellLayout::IsInsideCell(MapCellLayout::TransformPointInCell(*position)))
          fault("point " + std::to_string(index) + " of the path \"" + id + "\"" + what +
                " lies outside the cell");
    }
    // Each level of the cell needs one point of its own on the path, so too many points are as
    // wrong as too few.
    if (levelPoints != row.TotalLevels())
      fault("the path \"" + id + "\" has " + std::to_string(levelPoints) +
            " level points for \"total_levels\" " + std::to_string(row.TotalLevels()));
    if (levelPoints > 0 && row.LevelImages().empty()) fault("\"level_image_paths\" is empty");
  }
  // With no rows this is 0, which is reported as a gap for any campaign that has levels.
  const int64_t last = next - 1;
  if (last != levelCount) {
    const std::string label = rows.empty() ? std::string("\"map_v3\"")
                                           : "\"map_v3\" row " + std::to_string(rows.size()) + " (the last)";
    report.Faults.push_back(label + ": the cells cover levels 1 to " + std::to_string(last) +
                            ", the campaign has " + std::to_string(levelCount) +
                            (last < levelCount ? " (a gap)" : " (an overlap)"));
  }
  const InfiniteContentModelCollection infinite(config);
  // Only a range that leaves the map or is turned round is reported here. A missing row for the
  // language is left to CheckGameConfig.
  if (const InfiniteContentModel* row = infinite.GetForLanguage(language);
      row && (row->MinLevel < 1 || row->MaxLevel > last || row->MinLevel > row->MaxLevel))
    report.Faults.push_back("\"infinite_content\" levels " + std::to_string(row->MinLevel) + " to " +
                            std::to_string(row->MaxLevel) + " lie outside the map's levels 1 to " +
                            std::to_string(last));
  report.MapCells = static_cast<int32_t>(rows.size());
  // The sum is brought into the 32-bit range before it is stored, because the field is narrower
  // than the counter.
  report.MapLevels = static_cast<int32_t>(std::clamp<int64_t>(last, 0, std::numeric_limits<int32_t>::max()));
}

std::vector<std::string> ContentChecker::ManifestInputs(const std::string& language) {
  // The names are relative to the source folder, the form in which CheckManifest looks up the
  // entries of a manifest.
  return {"Dictionaries/" + language + "_wordFreq.txt",
          "Dictionaries/" + language + "_bonus_words.txt",
          "Dictionaries/" + language + "_offensive.txt",
          "Dictionaries/" + language + "_offensive_public.txt",
          "Dictionaries/" + language + "_off_board.txt",
          "Dictionaries/" + language + "_clipped_forms.txt",
          "Dictionaries/" + language + "_not_master.txt",
          "ramp.json",
          "game.json"};
}

// Reads the lists that narrow what may stand on a board. Each file is optional, and a language
// without one simply has no such rule. The off-board words and the clipped forms end in one set,
// so a fault does not say which of the two lists held the word.
ContentChecker::BoardRules ContentChecker::LoadBoardRules(const std::string& srcDir,
                                                          const std::string& language) {
  BoardRules rules;
  for (const char* list : {"_off_board.txt", "_clipped_forms.txt"}) {
    const std::string path = srcDir + "/Dictionaries/" + language + list;
    if (!FileUtils::ExistsFile(path)) continue;
    for (auto& word : ContentImporter::ReadWordList(path)) rules.OffBoard.insert(std::move(word));
  }
  const std::string notMaster = srcDir + "/Dictionaries/" + language + "_not_master.txt";
  if (FileUtils::ExistsFile(notMaster))
    for (auto& word : ContentImporter::ReadWordList(notMaster)) rules.NotMaster.insert(std::move(word));
  const std::string publicPath = srcDir + "/Dictionaries/" + language + "_offensive_public.txt";
  if (FileUtils::ExistsFile(publicPath))
    for (const auto& line : ContentImporter::ReadLines(publicPath)) {
      // The rating follows the last space, so an entry of several words stays whole: "two words 3"
      // gives the key "two words" with the rating 3. A line without a space is left out.
      const size_t space = line.rfind(' ');
      if (space == std::string::npos) continue;
      try {
        // std::stoi throws on text that is no number, and the line is then skipped. The right side
        // of an assignment is evaluated first, so no entry is left behind for it.
        rules.PublicRatings[line.substr(0, space)] = std::stoi(line.substr(space + 1));
      } catch (const std::exception&) {
      }
    }
  return rules;
}

// Shows whether the content was made from the inputs that lie in the folder now, by hashing each
// file the manifest names and comparing it with the hash written there. A changed input means that
// the content has to be built again or the manifest is out of date.
void ContentChecker::CheckManifest(const std::string& srcDir, Report& report) {
  const std::string path = srcDir + "/manifest.json";
  AttrPtr<Attr> manifest = ParseFile(path, report);
  if (!manifest) return;
  AttrPtr<Attr> inputs = manifest->IsDic() ? manifest->AsDic()->Get("inputs") : nullptr;
  if (!inputs || !inputs->IsDic()) {
    report.Faults.push_back(path + ": no \"inputs\" object");
    return;
  }
  for (const auto& [name, hash] : *inputs->AsDic()) {
    const std::string input = srcDir + "/" + std::string(name);
    // Names are relative to the folder and stay inside it.
    if (std::string(name).find("..") != std::string::npos || !FileUtils::ExistsFile(input)) {
      report.Faults.push_back(path + ": the input " + std::string(name) + " is missing");
      continue;
    }
    // An entry that is not a plain value gives an empty text, which no hash equals, so it is
    // reported as a mismatch.
    const std::string expected = hash && hash->IsValue() ? hash->AsValue()->ToString() : std::string();
    if (Lanternfold::Utils::CryptographyUtils::Fnv1a64Hex(FileUtils::ReadAllText(input)) != expected)
      report.Faults.push_back(path + ": the hash of " + std::string(name) +
                              " is not the file's (the content was made from other inputs)");
  }
}

// Runs all checks on one content folder and returns the report. Each part goes on when an earlier
// one failed, so one run shows as much as possible. Expected carries the numbers the ramp asks for
// and says whether texts and the map are checked.
ContentChecker::Report ContentChecker::CheckFolder(const std::string& contentDir, const std::string& language,
                                                   const Expected& expected) {
  Report report;
  const std::string resources = contentDir + "/Resources";
  const std::string wordValuesPath =
      contentDir + "/Bundles/wordvalues_" + language + "_bytes/wordvalues_" + language + ".bytes";
  const std::string offensivePath =
      contentDir + "/Bundles/offensive_" + language + "_bytes/offensive_" + language + ".bytes";
  try {
    const auto words = FileUtils::ReadAllBytes(wordValuesPath);
    const auto offensive = FileUtils::ReadAllBytes(offensivePath);
    // Both files are read before SetWordValues is called, so a failure in either one leaves the
    // stored sets as they were and adds a single fault.
    SetWordValues(WordValuesAsset::Read(words), WordValuesAsset::Read(offensive), report);
  } catch (const std::exception& e) {
    report.Faults.push_back("word values: " + std::string(e.what()));
  }

  for (const std::string tab : {"levels", "daily_puzzles", "multiplayer"}) {
    const std::string data = LevelManager::GetBundleDataPath(language, tab, true, resources);
    const std::string hash = LevelManager::GetBundleHashPath(language, tab, true, resources);
    if (!FileUtils::ExistsFile(data) || !FileUtils::ExistsFile(hash)) {
      report.Faults.push_back(tab + ": the data or hash file is missing");
      continue;
    }
    // The hash is taken over the data file's whole text and must equal the text of the hash file,
    // so the data cannot be edited without writing its hash anew.
    if (FileUtils::ReadAllText(hash) !=
        Lanternfold::Utils::CryptographyUtils::Fnv1a64Hex(FileUtils::ReadAllText(data)))
      report.Faults.push_back(hash + ": not the FNV-1a 64-bit hash of " + data);
  }

  std::vector<int32_t> dailyWordCounts;
  // Starts as an empty object so that the daily tab can still be checked when game.json is missing
  // or lacks that table.
  AttrPtr<AttrDic> dailyConfig = MakeAttr<AttrDic>();
  AttrPtr<Attr> game = ParseFile(resources + "/game.json", report);
  if (game && game->IsDic() && game->AsDic()->Get("config")->IsDic()) {
    auto daily = Table(*game->AsDic()->Get("config")->AsDic(), "daily_puzzles_v2");
    if (daily) dailyConfig = daily;
  }
  // This must come before the configuration and map checks, which fall back on the number of
  // levels stored here.
  if (auto levels = ParseFile(LevelManager::GetBundleDataPath(language, "levels", true, resources), report))
    CheckLevelTab(*LevelManager::TabContent(levels), "level", report);
  if (auto daily =
          ParseFile(LevelManager::GetBundleDataPath(language, "daily_puzzles", true, resources), report))
    CheckDailyTab(daily, *dailyConfig, report, &dailyWordCounts);
  if (auto duels =
          ParseFile(LevelManager::GetBundleDataPath(language, "multiplayer", true, resources), report))
    CheckLevelTab(*LevelManager::TabContent(duels), "duel", report);
  // Runs after the daily tab because it needs the word counts gathered there. A game.json that did
  // not parse was reported above and is not checked again.
  if (game && FileUtils::ExistsFile(resources + "/config_version.json"))
    CheckGameConfig(FileUtils::ReadAllText(resources + "/game.json"),
                    FileUtils::ReadAllText(resources + "/config_version.json"),
                    expected.ConfigLevels >= 0 ? expected.ConfigLevels : report.Levels, dailyWordCounts,
                    report);
  else if (game)
    report.Faults.push_back(resources + "/config_version.json: missing");
  // Texts and map files may lie in another folder than the levels under test; both checks below
  // use the same one.
  const std::string shipped = expected.TextsFolder.empty() ? contentDir : expected.TextsFolder;
  if (expected.CheckTexts) CheckLocalisation(shipped, language, game, report);
  if (expected.CheckMap)
    CheckMap(shipped, language, game, expected.ConfigLevels >= 0 ? expected.ConfigLevels : report.Levels,
             report);

  // A negative expectation means that none was given. These totals come last, when every tab has
  // stored its count; a tab that could not be read keeps its starting count and is compared like
  // the rest.
  if (expected.Levels >= 0 && report.Levels != expected.Levels)
    report.Faults.push_back("levels: " + std::to_string(report.Levels) +
                            " campaign levels, the ramp asks for " + std::to_string(expected.Levels));
  if (expected.Days >= 0 && report.Days != expected.Days)
    report.Faults.push_back("daily: " + std::to_string(report.Days) + " puzzles, the ramp asks for " +
                            std::to_string(expected.Days));
  if (expected.Duels >= 0 && report.Duels != expected.Duels)
    report.Faults.push_back("duels: " + std::to_string(report.Duels) + " boards, the ramp asks for " +
                            std::to_string(expected.Duels));
  return report;
}
