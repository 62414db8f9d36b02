# SPDX-License-Identifier: MIT
# The header-only number libraries: fast_float reads doubles, {fmt} writes them. Their
# folders are copied from the build machine into the build tree, so that a cross build
# (MinGW, Emscripten) finds these headers without the rest of the host's include folder.
set(wendova_number_headers ${CMAKE_BINARY_DIR}/numberheaders)
foreach(header fast_float/fast_float.h fmt/format.h)
    get_filename_component(library ${header} DIRECTORY)
    find_path(WENDOVA_${library}_INCLUDE_DIR ${header}
              PATHS /usr/include /usr/local/include
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(COPY ${WENDOVA_${library}_INCLUDE_DIR}/${library} DESTINATION ${wendova_number_headers})
endforeach()

add_library(wendova_number_libraries INTERFACE)
target_include_directories(wendova_number_libraries SYSTEM INTERFACE ${wendova_number_headers})
target_compile_definitions(wendova_number_libraries INTERFACE FMT_HEADER_ONLY)
