target_link_libraries(${program} PRIVATE PkgConfig::tbb)
target_link_libraries(${program} PRIVATE PkgConfig::freetype2)
