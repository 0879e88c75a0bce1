#pragma once

// The framework's toolbox for everyday values, collections and scene objects.

#include "framework/Utility/CollectionExtensions.h"
#include "framework/Utility/ObjectSummary.h"
#include "framework/Utility/SceneExtensions.h"
#include "framework/Utility/TypeExtensions.h"
#include "framework/Utility/TypeNames.h"
#include "framework/Utility/ValueExtensions.h"
