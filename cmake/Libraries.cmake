find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS
        benchmark cpp-httplib epoxy fmt freetype2 gmock libcurl libjpeg libturbojpeg libunibreak libzip openal openssl
        pugixml sdl2 sndfile spdlog tbb)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# stb's image coder and the glTF loader are header-only. Their implementations are compiled in the engine, so that the
# sanitizers and the fuzzers see inside them, and only the headers come from the packages: each becomes the target
# <name>-headers.
foreach(library IN ITEMS stb tinygltf)
    pkg_check_modules(${library} REQUIRED QUIET ${library})
    add_library(${library}-headers INTERFACE)
    target_include_directories(${library}-headers SYSTEM INTERFACE ${${library}_INCLUDE_DIRS})
endforeach()
# Images reach the loader's callback as bytes, and are never written.
target_compile_definitions(tinygltf-headers INTERFACE TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE)

# Every program but a sanitizer's, which brings its own, allocates through oneTBB's scalable allocator. It keeps
# objects of one size together in pages of their own and hands freed ones out again in place, so that a frame's walk
# over thousands of small objects touches the same few pages however often they were made and released.
find_package(TBB REQUIRED COMPONENTS tbbmalloc tbbmalloc_proxy)
if(NOT ORRIN_SANITIZER)
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--push-state,--no-as-needed -ltbbmalloc_proxy -Wl,--pop-state")
endif()
