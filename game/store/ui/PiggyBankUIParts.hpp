#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The small scene parts the bank's screens place on themselves: the screen hands them the bank's
// state and amounts whenever the bank changes; they hold no link to the bank.

class IPiggyBankUIStateModifier {
 public:
  virtual ~IPiggyBankUIStateModifier() = default;
  virtual void ModifyVisuals(PiggyBankVisualState state, const ResourcePool& minContentRequired) = 0;
};

class IPiggyBankUIProgressModifier {
 public:
  virtual ~IPiggyBankUIProgressModifier() = default;
  virtual void ModifyProgress(const ResourcePool& maxAmount, const ResourcePool& minAmountToCollect,
                              const ResourcePool& currentAmount) = 0;
};

class IPiggyBankStateComponentController {
 public:
  virtual ~IPiggyBankStateComponentController() = default;
  virtual void UpdateVisualState(PiggyBankVisualState state, const ResourcePool& minContentRequired) = 0;
};

class IPiggyBankProgressComponentController {
 public:
  virtual ~IPiggyBankProgressComponentController() = default;
  virtual void UpdateProgress(int64_t maxAmount, int64_t minAmountToCollect, int64_t currentAmount) = 0;
};

// Tells every state part on its object and below it, inactive ones too (a part one state hid
// must hear the next).
class PiggyBankUIStateController : public Engyn::Behaviour, public IPiggyBankUIStateModifier {
  ENGYN_TYPE(PiggyBankUIStateController, (Engyn::Behaviour))
 public:
  void ModifyVisuals(PiggyBankVisualState state, const ResourcePool& minContentRequired) override;

 private:
  void UpdateStateComponentsView(PiggyBankVisualState state, const ResourcePool& minContentRequired);
  std::vector<Engyn::Ref<IPiggyBankStateComponentController>> _childStateComponentsController;
};

// Tells every progress part on its object and below it the amounts of the pools.
class PiggyBankUIProgressController : public Engyn::Behaviour, public IPiggyBankUIProgressModifier {
  ENGYN_TYPE(PiggyBankUIProgressController, (Engyn::Behaviour))
 public:
  void ModifyProgress(const ResourcePool& maxAmount, const ResourcePool& minAmountToCollect,
                      const ResourcePool& currentAmount) override;

 private:
  std::vector<Engyn::Ref<IPiggyBankProgressComponentController>> _childProgressComponents;
};

// Shown exactly in the states its template lists.
class PiggyBankStateComponentController : public Engyn::Behaviour, public IPiggyBankStateComponentController {
  ENGYN_TYPE(PiggyBankStateComponentController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeStates", _activeStates);
  }

  void UpdateVisualState(PiggyBankVisualState state, const ResourcePool& minContentRequired) override;
  void SetActiveStates(std::vector<int32_t> states) {
    _activeStates = std::move(states);
    _initialized = false;
  }

 private:
  // The states as the enumeration's numbers.
  std::vector<int32_t> _activeStates;
  std::set<int32_t> _activeStatesSet;
  bool _initialized = false;
};

// A state part whose text tells the state, with the minimum purchase amount as its parameter.
class PiggyBankStateDescriptionController : public PiggyBankStateComponentController {
  ENGYN_TYPE(PiggyBankStateDescriptionController, (PiggyBankStateComponentController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_descriptionText", _descriptionText);
  }

  void UpdateVisualState(PiggyBankVisualState state, const ResourcePool& minContentRequired) override;
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DescriptionText() const {
    return _descriptionText;
  }

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
};

// The bank's amounts as numbers and a bar. Until the content passes the minimum purchase amount
// the bar's length stands for twice the minimum, so the minimum sits at its middle; past it, for
// the capacity. A bank with any content shows at least 5 % of the capacity.
class PiggyBankProgressComponentController : public Engyn::Behaviour,
                                             public IPiggyBankProgressComponentController {
  ENGYN_TYPE(PiggyBankProgressComponentController, (Engyn::Behaviour))
 public:
  static constexpr double _kProgresssVisualPercentageLimit = 0.05;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_currentAmountText", _currentAmountText);
    v("_maxAmountText", _maxAmountText);
    v("_minAmountToCollectText", _minAmountToCollectText);
    v("_progressBar", _progressBar);
  }

  struct BarValues {
    int32_t Value = 0;
    int32_t Max = 0;
    bool operator==(const BarValues&) const = default;
  };
  // What the bar is given, each clamped to 32 bits where the bar takes it.
  static BarValues ComputeBar(int64_t currentAmount, int64_t maxAmount, int64_t minAmountToCollect);

  void UpdateProgress(int64_t maxAmount, int64_t minAmountToCollect, int64_t currentAmount) override;
  const Engyn::Ref<ProgressBar>& Bar() const { return _progressBar; }

 private:
  void UpdateProgressBar(int64_t currentAmount, int64_t maxAmount, int64_t minAmountToCollect);

  Engyn::Ref<Engyn::TextLabel> _currentAmountText;
  Engyn::Ref<Engyn::TextLabel> _maxAmountText;
  Engyn::Ref<Engyn::TextLabel> _minAmountToCollectText;
  Engyn::Ref<ProgressBar> _progressBar;
};
