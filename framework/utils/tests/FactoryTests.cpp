/*
 * Checks the factories that pick a maker for a model, and the view factories that pick a view in
 * the scene. A family asks its members in order and lets the first that supports the model create
 * the result. A view factory offers the model to the candidate views in order, shows the first
 * that accepts it and hides the other candidates. Counters on the test doubles show who was asked,
 * which the results alone would not reveal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/BaseViewFactory.hpp"
#include "framework/utils/FamilyGenericFactory.hpp"
#include "framework/utils/GenericFactoryExtensions.hpp"
#include "framework/utils/ViewFactoryConfigurer.hpp"
#include "framework/utils/ViewFactoryExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

using namespace Lanternfold::Utils;

// Makes "<prefix><n>" from numbers it accepts.
class Labeler : public IGenericFactory<int, std::string> {
 public:
  Labeler(std::string prefix, int divisor) : _prefix(std::move(prefix)), _divisor(divisor) {}
  bool SupportsModel(const int& model) override {
    ++asked;
    return model % _divisor == 0;
  }
  std::string Create(const int& model) override { return _prefix + std::to_string(model); }
  int asked = 0;

 private:
  std::string _prefix;
  int _divisor;
};

TEST(FamilyGenericFactory, AsksMembersInTheOrderAddedEachOnce) {
  auto byTwo = std::make_shared<Labeler>("two:", 2);
  auto byThree = std::make_shared<Labeler>("three:", 3);
  FamilyGenericFactory<int, std::string> family({byTwo, byThree});
  // Adding a member again leaves the family at two entries, so nobody is asked twice.
  family.Add(byTwo);
  EXPECT_EQ(family.Factories().size(), 2u);
  // 6 suits both members, so the order added decides; 9 is odd and falls through to the second.
  EXPECT_EQ(family.Create(6), "two:6");
  EXPECT_EQ(family.Create(9), "three:9");
  EXPECT_EQ(family.GetSpecificFactory(9), byThree);
  EXPECT_EQ((GenericFactoryExtensions::CreateMultiple<int, std::string>(family, {4, 3, 2})),
            (std::vector<std::string>{"two:4", "three:3", "two:2"}));
  EXPECT_TRUE((GenericFactoryExtensions::CreateMultiple<int, std::string>(family, {}).empty()));

  EXPECT_FALSE(family.SupportsModel(7));
  // For a model nobody supports, the lookup answers null while Create throws, so only the lookup
  // can be used to probe.
  EXPECT_EQ(family.GetSpecificFactory(7), nullptr);
  try {
    family.Create(7);
    // Reached only if Create did not throw.
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Could not find any factory that supports this model");
  }
  try {
    family.Add(nullptr);
    ADD_FAILURE();
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "factory");
  }
}

// A view that accepts one model.
class Card : public Engyn::Behaviour {
  ENGYN_TYPE(Card, (Engyn::Behaviour))
 public:
  std::string accepts;
  std::string shown;
  int asked = 0;
};
// A behaviour that is not a Card; sitting on the parent, it must not make the parent a candidate
// to be hidden.
class Badge : public Engyn::Behaviour {
  ENGYN_TYPE(Badge, (Engyn::Behaviour))
};

class CardFactory : public BaseViewFactory<std::string, Card> {
 protected:
  bool TryLoad(const std::string& model, Card& view) override {
    // Counted before the comparison, so that a refused attempt is counted as well.
    ++view.asked;
    if (model != view.accepts) return false;
    view.shown = model;
    return true;
  }
};

struct ViewFactoryTest : ::testing::Test {
  // Declared before the parent, so the host exists before any scene object is created and is
  // destroyed after the fixture's reference to the parent.
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> parent = Engyn::SceneObject::Create("Parent");
  Engyn::Ref<Card> AddCard(const std::string& name, const std::string& accepts, bool active = true) {
    auto obj = Engyn::SceneObject::Create(name, parent->GetTransform());
    obj->SetActive(active);
    auto card = obj->AddComponent<Card>();
    card->accepts = accepts;
    return card;
  }
};

TEST_F(ViewFactoryTest, FirstViewThatAcceptsIsShownTheOthersHidden) {
  parent->AddComponent<Badge>();
  auto first = AddCard("First", "b");
  auto second = AddCard("Second", "a", false);
  auto third = AddCard("Third", "a");
  CardFactory factory;
  // First refuses "a" and is hidden, Second accepts and is switched on, and Third is hidden
  // without being asked although it would accept.
  EXPECT_TRUE(ViewFactoryExtensions::Setup<std::string>(factory, "a", *parent));
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(second->GetSceneObject().ActiveSelf()) << "inactive views are candidates too";
  EXPECT_FALSE(third->GetSceneObject().ActiveSelf());
  EXPECT_EQ(second->shown, "a");
  EXPECT_EQ(third->asked, 0);
  EXPECT_TRUE(parent->ActiveSelf());

  // Nobody accepts "z", so the answer is false and no candidate stays visible, not even the one
  // shown before.
  EXPECT_FALSE(ViewFactoryExtensions::Setup<std::string>(factory, "z", parent->GetTransform()));
  for (const auto& c : {first, second, third}) EXPECT_FALSE(c->GetSceneObject().ActiveSelf());
}

TEST_F(ViewFactoryTest, ViewOnTheParentIsVisitedOnce) {
  // The parent's own view comes before those of its children, so it wins here although the child
  // accepts the same model.
  auto own = parent->AddComponent<Card>();
  own->accepts = "a";
  auto child = AddCard("Child", "a");
  CardFactory factory;
  EXPECT_TRUE(factory.Setup("a", parent->GetTransform()));
  EXPECT_EQ(own->asked, 1);
  EXPECT_TRUE(parent->ActiveSelf()) << "the parent's own view succeeded and stays shown";
  EXPECT_FALSE(child->GetSceneObject().ActiveSelf());
  EXPECT_EQ(child->asked, 0);
}

TEST_F(ViewFactoryTest, ConfigurerFixesTheCandidates) {
  auto first = AddCard("First", "a");
  auto second = AddCard("Second", "a");
  auto unlisted = AddCard("Unlisted", "a");
  // Listed in the reverse of the scene order, so that a win for Second proves the list sets the
  // order.
  parent->AddComponent<ViewFactoryConfigurer>()->Views = {second, first};
  CardFactory factory;
  EXPECT_TRUE(factory.Setup("a", parent->GetTransform()));
  EXPECT_TRUE(second->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
  // A view missing from the list is neither asked nor hidden, and so keeps the state it had.
  EXPECT_TRUE(unlisted->GetSceneObject().ActiveSelf());
  EXPECT_EQ(unlisted->asked, 0);
}

}  // namespace
