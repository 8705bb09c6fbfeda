/*
 * Exercises the factory that turns a type, and optionally a template name, into a controller on a
 * scene object. The tests give it rules that note when they are asked, then read the outcome from
 * three things: the object's name, the order of the notes and the error text. The name matters
 * most, because a copy keeps its "(Clone)" ending unless the factory itself loaded the template by
 * name. Later tests cover handing on to a parent factory, the static resource loader and the
 * answer of Destroy. Each test builds its GuiFixture before any scene object or factory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::GUIControl::Tests {

namespace {
// Gives the message of the MissingComponentError, so a test can compare the whole text. Any other
// exception type passes through and fails the calling test.
std::string CreateError(UIViewControllerFactory& factory, const Engyn::TypeInfo& type,
                        const std::string& name = {}) {
  try {
    factory.Create(type, name);
  } catch (const Engyn::MissingComponentError& e) {
    return e.what();
  }
  return "no error";
}
}  // namespace

// Each row switches off one more rule than the row before, so the expected order grows by one step
// at a time and ends at the parent.
TEST(UIViewControllerFactoryTest, RulesAreTriedInOrderUntilOneGivesAController) {
  GuiFixture f;
  auto made = MakeController<TestPopup>("Made", true);
  auto byDefault = MakeController<TestPopup>("ByDefault", true);
  struct Case {
    const char* what;
    // A rule can be absent (creator false) or present but empty-handed (creatorGives false). The
    // second kind is still asked and must show up in the asked list.
    bool creator, creatorGives, defaultCreator, defaultGives, prefab, defaultPrefab, parent;
    const char* expectName;  // the object's name after creation
    // The rules in the order they were called. A rule that is defined but missing here proves that
    // the search stopped before it.
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"creator", true, true, true, true, true, true, true, "Made", {"creator"}},
      {"creator gives none: the default creator",
       true,
       false,
       true,
       true,
       true,
       true,
       true,
       "ByDefault",
       {"creator", "default"}},
      {"then the template-name function",
       true,
       false,
       true,
       false,
       true,
       true,
       true,
       "GUI_TestPopup",
       {"creator", "default", "prefab"}},
      {"then the default template name",
       true,
       false,
       true,
       false,
       false,
       true,
       true,
       "GUI_TestPopup",
       {"creator", "default", "defaultPrefab"}},
      {"then the parent",
       true,
       false,
       true,
       false,
       false,
       false,
       true,
       "Parent(Clone)",
       {"creator", "default", "parent"}},
  };
  for (const Case& k : cases) {
    std::vector<std::string> asked;
    // The parent can always make a popup, so "parent" in a row's list means that the factory's own
    // rules gave nothing first.
    auto parent = std::make_shared<UIViewControllerFactory>();
    parent->Define<TestPopup>(UIViewControllerFactory::Delegate([&] {
      asked.push_back("parent");
      // The ending "(Clone)" is kept in the expected name: the child does not rename an object its
      // parent made.
      auto o = Engyn::SceneObject::Create("Parent(Clone)");
      return Engyn::Ref<UIViewController>(o->AddComponent<TestPopup>());
    }));
    UIViewControllerFactory factory(k.parent ? parent : nullptr);
    if (k.creator)
      factory.Define<TestPopup>(UIViewControllerFactory::Delegate([&] {
        // Noted before the result is chosen, so a creator that gives none is recorded as well.
        asked.push_back("creator");
        return k.creatorGives ? Engyn::Ref<UIViewController>(made) : Engyn::Ref<UIViewController>();
      }));
    if (k.defaultCreator)
      factory.Define(UIViewControllerFactory::DefaultDelegate([&](const Engyn::TypeInfo& t) {
        // Compares addresses: the default creator must receive the very TypeInfo object that
        // TypeOf gives for the type asked for.
        EXPECT_EQ(&t, &Engyn::TypeOf<TestPopup>());
        asked.push_back("default");
        return k.defaultGives ? Engyn::Ref<UIViewController>(byDefault) : Engyn::Ref<UIViewController>();
      }));
    if (k.prefab)
      factory.Define<TestPopup>(UIViewControllerFactory::PrefabDelegate([&] {
        asked.push_back("prefab");
        // This rule gives only a template name. The factory loads the template and names the copy
        // after it, hence "GUI_TestPopup" in the row.
        return std::string("GUI_TestPopup");
      }));
    if (k.defaultPrefab)
      factory.Define(UIViewControllerFactory::DefaultPrefabDelegate([&](const Engyn::TypeInfo& t) {
        asked.push_back("defaultPrefab");
        // Name() is the short type name, so TestPopup leads to "GUI_TestPopup"; the error text in
        // the next test uses the full name with its namespaces.
        return "GUI_" + t.Name();
      }));
    auto c = factory.Create(Engyn::TypeOf<TestPopup>());
    ASSERT_TRUE(c) << k.what;
    EXPECT_EQ(c->GetSceneObject().Name(), k.expectName) << k.what;
    EXPECT_EQ(asked, k.asked) << k.what;
  }
}

TEST(UIViewControllerFactoryTest, NothingToMakeFailsWithTheTypesFullName) {
  GuiFixture f;
  UIViewControllerFactory factory;
  // With no name given the message still has its prefab part, left empty, so it ends in "prefab
  // .".
  EXPECT_EQ(CreateError(factory, Engyn::TypeOf<TestPopup>()),
            "Could not find controller for type Lanternfold.GUIControl.Tests.TestPopup and prefab .");
  EXPECT_EQ(CreateError(factory, Engyn::TypeOf<TestPopup>(), "Nowhere"),
            "Could not find controller for type Lanternfold.GUIControl.Tests.TestPopup and prefab Nowhere.");
  // A template whose copy has no such component gives none, then the error.
  EXPECT_EQ(
      CreateError(factory, Engyn::TypeOf<TestPopup>(), "GUI_OtherPopup"),
      "Could not find controller for type Lanternfold.GUIControl.Tests.TestPopup and prefab GUI_OtherPopup.");
}

// Both OtherPopup controllers below come from the same template; the object's name tells which
// path made each.
TEST(UIViewControllerFactoryTest, OnlyTemplatesLoadedByNameRenameTheirObject) {
  GuiFixture f;
  UIViewControllerFactory factory;
  // A fixed template name for the type, as opposed to a function that computes one.
  factory.Define<TestPopup>(std::string("GUI_TestPopup"));
  auto fixed = factory.Create<TestPopup>();
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->GetSceneObject().Name(), "GUI_TestPopup");

  factory.Define<OtherPopup>(UIViewControllerFactory::Delegate([] {
    auto o = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_OtherPopup"));
    return Engyn::Ref<UIViewController>(o->GetComponent<OtherPopup>());
  }));
  auto byCreator = factory.Create<OtherPopup>();
  ASSERT_TRUE(byCreator);
  // The delegate loaded and copied the template itself, so the factory leaves the copy's name
  // alone.
  EXPECT_EQ(byCreator->GetSceneObject().Name(), "OtherPopup(Clone)");

  // A name passed to Create goes ahead of the delegate defined for the type. Had the delegate run,
  // the object would be called "OtherPopup(Clone)".
  auto byName = factory.Create<OtherPopup>("GUI_OtherPopup");
  EXPECT_EQ(byName->GetSceneObject().Name(), "GUI_OtherPopup");
  // A template without a component of the type asked for makes nothing.
  EXPECT_THROW(factory.Create<TestPopup>("GUI_OtherPopup"), Engyn::MissingComponentError);
}

TEST(UIViewControllerFactoryTest, AFactoryWithOnlyAParentHandsEverythingOn) {
  GuiFixture f;
  auto parent = std::make_shared<UIViewControllerFactory>();
  parent->Define(UIViewControllerFactory::DefaultPrefabDelegate(
      [](const Engyn::TypeInfo& t) { return "GUI_" + t.Name(); }));
  UIViewControllerFactory child(parent);
  // The child has no rule of its own, so the template name must come from the parent's default
  // function.
  auto c = child.Create<TestPopup>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetSceneObject().Name(), "GUI_TestPopup");
  auto named = child.Create<OtherPopup>("GUI_OtherPopup");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->GetSceneObject().Name(), "GUI_OtherPopup");
}

TEST(UIViewControllerFactoryTest, ResourcesThatAreNoControllerTemplates) {
  GuiFixture f;
  // An unknown resource and a template without a controller both give null. Only a resource of
  // another kind throws.
  EXPECT_TRUE(UIViewControllerFactory::CreateFromResource("Nowhere").IsPlainNull());
  EXPECT_TRUE(UIViewControllerFactory::CreateFromResource("NoController").IsPlainNull());
  try {
    UIViewControllerFactory::CreateFromResource("NotATemplate");
    ADD_FAILURE() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_NE(std::string(e.what()).find("NotATemplate"), std::string::npos);
  }
  // The template stays the same here and in the next check and only the type changes: Plain is
  // refused with a cast error, while TestPopup, simply absent from the template, gives null.
  EXPECT_THROW(UIViewControllerFactory::CreateFromResource(Engyn::TypeOf<Plain>(), "NoController"),
               Engyn::InvalidCastError);
  EXPECT_TRUE(
      UIViewControllerFactory::CreateFromResource(Engyn::TypeOf<TestPopup>(), "NoController").IsPlainNull());
  auto other = UIViewControllerFactory::CreateFromResource(Engyn::TypeOf<OtherPopup>(), "GUI_OtherPopup");
  ASSERT_TRUE(other);
  // The static loader does not rename its copy; that is done by Create.
  EXPECT_EQ(other->GetSceneObject().Name(), "OtherPopup(Clone)");
}

TEST(UIViewControllerFactoryTest, DestroyWithoutADestructorIsTrueEvenForAControllerAlreadyGone) {
  GuiFixture f;
  UIViewControllerFactory factory;
  auto c = MakeController<TestPopup>("Popup", true);
  // Destroy only schedules the end of the object, so the reference stays valid until the host has
  // stepped.
  EXPECT_TRUE(factory.Destroy(c));
  EXPECT_TRUE(c);  // gone at the end of the frame
  f.host.Step();
  EXPECT_EQ(c, nullptr);
  EXPECT_TRUE(factory.Destroy(c));
  EXPECT_TRUE(factory.Destroy(Engyn::Ref<UIViewController>()));
  // Once a destructor is defined, its answer is what Destroy returns, even for a controller that
  // is already gone.
  factory.DefineDestructor([](const Engyn::Ref<UIViewController>&) { return false; });
  EXPECT_FALSE(factory.Destroy(c));
}

}  // namespace Lanternfold::GUIControl::Tests
