target_link_libraries(${program} PRIVATE orrin-loopback)
target_compile_definitions(${program} PRIVATE SAMPLE_PACKAGE="${PROJECT_SOURCE_DIR}/sample/package")
