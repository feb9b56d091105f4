# Each floor of src/ is one static library that links only the floors below it.
function(tarvolin_floor name)
    cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${F_DEPS})
    target_precompile_headers(${name} PRIVATE <string> <vector> <memory> <functional> <optional>
                              <unordered_map> <map> <algorithm> <cmath> <cstdint>)
endfunction()
