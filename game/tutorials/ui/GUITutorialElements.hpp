#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

// One piece of the tutorial overlay: shown and hidden by its object's active flag.
class GUITutorialElement : public Engyn::Behaviour {
  ENGYN_TYPE(GUITutorialElement, (Engyn::Behaviour))
 public:
  using Callback = std::function<void()>;

  void Show();
  void Hide();
};

namespace GUITutorial {
// A live object by name or path; none for a blank name.
Engyn::Ref<Engyn::SceneObject> FindObject(const std::string& name);
// The side column holding the button sits in a left corner of the title on top of the stack.
bool IsLeftSideColumn(const std::string& buttonKey);
}  // namespace GUITutorial

// A text box placed on the screen, anchored to an object and mirrored for left side columns.
class GUITutorialText : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialText, (GUITutorialElement))
 public:
  struct Data {
    bool HideOnClick = false;
    std::string Key;
    std::vector<std::string> Parameters;
    Engyn::Vector2 Position;
    Engyn::Vector2 Size;
    std::vector<std::string> ParametersKey;
    std::string AnchorObject;
    Engyn::Vector3 Offset;
    bool FreezeX = false;
    bool IsSideButtons = false;
    std::string ButtonKey;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_containerRect", _containerRect);
    v("_text", _text);
  }

  void Init(const Data& data);
  const Engyn::Ref<Engyn::RectTransform>& Container() const { return _containerRect; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Text() const { return _text; }

 private:
  Engyn::Ref<Engyn::RectTransform> _containerRect;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _text;
  Engyn::Vector3 cacheOffet;
};

// A text box with a button that ends the step ("Got it" unless the step names its own label).
class GUITutorialTextWithButton : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialTextWithButton, (GUITutorialElement))
 public:
  static constexpr const char* kDefaultButtonKey = "tutorial_got_it_button";

  struct Data {
    bool HideOnClick = false;
    std::string Key;
    std::vector<std::string> Parameters;
    Engyn::Vector2 Position;
    Engyn::Vector2 Size;
    std::string ButtonKey;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_containerRect", _containerRect);
    v("_text", _text);
    v("_button", _button);
    v("_buttonText", _buttonText);
  }

  void Init(const Data& data, Callback callback);
  void OnFinish();
  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Text() const { return _text; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ButtonText() const { return _buttonText; }

 private:
  Engyn::Ref<Engyn::RectTransform> _containerRect;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _text;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _buttonText;
  Callback _completedCallback;
};

// An arrow placed beside an object, following it each frame when asked.
class GUITutorialArrow : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialArrow, (GUITutorialElement))
 public:
  struct Data {
    bool FollowObject = false;
    bool HideOnClick = false;
    std::string ObjectName;
    Engyn::Vector2 Position;
    float Rotation = 0.f;
    float Scale = 1.f;
    bool IsSideButtons = false;
    std::string ButtonKey;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_arrow", _arrow);
  }

  void Init(const Data& data);
  const Engyn::Ref<Engyn::RectTransform>& Arrow() const { return _arrow; }

 protected:
  void Update() override;

 private:
  void Place();

  Engyn::Ref<Engyn::RectTransform> _arrow;
  Data _data;
  Engyn::WeakRef<Engyn::SceneObject> _referenceObject;
  float cacheRotation = 0.f;
  Engyn::Vector3 cachePosition;
};

// Lifts a real button of the screen above the overlay, leaving a placeholder where it was, and
// puts it back when the step ends. The overlay holds the screen's objects weakly: a screen that
// closes first takes its button with it.
class GUITutorialButton : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialButton, (GUITutorialElement))
 public:
  static constexpr const char* kErrorPrefix = "Tutorial button error: ";
  static constexpr const char* kErrorSuffix = "  does not have a button component";
  static constexpr const char* kDummyPrefix = "Dummy_";

  struct Data {
    bool FullClick = false;
    std::string ObjectName;
    bool WorldPositionStays = false;
  };

  void Init(const Data& data, Callback callback);
  // Puts the button back, then calls the callback.
  void OnFinishStep();
  // Puts a lifted button back without calling anyone; nothing when none is lifted.
  void PutBack();
  bool Lifted() const { return static_cast<bool>(_clickableButtonTransform.Lock()); }

 protected:
  void OnDestroy() override;

 private:
  Engyn::WeakRef<Engyn::Button> _clickableButton;
  Engyn::WeakRef<Engyn::Transform> _clickableButtonTransform;
  Callback _completedCallback;
  Data _data;
  Engyn::WeakRef<Engyn::Transform> _dummyButtonTransform;
};

// The canvas work shared by the two elements added to a screen's object.
class GUITutorialCanvasLift : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialCanvasLift, (GUITutorialElement))
 public:
  static constexpr int kNoSavedOrder = 9999;

 protected:
  void LiftCanvas(int orderInLayer, bool addRaycaster);
  void DropCanvas();

  Engyn::Ref<Engyn::Canvas> _canvas;
  Engyn::Ref<Engyn::GraphicRaycaster> _raycaster;
  bool addedCanvas = false;
  bool addedRayCaster = false;
  int backupCanvasSortinOrder = kNoSavedOrder;
};

// Added to a screen's button: sorts it above the overlay until it is clicked.
class GUITutorialButtonWithCanvas : public GUITutorialCanvasLift {
  ENGYN_TYPE(GUITutorialButtonWithCanvas, (GUITutorialCanvasLift))
 public:
  struct Data {
    std::string ObjectName;
    int OrderInLayer = 0;
  };

  void Init(const Data& data, Callback callback);
  void OnFinish();

 private:
  Engyn::Ref<Engyn::Button> _clickableButton;
  Callback _completedCallback;
  Data _data;
};

// Added to a screen's object: sorts it above the overlay until the object goes.
class GUITutorialHighlightObject : public GUITutorialCanvasLift {
  ENGYN_TYPE(GUITutorialHighlightObject, (GUITutorialCanvasLift))
 public:
  struct Data {
    std::string ObjectName;
    int OrderInLayer = 0;
    bool AddRaycast = false;
  };

  void Init(const Data& data);

 protected:
  void OnDisable() override;

 private:
  Data _data;
};

// The screen-wide tap catcher.
class GUITutorialFullScreenClickable : public GUITutorialElement {
  ENGYN_TYPE(GUITutorialFullScreenClickable, (GUITutorialElement))
 public:
  template <class M>
  static void Methods(M& m) {
    m("OnCallComplete", &GUITutorialFullScreenClickable::OnCallComplete);
  }

  void Init(bool active, Callback callback);
  void OnCallComplete();

 private:
  Callback _completedCallback;
};
