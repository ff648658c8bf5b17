add_library(test-startup-module MODULE ${CMAKE_CURRENT_LIST_DIR}/module/TellingModule.cpp)
target_link_libraries(test-startup-module PRIVATE orrin)

add_dependencies(${program} test-startup-module)
target_link_libraries(${program} PRIVATE orrin-content-builder orrin-loopback)
target_compile_definitions(${program} PRIVATE
    TEST_MODULE="$<TARGET_FILE:test-startup-module>" SAMPLE_PACKAGE="${PROJECT_SOURCE_DIR}/sample/package")
