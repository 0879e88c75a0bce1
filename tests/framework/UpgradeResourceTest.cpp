/*
 * Checks that a saved resource starts from its stored state and that a counter label follows it.
 * Every spawned component is named gems and starts at 3, so separately spawned ones meet through
 * the preferences gems and gemsInf. The second test works through the event bus instead, with the
 * label showing the resource it was given.
 */
#include "framework/EventBus/EventBus.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "framework/Packages/UpgradeSystem/ResourceUI.h"
#include "framework/Packages/UpgradeSystem/UpgradeResource.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Storage/Prefs.h"
#include "platform/UI/Label.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

using namespace Korvale::Varnel::UpgradeSystem;

class UpgradeResourceTest : public FrameworkTest {
protected:
    static UpgradeResource& SpawnGems() {
        return Spawn([](SceneObject& object) {
                   auto& gems = object.Add<UpgradeResource>();
                   gems.resourceName = "gems";
                   gems.startingValue = 3.0f;
                   gems.tobeSaved = true;
               })
            .Get<UpgradeResource>();
    }
};

TEST_F(UpgradeResourceTest, LoadsBeforeAnyChangeOrCheck) {
    EXPECT_EQ(SpawnGems().GetValue(), 3.0f);

    Prefs::SetFloat("gems", 40.0f);
    Prefs::SetInt("gemsInf", 1);
    EXPECT_TRUE(SpawnGems().CanAfford(40.0f));
    // Each call acts on a newly spawned component, so the stored 40 has to be read before the
    // amount changes: 40 + 5 - 2 = 43, not a sum based on the starting 3.
    SpawnGems().Earn(5.0f);
    SpawnGems().Spend(2.0f);
    EXPECT_EQ(Prefs::GetInt("gemsInf"), 1);
    SpawnGems().SetInfinity(false, false);
    EXPECT_EQ(Prefs::GetFloat("gems"), 43.0f);
}

TEST_F(UpgradeResourceTest, HearsOnlyItsExactNameAndItsCounterFollows) {
    UpgradeResource& gems = SpawnGems();
    const auto& label = Spawn([&gems](SceneObject& object) {
                            auto& counter = object.Add<UI::ResourceUI>();
                            counter.resource = gems;
                            counter.resourceText = object.Add<Label>();
                            counter.resourceIcon = object.AddChild("Icon");
                        }).Get<Label>();

    // Names are compared with case, so the 100 for Gems is ignored; 3 - 5 then gives -2, with no
    // floor at zero.
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"Gems", 100.0f});
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"gems", -5.0f});
    EXPECT_EQ(label.Text(), "-2");
    gems.SetInfinity(true, true);
    EXPECT_EQ(label.Text(), "infinite");
}

} // namespace

} // namespace Testing
