/*
 * Checks how visited tutorial popups are kept, saved and read back. Literal JSON goes through Json
 * into the parser's Deserialize, and a model goes through Serialize and Text back to a string, so
 * the saved form is compared character by character. What the parser complains about is counted
 * with a log capture that is open while Deserialize runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Ids = std::vector<std::string>;

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}
std::string Text(const AttrPtr<Attr>& attr) {
  return JsonAttrSerializer().SerializeString(attr);
}

TEST(TutorialPopupsHistory, VisitsKeepTheirOrderAndEachIdOnce) {
  TutorialPopupsHistoryModel history;
  EXPECT_FALSE(history.HasAlreadyVisitedPopup(TutorialPopupIds::Vanity));
  history.VisitPopup(TutorialPopupIds::Vanity);
  history.VisitPopup(TutorialPopupIds::Calendar);
  // The repeated visit adds nothing and moves nothing: Vanity stays first, ahead of the later
  // Calendar.
  history.VisitPopup(TutorialPopupIds::Vanity);
  EXPECT_EQ(history.GetEnumerator(), (Ids{"id_vanity_tutorial_popup", "id_calendar_tutorial_popup"}));
  EXPECT_TRUE(history.HasAlreadyVisitedPopup(TutorialPopupIds::Calendar));
  EXPECT_EQ(
      Text(TutorialPopupsHistoryModelParser().Serialize(history)),
      R"({"visited_tutorial_popups":[{"id":"id_vanity_tutorial_popup"},{"id":"id_calendar_tutorial_popup"}]})");
}

TEST(TutorialPopupsHistory, ReadsSavedFormsAndDropsWhatCannotBeAnId) {
  struct Case {
    const char* saved;
    Ids ids;
    // How many errors the row must log, exactly. A wrong container, such as an object in place of
    // the list or a root that is no object, costs one, while list elements of a wrong type cost
    // none.
    size_t errors;
  };
  const std::vector<Case> cases = {
      {R"({"visited_tutorial_popups":[{"id":"b"},{"id":"a"}]})", {"b", "a"}, 0},
      // A repeated id is logged and kept once; an empty one is dropped without a word.
      {R"({"visited_tutorial_popups":[{"id":"a"},{"id":""},{"id":"a"},{"id":"c"}]})", {"a", "c"}, 1},
      // The older saves wrote the ids as plain texts.
      {R"({"visited_tutorial_popups":["p1",{"id":"p2"},"p1"]})", {"p1", "p2"}, 1},
      {R"({})", {}, 0},
      {R"({"visited_tutorial_popups":[{"name":"a"},7,null,{"id":3},[]]})", {}, 0},
      {R"({"visited_tutorial_popups":{"id":"a"}})", {}, 1},
      {R"(["a"])", {}, 1},
      {R"("a")", {}, 1},
  };
  for (const auto& c : cases) {
    // Opened inside the loop and before Deserialize, so the count compared below belongs to this
    // row alone.
    BoardTutorialsSupport::ScopedLogCapture log;
    auto model = TutorialPopupsHistoryModelParser().Deserialize(Json(c.saved));
    // Even a malformed root must give a model, and the next line dereferences it.
    ASSERT_TRUE(model) << c.saved;
    EXPECT_EQ(model->GetEnumerator(), c.ids) << c.saved;
    EXPECT_EQ(log.log->Errors.size(), c.errors)
        << c.saved << (log.log->Errors.empty() ? "" : log.log->Errors[0]);
  }
  BoardTutorialsSupport::ScopedLogCapture log;
  EXPECT_TRUE(TutorialPopupsHistoryModelParser().Deserialize(nullptr)->GetEnumerator().empty());
  EXPECT_TRUE(log.log->Errors.empty()) << "a missing section is a new player's";
}

TEST(TutorialPopupsHistory, APlainIdSaveIsWrittenBackInTheListOfObjects) {
  TutorialPopupsHistoryModelParser parser;
  auto model = parser.Deserialize(Json(R"({"visited_tutorial_popups":["p1","p2"]})"));
  const std::string written = Text(parser.Serialize(*model));
  EXPECT_EQ(written, R"({"visited_tutorial_popups":[{"id":"p1"},{"id":"p2"}]})");
  // Reading the new form and writing it again must change nothing, so repeated saves stay stable.
  EXPECT_EQ(Text(parser.Serialize(*parser.Deserialize(Json(written)))), written);
  EXPECT_TRUE(model->HasAlreadyVisitedPopup("p2")) << "a popup seen under the older form stays seen";
  BoardTutorialsSupport::ScopedLogCapture log;
  // Duplicates are found by id across both forms: the plain "a" clashes with the object's "a".
  // Only the log matters here, so the model is dropped.
  parser.Deserialize(Json(R"({"visited_tutorial_popups":[{"id":"a"},"a"]})"));
  EXPECT_EQ(log.log->ErrorsWith("Error: Duplicated popup id in history: a"), 1u);
}

}  // namespace
