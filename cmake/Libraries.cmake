find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS
        benchmark cpp-httplib epoxy fmt freetype2 gmock libcurl libunibreak libzip openal openssl pugixml sdl2 sndfile
        spdlog stb tbb tinygltf)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()
