/*
 * Builds a small title whose columns are real ButtonContainerController objects, while the buttons
 * inside them are simple test types. Constructing a Title registers those types, instantiates the
 * kTitle template, parses kButtonHud into column models and makes one copy of the column template
 * for each entry. Registration has to come first, because the template names the button types as
 * text. A caller then works with `root` and with `columns`, where index 0 is "menu" and index 1 is
 * "events".
 */
#pragma once
// A test title with the shipped column template, whose button templates are test buttons, and a
// fixture "button_hud" of two columns: a bottom-right list of three buttons and a top-left list
// holding a game-type button that owes its unlock.
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace TitleColumns {

// A side button that always shows; the template says whether it has news.
class FixtureButton : public BaseMainButtonController {
  ENGYN_TYPE(FixtureButton, (BaseMainButtonController))
 public:
  // The base's fields are visited first, then "news". This is how `"news": true` in the template
  // reaches the member; of the buttons below only Community sets it, and the others keep the
  // default false.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("news", news);
  }
  bool HasNotification() override { return news; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  bool news = false;
};

// A game-type button unlocked since it was last shown.
class FixtureGameButton : public GameTypeButtonImpl {
  ENGYN_TYPE(FixtureGameButton, (GameTypeButtonImpl))
 public:
  bool IsGameTypeUnlocked() override { return unlocked; }
  bool MustDisplayUnlockAnimation() override { return owed; }
  // Stores the answer that MustDisplayUnlockAnimation() gives next, so after a call with false the
  // button no longer owes its animation.
  void SetMustDisplayUnlockAnimation(bool value) override { owed = value; }
  // Both start true: the button is open to play and its unlock has not been shown yet.
  bool owed = true, unlocked = true;
};

// May be called before every Title. The function's static variables are initialised once, so the
// types are registered on the first call and later calls do nothing.
inline void RegisterTypes() {
  // Static, so that it lives as long as the program and not just for the first call.
  static Engyn::TypeRegistry registry;
  // The comma expression runs both registrations in order and ends in true, which gives the static
  // something to hold.
  static const bool registered = (Engyn::RegisterComponent<FixtureButton>(registry, 0, "test"),
                                  Engyn::RegisterComponent<FixtureGameButton>(registry, 0, "test"), true);
  (void)registered;
}

// The two columns mirror each other: one sits at offset -130 on the right, the other at 130 on the
// left. "unknown_button" has no button wired to it in the template below, so the second column has
// three ids but only two buttons to show.
constexpr const char* kButtonHud = R"([
  {"id": "menu", "position": "BottomRight", "type": "ButtonList", "bg_bundle": "icon_menu", "offset_x": -130,
   "position_y": -960, "buttonIds": ["profile", "community", "inbox_message"]},
  {"id": "events", "position": "TopLeft", "type": "ButtonList", "bg_bundle": "icon_event", "offset_x": 130,
   "position_y": 860, "buttonIds": ["achievements", "tournaments", "unknown_button"]}
])";

// A canvas 2436 high, so a column's place in canvas units is its place on the screen.
constexpr const char* kTitle = R"({"root": {
  "name": "TestTitle", "layer": "UI",
  "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
    {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1218, 2436],
     "matchWidthOrHeight": 1}],
  "children": [
    {"name": "Background", "layer": "UI", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Image", "color": [0.106, 0.165, 0.137, 1]}]},
    {"name": "Templates", "active": false, "components": [{"$type": "RectTransform"}], "children": [
      {"name": "Profile", "layer": "UI", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]},
        {"$type": "Image", "sprite": "res:ResourceIcons/star_icon_big"}, {"$type": "FixtureButton"}]},
      {"name": "Community", "layer": "UI", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]},
        {"$type": "Image", "sprite": "res:ResourceIcons/live_icon_big"}, {"$type": "FixtureButton", "news": true}]},
      {"name": "Inbox", "layer": "UI", "components": [{"$type": "RectTransform", "sizeDelta": [160, 160]},
        {"$type": "Image", "sprite": "res:ResourceIcons/coin_icon_big"}, {"$type": "FixtureButton"}]},
      {"name": "Tournaments", "layer": "UI", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]},
        {"$type": "Image", "sprite": "res:ResourceIcons/multiplayer_trophy_big"}, {"$type": "FixtureButton"}]},
      {"name": "Achievements", "layer": "UI", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]},
        {"$type": "Image", "sprite": "res:ResourceIcons/no_ads_icon_big"}, {"$type": "Button"},
        {"$type": "FixtureGameButton"},
        {"$type": "GameTypeButtonVisualsController", "_button": "Templates/Achievements",
         "_buttonImage": "Templates/Achievements", "_materialGrayscale": "res:Materials/Greyscale"}]}
    ]},
    {"template": "res:Shell/ButtonContainer", "name": "ColumnTemplate", "active": false, "set": {
      ":ButtonContainerController._btnProfile": "Templates/Profile",
      ":ButtonContainerController._btnCommunity": "Templates/Community",
      ":ButtonContainerController._btnInboxMessage": "Templates/Inbox",
      ":ButtonContainerController._btnTournaments": "Templates/Tournaments",
      ":ButtonContainerController._btnAchievements": "Templates/Achievements"}}
  ]
}})";

// Everything is built in the constructor, so a finished Title already has both columns filled and
// in place.
struct Title {
  Engyn::Ref<Engyn::SceneObject> root;
  std::vector<Engyn::Ref<ButtonContainerController>> columns;

  // What the title screen does: one column per "button_hud" entry, in the order of first appearance.
  Title() {
    RegisterTypes();
    root = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(kTitle, "test-title.tpl.json"));
    // The template object is inactive and stays so; it only serves as the source of the copies
    // made below.
    auto columnTemplate =
        Engyn::Ref<Engyn::SceneObject>(&root->GetTransform().Find("ColumnTemplate")->GetSceneObject());
    const ButtonHudCollectionModel hud(
        Lanternfold::Attributes::JsonAttrParser().ParseString(kButtonHud)->AsList());
    // The ids are written out to fix the order of `columns`; they must match the ids in
    // kButtonHud, since each is looked up there.
    for (const std::string id : {"menu", "events"}) {
      Engyn::Ref<Engyn::SceneObject> object = Engyn::Instantiate(columnTemplate, &root->GetTransform());
      // A copy of the inactive template starts inactive too, so it is switched on before its
      // column is set up.
      object->SetActive(true);
      auto column = object->GetComponent<ButtonContainerController>();
      // Init() gives the column its model and must come first: the two calls after it take no
      // arguments and work on what it was given.
      column->Init(hud.ButtonHudModels().at(id), {});
      column->ShowAllElements();
      column->SetToTargetPosition();
      columns.push_back(column);
    }
  }
};

}  // namespace TitleColumns
