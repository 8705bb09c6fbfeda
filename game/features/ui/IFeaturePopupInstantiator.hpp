#pragma once
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Opens feature T's main popup, from the source named for tracking.
template <class T>
class IFeaturePopupInstantiator {
 public:
  virtual ~IFeaturePopupInstantiator() = default;
  // Raised with the source after the main popup was opened.
  virtual Engyn::Event<const std::string&>& PopupOpen() = 0;
  virtual Engyn::Ref<Lanternfold::GUIControl::UIViewController> OpenMainPopup(const std::string& source) = 0;
};
