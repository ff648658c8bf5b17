set(ORRIN_SANITIZER "" CACHE STRING "address (with undefined behaviour), thread, or empty")
# The fuzzers' build: clang, with libFuzzer's coverage in everything and its main in the harnesses only.
option(ORRIN_FUZZ "Instrument for libFuzzer and build the fuzzers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Visibility stays at its default: hidden, a loaded module would get its own copy of every template static.
add_compile_options(
    -Wall -Wextra -Werror -Wsuggest-override -Woverloaded-virtual -Wno-missing-field-initializers
    -ffp-contract=off -fno-semantic-interposition)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(ORRIN_SANITIZER STREQUAL "address")
    set(sanitize -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # char is unsigned on the phones, so one of the builds runs that way too.
    add_compile_options(${sanitize} -fno-omit-frame-pointer -funsigned-char -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitize})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang 14 cannot place the check of a call's function type before the parts that a coroutine is split into
        # ("Cannot represent a difference across sections"), and g++ has no such check to lose.
        add_compile_options(-fno-sanitize=function)
    endif()
elseif(ORRIN_SANITIZER STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()
if(ORRIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(ORRIN_SANITIZER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Instrumentation makes these two fire inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized -Wno-tsan)
endif()
if(NOT ORRIN_SANITIZER)
    add_link_options(LINKER:--no-undefined)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports an impossible overlap in `"text" + std::string`.
    add_compile_options(-Wno-restrict)
endif()

# Paths are made relative for the cache, so that every checkout on a machine shares its entries.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # A precompiled header from the cache names the headers' times on the machine that made it.
        add_compile_options(-fpch-validate-input-files-content)
    endif()
endif()

set(ORRIN_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

# Sets `result` to the .cpp files below the given folders of the current source folder.
function(orrin_find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
