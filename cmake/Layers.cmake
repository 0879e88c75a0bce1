# Every .cpp file below a folder belongs to that folder's target.
function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Third-party headers only, so that no change of ours invalidates it.
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/Empty.cpp")
target_link_libraries(precompiled PUBLIC glm::glm fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# A layer is one static library, built from the folder of its name, that stands ON the layer before it.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "ON" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY GLIMMERLANE_LAYERS ${name})
    glob_sources(sources ${name})
    add_library(${name} STATIC ${sources} "${PROJECT_BINARY_DIR}/Empty.cpp")
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(LAYER_ON)
        target_link_libraries(${name} PUBLIC ${LAYER_ON})
    endif()
endfunction()
