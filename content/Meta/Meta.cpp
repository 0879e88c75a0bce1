/*
 * Puts together what the player sees between runs: the celebration comes first because pages and
 * offers take it, then the bar whose tabs are led to their states.
 */
#include "content/Meta/Meta.h"

#include "content/Meta/BottomBar.h"
#include "content/Meta/MetaKit.h"
#include "content/Meta/Offers.h"
#include "content/Meta/PassPage.h"
#include "content/Meta/ShopPage.h"
#include "content/Meta/WandPage.h"

namespace Content {

void AddMeta(LevelParts& level) {
    SceneObject& meta = level.root.AddChild("Meta");
    const Callback<> celebrate = AddCelebration(meta);

    const BottomBar bar = AddBottomBar(level, meta);
    // Lead appends to the flow, so the order of these four calls decides the states' indices.
    bar.Lead(ButtonType::Shop, AddShopPage(level, bar));
    bar.Lead(ButtonType::Pet, *level.petState);
    bar.Lead(ButtonType::Wands, AddWandPage(level, bar.PageOf(ButtonType::Wands), celebrate));
    bar.Lead(ButtonType::Events, AddPassPage(level, bar, celebrate));
    AddOffers(level, meta, celebrate);
}

} // namespace Content
