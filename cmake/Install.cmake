# `cmake --install` gives what a module needs: the two libraries, their headers, the player and the content tool.
include(CMakePackageConfigHelpers)

set_target_properties(orrin orrin-player orrin-content PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS orrin-engine orrin orrin-player orrin-content EXPORT OrrinTargets
    LIBRARY DESTINATION lib RUNTIME DESTINATION bin INCLUDES DESTINATION include/orrin)
install(DIRECTORY src/ DESTINATION include/orrin FILES_MATCHING PATTERN "*.h" PATTERN player EXCLUDE)
install(DIRECTORY sample/package DESTINATION share/orrin)
# Every package must hold it, and the guide copies it from here.
install(FILES sample/assets/Shader/HUDUI.shader DESTINATION share/orrin/assets/Shader)

write_basic_package_version_file(OrrinConfigVersion.cmake COMPATIBILITY ExactVersion)
install(EXPORT OrrinTargets NAMESPACE Orrin:: DESTINATION lib/cmake/Orrin)
install(FILES cmake/OrrinConfig.cmake ${PROJECT_BINARY_DIR}/OrrinConfigVersion.cmake DESTINATION lib/cmake/Orrin)
