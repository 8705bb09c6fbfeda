// Seen running: three queued popups, real views on a popups stack, show and close one after
// another in the order of their priorities, beside a countdown label.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIViewController;

// Opens a copy of the store popup whose close label reads its name; done once it has closed.
class NamedPopupInserter : public PopupInserter {
 public:
  NamedPopupInserter(std::string name, Ref<Lanternfold::GUIControl::PopupsController> stack)
      : _name(std::move(name)), _stack(std::move(stack)) {}
  // Empty until the pool starts this entry, so readers must test it first.
  Ref<StorePopupController> popup;

 protected:
  Ref<UIViewController> StartImpl() override {
    // The action fills in the copy as it is being pushed, so the label carries the name from the
    // popup's first visible frame. It captures the entry, which therefore has to live until its
    // popup has closed; the test's own list of inserters sees to that.
    popup = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *_stack, StorePopupController::LoadPrefab(), [this](StorePopupController& p) {
          p.GetSceneObject()
              .GetTransform()
              .Find("Close/Label")
              ->GetSceneObject()
              .GetComponent<Engyn::TextLabel>()
              ->SetText(_name);
          p.OnClose += [this] { _closed = true; };
        });
    return popup;
  }
  // Turns true through the popup's OnClose and never back, so an entry opens its popup at most
  // once.
  bool IsDone() override { return _closed; }

 private:
  std::string _name;
  Ref<Lanternfold::GUIControl::PopupsController> _stack;
  bool _closed = false;
};

struct PopupQueueRunTest : ScreenTest::ScreenFixture {};

TEST_F(PopupQueueRunTest, QueuedPopupsShowAndCloseInTurnBesideACountdown) {
  auto popups =
      Engyn::SceneObject::Create("Popups")->AddComponent<Lanternfold::GUIControl::PopupsController>();
  popups->SetFactory(factory);
  popups->SetCloseAppView(closeApp);
  StartRoot();

  auto timer = Engyn::Instantiate(StorePopupController::LoadPrefab());
  // This copy is shown directly and never joins the popups stack, so the queue neither waits for
  // it nor closes it.
  timer->IsFullScreen = false;
  timer->ShowImmediate();
  auto labelObject = timer->GetSceneObject().GetTransform().Find("Close/Label");
  auto counter = labelObject->GetSceneObject().AddComponent<CounterComponent>();
  counter->SetText(labelObject->GetSceneObject().GetComponent<Engyn::TextLabel>());
  // On a whole second, so that one refresh finds exactly 0 left.
  host.Clock().SetUtcTicks(host.Clock().UtcNowTicks() / Engyn::Clock::TicksPerSecond *
                           Engyn::Clock::TicksPerSecond);
  // The end lies 90 seconds ahead, which the label first shows as 01:30.
  counter->SetUp(static_cast<double>(Lanternfold::Utils::TimeUtils::Timestamp() + 90), true);
  host.Step(0.25);

  PopupPool pool;
  std::vector<std::shared_ptr<NamedPopupInserter>> inserters;
  // Added as 5, 9, 1, so neither the order of adding nor its reverse gives the expected 9, 5, 1.
  for (auto [name, priority] : {std::pair{"Second", 5}, std::pair{"First", 9}, std::pair{"Third", 1}}) {
    inserters.push_back(std::make_shared<NamedPopupInserter>(name, popups));
    pool.Add(inserters.back(), priority);
  }
  const auto shows = [](const std::string& text) {
    auto texts = Engyn::testkit::VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(shows("01:30")) << "the countdown's first text";
  std::vector<std::string> seen;
  // Ends as soon as the third name has been seen; the 600 frames only bound a queue that got
  // stuck.
  for (int frame = 0; frame < 600 && seen.size() < 3; ++frame) {
    host.Step(0.25);
    pool.Update();
    for (const char* name : {"First", "Second", "Third"}) {
      if (!shows(name)) continue;
      // A popup stays visible for several frames, so a name is noted only when it differs from the
      // last one. A popup coming back later would still be noted again.
      if (seen.empty() || seen.back() != name) seen.push_back(name);
      // Nothing else of the queue shows meanwhile.
      for (const char* other : {"First", "Second", "Third"}) {
        if (std::string(other) != name) {
          EXPECT_FALSE(shows(other)) << name << " with " << other;
        }
      }
      // Only a fully shown popup is closed; one still appearing is left for a later frame. Closing
      // it here is what lets the next entry start.
      for (const auto& i : inserters)
        if (i->popup && i->popup->State() == UIViewController::ViewState::Shown) i->popup->Close();
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second", "Third"}));
  // The loop stops on the frame that first shows "Third", so its entry may still be waiting to be
  // dropped.
  EXPECT_TRUE(pool.Entries().empty() || pool.Entries().size() == 1u);

  // 90 * 4 + 8 frames of 0.25 s make 92 s, two more than the countdown needs even if the queue had
  // taken no time.
  host.StepFrames(90 * 4 + 8, 0.25);
  EXPECT_TRUE(shows("00")) << "the countdown's last text: " << counter->Text()->Text();
  EXPECT_FALSE(counter->IsCounting());
}

}  // namespace
