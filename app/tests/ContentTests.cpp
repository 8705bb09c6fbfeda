// Every data file shipped under content/ loads and every template instantiates, so a broken
// file fails the build. The types they name are the app's own registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/OfflineServicesInstaller.hpp"
#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/LoadingController.hpp"
#include "framework/gui/AlertInstaller.hpp"
#include "framework/gui/EngynAlertViewButton.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "framework/gui/UserAgreementViewController.hpp"
#include "framework/notifications/NotificationInstaller.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "framework/social-framework/PlayersManager.hpp"
#include "framework/social-framework/SocialFrameworkInstaller.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/HintArrowController.hpp"
#include "game/level-editor/ui/LevelEditorUiTypes.hpp"
#include "game/map/MapModel.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;

const fs::path kContent = fs::path(MG_SOURCE_DIR) / "content";

TEST(Content, EveryDataFileLoadsAndEveryTemplateInstantiates) {
  HeadlessHost host;
  // Static, so the registry outlives the host and the objects made in this body; each test has its
  // own.
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  // The editor's templates ship with the game's but only the editor app registers their types.
  RegisterLevelEditorUiTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  // A file the resource folder can't classify would otherwise be skipped by the loop below and
  // never be tested.
  for (const auto& f : Resources::UnknownFiles()) ADD_FAILURE() << "a file of no known kind: " << f;
  for (const ResourceEntry& e : Resources::Entries()) {
    // Adds the file's path to each failure inside this pass, since the expectations themselves
    // don't name it.
    SCOPED_TRACE(e.file.string());
    std::shared_ptr<EngineObject> loaded;
    // A throw is recorded as a failure and leaves the pointer null, and the assertion after it
    // then stops the test before the null is used.
    EXPECT_NO_THROW(loaded = Resources::LoadOrThrow(e.path, e.kind));
    ASSERT_TRUE(loaded);
    // Loading alone doesn't build objects, so templates are instantiated and scenes build their
    // roots as well. An image is loaded a second time as a sprite, because screens ask for it
    // under that type.
    if (e.kind == AssetKind::Template) {
      EXPECT_NO_THROW(Instantiate(Ref<SceneObject>::FromObject(loaded)));
    } else if (e.kind == AssetKind::Scene) {
      EXPECT_NO_THROW(Ref<SceneAsset>::FromObject(loaded)->BuildRoots());
    } else if (e.kind == AssetKind::Texture) {
      EXPECT_TRUE(Resources::Load<Sprite>(e.path)) << "an image is a sprite too";
    }
  }
  EXPECT_TRUE(Resources::Load<Font>(Font::DefaultPath)) << "labels without a font use it";

  // Every picture bundle ("<name>_png") holds pictures that decode.
  for (const auto& bundle : fs::directory_iterator(kContent / "Bundles")) {
    // Other bundles, such as the word values, hold no pictures and would fail to decode.
    if (!bundle.is_directory() || !bundle.path().filename().string().ends_with("_png")) continue;
    for (const auto& f : fs::directory_iterator(bundle.path())) {
      SCOPED_TRACE(f.path().string());
      // Opened as binary so that no byte is translated on platforms where text mode changes line
      // ends.
      std::ifstream in(f.path(), std::ios::binary);
      const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
      // Filled by the decoder and printed on failure, so the report gives the reason beside the
      // file's path.
      std::string error;
      EXPECT_TRUE(Texture2D::FromPng(bytes, f.path().stem().string(), error)) << error;
    }
  }

  // What the board's background loads by name: the weekday pictures, the regions' fallback
  // picture and a background effect.
  for (int day = 1; day <= 7; ++day)
    EXPECT_TRUE(Resources::Load<Sprite>("DailyPuzzles/Backgrounds/daily_" + std::to_string(day))) << day;
  // Tested for existence only; its decoding was covered by the loop over the picture bundles.
  EXPECT_TRUE(fs::exists(kContent / "Bundles" / "homescreen_png" / "homescreen.bytes"));
  EXPECT_TRUE(Resources::Load<SceneObject>("Prefabs_FX/fx_leaves"));

  // Every scene of the build list loads; no scene file sits outside it.
  const fs::path scenes = kContent / SceneFiles::FolderName;
  std::set<std::string> listed;
  // The build list gives bare scene names, while the folder gives file names, so the extension is
  // added before they are compared.
  for (const auto& name : SceneFiles::ReadBuildList(scenes)) listed.insert(name + SceneFiles::Extension);
  for (const auto& f : fs::directory_iterator(scenes)) {
    const std::string file = f.path().filename().string();
    // The list itself lies in the same folder and is no scene; names starting with a dot are
    // hidden files of the system or tools.
    if (file != SceneFiles::BuildListFile && !file.starts_with('.')) {
      EXPECT_TRUE(listed.count(file)) << file << " is not in " << SceneFiles::BuildListFile;
    }
  }
  // Registration gives the scenes their build indices, so it has to come before they are loaded by
  // number.
  const int count = SceneFiles::RegisterBuildList(scenes);
  ASSERT_GE(count, 1) << "scene 0, the loading scene, boots the game";
  // Scene 0 replaces whatever is loaded and the rest are added to it, so in the end all of them
  // are open together and the count must equal the list's.
  for (int i = 0; i < count; ++i)
    SceneManager::LoadScene(i, i == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive);
  // Runs frames before counting, so the loads can finish and the scenes' components get to run and
  // log their errors.
  host.StepFrames(2);
  EXPECT_EQ(SceneManager::SceneCount(), count);
  EXPECT_EQ(SceneManager::GetSceneAt(0)->BuildIndex(), 0);

  // Comes last to catch what was only logged by the steps above and not thrown. Warnings and plain
  // messages are let through.
  for (const auto& entry : host.Log().Entries())
    if (entry.type == LogType::Error || entry.type == LogType::Exception || entry.type == LogType::Assert)
      ADD_FAILURE() << entry.message;
}

// The board's timed hint points with the shipped arrow: its template is wired to the board.
TEST(Content, TheBoardsHintArrowTemplateIsWired) {
  HeadlessHost host;
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  // Finds a reference by its field name through the same visiting interface the components offer
  // for their data, so the test needs no access to the private member. If no field matches, found
  // stays null.
  struct RefOf final : FieldVisitor {
    std::string_view name;
    EngineObject* found = nullptr;
    void Field(const FieldRef& f) override {
      // The kind is tested before getRef is called, so a field of the same name but another kind
      // is passed over.
      if (f.name == name && f.ops->kind == FieldKind::Ref) found = f.ops->getRef(f.ptr);
    }
  } arrow;
  arrow.name = "_hintArrowPrefab";
  Ref<SceneObject> board = Resources::Load<SceneObject>("GUI_BoardScene");
  ASSERT_TRUE(board);
  Ref<BoardSceneController> controller = board->GetComponent<BoardSceneController>();
  ASSERT_TRUE(controller);
  controller->VisitFields(arrow);
  // A cast of null gives null, so the assertion below covers both an unset field and one that
  // holds something other than a scene object.
  auto* prefab = dynamic_cast<SceneObject*>(arrow.found);
  ASSERT_NE(prefab, nullptr) << "the board has no hint arrow template";
  EXPECT_TRUE(prefab->GetComponent<HintArrowController>());
  // Compares the resource path as well, since another template with the same controller would pass
  // the line above.
  EXPECT_EQ(Resources::PathOf(*prefab), "Board/HintArrow");
}

// The screens that play a level name the board, which is read only when first used.
TEST(Content, TheScreensThatPlayALevelReachTheShippedBoardOnFirstUse) {
  HeadlessHost host;
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  // Collects the screen's reference to the board in whichever of two types it is declared: to the
  // controller or to the scene object. It keeps pointers to the live fields, so the screen must
  // stay loaded while they are used.
  struct BoardOf final : FieldVisitor {
    AssetRef<BoardSceneController>* controller = nullptr;
    AssetRef<SceneObject>* object = nullptr;
    void Field(const FieldRef& f) override {
      if (f.name != "_boardScenePrefab") return;
      // The address of the operations table tells the field's type; As is used only once it has
      // matched.
      if (f.ops == &kFieldOps<AssetRef<BoardSceneController>>)
        controller = &f.As<AssetRef<BoardSceneController>>();
      if (f.ops == &kFieldOps<AssetRef<SceneObject>>) object = &f.As<AssetRef<SceneObject>>();
    }
  };
  for (const char* screen : {"GUI_MainMenu", "MapViewController", "CalendarController"}) {
    SCOPED_TRACE(screen);
    Ref<SceneObject> root = Resources::Load<SceneObject>(screen);
    ASSERT_TRUE(root);
    BoardOf board;
    // The reference may sit on any component of the root, so all of them are visited with one
    // collector.
    for (const auto& c : root->Components()) c->VisitFields(board);
    ASSERT_TRUE(board.controller || board.object) << "no board reference read on first use";
    // Must be read before Get, which loads the board and so ends the pending state. If the board
    // came in with the screen, this would already be false.
    const bool pending = board.controller ? board.controller->IsPending() : board.object->IsPending();
    EXPECT_TRUE(pending) << "the board is read with the screen";
    // Brings both forms of the reference down to the scene object, so one comparison serves all
    // three screens.
    Ref<SceneObject> got =
        board.controller ? Ref<SceneObject>(&board.controller->Get()->GetSceneObject()) : board.object->Get();
    ASSERT_TRUE(got);
    // Equality of the references shows that the screen reaches the same loaded board as a lookup
    // by name, not a second copy.
    EXPECT_EQ(got, Resources::Load<SceneObject>("GUI_BoardScene"));
    EXPECT_TRUE(got->GetComponent<BoardSceneController>());
  }
}

// The alert installer's in-game template has every part its controller needs, and the
// notification installer holds the game's channels.
TEST(Content, TheAlertAndNotificationInstallersAreWired) {
  HeadlessHost host;
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  auto installer = Resources::Load<Lanternfold::Alert::AlertInstaller>("Installers/AlertInstaller");
  ASSERT_TRUE(installer);
  EXPECT_TRUE(installer->Settings.UseNativeAlert) << "phones show their own dialog";
  Ref<SceneObject> alert = installer->Settings.EngynAlertViewTemplate;
  ASSERT_TRUE(alert);
  // Pins which template is wired, not just that some template is.
  EXPECT_EQ(Resources::PathOf(*alert), "EngynAlertView");
  auto controller = alert->GetComponent<Lanternfold::Alert::EngynAlertViewController>();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->TitleLabel && controller->MessageLabel && controller->SignatureLabel);
  EXPECT_TRUE(controller->InputLabel && controller->Buttons);
  // An assertion and not an expectation, because the next line reads through it.
  ASSERT_TRUE(controller->ButtonTemplate);
  auto button = controller->ButtonTemplate->GetComponent<Lanternfold::Alert::EngynAlertViewButton>();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->Label && button->button);
  EXPECT_FALSE(controller->InputLabel->GetSceneObject().ActiveSelf()) << "the field only for input alerts";

  auto notifications =
      Resources::Load<Lanternfold::Notifications::NotificationInstaller>("Installers/NotificationInstaller");
  ASSERT_TRUE(notifications);
  // A set, so the order of the channels doesn't matter and further ones may be added.
  std::set<std::string> ids;
  for (const auto& channel : notifications->Settings.channels) ids.insert(channel.Identifier);
  EXPECT_TRUE(ids.count("generic") && ids.count("hint"));
}

// Pins the shipped values of the session, ping and agreement settings. They are data, so an edit
// to the installer's file would change them without any compile error.
TEST(Content, TheBackEndServicesSettingsAreShippedOff) {
  HeadlessHost host;
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  auto installer =
      Resources::Load<Mossglyphs::OfflineServicesInstaller>("Installers/OfflineServicesInstaller");
  ASSERT_TRUE(installer);
  const auto& connectivity = installer->SessionConnectivity;
  EXPECT_FALSE(connectivity.AllowOfflineSessions) << "a failed login fails the start unless allowed";
  EXPECT_FALSE(connectivity.AllowFirstSessionOffline);
  EXPECT_EQ(connectivity.OfflineSessionTimeout, 120);
  // The ping is configured although offline sessions are off; its interval of 10 is longer than
  // its timeout of 5, so one ping ends before the next is due.
  EXPECT_TRUE(connectivity.StandalonePing.Enable && connectivity.StandalonePing.UseNativePing);
  EXPECT_EQ(connectivity.StandalonePing.Interval, 10);
  EXPECT_EQ(connectivity.StandalonePing.Timeout, 5);
  EXPECT_FALSE(installer->UserAgreement.Enable);
  // Comes before Get on the next line, which loads the popup and would make this false.
  EXPECT_TRUE(installer->UserAgreement.PopupPrefab.IsPending()) << "read only when a back end shows it";
  Ref<SceneObject> popup = installer->UserAgreement.PopupPrefab.Get();
  ASSERT_TRUE(popup);
  auto view = popup->GetComponent<Lanternfold::Login::UserAgreementViewController>();
  ASSERT_TRUE(view);
  // Checks the references by their accessors together, since the button's state is read right
  // after.
  EXPECT_TRUE(view->YearsOldLabel() && view->AgeSlider() && view->AcceptButton() && view->CloseButton());
  // The template itself ships with the button locked, so the popup can't be accepted before its
  // controller has run.
  EXPECT_FALSE(view->AcceptButton()->Interactable()) << "no age yet";
}

// The social framework's installer ships with every service on and is listed by no configurer.
TEST(Content, TheSocialFrameworkInstallerShipsUnlisted) {
  HeadlessHost host;
  static TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  auto installer =
      Resources::Load<Lanternfold::Social::SocialFrameworkInstaller>("Installers/SocialFrameworkInstaller");
  ASSERT_TRUE(installer);
  const auto& settings = installer->Settings;
  EXPECT_TRUE(settings.EnableChat && settings.EnableAlliances && settings.EnableMessageSystem &&
              settings.EnableDonations && settings.EnableFriends);
  // Searches the raw text of each JSON file, so a mention counts wherever it stands, whatever the
  // file's structure. Files with other extensions are not read.
  for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("Installers/SocialFrameworkInstaller"), std::string::npos) << entry.path();
  }
}

// The loading scene shows the start-up: a camera canvas scaled from the reference resolution,
// drawn by the UI camera once the loading screen is on the screen stack, with the controller's bar
// on a slider and a message label that follow it.
class LoadingScene : public Mossglyphs::Testing::AppTest {};

// Boots the real start-up and inspects it in its first frames, before loading has ended, while the
// bar is still on its way.
TEST_F(LoadingScene, ShowsTheStartUpOnItsCanvas) {
  HeadlessHost& host = BootHeadless();
  // Gives the loading screen time to get on the screen stack, which is when its canvas receives
  // the camera checked below.
  host.StepFrames(2);

  auto controller = SceneObject::FindFirstComponent<Lanternfold::GameLoading::LoadingController>();
  ASSERT_TRUE(controller);
  auto bar = controller->_loadingProgressBar;
  ASSERT_TRUE(bar);
  ASSERT_TRUE(bar->ProgressSlider());
  ASSERT_TRUE(bar->MessageLabel());
  // Without a fill rectangle the slider would still hold a value but have nothing to draw it with.
  ASSERT_TRUE(bar->ProgressSlider()->FillRect()) << "the bar shows its value";

  // Found by walking up from the bar, so this is the canvas that really draws it and not just one
  // that exists in the scene.
  auto canvas = bar->GetComponentInParent<Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
  ASSERT_TRUE(canvas->WorldCamera()) << "the layers controller gives it the UI camera";
  // Equality with a single bit: the camera must draw the UI layer and no other.
  EXPECT_EQ(canvas->WorldCamera()->CullingMask(), 1 << Layers::UI);
  auto scaler = canvas->GetComponent<CanvasScaler>();
  ASSERT_TRUE(scaler);
  EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Portrait, 1080 wide and 1920 high; the canvas is scaled from this size to the screen's.
  EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1080.f, 1920.f));
  EXPECT_TRUE(bar->MessageLabel()->GetComponentInParent<Canvas>() == canvas);

  // The sequence has begun: its first message is on the label and the bar moves with it.
  EXPECT_FALSE(bar->MessageLabel()->Text().empty());
  // Compares the controller's message with the label's text, so a label filled from elsewhere
  // would fail.
  EXPECT_EQ(controller->Message(), bar->MessageLabel()->Text());
  // Taken before further frames run; the value must then be strictly greater, so a bar that stands
  // still for the four frames fails.
  const float before = bar->ProgressSlider()->Value();
  host.StepFrames(4);
  EXPECT_GT(bar->ProgressSlider()->Value(), before);
  // Compared as floats with a tolerance, since the progress and the slider's value may differ by
  // rounding.
  EXPECT_FLOAT_EQ(controller->Progress(), bar->ProgressSlider()->Value());
}

// Once the game has loaded, the campaign's map is the service: the shipped 25 cells over the
// campaign's 500 levels, each with its path.
class MapStartup : public Mossglyphs::Testing::AppTest {};

TEST_F(MapStartup, TheShippedMapIsBoundOnceTheGameHasLoaded) {
  // Everything below needs the finished load, so a failed start ends the test here with its
  // recorded reason, or with an empty text if there is none.
  ASSERT_TRUE(BootHeadlessUntilLoaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  auto map = Lanternfold::Dependency::Services::Resolve<MapModel>();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->TotalCells(), 25);
  // The 25 cells have indices 0 to 24, so the last level must fall in cell 24. Level 501 is the
  // first past the end and must give the invalid index, not the last cell again.
  EXPECT_EQ(map->GetCellDataIndexForLevel(500), 24);
  EXPECT_EQ(map->GetCellDataIndexForLevel(501), MapModel::kInvalidWorldIndex);
  for (const auto& cell : map->Data()) EXPECT_FALSE(cell->PathData().Empty());
  ASSERT_TRUE(map->LevelProvider());
  // The first cell has to be open on a start without progress, or the player would have nowhere to
  // begin.
  EXPECT_TRUE(map->IsLocationUnlocked(*map->GetCellData(0)));
  for (const auto& entry : game->Host().Log().Entries())
    if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
}

// The social framework's installer is not listed: the loaded game holds none of its services.
TEST_F(MapStartup, TheStartUpBindsNothingOfTheSocialFramework) {
  // The game must have loaded fully; asked earlier, the services would be absent whatever the
  // start-up goes on to bind.
  ASSERT_TRUE(BootHeadlessUntilLoaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  namespace S = Lanternfold::Social;
  using Lanternfold::Dependency::Services;
  // Asked of the services root on purpose: what the start-up bound is what is checked.
  EXPECT_FALSE(Services::Resolve<S::SocialManager>());
  // Asked for by its interface as well as by its class, since a service may be bound under either
  // type.
  EXPECT_FALSE(Services::Resolve<S::ISocialManager>());
  EXPECT_FALSE(Services::Resolve<S::PlayersManager>());
  EXPECT_FALSE(Services::Resolve<S::ChatManager>());
  EXPECT_FALSE(Services::Resolve<S::AlliancesManager>());
  EXPECT_FALSE(Services::Resolve<S::MessagingSystemManager>());
  EXPECT_FALSE(Services::Resolve<S::DonationsManager>());
  EXPECT_FALSE(Services::Resolve<S::FriendsManager>());
}

}  // namespace
