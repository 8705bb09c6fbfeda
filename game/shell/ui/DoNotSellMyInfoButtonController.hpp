#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class GameModel;

// The settings popup's button to the page where the player refuses the sale of personal data,
// at the address of the configuration global "m4_dont_sell_my_info_url".
class DoNotSellMyInfoButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(DoNotSellMyInfoButtonController, (Engyn::Behaviour))
 public:
  static constexpr const char* UrlKey = "m4_dont_sell_my_info_url";

  // Opens the address (nothing without one) and plays "btn_close".
  void OnClick();
  const std::string& Url() const { return _url; }

 protected:
  void Start() override;

 private:
  std::string _url;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DoNotSellMyInfoButtonController>& d);

 private:
  std::shared_ptr<GameModel> _game;
};
