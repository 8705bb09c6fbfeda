// The carousel's pagination on its own: page buttons made and removed, the selected one, the
// callbacks and the wake-up checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/UIScrollRectPagination.hpp"
#include "framework/gui/tests/ScrollListTestTypes.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

// Drives one UIScrollRectPagination, made from a template, and reads the outcome back from its
// lists, the scene hierarchy and the dot sprites. The three callbacks passed by Init write to the
// shared vector calls, so a test can compare which callbacks ran and in what order. The
// page-button switch has to be on before Init for buttons to be made, and tests step the host
// before they count children after a removal. The wake-up test at the end builds its own fixtures,
// because there the instantiation itself is under test.
struct Pagination : ::testing::Test, ScrollListFixture {
  Engyn::Ref<Engyn::SceneObject> object;
  Engyn::Ref<UIScrollRectPagination> pagination;
  std::vector<std::string> calls;

  Pagination() {
    object = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/Pagination"));
    pagination = object->GetComponent<UIScrollRectPagination>();
  }
  void Init(int count, int selected) {
    pagination->Init(count, selected,
                     UIScrollRectPagination::Callback([this] { calls.push_back("previous"); }),
                     UIScrollRectPagination::Callback([this] { calls.push_back("next"); }),
                     UIScrollRectPagination::IndexCallback(
                         [this](int i) { calls.push_back("page " + std::to_string(i)); }));
  }
  Engyn::Transform& Pages() { return *object->GetTransform().Find("Pages"); }
  // Collects each lit index instead of stopping at the first, so two lit dots fail a comparison
  // just as none does.
  std::vector<int> Selected() {
    std::vector<int> out;
    const auto on = Engyn::Resources::Load<Engyn::Sprite>("ScrollList/DotOn");
    const auto& images = pagination->PaginationButtonImages();
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->GetSprite() == on) out.push_back(static_cast<int>(i));
    return out;
  }
  // Raises the click event directly, with no pointer input. The page indexes the list unchecked,
  // so it must be below the current count.
  void Click(int page) {
    pagination->PaginationButtons()[static_cast<size_t>(page)]
        ->GetComponent<Engyn::Button>()
        ->OnClick()
        .Invoke();
  }
  void ClickNavigation(const char* name) {
    object->GetTransform()
        .Find(std::string("Navigation/") + name)
        ->GetSceneObject()
        .GetComponent<Engyn::Button>()
        ->OnClick()
        .Invoke();
  }
};

TEST_F(Pagination, WithPageButtonsOffInitMakesNothingButKeepsTheCallbacks) {
  Init(5, 2);
  host.Step();
  EXPECT_TRUE(pagination->PaginationButtons().empty());
  EXPECT_EQ(Pages().ChildCount(), 0);
  // Selecting with no buttons made has to be harmless, even for an index inside the count given to
  // Init.
  pagination->SetSelectedButton(1);
  EXPECT_TRUE(Selected().empty());
  // Navigation answers once it is switched on.
  ClickNavigation("Next");
  EXPECT_TRUE(calls.empty());
  pagination->SetUseNavigationButtons(true);
  EXPECT_TRUE(object->GetTransform().Find("Navigation")->GetSceneObject().ActiveSelf());
  ClickNavigation("Next");
  ClickNavigation("Previous");
  // Init is not called again after the switch, so these entries show that the callbacks from the
  // first Init were kept. The click made while navigation was off left no entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"next", "previous"}));
  pagination->SetUseNavigationButtons(false);
  EXPECT_FALSE(object->GetTransform().Find("Navigation")->GetSceneObject().ActiveSelf());
}

TEST_F(Pagination, ReloadBringsTheButtonsToTheCountWithOneSelected) {
  pagination->SetUsePaginationButtons(true);
  Init(5, 0);
  host.Step();
  EXPECT_EQ(Pages().ChildCount(), 5);
  EXPECT_EQ(Selected(), std::vector<int>{0});

  pagination->Reload(3, 1);
  host.Step();
  // Both lists must shrink along with the children: Click and Selected index them, so a stale
  // entry would point at a removed button.
  EXPECT_EQ(pagination->PaginationButtons().size(), 3u);
  EXPECT_EQ(pagination->PaginationButtonImages().size(), 3u);
  EXPECT_EQ(Pages().ChildCount(), 3);
  EXPECT_EQ(Selected(), std::vector<int>{1});

  pagination->Reload(6, 5);
  host.Step();
  EXPECT_EQ(Pages().ChildCount(), 6);
  EXPECT_EQ(Selected(), std::vector<int>{5});
  // Page 4 lies beyond the three buttons that stood before this reload and page 1 within them, so
  // both kinds must report their own index.
  Click(4);
  Click(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"page 4", "page 1"}));

  pagination->SetSelectedButton(17);  // outside: none selected
  // Button 5 was lit until now, so an empty result means the old selection was cleared, not merely
  // that nothing new was lit.
  EXPECT_TRUE(Selected().empty());
}

TEST_F(Pagination, TheTemplatesOwnClickCallSurvivesTheListener) {
  pagination->SetUsePaginationButtons(true);
  Init(2, 0);
  Engyn::Ref<ClickCounter> counter = pagination->PaginationButtons()[1]->GetComponent<ClickCounter>();
  Engyn::Ref<Engyn::Button> button = pagination->PaginationButtons()[1]->GetComponent<Engyn::Button>();
  EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
  // Init has already attached a listener. Setting it again must replace that one; otherwise the
  // count would be 2 and one click would log "page 1" twice. The template's own call is not part
  // of the count, yet the counter still rises.
  pagination->SetPaginationButtonListener(pagination->PaginationButtons()[1], 1);
  EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
  Click(1);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"page 1"});
}

TEST_F(Pagination, AClickWhilePageButtonsAreOffCallsNothing) {
  pagination->SetUsePaginationButtons(true);
  Init(3, 0);
  pagination->SetUsePaginationButtons(false);
  EXPECT_FALSE(Pages().GetSceneObject().ActiveSelf());
  // The buttons outlive the switch, so the callback must be held back both through the click event
  // and when the handler is called directly.
  Click(2);
  pagination->OnPaginationButtonClicked(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Pagination, ANegativeCountMakesNoButtons) {
  pagination->SetUsePaginationButtons(true);
  Init(-4, 0);
  EXPECT_TRUE(pagination->PaginationButtons().empty());
  pagination->Reload(2, 0);
  // Going from two buttons to -1 must remove both, as a count of zero would.
  pagination->Reload(-1, 0);
  host.Step();
  EXPECT_EQ(Pages().ChildCount(), 0);
}

TEST(PaginationWakeUp, MissingGroupsAreReported) {
  struct Case {
    const char* templatePath;
    const char* message;
  };
  const Case cases[] = {
      {"ScrollList/PaginationNoNavigationGroup",
       "You are trying to 'Use Navigation Buttons' but 'Navigation Group' is not assigned"},
      {"ScrollList/PaginationNoPageGroup",
       "You are trying to 'Use Pagination Buttons' but 'Pagination Group' is not assigned"},
  };
  for (const Case& c : cases) {
    // A new host for each case keeps a message logged by an earlier one from satisfying this
    // check.
    ScrollListFixture f;
    Engyn::Ref<Engyn::SceneObject> o =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>(c.templatePath));
    ASSERT_TRUE(o);
    EXPECT_TRUE(f.host.Log().Contains(Engyn::LogType::Exception, c.message)) << c.templatePath;
  }
  // Both missing: the navigation group is named first, alone.
  ScrollListFixture f;
  Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/PaginationNoNavigationGroup"));
  EXPECT_FALSE(f.host.Log().Contains(Engyn::LogType::Exception, "'Pagination Group' is not assigned"));
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
