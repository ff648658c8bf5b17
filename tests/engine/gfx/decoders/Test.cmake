target_link_libraries(${program} PRIVATE PkgConfig::libturbojpeg tinygltf-headers)
