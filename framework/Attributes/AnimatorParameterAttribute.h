#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Attributes {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// Tells an editor that a text field names a parameter of an animator. It does nothing at run time.
struct AnimatorParameterAttribute {
    AnimatorParameterType ParameterType = AnimatorParameterType::Float;
    /// The member of the same component that holds the animator.
    std::string_view AnimatorPropertyName;
};

} // namespace Korvale::Varnel::Attributes
