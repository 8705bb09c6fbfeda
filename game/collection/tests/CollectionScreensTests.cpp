// The collection's title button and region list on a real stack, with fixture picture bundles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"

namespace {

using namespace CollectionScreensTest;
using Engyn::Ref;

// Locking is driven by the level: at 3 the button stays locked because the toast names level 5.
// The taps go through ButtonClickListener rather than a direct call, so the click sound is covered
// along with the toast.
TEST_F(CollectionScreens, ALockedTapShowsTheUnlockLevelOnceWhileItsToastShows) {
  Start(3);
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsGameTypeUnlocked());
  auto listener = button->GetSceneObject().GetComponent<ButtonClickListener>();
  ASSERT_TRUE(listener);
  auto lock = Child(button, "Lock");
  ASSERT_TRUE(lock);
  // Three releases arrive while the first toast is still a child of Lock. The second and third
  // must add neither a toast nor a sound, so both counts below stay at 1.
  for (int i = 0; i < 3; ++i) listener->OnButtonReleased();
  EXPECT_EQ(lock->ChildCount(), 1);
  EXPECT_EQ(Played("btn_main"), 1);
  EXPECT_EQ(ToastText(*lock), "Unlocks at level 5");
  // The host steps 60 frames a second, so 150 frames are 2.5 seconds, which leaves half a second
  // of slack over the toast's two.
  host.StepFrames(150);
  EXPECT_EQ(lock->ChildCount(), 0) << "gone after two seconds";
  listener->OnButtonReleased();
  EXPECT_EQ(lock->ChildCount(), 1) << "and shown again on the next tap";
}

// Two buttons are used in turn: one made at level 3, which must leave the player's flag untouched,
// and one made at level 5, which spends it. The flag lives in the player's collection section, not
// in the button, so it outlasts both.
TEST_F(CollectionScreens, TheFirstTimeToastComesTwoSecondsAfterAppearingOncePerPlayer) {
  {
    Start(3);
    auto button = Button();
    host.StepFrames(150);
    EXPECT_EQ(Child(button, "ToastAnchor")->ChildCount(), 0) << "locked: no toast";
    EXPECT_TRUE(PlayerCollectionSection::Of(*game->Player()).ShouldShowRegionListToastMsg)
        << "and the flag stays";
    // The locked button goes before a second one is made, so the toast checked later can only come
    // from the unlocked one.
    Engyn::Destroy(&button->GetSceneObject());
  }
  // The level is raised in the player and in the record before the next Button() call, so the new
  // button meets the unlocked state from its start.
  game->Player()->SetHighestLevelNotCompleted(5);
  record->Level = 5;
  auto button = Button();
  ASSERT_TRUE(button->IsGameTypeUnlocked());
  auto icon = Child(button, "ToastAnchor");
  host.StepFrames(30);
  EXPECT_EQ(icon->ChildCount(), 0) << "not before two seconds";
  // 30 + 120 frames make 2.5 seconds since the button was made, past the two-second wait. The
  // earlier check at 30 frames, half a second, falls before it.
  host.StepFrames(120);
  ASSERT_EQ(icon->ChildCount(), 1);
  EXPECT_EQ(ToastText(*icon), "Rescue animals in every region!");
  EXPECT_FALSE(PlayerCollectionSection::Of(*game->Player()).ShouldShowRegionListToastMsg);
  host.StepFrames(600);
  EXPECT_EQ(icon->ChildCount(), 1) << "it does not close by itself";
  // The toast never times out, so the test removes it by hand and steps a frame to let the removal
  // take effect. Without this the anchor would still hold the old toast and the last check could
  // not tell a second one from the first.
  Engyn::Destroy(&toasts->CurrentToast()->GetSceneObject());
  host.Step();
  // Appearing again is what could start the wait anew. 200 frames exceed two seconds, so an empty
  // anchor shows that the cleared flag stops it.
  button->OnAppeared();
  host.StepFrames(200);
  EXPECT_EQ(icon->ChildCount(), 0) << "once per player";
}

// The button looks at the screen stack before it opens anything. Without the title there it logs
// the stack from bottom to top, each name followed by an arrow, and pushes nothing.
TEST_F(CollectionScreens, APressOpensTheRegionListOnlyOverTheTitle) {
  Start(7, R"({"anid":"hare","rgid":"meadow"})");
  auto button = Button();
  PushScreen("Map", false);
  PushScreen("Board", false);
  button->OnClick();
  EXPECT_FALSE(RegionList());
  EXPECT_TRUE(
      LoggedError("CollectionButton expected to be in MainMenuController. But the current stack is: "
                  "Map->Board->"));
  stack->Pop();
  stack->Pop();
  Settle();
  PushScreen("Title", true);
  button->OnClick();
  Settle();
  auto list = RegionList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->BackgroundName(), "meadow_bg") << "the region being rescued";
  // Counting the nodes that carry a RegionListPopupController, rather than taking the first match,
  // is what would reveal a second list pushed by the same press.
  int lists = 0;
  for (const auto& node : stack->Stack())
    if (node && node->Controller &&
        node->Controller->GetSceneObject().GetComponent<RegionListPopupController>())
      ++lists;
  EXPECT_EQ(lists, 1) << "one press, one list";
}

// Each case opens a new list and follows two names: the one the list picks from the save, and the
// one of the texture it ends up drawing. They differ when the picked picture cannot be shown and
// homescreen takes its place; a failure is tracked only when that default cannot be loaded either.
TEST_F(CollectionScreens, TheRegionListsBackgroundFallsBackAndTracksOnlyWhenTheDefaultFails) {
  // `section` is the player's saved collection as JSON. `chosen` is compared with
  // BackgroundName(), `shown` with the texture name, where an empty string means no picture.
  // `homescreenThere` selects the bundle folder that can supply the default.
  struct Case {
    const char* name;
    std::string section;
    std::string chosen, shown;
    bool homescreenThere, tracked;
  };
  // The failing default first: a picture once loaded stays with the bundles.
  const std::vector<Case> cases = {
      {"default missing too", R"({"rgid":"missing"})", "nowhere", "", false, true},
      {"current region", R"({"anid":"frog","rgid":"wetland"})", "wetland_bg", "wetland_bg", true, false},
      {"last region", R"({"rgid":"meadow"})", "meadow_bg", "meadow_bg", true, false},
      {"no region", "{}", "world_004_stage_01", "homescreen", true, false},
      {"missing picture", R"({"anid":"m1","rgid":"missing"})", "nowhere", "homescreen", true, false},
      {"unsafe name", R"({"anid":"u1","rgid":"unsafe"})", "../up", "homescreen", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events pile up in the tracker across cases, so they are dropped before each one; otherwise
    // the failure tracked in the first case would be counted again in the next.
    tracker->Events.clear();
    Start(7, c.section);
    // The root made it: the test points it at another folder.
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_TEST_DATA_DIR) + (c.homescreenThere ? "/Bundles" : "/NoBundles"));
    auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
    ASSERT_TRUE(tpl);
    auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
    list->Init();
    Settle();
    // Pictures arrive some frames after Init, so the test waits a second before it looks at the
    // sprite.
    host.StepFrames(60);
    EXPECT_EQ(list->BackgroundName(), c.chosen);
    const auto& sprite =
        list->GetTransform().Find("Background")->GetSceneObject().GetComponent<Engyn::Image>()->GetSprite();
    // The image may have no sprite, or a sprite without a texture. Both read as an empty name
    // here, which is what the first case expects.
    EXPECT_EQ(sprite && sprite->Texture() ? sprite->Texture()->Name() : "", c.shown);
    EXPECT_EQ(TrackedFailures().size(), c.tracked ? 1u : 0u);
    stack->Pop();
    Settle();
  }
}

// The room is the bottom offset of the scroll wrapper: 230 with the banner shown and 0 without it.
// The list has to read the state at opening and then follow each change.
TEST_F(CollectionScreens, TheListMakesRoomForTheBannerWhileItShows) {
  Start(7);
  // The state is written directly, without Set, because no list exists yet to hear a change. The
  // 230 checked after opening must therefore come from the list asking the banner itself.
  banner->active = true;
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  auto wrapper = list->GetTransform().Find("ScrollMask/ScrollWrapper");
  auto* rect = dynamic_cast<Engyn::RectTransform*>(wrapper.Get());
  ASSERT_TRUE(rect);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f) << "shown when opened";
  banner->Set(false);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.f);
  banner->Set(true);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f);
  // The banner hides after the list was disabled. An offset still at 230 instead of 0 shows that
  // disabling ended the subscription.
  list->GetSceneObject().SetActive(false);
  banner->Set(false);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f) << "a disabled list no longer listens";
}

// One save feeds the whole test: fox is rescued, hare is in progress in meadow, and the player is
// at level 3. The scroll list's data is checked first, for order and state, then the card objects
// made from it.
TEST_F(CollectionScreens, TheRegionCardsShowTheirOrderProgressAndALockedToastOnce) {
  Start(3, R"({"anid":"hare","rgid":"meadow","res_ani":["fox"]})");
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  host.StepFrames(5);
  auto scroll = list->GetSceneObject().GetComponentInChildren<RegionScrollList>(true);
  ASSERT_TRUE(scroll);
  std::vector<std::string> order;
  for (const auto& card : scroll->Params().Data)
    order.push_back(card.Data->RegionId + ":" + std::to_string(static_cast<int>(card.Progress)));
  // The cards come in falling progress value: the region in progress (3), then the two with 2, and
  // the locked one (1) last.
  EXPECT_EQ(order, (std::vector<std::string>{"meadow:3", "unsafe:2", "missing:2", "wetland:1"}));

  std::vector<Ref<RegionListItemController>> cards;
  for (const auto& card : list->GetSceneObject().GetComponentsInChildren<RegionListItemController>(false))
    if (card && card->Region()) cards.push_back(card);
  ASSERT_EQ(cards.size(), 4u) << "every card fits the first screen";
  // A missing child or label gives "?", so a renamed node shows up as a failed comparison instead
  // of a null access.
  const auto text = [](const Ref<RegionListItemController>& card, const char* child) {
    auto t = card->GetTransform().Find(child);
    auto label = t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>() : nullptr;
    return label ? label->Text() : std::string("?");
  };
  Ref<RegionListItemController> meadow, wetland;
  for (const auto& card : cards) {
    if (card->Region()->RegionId == "meadow") meadow = card;
    if (card->Region()->RegionId == "wetland") wetland = card;
  }
  ASSERT_TRUE(meadow && wetland);
  EXPECT_EQ(text(meadow, "Card/Progress"), "1/2 rescued");
  // The bar's width is the rescued share of its container: 1 of 2 animals in meadow gives 400 * 1
  // / 2 = 200, and wetland with none gives 0.
  auto* bar = dynamic_cast<Engyn::RectTransform*>(meadow->GetTransform().Find("Card/BarContainer/Bar").Get());
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->GetRect().width, 200.f) << "half of the 400 container";
  auto* wetBar =
      dynamic_cast<Engyn::RectTransform*>(wetland->GetTransform().Find("Card/BarContainer/Bar").Get());
  EXPECT_FLOAT_EQ(wetBar->GetRect().width, 0.f) << "nothing rescued: no bar";
  EXPECT_TRUE(meadow->GetTransform().Find("Card/InProgress")->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(wetland->GetTransform().Find("Card/InProgress")->GetSceneObject().ActiveSelf());

  // The toast is attached to the card itself, next to the card's own children, so the test
  // compares with the count taken beforehand instead of with 0 and 1.
  const int before = wetland->GetTransform().ChildCount();
  for (int i = 0; i < 3; ++i) wetland->OnClickRegion();
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before + 1) << "one toast however often pressed";
  ASSERT_TRUE(toasts->CurrentToast());
  EXPECT_EQ(toasts->CurrentToast()->GetTransform().Parent(), &wetland->GetTransform());
  EXPECT_EQ(ToastText(toasts->CurrentToast()->GetTransform()), "Keep playing to unlock this region");
  host.StepFrames(200);
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before) << "gone after two seconds";
  wetland->OnClickRegion();
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before + 1) << "shown again";
}

// The description starts below its resting place and rolls until its y reaches 0. Hand scrolling
// is off during the roll and comes back when it ends or is stopped, so each phase checks the
// position together with Enabled().
TEST_F(CollectionScreens, TheRegionInfoRollsItsDescriptionAndClosesOnlyOnceAppeared) {
  Start(7);
  auto tpl = Engyn::Resources::Load<RegionInfoPopupController>("Collection/RegionInfoPopup");
  ASSERT_TRUE(tpl);
  auto info = UIStackControllerExtension::InstantiateAndPushView<RegionInfoPopupController>(*stack, tpl);
  ASSERT_TRUE(info);
  info->Init(*regions->GetRegionData("meadow"));
  ASSERT_FALSE(tracker->Events.empty());
  EXPECT_EQ(tracker->Events.back().Name, "region_info.open");
  // This call comes before any frame was stepped, so the popup is still appearing. The missing
  // btn_close sound is the sign that the request was dropped.
  info->Close();
  EXPECT_EQ(Played("btn_close"), 0) << "refused before the appear ends";
  host.Step();
  auto scroll = info->GetSceneObject().GetComponentInChildren<Engyn::ScrollView>(true);
  ASSERT_TRUE(scroll && scroll->Content());
  ASSERT_TRUE(host.StepUntil([&] { return info->Appeared(); }, 120));
  const float viewport = scroll->Viewport()->GetRect().height;
  EXPECT_FLOAT_EQ(info->StartDescriptionPosY(), viewport + 100.f) << "content at 0, 100 above the viewport";
  EXPECT_FALSE(scroll->Enabled()) << "no hand scrolling while it rolls";
  EXPECT_GT(scroll->Content()->AnchoredPosition().y, 0.f);
  // The roll takes 0.425 seconds per 100 units. With a viewport of 500, for example, it covers 600
  // units in 2.55 seconds, or 153 frames; the 10 extra frames absorb rounding.
  host.StepFrames(static_cast<int>((viewport + 100.f) * 0.425f / 100.f * 60.f) + 10);
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0.f, 0.01f);
  EXPECT_TRUE(scroll->Enabled());

  // A second roll is started and left after 5 frames, so that StopAutoScroll meets it midway.
  // Stopping a finished roll would prove nothing about the position.
  info->StartTweenDescription();
  host.StepFrames(5);
  EXPECT_FALSE(scroll->Enabled());
  info->StopAutoScroll();
  // Kill returns the number of tweens it ended, so 0 means StopAutoScroll had already removed the
  // roll. A roll that was completed instead would have put the content at y 0, which the next
  // check rules out.
  EXPECT_EQ(Engyn::tween::Kill(scroll->Content().Get()), 0) << "the roll is gone, not completed";
  EXPECT_GT(scroll->Content()->AnchoredPosition().y, 0.f) << "left where it was";
  EXPECT_TRUE(scroll->Enabled()) << "the player scrolls by hand";

  info->Close();
  EXPECT_EQ(Played("btn_close"), 1);
  host.StepFrames(30);
  // After half a second the popup may have been destroyed or merely hidden. The reference is
  // tested first, so State() is not called on a destroyed popup.
  EXPECT_TRUE(!info || info->State() == Lanternfold::GUIControl::UIViewController::ViewState::Hidden);
}

}  // namespace

namespace CollectionScreensTest {

// Meadow is the region being rescued and wetland is locked, so the two cards show both sides of
// the rule. The checks cover the state after opening, then switching the highlight by hand, and
// last disabling the card.
TEST_F(CollectionScreens, OnlyTheCurrentRegionsCardShinesAndItsHighlightIsMadeOnce) {
  Start(3, R"({"anid":"hare","rgid":"meadow","res_ani":["fox"]})");
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  host.StepFrames(5);
  Ref<RegionListItemController> meadow, wetland;
  for (const auto& card : list->GetSceneObject().GetComponentsInChildren<RegionListItemController>(false)) {
    if (!card || !card->Region()) continue;
    if (card->Region()->RegionId == "meadow") meadow = card;
    if (card->Region()->RegionId == "wetland") wetland = card;
  }
  ASSERT_TRUE(meadow && wetland);
  const auto shines = [](const Ref<RegionListItemController>& card) {
    return card->GetSceneObject().GetComponentsInChildren<Engyn::UIShiny>(true);
  };
  // The -1 for a missing container keeps that case apart from an empty one, so wetland's expected
  // 0 also proves that Card/Highlight exists.
  const auto highlights = [](const Ref<RegionListItemController>& card) {
    auto container = card->GetTransform().Find("Card/Highlight");
    return container ? container->ChildCount() : -1;
  };
  ASSERT_EQ(shines(meadow).size(), 1u);
  for (const auto& shine : shines(meadow)) EXPECT_TRUE(shine->Enabled() && shine->IsPlaying());
  for (const auto& shine : shines(wetland)) {
    EXPECT_FALSE(shine->Enabled());
    EXPECT_FLOAT_EQ(shine->EffectFactor(), 1.f) << "parked past the card: nothing of it shows";
  }
  EXPECT_EQ(highlights(meadow), 1);
  EXPECT_EQ(highlights(wetland), 0);

  // The list has already given meadow its highlight, so both of these calls are repeats and must
  // leave the single child alone.
  meadow->HighlightVFXOnce();
  meadow->HighlightVFXOnce();
  EXPECT_EQ(highlights(meadow), 1) << "made once, then only switched";
  // The card's direct child count is how a toast on it is recognised. Switching the highlight must
  // not change it, which holds because the effect sits under Card/Highlight and not directly under
  // the card.
  const int before = meadow->GetTransform().ChildCount();
  meadow->DeactiveHighlightVFX();
  EXPECT_FALSE(meadow->GetTransform().Find("Card/Highlight")->GetChild(0).GetSceneObject().ActiveSelf());
  meadow->ActiveHighlightVFX();
  EXPECT_TRUE(meadow->GetTransform().Find("Card/Highlight")->GetChild(0).GetSceneObject().ActiveSelf());
  EXPECT_EQ(meadow->GetTransform().ChildCount(), before) << "the card's own children still tell its toast";

  meadow->GetSceneObject().SetActive(false);
  for (const auto& shine : shines(meadow)) EXPECT_FALSE(shine->Enabled());
}

// A small card built for the test. The controller's fields name their targets by path from the
// root, such as "Bar/Text", so renaming a child means changing its field and the Find calls below
// too. Picture serves as both image and selection button, and Bar's width of 400 sets the scale
// for the marker.
constexpr const char* kChooseCard = R"({"root": {
  "name": "ChooseCard",
  "components": [
    {"$type": "RectTransform", "sizeDelta": [600, 800]},
    {"$type": "RegionContainerController", "_backgroundImage": "Picture", "_btnRegionSelection": "Picture",
     "_chooseButton": "Choose", "_nameText": "Name", "_descriptionText": "Description",
     "_progressText": "Bar/Text", "_rectProgress": "Bar/Marker"}
  ],
  "children": [
    {"name": "Picture", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Choose", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Name", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
    {"name": "Description", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
    {"name": "Bar", "components": [{"$type": "RectTransform", "sizeDelta": [400, 30]}],
     "children": [
       {"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
       {"name": "Marker", "components": [{"$type": "RectTransform", "sizeDelta": [400, 30]}]}]}
  ]
}})";

// The card is run through four regions with pictures that load or fail, then through a choice
// without a rescue model, and last without a region at all.
TEST_F(CollectionScreens, AChooseRegionCardShowsItsRegionAndAnswersItsTwoButtons) {
  Start(7, R"({"rgid":"meadow","res_ani":["fox"]})");
  auto tpl = Engyn::DataFiles::ReadTemplate(kChooseCard, "ChooseCard.tpl.json");
  ASSERT_TRUE(tpl);
  // `marker` is the expected x of the progress marker: the rescued share times the bar's 400, so
  // "1/2" gives 200 and "0/1" gives 0. `failures` counts the tracked picture errors for this card
  // alone.
  struct Case {
    const char* region;
    const char* progress;
    float marker;
    size_t failures;
  };
  for (const Case c : {Case{"meadow", "1/2", 200.f, 0}, Case{"unsafe", "0/1", 0.f, 1},
                       Case{"missing", "0/1", 0.f, 1}, Case{"wetland", "0/1", 0.f, 0}}) {
    SCOPED_TRACE(c.region);
    tracker->Events.clear();
    auto object = Engyn::Instantiate(tpl, &canvas->GetTransform());
    auto card = object->GetComponent<RegionContainerController>();
    // The callbacks hold both vectors by reference, so the card made in this pass is destroyed,
    // and a frame stepped, before the pass ends and they go away.
    std::vector<std::string> chosen;
    std::vector<int> selected;
    card->Init(
        regions->GetRegionData(c.region), [&](const std::string& id) { chosen.push_back(id); },
        [&](int index) { selected.push_back(index); }, 1);
    host.StepFrames(3);
    auto text = [&](const char* child) {
      return card->GetTransform().Find(child)->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text();
    };
    EXPECT_EQ(text("Bar/Text"), c.progress);
    auto* marker = dynamic_cast<Engyn::RectTransform*>(card->GetTransform().Find("Bar/Marker").Get());
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, c.marker);
    EXPECT_EQ(TrackedFailures().size(), c.failures) << "no default picture: the first failure is tracked";

    // The two buttons are told apart by their effects: the picture reports only the index given to
    // Init, here 1, and the choose button reports the region id and also writes it to the player's
    // rescue model.
    card->GetTransform().Find("Picture")->GetSceneObject().GetComponent<Engyn::Button>()->OnClick().Invoke();
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_TRUE(chosen.empty());
    card->GetTransform().Find("Choose")->GetSceneObject().GetComponent<Engyn::Button>()->OnClick().Invoke();
    EXPECT_EQ(chosen, std::vector<std::string>{c.region});
    EXPECT_EQ(PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastRegionId, c.region);
    Engyn::Destroy(object.Get());
    host.Step();
  }
  // A save from before the rescue road: the choice gives the player a rescue in that region.
  PlayerCollectionSection::Of(*game->Player()).SetSavingAnimal(nullptr);
  {
    auto card = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<RegionContainerController>();
    card->Init(
        regions->GetRegionData("wetland"), [](const std::string&) {}, [](int) {}, 0);
    // The player holds no rescue model at this point, so the choice has to create one before it
    // can store the region; the ASSERT below guards the reads that follow.
    card->ChooseRegion();
    const auto& rescue = PlayerCollectionSection::Of(*game->Player()).SavingAnimal();
    ASSERT_TRUE(rescue);
    EXPECT_EQ(rescue->LastRegionId, "wetland");
    EXPECT_TRUE(PlayerCollectionSection::Of(*game->Player()).HasAnimalInProgress())
        << "so the title goes on to the level";
    Engyn::Destroy(&card->GetSceneObject());
    host.Step();
  }
  // A card may be given no region. Init and ChooseRegion must then return quietly, and either
  // callback fails the test if it is reached.
  Ref<RegionContainerController> none =
      Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<RegionContainerController>();
  none->Init(
      nullptr, [](const std::string&) { FAIL(); }, [](int) { FAIL(); }, 0);
  none->ChooseRegion();
  EXPECT_FALSE(none->CurrentRegion());
}

}  // namespace CollectionScreensTest
