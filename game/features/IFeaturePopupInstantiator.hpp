#pragma once
#include <string>

// Opens feature T's popups, from the source named for tracking.
template <class T>
class IFeaturePopupInstantiator {
 public:
  virtual ~IFeaturePopupInstantiator() = default;
  virtual void PopupOpen(const std::string& source) = 0;
  virtual void OpenMainPopup(const std::string& source) = 0;
};
