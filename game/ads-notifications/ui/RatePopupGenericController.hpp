/*
 * Describes rate questions as small behaviours that differ only in the text keys and picture path
 * they return. Init, written once in the base, reads those values through virtual calls and passes
 * them, with the caller's actions, to the popup component on the same object. A variant therefore
 * has to sit on an object that already carries the popup before Init is called; RateUIFlowHelper
 * does both while it sets up its copy of the popup.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"

// Sets up the confirmation-image popup of its object for one rate question: picture, title,
// description and the two buttons' texts come from the variant.
class RatePopupGenericController : public Engyn::Behaviour {
  ENGYN_TYPE(RatePopupGenericController, (Engyn::Behaviour))
 public:
  // Pure, so the base can't be added to an object by itself: a new variant has to answer all five.
  // Init reads them once, so a value that changes later doesn't reach a popup already set up.
  virtual std::string TitleTid() const = 0;
  virtual std::string DescTid() const = 0;
  virtual std::string ConfirmTid() const = 0;
  virtual std::string SecondConfirmTid() const = 0;
  virtual std::string ImagePath() const = 0;

  // The popup closes itself after each of the three choices.
  void Init(std::function<void()> onConfirm, std::function<void()> onSecondConfirm,
            std::function<void()> onCancel);
};

// The one question the flow asks: straight to the store, or later.
class RatePopupStandardController : public RatePopupGenericController {
  ENGYN_TYPE(RatePopupStandardController, (RatePopupGenericController))
 public:
  std::string TitleTid() const override { return "rate_title"; }
  std::string DescTid() const override { return "rate_rating_desc"; }
  std::string ConfirmTid() const override { return "rate_rating_title"; }
  std::string SecondConfirmTid() const override { return "rate_rating_no"; }
  std::string ImagePath() const override { return "PopupIcons/popup_icon_feedback"; }
};

// Shares no key and no picture with another variant, so its wording can change alone.
class RatePopupEnjoyController : public RatePopupGenericController {
  ENGYN_TYPE(RatePopupEnjoyController, (RatePopupGenericController))
 public:
  std::string TitleTid() const override { return "rate_enjoy_title"; }
  std::string DescTid() const override { return "rate_enjoy_desc"; }
  std::string ConfirmTid() const override { return "rate_enjoy_yes"; }
  std::string SecondConfirmTid() const override { return "rate_enjoy_no"; }
  std::string ImagePath() const override { return "PopupIcons/popup_icon_enjoy"; }
};

// The description and second-button keys are also those of the standard popup, so rewording either
// text changes both popups.
class RatePopupRatingController : public RatePopupGenericController {
  ENGYN_TYPE(RatePopupRatingController, (RatePopupGenericController))
 public:
  std::string TitleTid() const override { return "rate_rating_title"; }
  std::string DescTid() const override { return "rate_rating_desc"; }
  std::string ConfirmTid() const override { return "rate_rating_yes"; }
  std::string SecondConfirmTid() const override { return "rate_rating_no"; }
  std::string ImagePath() const override { return "PopupIcons/popup_icon_rateus"; }
};

// Has four text keys of its own but the same picture as the standard popup.
class RatePopupSupportController : public RatePopupGenericController {
  ENGYN_TYPE(RatePopupSupportController, (RatePopupGenericController))
 public:
  std::string TitleTid() const override { return "rate_support_title"; }
  std::string DescTid() const override { return "rate_support_desc"; }
  std::string ConfirmTid() const override { return "rate_support_yes"; }
  std::string SecondConfirmTid() const override { return "rate_support_no"; }
  std::string ImagePath() const override { return "PopupIcons/popup_icon_feedback"; }
};
