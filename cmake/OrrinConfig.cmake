# find_package(Orrin) gives the target Orrin::orrin, which a game-rules module links.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(PkgConfig)
pkg_check_modules(fmt REQUIRED QUIET IMPORTED_TARGET fmt)

include(${CMAKE_CURRENT_LIST_DIR}/OrrinTargets.cmake)
