// The tournaments' look from the configuration, and the list of announced tournaments.
#include <gtest/gtest.h>

#include <string>

#include "game/events/TournamentPreviewController.hpp"
#include "game/events/tests/EventsTestSupport.hpp"

namespace {

using EventsTest::EventsWorld;

// Each test builds its own events model from JSON text, while the clock, config and player come
// from the shared world.
class TournamentTest : public EventsWorld {
 protected:
  // The configuration's events with the shipped parsers.
  std::shared_ptr<EventsModel> Shipped(const std::string& configuration) {
    // The text must parse to a JSON object, because AsDic() is dereferenced without a check. The
    // model is built over the fixture's own config and player, so two calls in one test would
    // share both.
    return std::make_shared<EventsModel>(*EventsTest::Json(configuration)->AsDic(), game->Config(),
                                         game->Player(), "1.9.5");
  }
  // Takes Unix seconds and counts ticks from the epoch: SetNow(kNow + 150) puts the clock 150 *
  // TicksPerSecond ticks after kNow.
  void SetNow(int64_t seconds) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + seconds * Engyn::Clock::TicksPerSecond);
  }
};

// The row starts 10 seconds before kNow and lasts 100, so it is running at kNow and ends at kNow +
// 90. The id and config name are pasted in unescaped, so they must hold no quotes or backslashes.
std::string Row(const std::string& id, const std::string& configName, bool blueprint = false) {
  return R"({"type": "TOURNAMENT", "id": ")" + id + R"(", "config_name": ")" + configName +
         R"(", "starting_timestamp": )" + std::to_string(EventsWorld::kNow - 10) +
         R"(, "duration": 100, "blue_print": )" + (blueprint ? "true" : "false") + "}";
}

TEST_F(TournamentTest, ARowTakesTheLookOfTheFirstElementOfItsName) {
  // "default" appears twice with different icons and colours, so a parser that let the later
  // element win would yield "second". Both "bad" elements have a colour that cannot be read, and
  // "blank" has nothing but a colour.
  const std::string looks = R"([
      {"config_name": "bad", "button_ranking_color": "no colour", "event_big_icon": "skipped"},
      {"config_name": "default", "enter_level_popup_description_tid": "tid_enter", "preview_title": "tid_pt",
       "preview_description": "tid_pd", "event_title": "tid_title", "event_ribbon": "ribbon",
       "event_big_icon": "big", "event_small_icon": "small", "ranking_background_finished": "done",
       "ranking_background_playing": "playing", "button_ranking_color": "#FF000080",
       "show_ranking_position": true},
      {"config_name": "default", "button_ranking_color": "#00FF00", "event_big_icon": "second"},
      {"config_name": "bad", "button_ranking_color": "", "event_big_icon": "also skipped"},
      {"config_name": "blank", "button_ranking_color": "blue"}])";
  // The rows cover a full look, a name without a look, a name whose elements were both refused, a
  // look with only a colour, and a blueprint.
  auto events = Shipped(R"({"events": {"tournament_events": )" + looks + R"(, "events": [)" +
                        Row("t1", "default") + ", " + Row("t2", "missing") + ", " + Row("t3", "bad") + ", " +
                        Row("t4", "blank") + ", " + Row("default", "default", true) + "]}}");
  // "no colour" and the empty string are refused with one error each, while the colour name "blue"
  // is accepted.
  EXPECT_EQ(log->Errors.size(), 2u) << "the two elements without a colour";
  // Five rows leave two events, t1 and t4. The blueprint is not listed either; it is reached by
  // its type further down.
  ASSERT_EQ(events->Events().size(), 2u) << "no look for t2 or t3";
  auto t1 = std::dynamic_pointer_cast<TournamentEventModel>(events->Events()[0]);
  ASSERT_TRUE(t1);
  EXPECT_EQ(t1->EventId, "t1");
  EXPECT_EQ(t1->EnterLevelPopupDescriptionTid.Value(), "tid_enter");
  EXPECT_EQ(t1->PreviewPopupTitleTid.Value(), "tid_pt");
  EXPECT_EQ(t1->PreviewPopupDescriptionTid.Value(), "tid_pd");
  EXPECT_EQ(t1->PopupTitleTid.Value(), "tid_title");
  EXPECT_EQ(t1->EventRibbon, "ribbon");
  EXPECT_EQ(t1->EventBigIcon, "big") << "the first element of the name";
  EXPECT_EQ(t1->EventSmallIcon, "small");
  EXPECT_EQ(t1->EventBackgroundFinished, "done");
  EXPECT_EQ(t1->EventBackgroundPlaying, "playing");
  EXPECT_FLOAT_EQ(t1->ButtonPositionColor.r, 1.f);
  // The last two hex digits of #FF000080 are the alpha: 0x80 is 128 of 255.
  EXPECT_FLOAT_EQ(t1->ButtonPositionColor.a, 128.f / 255.f);
  EXPECT_TRUE(t1->ShowRankingPosition);
  // t4 sits at index 1 because the dropped t2 and t3 leave no empty places behind.
  auto t4 = std::dynamic_pointer_cast<TournamentEventModel>(events->Events()[1]);
  ASSERT_TRUE(t4);
  // Keys absent from the look are no error: texts stay empty and flags false.
  EXPECT_EQ(t4->EventBigIcon, "");
  EXPECT_FALSE(t4->ShowRankingPosition);
  EXPECT_FLOAT_EQ(t4->ButtonPositionColor.b, 1.f);
  // The blueprint's copy carries the look.
  ASSERT_TRUE(events->GetEventModelFromType("default"));
  // The type "default" selects the blueprint. The copy takes its id from the call and its look
  // from the blueprint, and is appended at the end of the list.
  events->AddEvent("server1", kNow, kNow + 50, "default", "weekly", "open");
  auto copy = std::dynamic_pointer_cast<TournamentEventModel>(events->Events().back());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->EventId, "server1");
  EXPECT_EQ(copy->EventBigIcon, "big");
  EXPECT_EQ(copy->PopupTitleTid.Value(), "tid_title");
  EXPECT_TRUE(copy->ShowRankingPosition);
}

TEST_F(TournamentTest, ThePreviewListInStartOrderOnePerTournament) {
  TournamentPreviewController previews;
  // Added out of start order on purpose, "c" before "a" and "b", so the list has to sort them.
  previews.AddNewTournament("c", kNow + 300, 60, "default");
  previews.AddNewTournament("a", kNow + 100, 60, "default");
  previews.AddNewTournament("b", kNow + 200, 30, "other");
  // Its start passed a second ago, so it is not taken into the list at all.
  previews.AddNewTournament("started", kNow - 1, 60, "default");
  // A known id is ignored and the first entry stays. Had this one replaced it, "a" would start at
  // kNow + 500 and come after "c".
  previews.AddNewTournament("a", kNow + 500, 60, "default");
  previews.AddNewTournament("now", kNow, 10, "default");
  // The offset needs more than 32 bits. Cut to 32 it would be 0, and "far" would sort beside "now"
  // instead of last.
  previews.AddNewTournament("far", kNow + (int64_t{1} << 33), 10, "default");
  std::string order;
  for (const auto& preview : previews.Previews()) order += preview.TournamentId + " ";
  EXPECT_EQ(order, "now a b c far ");
  ASSERT_TRUE(previews.GetFirstActivePreview());
  EXPECT_EQ(previews.GetFirstActivePreview()->TournamentId, "now") << "a start equal to now has not passed";
  // "now" and "a" (kNow + 100) have started by this time, so "b" at kNow + 200 is the first still
  // to come.
  SetNow(kNow + 150);
  EXPECT_EQ(previews.GetFirstActivePreview()->TournamentId, "b");
  EXPECT_EQ(previews.GetFirstActivePreview()->UiConfig, "other");
  // The third argument of AddNewTournament comes back as PreviewTime, the fourth as UiConfig.
  EXPECT_EQ(previews.GetFirstActivePreview()->PreviewTime, 30);
  // One second after the start of "far", the latest entry, so nothing is left to preview.
  SetNow(kNow + (int64_t{1} << 33) + 1);
  EXPECT_FALSE(previews.GetFirstActivePreview());
  // Looking for the active preview skips started entries without removing them. Of seven calls,
  // "started" and the second "a" added nothing, which leaves five.
  EXPECT_EQ(previews.Previews().size(), 5u) << "entries stay";
}

}  // namespace
