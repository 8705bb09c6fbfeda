/*
 * Gives the popup tests a loaded campaign and a popup object tree without a network or a shipped
 * template. ReadyManager puts fakes in a dependency container, resolves the manager from it, fills
 * the manager's cache with generated pictures, and feeds it a JSON campaign that names the same
 * addresses. MakePopup builds the inactive tree with its prototypes and hands them to the popup,
 * which a test then joins to the manager through Init. The fakes stay reachable as concrete types,
 * so a test can read what was tracked or opened and decide when an urgent event is answered.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutElement.hpp"

namespace Lanternfold::CrossPromotion::Tests {

// Keeps the answers of urgent events for the test to give.
class ClickTracker : public ServerSync::FakeEventTracker {
 public:
  // Answers stand in the order the events were sent. An entry stays after it is called, so the
  // size is also the number of urgent events so far.
  std::vector<Base::ErrorDelegate> UrgentAnswers;
  // Urgent events also go down the ordinary system event path, so Count sees them together with
  // the rest.
  void TrackUrgentSystemEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                              Base::ErrorDelegate del) override {
    // The delegate is passed on first and moved last; the other way round, the base would be given
    // an emptied one.
    FakeEventTracker::TrackSystemEvent(name, data, del);
    UrgentAnswers.push_back(std::move(del));
  }
  // The comparison yields 0 or 1 and is added up, so the result is the number of events with
  // exactly this name.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : SystemEvents) n += e.Name == name;
    return n;
  }
};

// Stands in for the device: opening a store just records the id, in call order.
class InstalledApps : public Hardware::FakeNativeUtils {
 public:
  std::vector<std::string> OpenedStores;
  void OpenStore(const std::string& appId) override { OpenedStores.push_back(appId); }
};

// A picture of one flat colour, encoded in memory. The pixel vector holds exactly w * h entries,
// which is what the encoder is told to expect.
inline std::vector<uint8_t> Png(int w, int h, Engyn::Color32 color) {
  std::vector<Engyn::Color32> pixels(static_cast<size_t>(w * h), color);
  std::vector<uint8_t> out;
  std::string error;
  Engyn::PngCodec::Encode(w, h, pixels, out, error);
  return out;
}

// A manager whose campaign of `banners` banners has its pictures in the cache already: Start
// makes it ready within the call.
struct ReadyManager {
  // Members are destroyed in reverse order, so the preferences, declared first, outlive the
  // container and the manager.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  // The container gets this same object under its interface, while the concrete pointer here lets
  // a test read the records and call the kept answers.
  std::shared_ptr<ClickTracker> tracker = std::make_shared<ClickTracker>();
  std::shared_ptr<InstalledApps> native = std::make_shared<InstalledApps>();
  std::filesystem::path folder;
  Dependency::DependencyContainer container;
  std::shared_ptr<CrossPromotionManager> manager;

  // The text in extra goes inside the "xpromo" object, right after the banners array, so when it
  // is not empty it has to start with a comma, as in `, "key": 1`.
  ReadyManager(int banners, const std::string& extra = "") {
    // The process id keeps test programs that run at the same time in separate folders. Managers
    // made within one process share the path.
    folder = std::filesystem::temp_directory_path() / ("xpromo-gui-" + std::to_string(::getpid()));
    // All the interfaces are bound before the manager is resolved, since the container supplies
    // its dependencies when it makes it.
    container.Bind<Login::ILoginService>().ToInstance(std::make_shared<Login::EmptyLoginService>());
    container.Bind<Hardware::INativeUtils>().ToInstance(native);
    container.Bind<Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(
        std::make_shared<Connectivity::FakeSessionWatcher>());
    container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
    container.Bind<CrossPromotionManager>().ToSingle<CrossPromotionManager>();
    // The test is the composition root: the manager comes as the game's container makes it.
    manager = container.Resolve<CrossPromotionManager>();
    // The path is set before the first cache write below.
    manager->SetAssetsPath(folder.string());
    std::string list;
    // The colours repeat from the fifth banner on, through i % 4.
    const Engyn::Color32 colors[] = {
        {220, 80, 60, 255}, {60, 160, 90, 255}, {70, 110, 210, 255}, {200, 170, 40, 255}};
    for (int i = 0; i < banners; ++i) {
      const std::string n = std::to_string(i);
      // A comma goes before every entry but the first. For three banners, entry 0 has "ribbon":
      // true and entry 2 has "current": true. A campaign of one banner gets no "current" mark, so
      // its only banner counts as another game.
      list += (i ? "," : "") + std::string(R"({"id": )") + n + R"(, "store_id": "store.)" + n +
              R"(", "app_id": "app.)" + n +
              R"(", "button": "http://cdn/button.png", "background": "http://cdn/bg)" + n +
              R"(.png", "icon": "http://cdn/icon)" + n + R"(.png", "game": "game)" + n + R"(", "ribbon": )" +
              (i == 0 ? "true" : "false") + (i == banners - 1 && banners > 1 ? R"(, "current": true)" : "") +
              "}";
      // The cache key must be the very address written in the JSON, or the picture would not be
      // found and the manager would not be ready within Start. The 40 x 20 picture has the same 2
      // to 1 shape as the campaign's aspect_ratio.
      manager->Cache().Write("http://cdn/bg" + n + ".png", Png(40, 20, colors[i % 4]));
      manager->Cache().Write("http://cdn/icon" + n + ".png", Png(8, 8, {250, 250, 250, 255}));
    }
    // One button picture serves all banners, so it is written once, outside the loop. The icon and
    // the title belong to the campaign as a whole.
    manager->Cache().Write("http://cdn/button.png", Png(24, 8, {40, 200, 80, 255}));
    manager->Cache().Write("http://cdn/icon.png", Png(16, 16, {240, 160, 30, 255}));
    manager->Cache().Write("http://cdn/title.png", Png(60, 12, {250, 220, 120, 255}));
    const std::string json =
        R"({"xpromo": {"id": "demo", "icon_src": "http://cdn/icon.png", "popup_title": "http://cdn/title.png",
      "aspect_ratio": 2, "popup_height_factor": 2.2, "track_timeout": 5, "show_icon": true, "banners": [)" +
        list + "]" + extra + "}}";
    // The data goes in before Start, so Start already has a campaign whose pictures it can look up
    // in the cache.
    manager->OnNewGenericData(Attributes::JsonAttrParser().ParseString(json));
    manager->Start();
  }
  // The manager is disposed of before its folder is deleted. The error_code form of remove_all
  // reports a file system failure in ec instead of throwing out of the destructor.
  ~ReadyManager() {
    manager->Dispose();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// Both anchors sit at the parent's middle, so the size given is the rectangle's own and does not
// stretch with the parent.
inline Engyn::Ref<Engyn::RectTransform> Rect(const std::string& name, Engyn::Transform& parent,
                                             Engyn::Vector2 size) {
  Engyn::Ref<Engyn::SceneObject> o = Engyn::SceneObject::Create(name, parent);
  Engyn::Ref<Engyn::RectTransform> rect = o->AddComponent<Engyn::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  return rect;
}

// The popup's tree as its template would have it, made inactive so Init runs before it wakes.
inline CrossPromoPopupController::Template MakeTemplate(const Engyn::Ref<Engyn::SceneObject>& root) {
  // The parts are made from the outside in, because each Rect needs its parent's transform. The
  // names matter as well: the tests find "Activity" by its name.
  CrossPromoPopupController::Template parts;
  parts.MainContainer = Rect("Main", root->GetTransform(), {800.f, 560.f});
  parts.Scroll = Rect("Scroll", parts.MainContainer->GetTransform(), {760.f, 400.f})
                     ->GetSceneObject()
                     .AddComponent<Engyn::ScrollView>();
  // The banner area is the scroll view's rectangle; the cells go in its content.
  parts.CellContainer = parts.Scroll->GetComponent<Engyn::RectTransform>();
  // At 1200 the content is three times as high as the 400 of the scroll view, so the template has
  // something to scroll from the start.
  Engyn::Ref<Engyn::RectTransform> content = Rect("Content", parts.Scroll->GetTransform(), {760.f, 1200.f});
  parts.Scroll->SetContent(content);
  // The prototype cell is 760 x 380, the 2 to 1 shape of the campaign. It lies in the content,
  // where its copies go too, and carries a layout element so that it can be given a size there.
  Engyn::Ref<Engyn::RectTransform> cell = Rect("Cell", content->GetTransform(), {760.f, 380.f});
  cell->GetSceneObject().AddComponent<Engyn::LayoutElement>();
  parts.CellPrototype = cell->GetSceneObject().AddComponent<CrossPromoCellController>();
  CrossPromoCellController::Parts cellParts;
  cellParts.Banner =
      Rect("Banner", cell->GetTransform(), {760.f, 380.f})->GetSceneObject().AddComponent<Engyn::Image>();
  cellParts.Icon =
      Rect("Icon", cell->GetTransform(), {128.f, 128.f})->GetSceneObject().AddComponent<Engyn::Image>();
  Engyn::Ref<Engyn::RectTransform> flag = Rect("NewGame", cell->GetTransform(), {100.f, 40.f});
  // The offsets lie 10 + 90 = 100 apart across and 20 + 60 = 80 apart in height, so the flag ends
  // up off the cell's centre.
  flag->SetOffsetMin({-90.f, -60.f});
  flag->SetOffsetMax({10.f, 20.f});
  cellParts.ButtonContainer = Rect("ButtonBox", cell->GetTransform(), {200.f, 60.f});
  // The image and the button sit on the same object as the container, so one rectangle is the
  // picture, the press area and the box around them.
  cellParts.Button = cellParts.ButtonContainer->GetSceneObject().AddComponent<Engyn::Image>();
  cellParts.Buttons = {cellParts.ButtonContainer->GetSceneObject().AddComponent<Engyn::Button>()};
  // The parts are handed over once they are all filled in; a field set on cellParts after this
  // line might not reach the cell.
  parts.CellPrototype->SetParts(cellParts);
  parts.CellPrototype->SetNewGameFlag(Engyn::Ref<Engyn::SceneObject>(&flag->GetSceneObject()));
  parts.SeparatorPrototype = Rect("Separator", content->GetTransform(), {760.f, 20.f});
  parts.SeparatorPrototype->GetSceneObject().AddComponent<Engyn::LayoutElement>();
  // The same ratio as the r that the scrolling test passes to VisibilityPoint.
  parts.SeparatorCellRatio = 0.05f;
  parts.TitleImage = Rect("Title", parts.MainContainer->GetTransform(), {400.f, 80.f})
                         ->GetSceneObject()
                         .AddComponent<Engyn::Image>();
  parts.CloseButton = Rect("Close", parts.MainContainer->GetTransform(), {60.f, 60.f})
                          ->GetSceneObject()
                          .AddComponent<Engyn::Button>();
  // The activity view hangs from the root and not from the main container, so it is a sibling of
  // the popup's body and can be shown on its own.
  parts.ActivityView = Engyn::Ref<Engyn::SceneObject>(
      &Rect("Activity", root->GetTransform(), {100.f, 100.f})->GetSceneObject());
  return parts;
}

// Popup is the controller class to put on the root; it needs a SetTemplate that takes the parts of
// MakeTemplate. The popup comes back inactive and without a manager, so the caller still has to
// call Init or use it as a template.
template <class Popup>
Engyn::Ref<Popup> MakePopup(Engyn::Vector2 reference = {960.f, 640.f}) {
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("CrossPromoPopup");
  // Switched off before any component is added, so that none of them wakes while the tree is half
  // built.
  root->SetActive(false);
  root->AddComponent<Engyn::RectTransform>()->SetSizeDelta(reference);
  root->AddComponent<Engyn::Canvas>();
  // The scaler's reference equals the root's size, so on a screen of that size, as the tests set,
  // one unit is one pixel.
  root->AddComponent<Engyn::CanvasScaler>()->SetReferenceResolution(reference);
  Engyn::Ref<Popup> popup = root->AddComponent<Popup>();
  popup->SetTemplate(MakeTemplate(root));
  return popup;
}

}  // namespace Lanternfold::CrossPromotion::Tests
