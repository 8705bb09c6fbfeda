#pragma once
#include <vector>

#include "game/shell/ui/CustomRadio.hpp"

// The radios below it as one choice; the index is always read from the radios.
class CustomRadioGroup : public Engyn::Behaviour {
  ENGYN_TYPE(CustomRadioGroup, (Engyn::Behaviour))
 public:
  // The first radio that is on, or -1.
  int SelectedIndex() const;
  // A radio of the group other than the current one turns on; anything else does nothing.
  void SetSelectedIndex(int index);

  // Raised for each activation of one of its radios.
  Engyn::Event<> OnNewSelectedIndex;

  const std::vector<Engyn::Ref<CustomRadio>>& Radios() const { return _otherCustomRadios; }

 protected:
  void Awake() override;

 private:
  std::vector<Engyn::Ref<CustomRadio>> _otherCustomRadios;
  std::vector<Engyn::Subscription> _subscriptions;
};
