/*
 * Checks how the tournament tutorial popup fills its template from an event. EventPopup builds a
 * popup whose texts all start with the key "template", EventWith builds an event with numbered
 * keys, and SetTextAndImages joins the two. Whatever still reads "template" afterwards was left
 * alone, which is how the tests see where the filling stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/events/EventModel.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Locale::LocalizedTextBase;
using Lanternfold::Locale::LocalizedTextMesh;

// The host is declared first, so it exists before the scene objects are spawned and is destroyed
// after the references to them.
struct EventPopup {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> root;
  Engyn::Ref<TournamentTutorialPopupController> popup;

  // A popup with `rows` subtitles, explanations and pictures, each text keyed "template".
  explicit EventPopup(size_t rows) {
    root = Engyn::Build("Popup").Add<Engyn::RectTransform>().Add<TournamentTutorialPopupController>().Spawn();
    popup = root->GetComponent<TournamentTutorialPopupController>();
    // Makes a label under the popup's root and hands it back as the base type that the popup's
    // fields hold.
    auto text = [&](const std::string& name) {
      auto object = Engyn::Build(name)
                        .Add<Engyn::RectTransform>()
                        .Add<Engyn::TextLabel>()
                        .Add<LocalizedTextMesh>()
                        .Spawn(&root->GetTransform());
      Engyn::Ref<LocalizedTextBase> label(object->GetComponent<LocalizedTextMesh>().Get());
      label->SetTextKey("template");
      return label;
    };
    popup->TitleText = text("Title");
    // The three lists grow together, so one index means the same row in each of them.
    for (size_t i = 0; i < rows; ++i) {
      popup->SubtitleTexts.push_back(text("Subtitle"));
      popup->ExplanationTexts.push_back(text("Explanation"));
      popup->Images.push_back(Engyn::Build("Image")
                                  .Add<Engyn::RectTransform>()
                                  .Add<Engyn::Image>()
                                  .Spawn(&root->GetTransform())
                                  ->GetComponent<Engyn::Image>());
    }
  }
  static std::vector<std::string> Keys(const std::vector<Engyn::Ref<LocalizedTextBase>>& texts) {
    std::vector<std::string> keys;
    for (const auto& t : texts) keys.push_back(t->GetLocalizedTextKey()->Key());
    return keys;
  }
  // Tells for each row whether the popup tried to set its picture. A row that was skipped keeps
  // its image enabled and answers false.
  std::vector<bool> ImagesAsked() const {
    std::vector<bool> asked;
    // A picture name that cannot name a bundle is refused by switching the image off.
    for (const auto& image : popup->Images) asked.push_back(!image->Enabled());
    return asked;
  }
};

class TestEvent : public EventModel {
 public:
  using EventModel::EventModel;
  // A value-initialised type is enough, since no expectation here looks at it.
  EventType Type() const override { return EventType{}; }
};

// Keys count from 1, so two rows give sub1, sub2 and exp1, exp2. The "../" in front of each
// picture name is what gets it refused, and ImagesAsked relies on that refusal.
TestEvent EventWith(size_t rows) {
  TestEvent event("event", 0, 10);
  event.TutoTitleTid = Tid("event_title");
  for (size_t i = 0; i < rows; ++i) {
    event.TutoSubtitleTids.emplace_back("sub" + std::to_string(i + 1));
    event.TutoExplanationsTids.emplace_back("exp" + std::to_string(i + 1));
    event.TutoImages.push_back("../picture" + std::to_string(i + 1));
  }
  return event;
}

TEST(TournamentTutorialPopup, FillsTheRowsBothTheTemplateAndTheEventHold) {
  BoardTutorialsSupport::ScopedLogCapture log;
  {
    EventPopup two(2);
    // Three event rows meet two template rows: sub3, exp3 and the third picture have no place and
    // are left out.
    two.popup->SetTextAndImages(EventWith(3));
    EXPECT_EQ(two.popup->TitleText->GetLocalizedTextKey()->Key(), "event_title");
    EXPECT_EQ(EventPopup::Keys(two.popup->SubtitleTexts), (std::vector<std::string>{"sub1", "sub2"}));
    EXPECT_EQ(EventPopup::Keys(two.popup->ExplanationTexts), (std::vector<std::string>{"exp1", "exp2"}));
    EXPECT_EQ(two.ImagesAsked(), (std::vector<bool>{true, true}));
  }
  {
    EventPopup three(3);
    // The other way round, the third template row has no event row, so it keeps its "template" key
    // and its image stays on.
    three.popup->SetTextAndImages(EventWith(2));
    EXPECT_EQ(EventPopup::Keys(three.popup->SubtitleTexts),
              (std::vector<std::string>{"sub1", "sub2", "template"}));
    EXPECT_EQ(EventPopup::Keys(three.popup->ExplanationTexts),
              (std::vector<std::string>{"exp1", "exp2", "template"}));
    EXPECT_EQ(three.ImagesAsked(), (std::vector<bool>{true, true, false}));
  }
}

TEST(TournamentTutorialPopup, AnEventWithoutItsTextsKeepsTheTemplatesOwn) {
  EventPopup popup(3);
  // An event row without tutorial keys reads empty texts and pictures.
  popup.popup->SetTextAndImages(
      TestEvent(*Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"id": "e"})")));
  // The title follows the same rule as the rows: an empty text does not replace the template's
  // key.
  EXPECT_EQ(popup.popup->TitleText->GetLocalizedTextKey()->Key(), "template");
  EXPECT_EQ(EventPopup::Keys(popup.popup->SubtitleTexts), (std::vector<std::string>(3, "template")));
  EXPECT_EQ(popup.ImagesAsked(), (std::vector<bool>(3, false)));
}

}  // namespace
