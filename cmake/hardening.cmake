# SPDX-License-Identifier: MIT
# The protections a distribution builds its programs with: position-independent
# executables, a stack protector, checked string and memory functions, and relocations
# resolved at start-up then made read-only (full RELRO). They apply to every target.
# Sets WENDOVA_HARDENED when the binaries are ELF files that carry them all, and
# WENDOVA_FORTIFIED when the checked functions are on in optimised builds.
set(WENDOVA_HARDENED OFF)
set(WENDOVA_FORTIFIED OFF)
# RELRO and -z now are ELF's; a Windows or WebAssembly build has protections of its own.
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_pie_supported(LANGUAGES CXX)
check_cxx_compiler_flag(-fstack-protector-strong WENDOVA_HAS_STACK_PROTECTOR)
check_linker_flag(CXX "LINKER:-z,relro,-z,now" WENDOVA_HAS_BIND_NOW)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED OR NOT WENDOVA_HAS_STACK_PROTECTOR OR
   NOT WENDOVA_HAS_BIND_NOW)
    return()
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro,-z,now)
set(WENDOVA_HARDENED ON)

# The checked functions need the optimiser to know the sizes, so a Debug build goes
# without (glibc warns otherwise). A sanitizer checks the same calls itself, and better.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    set(WENDOVA_FORTIFIED ON)
endif()
