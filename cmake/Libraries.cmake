find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS
        benchmark cpp-httplib epoxy fmt freetype2 gmock libcurl libunibreak libzip openal openssl pugixml sdl2 sndfile
        spdlog stb tbb tinygltf)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# Every program but a sanitizer's, which brings its own, allocates through oneTBB's scalable allocator. It keeps
# objects of one size together in pages of their own and hands freed ones out again in place, so that a frame's walk
# over thousands of small objects touches the same few pages however often they were made and released.
find_package(TBB REQUIRED COMPONENTS tbbmalloc tbbmalloc_proxy)
if(NOT ORRIN_SANITIZER)
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--push-state,--no-as-needed -ltbbmalloc_proxy -Wl,--pop-state")
endif()
