#pragma once

#include "platform/Core/TypeName.h"
#include "platform/Scene/Scenes.h"

namespace Platform {

/// A component of which a scene holds one. It is found even before it is created, and while inactive.
template <class T>
class SceneSingleton : public Component {
public:
    /// The scene's instance, or null.
    static T* TryInstance() {
        static Ref<T> known;
        if (!known) known = FindComponent<T>(Inactive::Include);
        return known.Get();
    }

    /// The scene's instance, made on a new object when there is none.
    static T& Instance() {
        T* found = TryInstance();
        return found ? *found : CreateObject(QualifiedTypeName(typeid(T))).template Add<T>();
    }
};

/// A component of which the process holds one: made on first use and kept across scene loads.
template <class T>
class GlobalSingleton : public Component {
public:
    static T& Instance() {
        static Ref<T> known;
        if (!known) {
            known = &SceneSingleton<T>::Instance();
            Scenes::KeepAcrossLoads(known->Object());
        }
        return *known;
    }
};

} // namespace Platform
