target_link_libraries(${program} PRIVATE orrin-content-builder sample-art)
target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/StartScene.cpp)
target_compile_definitions(${program} PRIVATE ORRIN_SAMPLE="${PROJECT_SOURCE_DIR}/sample")
