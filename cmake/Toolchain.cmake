if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Mirrel needs clang 19 or newer: g++ 12 frees temporaries in co_await expressions twice. "
                        "Run ./check, or: cmake --preset release")
endif()

set(MIRREL_PLATFORM_OPTIMISATION -O2 CACHE STRING "Optimisation of the platform layer")
set(MIRREL_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the game and its tools")
# The thread sanitizer's preset optimises the stand-in, whose tests hold its answers to a player's times.
set(MIRREL_STAND_IN_OPTIMISATION ${MIRREL_GAME_OPTIMISATION} CACHE STRING "Optimisation of the stand-in")
option(MIRREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MIRREL_OWNER_CHECKS "Check that what one thread owns is used on that thread: see OwnerThread.h" OFF)
option(MIRREL_THREAD_SANITIZE "Build with the thread sanitizer" OFF)
option(MIRREL_FUZZ "Build mirrel-fuzz, with everything instrumented for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The game's formulas are single precision and wrap like fixed-width integers.
add_compile_options(-Wall -Wextra -Werror -fwrapv -ffp-contract=off -gline-tables-only)
# Designated initialisers may leave fields at their defaults.
add_compile_options(-Wno-missing-designated-field-initializers)
# Class-wide state refers to other class-wide state, so it has no safe order of destruction. Shutdown is explicit.
add_compile_options(-fno-c++-static-destructors)
# libstdc++ 12 implements std::stable_sort with a function that it deprecates itself.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
# Gives exceptions a stack trace: see ThrowTrace.cpp.
add_link_options(LINKER:--wrap=__cxa_throw)

if(MIRREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(MIRREL_THREAD_SANITIZE)
    if(MIRREL_SANITIZE)
        message(FATAL_ERROR "the thread sanitizer does not go with the address sanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(MIRREL_FUZZ)
    if(NOT MIRREL_SANITIZE)
        message(FATAL_ERROR "MIRREL_FUZZ needs MIRREL_SANITIZE: use the preset fuzz")
    endif()
    # Only mirrel-fuzz links libFuzzer itself; the sanitizers' runtime serves the others' coverage hooks.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Worktrees share the cache: see cmake/cached-compile.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${CMAKE_SOURCE_DIR})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()

# Sources are globbed, so adding a file edits no list.
function(mirrel_glob variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Components and commands register themselves, so no object file may be left out. An object library
# brings its files only to the target that names it: list them all.
function(mirrel_link_whole target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
