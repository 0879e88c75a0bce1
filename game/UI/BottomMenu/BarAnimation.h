#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Lowers a tab's two flags once its animator has acted on them.
class EndEvent final : public StateBehaviour {
public:
    static constexpr int kOpen = Animator::Hash("Open");
    static constexpr int kClose = Animator::Hash("Close");

private:
    void OnStateEnter(Animator& animator) override {
        animator.SetBool(kOpen, false);
        animator.SetBool(kClose, false);
    }
};

/// Passes a clip's events on to whatever is wired here.
class SendEvent final : public Component {
public:
    Event<> Event1;
    Event<> Event2;
    Event<> Event3;
    Event<> Event4;
    Event<> Event5;

    void InvokeEvent1() const { Event1(); }
    void InvokeEvent2() const { Event2(); }
    void InvokeEvent3() const { Event3(); }
    void InvokeEvent4() const { Event4(); }
    void InvokeEvent5() const { Event5(); }
};

} // namespace Korvale::Game
