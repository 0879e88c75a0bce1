/*
 * Turns the movement of one step into enter, stay and exit notices for pairs with at least one
 * trigger in them. `Update` sweeps the moved colliders against their neighbours, drops the pairs
 * that have ended, and clears the list of moved ones before a listener runs. Pairs last from step
 * to step in `contacts`, which must be in key order when the search for touches begins. Listeners
 * may disable or move things, so a pair is tested again just before its notice.
 */
#include "platform/Physics/Contacts.h"

#include <tuple>

#include "platform/Physics/ContactHalt.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/Lifecycle.h"

namespace Platform::Contacts {

namespace {

/// Touches within one such share of a step count as simultaneous.
constexpr float kInstant = 1.0f / 512.0f;

using Key = std::pair<std::uint64_t, std::uint64_t>;

/// Two colliders, the one enabled earlier first.
struct Pair {
    // Ordering by id gives the same key whichever way round the two are passed.
    Pair(Proxy& a, Proxy& b)
        : first(a.id < b.id ? &a : &b),
          second(a.id < b.id ? &b : &a),
          key(first->id, second->id),
          firstLife(first->collider.GetLifeline()),
          secondLife(second->collider.GetLifeline()) {}

    /// Whether both have been enabled ever since. Only then may the proxies be followed.
    bool IsIntact() const {
        // The lifelines are asked first, since the ids are read through pointers to parts of the
        // colliders. Disabling sets an id to 0 and enabling gives a new one, so a collider
        // switched off and on again no longer matches the key.
        return firstLife.IsAlive() && secondLife.IsAlive() && key == Key(first->id, second->id);
    }

    Proxy* first;
    Proxy* second;
    Key key;
    Lifeline firstLife;
    Lifeline secondLife;
    /// They may have passed through each other within the step in which they met.
    bool isNew = true;
};

struct Touch {
    Pair pair;
    /// Of the step.
    float share = 0.0f;
    /// Of two things touched at once, the one more squarely hit comes first.
    float offCentre = 0.0f;

    // Shares of 0.5 and 0.5005 both fall into slot 256, so `offCentre` decides between them. The
    // key settles what is still equal and keeps the order repeatable.
    auto Rank() const { return std::tuple(ToInt(share / kInstant), offCentre, pair.key); }
};

/// Sorted by key.
std::vector<Pair> contacts;
bool isDelivering = false;

bool IsDebris(const Proxy& proxy) {
    return proxy.body && proxy.body->IsDebris();
}

bool MayMeet(const Proxy& a, const Proxy& b) {
    // Two colliders without a body are as equal here as two parts of one body.
    return a.body != b.body && (a.isTrigger || b.isTrigger) && a.tree && b.tree && !IsDebris(a) &&
           !IsDebris(b) && Physics::LayersMeet(a.layer, b.layer);
}

void FindTouches(Proxy& mover, std::vector<Proxy*>& nearby, std::vector<Touch>& touches) {
    if (!mover.tree || IsDebris(mover)) return;
    const LayerMask layers = Physics::LayersMeeting(mover.layer);
    nearby.clear();
    // Solids are asked for only when the mover is a trigger, as two solids make no contact.
    ColliderIndex::Collect(mover.SweptBounds(), layers, mover.isTrigger ? layers : LayerMask(), nearby);

    for (Proxy* other : nearby) {
        // Two that both moved find each other.
        if ((other->HasMoved() && other->id <= mover.id) || !MayMeet(mover, *other)) continue;
        const Pair pair(mover, *other);
        if (std::ranges::binary_search(contacts, pair.key, {}, &Pair::key)) continue;

        // The other is held at its end and the mover takes on the difference: with travels of 3
        // and 1 along a line, it starts 2 short of its end. The share at which they touch is the
        // same.
        const Vector3 travel = mover.Travel() - other->Travel();
        CollisionShape start = mover.shape;
        start.center -= travel;
        if (const auto hit = Sweep(start, travel, other->shape)) {
            touches.push_back(
                {pair, hit->share, glm::distance(start.center + travel * hit->share, other->shape.center)});
        }
    }
}

std::vector<Touch> FindTouches() {
    std::vector<Touch> touches;
    std::vector<Proxy*> nearby;
    ColliderIndex::Moved().ForEach([&](Proxy& mover) { FindTouches(mover, nearby, touches); });
    std::ranges::sort(touches, {}, &Touch::Rank);
    return touches;
}

/// Removes the contacts that have ended, and returns those that ended by parting.
std::vector<Pair> TakeEnded() {
    std::vector<Pair> parted;
    std::erase_if(contacts, [&](const Pair& pair) {
        if (!pair.IsIntact()) return true;
        const Proxy& a = *pair.first;
        const Proxy& b = *pair.second;
        // A new contact was entered somewhere along the way, so the places where the two ended up
        // need one overlap test even if neither has moved since.
        const bool isUnchanged = !pair.isNew && !a.HasMoved() && !b.HasMoved();
        if (MayMeet(a, b) && (isUnchanged || Overlap(a.shape, b.shape))) return false;
        parted.push_back(pair);
        return true;
    });
    for (Pair& pair : contacts) pair.isNew = false;
    return parted;
}

void Send(Lifecycle::Contact contact, const Pair& pair) {
    Collider& first = pair.first->collider;
    Collider& second = pair.second->collider;
    Lifecycle::SendContact(contact, first.Object(), second);
    Lifecycle::SendContact(contact, second.Object(), first);
}

void SendEntries(const std::vector<Touch>& touches) {
    std::vector<const RigidBody*> diverted;
    const auto isDiverted = [&](const Proxy& proxy) {
        return std::ranges::count(diverted, proxy.body.Get()) > 0;
    };
    const auto resume = [&](const ContactHalt& halt, const Proxy& proxy) {
        if (!halt.Resume() && proxy.body) diverted.push_back(proxy.body.Get());
    };

    for (const auto& [pair, share, offCentre] : touches) {
        // Touches were worked out for the full travel, so those of a body diverted earlier in this
        // list no longer hold.
        if (!pair.IsIntact() || isDiverted(*pair.first) || isDiverted(*pair.second)) continue;
        const ContactHalt firstHalt(*pair.first, share);
        const ContactHalt secondHalt(*pair.second, share);
        contacts.push_back(pair);
        Send(Lifecycle::Contact::Enter, pair);
        resume(firstHalt, *pair.first);
        resume(secondHalt, *pair.second);
    }
}

void SendStays() {
    for (const Pair& pair : contacts) {
        if (pair.isNew || !pair.IsIntact()) continue;
        if (Lifecycle::HearsStay(pair.first->collider.Object()) ||
            Lifecycle::HearsStay(pair.second->collider.Object())) {
            Send(Lifecycle::Contact::Stay, pair);
        }
    }
}

} // namespace

void Update() {
    // This comes before the ended contacts are removed, or a pair that parts in this step could be
    // found again and entered at once.
    const std::vector<Touch> touches = FindTouches();
    const std::vector<Pair> parted = TakeEnded();
    Roster<Proxy>& moved = ColliderIndex::Moved();
    moved.ForEach([&](Proxy& proxy) {
        proxy.from = proxy.shape.center;
        moved.Leave(proxy.movedSeat);
    });

    isDelivering = true;
    for (const Pair& pair : parted) {
        if (pair.IsIntact()) Send(Lifecycle::Contact::Exit, pair);
    }
    SendEntries(touches);
    SendStays();
    isDelivering = false;

    ColliderIndex::Refresh(ColliderIndex::Motion::Jump);
    // Entries were appended in order of touch. Removal alone keeps the key order, so without
    // touches there is nothing to sort.
    if (!touches.empty()) std::ranges::sort(contacts, {}, &Pair::key);
}

bool IsDelivering() {
    return isDelivering;
}

} // namespace Platform::Contacts
