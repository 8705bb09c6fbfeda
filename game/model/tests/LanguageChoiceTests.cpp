// The interface and campaign language popups, the loader popup, the adaptive font material and
// the element resizer.
#include <gtest/gtest.h>

#include "game/model/AdaptiveFontMaterialManager.hpp"
#include "game/model/AdaptiveFontMaterialManagerInstaller.hpp"
#include "game/model/CampaignLanguageChoiceController.hpp"
#include "game/model/LanguageLoaderPopup.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/UiElementResizer.hpp"
#include "game/model/UiLanguageChoiceController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace ScreenTest;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// Drives the two language popups and the loader popup on a real screen stack, then the font
// material manager and the element resizer on their own. A test fills the language table first and
// then calls its fixture's Open, which starts the root and pushes the popup. Confirming a new
// campaign language goes to the player and social fakes, then to a loader popup that loads the
// language, reloads the map and closes. The interface popup just sets the localization language
// and raises Confirmed. The fakes record their calls, and the tests compare those records.
std::vector<std::string> RowIds(const SelectedLanguageChoiceWidget& selection) {
  std::vector<std::string> ids;
  for (const auto& row : selection.Widgets()) ids.push_back(row->LanguageModel->Id);
  return ids;
}

// Call Table before Open, since Open starts the root; without it the fixture's own languages stay
// in use.
struct CampaignPopupTest : ScreenFixture {
  Ref<FakeMap> map;

  // Each row is the language id, whether it is offered for the interface, and whether it is
  // offered for campaigns.
  void Table(const std::vector<std::tuple<std::string, bool, bool>>& rows) { languages = Languages(rows); }
  // The map screen at the bottom, the popup over it.
  Ref<CampaignLanguageChoiceController> Open(bool withMap = true, float panelCount = 7.5f) {
    StartRoot();
    if (withMap) {
      auto o = Engyn::SceneObject::Create("Map");
      o->SetActive(false);
      o->AddComponent<Engyn::RectTransform>();
      map = o->AddComponent<FakeMap>();
      o->SetActive(true);
      stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
      Settle();
    }
    auto popup = UIStackControllerExtension::InstantiateAndPushView<CampaignLanguageChoiceController>(
        *stack, CampaignLanguageChoiceController::LoadTemplate(),
        [panelCount](CampaignLanguageChoiceController& p) { p.SetScrollLanguagePanelCount(panelCount); },
        false);
    Settle();
    return popup;
  }
  // Makes campaign-only rows named en, l1, l2 and so on. n has to be at least 1, because the first
  // row is renamed without a check.
  static std::vector<std::tuple<std::string, bool, bool>> Many(int n) {
    std::vector<std::tuple<std::string, bool, bool>> rows;
    for (int i = 0; i < n; ++i) rows.emplace_back("l" + std::to_string(i), false, true);
    std::get<0>(rows[0]) = "en";
    return rows;
  }
};

TEST_F(CampaignPopupTest, ThePlayersLanguageComesFirstAndSelectedThenTheTableOrder) {
  Table({{"en", true, true}, {"es", true, true}, {"de", true, false}, {"pt", false, true}});
  player->Language = "es";
  // Stored progress is given to Spanish alone, so the English row has to fall back to level 1.
  player->Progress.GetLanguageStoredData("es")->Level = 42;
  auto popup = Open();
  ASSERT_TRUE(popup->Selection());
  // es moves to the front as the player's language, en and pt keep their table order, and de drops
  // out because its campaign flag is false.
  EXPECT_EQ(RowIds(*popup->Selection()), (std::vector<std::string>{"es", "en", "pt"}))
      << "campaign languages only";
  EXPECT_EQ(popup->Selection()->SelectedLanguageModel()->Id, "es");
  const auto& rows = popup->Selection()->Widgets();
  EXPECT_TRUE(rows[0]->IsSelected());
  EXPECT_FALSE(rows[1]->IsSelected());
  EXPECT_EQ(rows[0]->LevelText()->Label()->Text(), "Level 42");
  EXPECT_EQ(rows[1]->LevelText()->Label()->Text(), "Level 1") << "a language not played yet";
  EXPECT_EQ(rows[1]->LanguageText()->Label()->Text(), "English");
  EXPECT_NE(rows[0]->Background()->GetColor(), rows[1]->Background()->GetColor());

  // A tap on another row selects it; a tap on the selected row changes nothing.
  Tap(*rows[2], "");
  EXPECT_EQ(popup->Selection()->SelectedLanguageModel()->Id, "pt");
  EXPECT_FALSE(rows[0]->IsSelected());
  // Selection is not a toggle: the selected row stays selected, so there is a choice to confirm at
  // all times.
  Tap(*rows[2], "");
  EXPECT_TRUE(rows[2]->IsSelected());
}

TEST_F(CampaignPopupTest, OneCampaignLanguageShowsOneSelectedRow) {
  // French is offered for the interface only, which leaves one campaign row.
  Table({{"en", true, true}, {"fr", true, false}});
  auto popup = Open();
  ASSERT_EQ(popup->Selection()->Widgets().size(), 1u);
  EXPECT_TRUE(popup->Selection()->Widgets()[0]->IsSelected());
}

TEST_F(CampaignPopupTest, AnUnofferedCurrentLanguageSelectsTheFirstRow) {
  Table({{"en", true, true}, {"es", true, true}});
  // No row has this id, so nothing moves to the front and the first row of the table is selected.
  player->Language = "xx";
  auto popup = Open();
  EXPECT_EQ(popup->Selection()->SelectedLanguageModel()->Id, "en");
}

// With the default 7.5 rows tall, ten rows scroll and seven do not.
class CampaignPopupRowsTest : public CampaignPopupTest,
                              public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Ten rows are taller than the 7.5 that fit, so the row container sits inside the scroll view and
// the view is on. Seven fit, so the container is placed elsewhere and the view is switched off.
// The scroll view's height is 7.5 rows in both cases: with rows 100 units high it would be 750.
TEST_P(CampaignPopupRowsTest, TheListScrollsOnlyWhenTheRowsDoNotFit) {
  const auto [rows, scrolls] = GetParam();
  Table(Many(rows));
  auto popup = Open(false);
  ASSERT_EQ(popup->Selection()->Widgets().size(), static_cast<size_t>(rows));
  EXPECT_FLOAT_EQ(popup->ScrollLanguagePanelCount(), 7.5f);
  const bool inScroll =
      popup->WidgetContainer()->IsChildOf(popup->GetScrollView()->GetSceneObject().GetTransform());
  EXPECT_EQ(inScroll, scrolls);
  EXPECT_EQ(popup->GetScrollView()->GetSceneObject().ActiveSelf(), scrolls);
  // The row height is measured on a real row, so the check holds when the row template changes
  // size.
  const float rowHeight = popup->Selection()->SelectedRectTransform()->GetRect().height;
  EXPECT_FLOAT_EQ(
      popup->GetScrollView()->GetSceneObject().GetComponent<Engyn::RectTransform>()->GetRect().height,
      7.5f * rowHeight);
}

INSTANTIATE_TEST_SUITE_P(TenAndSeven, CampaignPopupRowsTest,
                         ::testing::Values(std::pair<int, bool>{10, true}, std::pair<int, bool>{7, false}));

TEST_F(CampaignPopupTest, ConfirmingTheCurrentLanguageClosesWithoutAReload) {
  Table({{"en", true, true}, {"es", true, true}});
  auto popup = Open();
  Tap(*popup, "Panel/Confirm");
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  // The player's setter must not run even with the same value, as the saved level could be lost
  // with it.
  EXPECT_EQ(player->SetCalls, 0);
  EXPECT_FALSE(player->SavedLevelDropped) << "the saved level stays";
  EXPECT_TRUE(loader->Loads.empty());
  EXPECT_TRUE(social->Changes.empty());
  EXPECT_EQ(map->Reloads, 0);
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(CampaignPopupTest, ConfirmingAnotherLanguageStoresItAndLoadsItBehindTheLoaderPopup) {
  Table({{"en", true, true}, {"es", true, true}, {"pt", false, true}});
  auto popup = Open();
  // The rows are en, es, pt, so index 2 is Portuguese.
  Tap(*popup->Selection()->Widgets()[2], "");
  Tap(*popup, "Panel/Confirm");
  // These checks come before Settle: the choice is stored and announced, and the loader popup
  // stacked, without waiting for the transition.
  EXPECT_EQ(player->Language, "pt");
  EXPECT_EQ(social->Changes, std::vector<std::string>{"pt"});
  Ref<LanguageLoaderPopup> loaderPopup;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController(*stack, loaderPopup));
  EXPECT_EQ(loaderPopup->LanguageModel()->Id, "pt");
  Settle();
  EXPECT_EQ(loaderPopup->DescriptionText()->Label()->Text(), "Changing the puzzle language to Portuguese...")
      << "the name key's English text from the shipped table";
  EXPECT_FALSE(popup) << "the loader took the campaign popup's place";
  // The map and the loader popup, which replaced the campaign popup and was not added on top of
  // it.
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_TRUE(host.StepUntil([&] { return !loaderPopup; }, 300));
  EXPECT_EQ(loader->Loads, std::vector<std::string>{"pt_config/pt"});
  // One load and one map reload for one change of language.
  EXPECT_EQ(map->Reloads, 1);
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(CampaignPopupTest, CloseButtonPlaysTheCloseSound) {
  auto popup = Open();
  Tap(*popup, "Panel/Close");
  EXPECT_EQ(Played("btn_close"), 1);
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
}

// Builds on the campaign fixture to get a map: the tests that want one call Open and then pop the
// campaign popup, which leaves the map alone on the stack.
struct LoaderPopupTest : CampaignPopupTest {
  // The times and the language are set in the push callback. pushedAt is taken straight after the
  // push, as the zero point for the load times that the fake records.
  Ref<LanguageLoaderPopup> Push(float minSeconds = 1.f, float timeout = 10.f) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<LanguageLoaderPopup>(
        *stack, Engyn::Resources::Load<LanguageLoaderPopup>("LanguageLoaderPopup"),
        [&](LanguageLoaderPopup& p) {
          p.SetTimes(minSeconds, timeout);
          p.Init(languages->Get("en"));
        },
        false);
    pushedAt = Engyn::Time::time();
    return popup;
  }
  float pushedAt = 0;
};

TEST_F(LoaderPopupTest, ItStaysTheMinimumTimeWhenTheLoadFinishesAtOnce) {
  Open();
  stack->Pop();
  Settle();
  auto popup = Push();
  EXPECT_EQ(popup->MinDisplaySeconds(), 1.f);
  // Hidden counts as the end too, as the object can outlive the moment it leaves the screen. The
  // null test has to come first, because the state cannot be read from a destroyed popup.
  const float shown = TimeUntil([&] { return !popup || popup->State() == ViewState::Hidden; }, 300);
  ASSERT_EQ(loader->LoadTimes.size(), 1u);
  // The wait starts with the popup's first frame.
  EXPECT_GE(loader->LoadTimes[0] - pushedAt, 1.f) << "the load starts after the minimum";
  // Three frames of slack, so with the 1 s minimum the load has to start between 1.00 and 1.05 s
  // after the push. The popup has to be gone before 1.1 s, so an instant load adds hardly any
  // time.
  EXPECT_LT(loader->LoadTimes[0] - pushedAt, 1.f + 3.f / 60.f);
  EXPECT_GE(shown, 1.f);
  EXPECT_LT(shown, 1.1f);
  EXPECT_EQ(loader->Cancels, 0);
}

TEST_F(LoaderPopupTest, OnTimeOutItCancelsOnceAndStillCloses) {
  Open();
  stack->Pop();
  Settle();
  // The fake now leaves the load open, so the time-out is what ends it.
  loader->FinishAtOnce = false;
  auto popup = Push(0.5f, 2.f);
  const float shown = TimeUntil([&] { return !popup; }, 600);
  EXPECT_EQ(loader->Cancels, 1);
  // The time-out counts from the start of the load, not from the push: 0.5 s minimum plus 2 s
  // makes 2.5 s.
  EXPECT_NEAR(shown, 2.5f, 0.1f);
  EXPECT_EQ(map->Reloads, 1);
  // Another second of frames shows that the time-out does not fire again after the popup is gone.
  host.StepFrames(60);
  EXPECT_EQ(loader->Cancels, 1);
}

TEST_F(LoaderPopupTest, ItHidesOnlyOnceItIsTheTop) {
  Open();
  stack->Pop();
  Settle();
  loader->FinishAtOnce = false;
  // A short minimum gets the load going early, and the 10 s time-out lies well beyond the frames
  // stepped here, so neither can be what closes the popup.
  auto popup = Push(0.1f, 10.f);
  Settle();
  // Something opens over it before its load ends.
  auto over = UIStackControllerExtension::InstantiateAndPushView<LanguageLoaderPopup>(
      *stack, Engyn::Resources::Load<LanguageLoaderPopup>("LanguageLoaderPopup"),
      [](LanguageLoaderPopup& p) { p.SetTimes(100.f, 100.f); }, false);
  Settle();
  // The load ends while the popup is covered. The map is reloaded all the same; just the hiding
  // waits.
  loader->Finish();
  host.StepFrames(120);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsLoaded());
  EXPECT_EQ(popup->State(), ViewState::Shown) << "loaded, waiting to be the top";
  EXPECT_EQ(map->Reloads, 1);
  // Uncovering the popup is enough: it notices that it is the top and closes without any further
  // call.
  stack->RemoveScreen(Ref<Lanternfold::GUIControl::UIViewController>(over));
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_EQ(loader->Cancels, 0);
}

TEST_F(LoaderPopupTest, WithoutAMapItStillCloses) {
  // No map is pushed, so the reload step finds none and the popup still has to leave an empty
  // stack.
  StartRoot();
  auto popup = Push(0.f, 1.f);
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_EQ(stack->Count(), 0);
}

// Set the languages and the current language before Open, as Open starts the root. No map is
// needed, because this popup loads nothing.
struct UiPopupTest : ScreenFixture {
  Ref<UiLanguageChoiceController> Open() {
    StartRoot();
    auto popup = UIStackControllerExtension::InstantiateAndPushView<UiLanguageChoiceController>(
        *stack, Engyn::Resources::Load<UiLanguageChoiceController>("UiLanguagePopup"), nullptr, true);
    Settle();
    return popup;
  }
};

TEST_F(UiPopupTest, OnlyInterfaceLanguagesWithTheCurrentOneSelected) {
  languages = Languages({{"en", true, true}, {"es", false, true}, {"fr", true, false}, {"de", true, true}});
  localization->SetCurrent("fr");
  auto popup = Open();
  // Spanish is missing because its interface flag is false. Unlike the campaign popup, this one
  // does not move the current language to the front: fr stays second and is merely selected.
  EXPECT_EQ(RowIds(*popup->Selection()), (std::vector<std::string>{"en", "fr", "de"})) << "table order";
  EXPECT_EQ(popup->Selection()->SelectedLanguageModel()->Id, "fr");
}

TEST_F(UiPopupTest, ConfirmSetsTheLanguageAndRaisesConfirmed) {
  languages = Languages({{"en", true, true}, {"de", true, true}});
  auto popup = Open();
  std::vector<std::string> journal;
  // The listener reads the current language at the moment of the event, which proves that the
  // language is set before Confirmed is raised.
  popup->Confirmed.Add([&] { journal.push_back("confirmed with " + localization->CurrentLanguage()); });
  Tap(*popup->Selection()->Widgets()[1], "");
  Tap(*popup, "Panel/Confirm");
  EXPECT_EQ(localization->SetCalls, std::vector<std::string>{"de"});
  EXPECT_EQ(journal, std::vector<std::string>{"confirmed with de"});
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  // The close sound belongs to the close button; confirming must not play it.
  EXPECT_EQ(Played("btn_close"), 0);
}

TEST_F(UiPopupTest, CloseGivesUpThechoiceAndPlaysTheCloseSound) {
  languages = Languages({{"en", true, true}, {"de", true, true}});
  auto popup = Open();
  int confirmed = 0;
  popup->Confirmed.Add([&] { ++confirmed; });
  // No other row was picked, so this covers leaving the popup: the event stays silent and the
  // localization setter is not called.
  Tap(*popup, "Panel/Close");
  EXPECT_EQ(Played("btn_close"), 1);
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_EQ(confirmed, 0);
  EXPECT_TRUE(localization->SetCalls.empty());
}

struct AdaptiveFontTest : ScreenFixture {
  Ref<Engyn::Material> a = Engyn::ScriptableObject::Create<Engyn::Material>();
  Ref<Engyn::Material> b = Engyn::ScriptableObject::Create<Engyn::Material>();
  // Each entry is a material, its normal value and its adapted value. Material a goes from 0.1 to
  // 0.4; b goes from 0 to -0.2, so lowering a value is covered as well.
  std::vector<AdaptiveFontMaterialManager::Adaptation> Adaptations() {
    return {{a, 0.1f, 0.4f}, {b, 0.f, -0.2f}};
  }
};

TEST_F(AdaptiveFontTest, TheAdaptedValueWhileTheLanguageIsListedAgainOnEachLoad) {
  // Sets the starting language before the manager exists. The later changes go through
  // SetCurrentLanguage, which the manager has to react to.
  localization->SetCurrent("ru");
  AdaptiveFontMaterialManager manager({"ru", "uk"}, Adaptations(), "_FaceDilate", localization);
  EXPECT_FLOAT_EQ(a->GetFloat("_FaceDilate"), 0.4f) << "applied at creation";
  EXPECT_FLOAT_EQ(b->GetFloat("_FaceDilate"), -0.2f);
  localization->SetCurrentLanguage("en");
  EXPECT_FLOAT_EQ(a->GetFloat("_FaceDilate"), 0.1f);
  EXPECT_FLOAT_EQ(b->GetFloat("_FaceDilate"), 0.f);
  // The second language of the list, reached from an unlisted one: the adapted value comes back,
  // so the normal value is not final.
  localization->SetCurrentLanguage("uk");
  EXPECT_FLOAT_EQ(a->GetFloat("_FaceDilate"), 0.4f);
}

TEST_F(AdaptiveFontTest, TheInstallerMakesTheManagerAtStartUp) {
  auto installer = Engyn::ScriptableObject::Create<AdaptiveFontMaterialManagerInstaller>();
  installer->Settings.LanguagesToAdaptFor = {"en"};
  installer->Settings.Adaptations = Adaptations();
  installer->Settings.PropertyToAdapt = "_Weight";
  // The installer has to be listed and its settings filled before StartRoot. The property name
  // differs from the test above, which shows that it is taken from the settings.
  extraInstallers.push_back(Ref<Lanternfold::Dependency::Installer>(installer));
  StartRoot();
  // The initialisation phase, as the scene's dependency configurer runs it.
  Lanternfold::Dependency::Services::Instance()->Initialize();
  EXPECT_FLOAT_EQ(a->GetFloat("_Weight"), 0.4f) << "made without anyone asking for it";
  auto manager = RootServices::TryResolve<AdaptiveFontMaterialManager>();
  ASSERT_TRUE(manager);
  // Both lookups have to give the same object, so the manager made at start-up is the one that is
  // handed out.
  EXPECT_EQ(manager, RootServices::TryResolve<AdaptiveFontMaterialManager>());
}

struct ResizerTest : ScreenFixture {};

TEST_F(ResizerTest, CopiesTheReferencesLayoutAtStartAndOnEachChange) {
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  auto refObject = Engyn::SceneObject::Create("Reference", canvas->GetTransform());
  auto reference = refObject->AddComponent<Engyn::RectTransform>();
  reference->SetAnchorMin({0.1f, 0.2f});
  reference->SetAnchorMax({0.9f, 0.3f});
  reference->SetAnchoredPosition({5, 6});
  reference->SetSizeDelta({-10, 40});
  auto o = Engyn::SceneObject::Create("Follower", canvas->GetTransform());
  // Inactive until the reference is set, so the resizer has it by the time it starts.
  o->SetActive(false);
  auto own = o->AddComponent<Engyn::RectTransform>();
  auto resizer = o->AddComponent<UiElementResizer>();
  resizer->SetReference(reference);
  o->SetActive(true);
  host.Step();
  EXPECT_EQ(own->AnchorMin(), Engyn::Vector2(0.1f, 0.2f));
  EXPECT_EQ(own->AnchorMax(), Engyn::Vector2(0.9f, 0.3f));
  EXPECT_EQ(own->AnchoredPosition(), Engyn::Vector2(5, 6));
  EXPECT_EQ(own->SizeDelta(), Engyn::Vector2(-10, 40));

  // Size and position change together and have to arrive together after one frame.
  reference->SetSizeDelta({20, 80});
  reference->SetAnchoredPosition({-7, 0});
  host.Step();
  EXPECT_EQ(own->SizeDelta(), Engyn::Vector2(20, 80));
  EXPECT_EQ(own->AnchoredPosition(), Engyn::Vector2(-7, 0));

  // The resizer watches the reference, not its own rectangle: the follower's new size stays until
  // the reference changes again.
  own->SetSizeDelta({1, 1});
  host.Step();
  EXPECT_EQ(own->SizeDelta(), Engyn::Vector2(1, 1)) << "only a change of the reference copies";
}

}  // namespace
