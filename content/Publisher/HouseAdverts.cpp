/*
 * Draws the adverts for the game's own products and hands the two builders to the mediation as a
 * HouseAdViews. Texts, pictures, colours and durations come from one table, which checks its
 * values as it is read, and a turn number picks the product. A card shows the product above a
 * countdown that gives way to a button; the HouseAdCard on the view knows the progress, and the
 * screen only follows its ticks. A banner is a strip at the top or the bottom, with no handlers of
 * its own.
 */
#include "content/Publisher/HouseAdverts.h"

#include "content/Kit/Kit.h"
#include "content/Tools/DeveloperTools.h"
#include "platform/Data/Assets.h"
#include "platform/Text/Format.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kLongestCountdown = 60.0f;
constexpr int kStars = 5;

struct Product {
    std::string name;
    std::string slogan;
    std::string pitch;
    Sprite picture;
    Color color;

    void Read(const DataNode& node) {
        // A new field needs its key in this list as well as a line of its own below.
        node.AllowOnly({"name", "slogan", "pitch", "picture", "color"});
        name = node["name"].As<std::string>();
        slogan = node["slogan"].As<std::string>();
        pitch = node["pitch"].As<std::string>();
        picture = node["picture"].As<Sprite>();
        color = node["color"].As<Color>();
    }
};

struct HouseAdvertTable {
    float rewardedSeconds = 0.0f;
    float interstitialSeconds = 0.0f;
    std::vector<Product> products;

    static const HouseAdvertTable& Get() { return Assets::Load<HouseAdvertTable>("tables/HouseAdverts"); }

    // The turns go round the table: with 3 products, turns 0, 1, 2, 3 give products 0, 1, 2, 0.
    // The turn must not be negative, because it is converted to an unsigned type before the
    // remainder is taken.
    const Product& ProductOfTurn(int turn) const { return products[turn % products.size()]; }

    void Read(const DataNode& node) {
        node.AllowOnly({"rewardedSeconds", "interstitialSeconds", "products"});
        // Both durations must lie between 1 and 60 seconds, so a card is never given a countdown
        // of no length.
        rewardedSeconds = node["rewardedSeconds"].InRange(1.0f, kLongestCountdown);
        interstitialSeconds = node["interstitialSeconds"].InRange(1.0f, kLongestCountdown);
        products = node["products"].As<std::vector<Product>>();
        // ProductOfTurn divides by the number of products, so an empty list has to be refused
        // here, before anyone asks for a turn.
        if (products.empty()) node["products"].Fail("expected at least one product");
    }
};

void AddShowcase(SceneObject& screen, const Product& product) {
    SceneObject& stage = PopIn(AddElement(screen, "Showcase", Center({500, 700}, {0, 28})));
    // The rays, the glow, the picture and the sparkles share this centre, so they move together
    // when it changes.
    const Vector2 spotlight{0, 165};
    AddRays(stage, Center({700, 700}, spotlight), kWhite.WithAlpha(0.45f));
    AddGlow(stage, Center({460, 460}, spotlight), kWhite.WithAlpha(0.6f));
    Bob(AddIcon(stage, product.picture, Center({330, 330}, spotlight)).Object());
    AddSparkles(stage, Center({440, 340}, spotlight));

    SceneObject& panel = AddPanel(stage, "Panel", Bottom({460, 270}, {0, 10})).Object();
    AddRibbon(panel, product.name, At({0.5f, 1}, {400, 72}), product.color);
    AddNote(panel, product.slogan, TopStrip(44, 56, 24), kButtonText);
    AddNote(panel, product.pitch, TopStrip(92, 102, 32), kBodyText - 2, kDusk);
    SceneObject& stars = AddRow(panel, "Stars", Bottom({240, 40}, {0, 28}), 6.0f);
    // Five stars of 40 and four gaps of 6 take 224 of the row's 240.
    for (int i = 0; i < kStars; ++i) AddIcon(stars, Icons::kStar, Sized(40, 40));
}

/// A bar that fills, and then gives way to a button that goes on.
void AddCountdown(SceneObject& screen, HouseAdCard& card, bool isRewarded) {
    SceneObject& waiting = AddElement(screen, "Countdown", Bottom({420, 96}, {0, 36}));
    const BarParts bar = AddBar(waiting, "Bar", TopStrip(52), kViolet);
    bar.label.fontSize = kBodyText;
    AddLabel(waiting, isRewarded ? "Closing early loses the reward" : "You may close this at any time",
             BottomStrip(30, 6), kSmallText);

    // Built at once but hidden, near the place where the bar stands; the tick handler below swaps
    // the two.
    SceneObject& finished = PopIn(AddElement(screen, "Finished", Bottom({340, 84}, {0, 48})));
    const ButtonLook look = isRewarded ? ButtonLook{kGreen, Icons::kGift, "Collect reward"}
                                       : ButtonLook{kGreen, Icons::kPlay, "Keep playing"};
    const ButtonParts onward = AddButton(finished, "AdContinue", Fill(), look);
    Pulse(onward.object);
    // The cross that BuildCard adds calls the same Close, so the screen does not tell the card
    // which of the two was pressed.
    onward.button.onClick.Add(card, &HouseAdCard::Close);
    finished.SetActive(false);

    // The handler runs long after this function has returned, so it must not refer to the locals.
    // The objects are captured as Refs, since a plain copy capture of a C++ reference would copy
    // the object itself; `=` is left to copy isRewarded.
    card.onTick.Add([=, waiting = Ref<SceneObject>(waiting), finished = Ref<SceneObject>(finished),
                     fill = Ref<Image>(bar.fill), label = Ref<Label>(bar.label)](const HouseAdCard& shown) {
        fill->fillAmount = shown.Progress();
        label->SetText(Format(isRewarded ? "Reward in {0}" : "Ends in {0}", shown.SecondsLeft()));
        // Both parts follow the same flag, so after each tick exactly one of them is active.
        waiting->SetActive(!shown.IsWatched());
        finished->SetActive(shown.IsWatched());
    });
}

void BuildCard(SceneObject& view, AdFormat format, int turn) {
    const HouseAdvertTable& table = HouseAdvertTable::Get();
    const Product& product = table.ProductOfTurn(turn);
    // Every format other than Rewarded gets the interstitial's duration and texts.
    const bool isRewarded = format == AdFormat::Rewarded;
    auto& card = view.Add<HouseAdCard>();
    card.duration = isRewarded ? table.rewardedSeconds : table.interstitialSeconds;

    SceneObject& screen = AddCanvas(view, "Screen", Order::kAdvert);
    AddPage(screen, product.color);
    AddShowcase(screen, product);
    AddCountdown(screen, card, isRewarded);
    AddPill(screen, "Notice", TopLeft({160, 48}, {kMargin, -kMargin - 6}), Icons::kAdvert, "Advert");
    // The cross is there from the first moment for both kinds, which is why the countdown says
    // what closing early means. It stands kGestureRadius in from the right edge and leaves the
    // corner itself free.
    AddRoundButton(screen, "AdClose", TopRight({60, 64}, {-kGestureRadius, -kMargin}), Icons::kClose, kRed)
        .button.onClick.Add(card, &HouseAdCard::Close);
}

/// It takes no presses, so a finger that steers may stray onto it.
void BuildBanner(SceneObject& view, AdPosition position, int turn) {
    const Product& product = HouseAdvertTable::Get().ProductOfTurn(turn);
    SceneObject& screen = AddCanvas(view, "Screen", Order::kBanner);
    // Every position other than TopCenter puts the strip at the bottom.
    const Place place =
        position == AdPosition::TopCenter ? TopStrip(kBannerHeight) : BottomStrip(kBannerHeight);
    SceneObject& strip = AddPatch(screen, "Strip", place, kInk, 0.0f).Object();
    strip.Add<PanelGroup>();
    FadeIn(strip);

    Image& face = AddPatch(strip, "Face", Fill(4), product.color, 12.0f);
    face.shape.shade = kShade;
    face.shape.gloss = 0.4f;
    // The face stretches with the screen, but the content keeps a width of 516 and stays centred.
    // Within it the picture takes 8 to 68, the texts 82 to 432 and the tag 452 to 508, so a longer
    // text has little room before it meets the tag.
    SceneObject& content = AddElement(face.Object(), "Content", Center({516, 64}));
    Wiggle(AddIcon(content, product.picture, Left({60, 60}, {8, 0})).Object(), 8.0f, 3.0f);
    AddLabel(content, product.name, TopLeft({350, 34}, {82, -2}), kBodyText + 2, kWhite, TextAlignment::Left);
    AddLabel(content, product.slogan, BottomLeft({350, 26}, {82, 3}), kSmallText, kCream,
             TextAlignment::Left);
    AddTag(content, "Ad", Right({56, 32}, {-8, 0}), kViolet);
}

} // namespace

HouseAdViews HouseAdvertViews() {
    return {.buildCard = BuildCard, .buildBanner = BuildBanner};
}

} // namespace Content
