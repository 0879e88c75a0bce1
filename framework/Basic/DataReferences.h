#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/Template.h"

namespace Korvale::Varnel::Common {

/// How a module's data names things that are built in code. An unknown name throws `DataError`.
namespace DataReferences {

/// Lets data name this template.
void RegisterTemplate(const Template& recipe);
Template ReadTemplate(const DataNode& name);

/// The full path of a scene of the build.
std::string ReadScenePath(const DataNode& name);

} // namespace DataReferences

} // namespace Korvale::Varnel::Common
