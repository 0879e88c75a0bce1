/*
 * Builds the damage meter and the interface over the pet room, then ties both to the game's flow.
 * `AddPetScreens` builds first and wires last, since `WireChanges` and `WireStates` look up
 * buttons, areas and states that must exist by then. The room's controls and the pet panel share
 * one page, and the two states decide which of them is in use. Presses travel through events to
 * the pet manager, the pet's holder beside the player and the meter. Entering a state wakes the
 * room's stage, and leaving both puts it to sleep.
 */
#include "content/Pets/PetScreens.h"

#include "content/Kit/IdleTween.h"
#include "content/Kit/Kit.h"
#include "content/Level/Effects.h"
#include "content/Pets/PetPanel.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Pets/PlayerPetParent.h"
#include "game/StateMachine/PetInfoScreenState.h"
#include "game/StateMachine/PetScreenState.h"
#include "game/UI/Pets/DpsMeterUI.h"
#include "game/UI/Pets/EggHatchUI.h"
#include "game/UI/Pets/HearthMetaUI.h"
#include "game/UI/Pets/PetStatsButtonUI.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Input/DropArea.h"
#include "platform/Input/FingerPicker.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

using namespace Kit;

// Length of a glide between the room's two views. Cuts use a blend time of 0 instead.
constexpr float kZoomTime = 0.35f;
constexpr float kHeartBounce = 0.18f;
constexpr float kBounceTime = 0.3f;
constexpr float kShakeDegrees = 18.0f;
constexpr float kShakeTime = 0.5f;
constexpr float kRevealTime = 1.7f;

/// On a canvas of its own, since it misses what happens while it sleeps. The opaque pages cover it.
DpsMeterUI& AddDamageMeter(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "DamageMeter");
    SceneObject& plate =
        AddPatch(canvas, "Plate", TopRight({150, 32}, {-kMargin, -76}), kNight.WithAlpha(0.9f), kRound)
            .Object();
    AddIcon(plate, Icons::kDamage, Left({30, 30}, {4, 0}));
    auto& meter = canvas.Add<DpsMeterUI>();
    meter.dpsText = AddLabel(plate, "", Fill(34, 2, 10, 2), 20.0f);
    return meter;
}

/// Calms the trees behind the counters. It lies below the pets' tags and the meter.
void AddTreeShade(SceneObject& room) {
    // Two below the screens, because the pets' tags already take `Order::kScreen - 1`.
    SceneObject& canvas = AddCanvas(room, "TreeShade", Order::kScreen - 2);
    AddPatch(canvas, "Shade", TopStrip(230), kNight.WithAlpha(0.85f), 0.0f).shape.shade =
        kWhite.WithAlpha(0.0f);
}

// Needs the panel's refund button, so `AddPetPanel` must have run, and supplies the collect button
// that the panel still lacks. The counter and the harvest card lie apart on the screen but feed
// one `HearthMetaUI`.
void AddHeartPanel(SceneObject& screen, PetUpgradeUI& panel, PetManager& pets) {
    const PillParts pill =
        AddPill(screen, "Hearts", TopRight({150, 48}, {-kMargin - 176, -20}), Icons::kHeart);
    AddIdleTween(pill.object, [](SceneObject& self) {
        return Tweens::PunchScale(self, Vector3(kHeartBounce), kBounceTime, 4);
    });
    auto& hearts = pill.object.Add<HearthMetaUI>();
    hearts.metaText = pill.label;

    SceneObject& card = AddCard(screen, "Harvest", TopLeft({332, 76}, {kMargin, -76}), kNight).Object();
    Pulse(AddIcon(card, Icons::kHeart, Left({46, 46}, {12, 2})).Object());
    hearts.notCollectedYetText =
        AddLabel(card, "", Fill(66, 6, 150, 36), kButtonText, kWhite, TextAlignment::Left);
    hearts.generationPerHourText =
        AddLabel(card, "", Fill(66, 40, 150, 12), kSmallText, kPink, TextAlignment::Left);
    // The note and the button share this place. The button starts at scale 0, so the note shows
    // until the button is scaled up over it.
    const Place buttonPlace = Right({136, 54}, {-10, 2});
    AddNote(card, "Filling up...", buttonPlace, kSmallText, kSand);
    const ButtonParts collect =
        AddButton(card, "CollectHearts", buttonPlace, {kPink, {}, "Collect", kBodyText});
    collect.object.SetLocalScale(0.0f);
    panel.collectButton = collect.button;

    // Gives a button both its payment and its flight of hearts to the counter's icon. `pay` points
    // to a member of the manager, so collecting and refunding share this wiring and differ in
    // method and starting place. The declared `auto&` keeps a reference to the flight, where a
    // plain `auto` would return by value.
    const auto addFlight = [&](Button & button, void(PetManager::*pay)(), const Place& from) -> auto& {
        ParticleImage& flight =
            AddFlyingIcons(screen, "FlyingHearts", from, Icons::kHeart, pill.icon.Object());
        // Tied to the particles' finish and not to the press, so that the sound goes with the
        // hearts' arrival.
        flight.onParticleFinished.Add(Playing("Heart"));
        button.onClick.Add(pets, pay);
        button.onClick.Add(flight, &ParticleImage::Play);
        return flight;
    };
    hearts.collectHeartCollectParticle =
        addFlight(collect.button, &PetManager::CollectAllPetMaterials, Center({320, 240}, {0, 40}));
    hearts.refundHeartCollectParticle =
        addFlight(*panel.refundButton, &PetManager::RefundPetLevel, Bottom({80, 40}, {-148, 160}));
}

/// Shows off the new pet for a moment, and takes no presses meanwhile.
void AddHatchlingReveal(SceneObject& screen, EggHatchUI& hatch) {
    SceneObject& reveal = AddElement(screen, "Hatchling", Center({300, 300}, {0, 120})).SetActive(false);
    // Negative insets let the rays reach 130 beyond the 300-unit square on all sides, 560 across.
    // The glow spans 440.
    AddRays(reveal, Fill(-130), kCream);
    AddGlow(reveal, Fill(-70));
    Image& portrait = AddIcon(reveal, {}, Fill());
    Label& greeting = AddRibbon(reveal, "", Bottom({340, 72}, {0, -50}), kPink);
    AddConfetti(reveal, Center({300, 80}));
    TweenAnimation& flash = AddFlash(reveal, kRevealTime, Playing("Unlock"));
    // What is captured are references to parts of the scene, not values local to this function, so
    // the handler can run long after it returns. A plain local captured here the same way would
    // dangle.
    hatch.onHatched.Add(reveal, [&](const Pet& pet) {
        // The portrait and the name are set before the object wakes, so that the previous
        // hatchling is not seen. The flash is restarted last, on an active object, and so plays
        // from its beginning at each hatching.
        portrait.sprite = pet.portrait;
        greeting.SetText(Format("Meet {0}!", pet.petName));
        reveal.SetActive(true);
        flash.Restart();
    });
}

void AddHatchButton(SceneObject& screen) {
    // The component scales its object far up, which this wrapper undoes.
    SceneObject& wrapper = AddElement(screen, "Nursery", BottomLeft({150, 132}, {kMargin, 22}));
    wrapper.SetLocalScale(1.0f / EggHatchUI::kShownScale);
    const ButtonParts parts = AddButton(wrapper, "HatchEgg", Fill(), {kDusk});
    // Hidden at scale 0 until the component scales it up.
    parts.object.SetLocalScale(0.0f).Add<AudioSource>(Sound("Hatch"));

    auto& hatch = parts.object.Add<EggHatchUI>();
    hatch.shineEffect = parts.body;
    AddGlow(parts.content, Top({150, 150}, {0, 36}));
    // The pivot lies near the egg's foot, so the shake below rocks it on its base instead of
    // turning it about its middle.
    hatch.eggImage = AddIcon(parts.content, Icons::kEgg, Top({104, 104}, {0, 20}).WithPivot({0.5f, 0.15f}));
    hatch.eggAnim = AddIdleTween(hatch.eggImage->Object(), [](SceneObject& self) {
        return Tweens::PunchRotation(self, kForward * kShakeDegrees, kShakeTime);
    });
    const BarParts bar = AddBar(parts.content, "Timer", BottomStrip(30, 8, 8), kGreen);
    hatch.fillImage = bar.fill;
    hatch.timerText = bar.label;
    AddHatchlingReveal(screen, hatch);
}

Button& AddStatsButton(SceneObject& screen) {
    const ButtonParts parts =
        AddButton(screen, "PetStats", BottomRight({116, 104}, {-kMargin, 22}), {kOrange});
    AddIcon(parts.content, Icons::kPaw, Top({54, 54}, {0, -8}));
    AddLabel(parts.content, "Stats", BottomStrip(28, 6, 8));
    parts.object.Add<PetStatsButtonUI>();
    return parts.button;
}

/// What only the view of the whole room has. It is scaled away, so that it keeps listening meanwhile.
SceneObject& AddRoomControls(SceneObject& page, PetScreenState& roomState) {
    SceneObject& controls = AddElement(page, "RoomControls");
    Image& hint = AddPatch(controls, "Hint", Bottom({212, 58}, {17, 24}), kNight.WithAlpha(0.9f));
    AddNote(hint.Object(), "Drag a pet onto the stone to take it along", Fill(8, 4, 8, 4), kSmallText,
            kCream);
    AddHatchButton(controls);
    // The press merely raises the state's own event. `WireStates` answers it by moving the flow to
    // the info state.
    AddStatsButton(controls).onClick.Add(roomState, [&roomState] { roomState.toNextState(); });
    return controls;
}

/// Keeps the meter, the wand and the pet beside the character in step with what is done in the room.
void WireChanges(LevelParts& level, PetUpgradeUI& panel, DpsMeterUI& meter) {
    // The holder is looked up and dereferenced at once, so `AddPetHolder` must have run before.
    auto& holder = *level.player->FindInChildren<PlayerPetParent>();
    SceneObject& summonArea = level.petRoom->Child("SummonArea");
    // Joins the handlers that `AddDropAreas` put on the same event. A pet's traits act on the
    // wand, so deploying another one calls for the shooter's stats to be set again.
    summonArea.Get<DropArea>().onDropped.Add(*level.shooter, &PlayerShooter::SetShootingStats);

    Event<>& onUpgrade = panel.upgradeButton->onClick;
    // Added ahead of the re-arming and the meter below, which are meant to see the new level. For
    // a refund the same order comes from `AddHeartPanel`, which adds the payment before this
    // function runs.
    onUpgrade.Add(*level.pets, &PetManager::UpgradeLevel);
    // The particle system under the summon area is the effect that a deployment plays too.
    onUpgrade.Add(*summonArea.FindInChildren<ParticleSystem>(), &ParticleSystem::Play);
    onUpgrade.Add(Playing("Purchase"));
    for (const Ref<Button>& button : {panel.upgradeButton, panel.refundButton}) {
        button->onClick.Add(holder, &PlayerPetParent::RearmPet);
        button->onClick.Add(meter, &DpsMeterUI::TakeDeployedPet);
    }
}

/// The room wakes with either state and sleeps after both. Views cut to it and from it, and glide within it.
void WireStates(LevelParts& level, PetInfoScreenState& infoState, SceneObject& controls) {
    PetScreenState& roomState = *level.petState;
    SceneObject& stage = *level.petRoom;
    StateMachine& flow = *level.flow;
    VirtualCamera& roomView = level.cameras->CameraAt(CameraChange::petGeneralViewCameraIndex);
    // The zoomed view and the start view get fixed times, a glide and a cut. The blend time of the
    // room's view depends on where the player comes from, so `show` picks it at each entry.
    level.cameras->CameraAt(CameraChange::petZoomInfoViewCameraIndex).blendTime = kZoomTime;
    level.cameras->CameraAt(CameraChange::startCameraIndex).blendTime = 0.0f;

    const auto show = [&stage, &controls, &roomView](bool isWholeRoom) {
        // A stage that is still active means that the other pet state was left just now, so the
        // view glides. An inactive one means an arrival from outside, so it cuts. This must be
        // read before the next line wakes the stage, or the view would glide every time.
        roomView.blendTime = stage.IsActiveSelf() ? kZoomTime : 0.0f;
        // The picker is off while the panel is open, so pets can be picked up only in the view of
        // the whole room.
        stage.SetActive(true).Get<FingerPicker>().SetEnabled(isWholeRoom);
        controls.SetLocalScale(isWholeRoom ? 1.0f : 0.0f);
    };
    // Runs when either state is left and relies on `CurrentState` naming the next state by then.
    // Going from the room to a pet's panel, it finds `infoState` and returns with the stage awake.
    // Going anywhere else, it puts the stage to sleep and hands the view back to the start camera.
    const auto leave = [&stage, &flow, &roomState, &infoState, cameras = level.cameras] {
        if (flow.CurrentState() == &roomState || flow.CurrentState() == &infoState) return;
        stage.SetActive(false);
        cameras->OpenStartCamera();
    };
    // `show` is captured by copy, because the local is gone once this function returns while the
    // handler remains.
    roomState.onEnter.Add(stage, [show] { show(true); });
    infoState.onEnter.Add(stage, [show] { show(false); });
    roomState.onExit.Add(stage, leave);
    infoState.onExit.Add(stage, leave);
    roomState.toNextState.Add(flow, [&flow, &infoState] { flow.TransitionTo(infoState); });
    // Looks up the button by its name in the panel, so `petInfoUI` must have been set beforehand.
    Button& close = infoState.petInfoUI->Child("ClosePetInfo").Get<Button>();
    close.onClick.Add(flow, [&flow, &roomState] { flow.TransitionTo(roomState); });
}

} // namespace

void AddPetScreens(LevelParts& level) {
    DpsMeterUI& meter = AddDamageMeter(level.root);

    level.petState = level.flow->Object().Add<PetScreenState>();
    auto& infoState = level.flow->Object().Add<PetInfoScreenState>();
    level.flow->states.emplace_back(infoState);

    AddTreeShade(*level.petRoom);
    SceneObject& screen = AddCanvas(*level.petRoom, "PetScreen");
    AddLabel(screen, "Pets", TopLeft({140, 56}, {kMargin + 6.0f, -16}), kTitleText, kWhite,
             TextAlignment::Left);
    // The page leaves out the strips of the top and bottom bars. The title and the heart counter
    // hang on the screen itself and can lie above it.
    SceneObject& page = AddElement(screen, "Page", Fill(0, kTopBarHeight, 0, kBottomBarHeight));
    // The line after this fills the slot shared with the pet templates, which read it whenever
    // they build a pet, to tell the pet's tag about these controls.
    SceneObject& controls = AddRoomControls(page, *level.petState);
    *level.petRoomControls = controls;
    PetUpgradeUI& panel = AddPetPanel(page);
    infoState.petInfoUI = panel.Object();
    AddHeartPanel(screen, panel, *level.pets);

    WireChanges(level, panel, meter);
    WireStates(level, infoState, controls);
}

} // namespace Content
