target_link_libraries(${program} PRIVATE orrin-loopback PkgConfig::libcurl PkgConfig::libzip)
target_compile_definitions(${program} PRIVATE SAMPLE_PACKAGE="${PROJECT_SOURCE_DIR}/sample/package")
# The idle module is linked in, and is looked up like a loaded one.
set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
# The battle's soldier.
target_link_libraries(${program} PRIVATE orrin-content-builder sample-art)
