target_link_libraries(${program} PRIVATE PkgConfig::tbb)
target_link_libraries(${program} PRIVATE PkgConfig::freetype2)
target_link_libraries(${program} PRIVATE PkgConfig::libturbojpeg)
