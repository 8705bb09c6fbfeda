/*
 * Checks a pager that shows one dot per page for small counts and a localized text for larger
 * ones. The fixture builds a dot template with an on and an off image, a rect that gives the dot
 * size and a plain label, and hands all three to the widget. A test sets the page count with
 * Init(), may move the current page with ActivatePage(), then reads the outcome from the live
 * pages or from the label's text key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "game/shell/ui/PaginationPage.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;

class PlainLabel : public Lanternfold::Locale::LocalizedTextBase {
  ENGYN_TYPE(PlainLabel, (Lanternfold::Locale::LocalizedTextBase))
 public:
  std::string Text() const override { return _text; }
  void SetText(std::string text) override { _text = std::move(text); }

 private:
  std::string _text;
};

struct Pagination : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<PaginationWidget> widget;
  Ref<PlainLabel> label;
  Ref<SceneObject> dot;  // a template lives while it is held
  void SetUp() override {
    dot = SceneObject::CreateTemplate("Dot");
    dot->AddComponent<Engyn::RectTransform>();
    auto on = SceneObject::Create("On", dot->GetTransform());
    auto off = SceneObject::Create("Off", dot->GetTransform());
    auto page = dot->AddComponent<PaginationPage>();
    page->SetImages(on->AddComponent<Engyn::Image>(), off->AddComponent<Engyn::Image>());

    // The size comes from this separate rect, not from the template, whose own rect is left
    // unsized here.
    auto size = SceneObject::Create("DotSize");
    auto sizeRect = size->AddComponent<Engyn::RectTransform>();
    TransformExtension::SetSize(*sizeRect, {20, 20});

    auto root = SceneObject::Create("Pagination");
    root->AddComponent<Engyn::RectTransform>();
    auto text = SceneObject::Create("Text", root->GetTransform());
    label = text->AddComponent<PlainLabel>();
    widget = root->AddComponent<PaginationWidget>();
    widget->Set(page, sizeRect, label);
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const auto& p : widget->Pages()) xs.push_back(p->GetTransform().LocalPosition().x);
    return xs;
  }
  // A page that has not been told its state yet counts as off, so the result has one entry per
  // page.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& p : widget->Pages()) shown.push_back(p->Shown().value_or(false));
    return shown;
  }
};

TEST_F(Pagination, DotsAreCentredTwentyWideAndTenApart) {
  struct Case {
    int pages;
    std::vector<float> xs;
  };
  // Centres lie 30 apart, 20 of width plus 10 of gap, so dot i of n sits at (i - (n - 1) / 2) *
  // 30. With four pages the first is at -1.5 * 30 = -45. One widget runs through all the cases, so
  // each Init() must also clear the dots of the one before, down to none for 0.
  for (const Case& c : std::vector<Case>{{3, {-30, 0, 30}}, {4, {-45, -15, 15, 45}}, {1, {0}}, {0, {}}}) {
    widget->Init(c.pages);
    EXPECT_EQ(Xs(), c.xs) << c.pages;
    for (const auto& p : widget->Pages()) {
      EXPECT_EQ(p->GetTransform().Parent(), &widget->GetTransform());
      EXPECT_EQ(TransformExtension::Size(dynamic_cast<Engyn::RectTransform&>(p->GetTransform())),
                Engyn::Vector2(20, 20));
    }
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
  }
}

TEST_F(Pagination, ActivatingAPageTurnsOnlyThatDotOn) {
  widget->Init(3);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  widget->ActivatePage(2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(widget->Pages()[0]->GetTransform().Find("On")->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(widget->Pages()[0]->GetTransform().Find("Off")->GetSceneObject().ActiveSelf());
  // Pages count from 0, so with three pages 3 is the first index past the end and -1 the first
  // before the start.
  widget->ActivatePage(3);
  widget->ActivatePage(-1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true})) << "beyond the count changes nothing";
}

TEST_F(Pagination, PastTheMaximumThePageShowsAsText) {
  // Ten pages still fit as dots; eleven is the first count that switches to text.
  EXPECT_FALSE(widget->MustDisplayText(10));
  EXPECT_TRUE(widget->MustDisplayText(11));
  widget->Init(11);
  EXPECT_TRUE(widget->Pages().empty());
  EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
  const auto key = label->GetLocalizedTextKey();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Key(), "pagination_text");
  ASSERT_EQ(key->Params().size(), 2u);
  // The text counts from 1 while the index counts from 0: Init() leaves page 0 current, shown as
  // "1" of "11". Both numbers travel as the keys of the parameters.
  EXPECT_EQ(key->Params()[0].Key(), "1");
  EXPECT_EQ(key->Params()[1].Key(), "11");

  // Index 10 is the last of eleven pages and reads "11"; index 11 is refused and must not turn the
  // text into "12".
  widget->ActivatePage(10);
  EXPECT_EQ(label->GetLocalizedTextKey()->Params()[0].Key(), "11");
  widget->ActivatePage(11);
  EXPECT_EQ(label->GetLocalizedTextKey()->Params()[0].Key(), "11") << "beyond the count changes nothing";
}

}  // namespace
