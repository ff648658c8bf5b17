# The guide is followed against an installed copy of this build, with the sample's servers and the art of a script.
target_link_libraries(${program} PRIVATE sample-backend)
target_compile_definitions(${program} PRIVATE GUIDE="${PROJECT_SOURCE_DIR}/docs/writing-a-module.md"
    BUILD_FOLDER="${PROJECT_BINARY_DIR}" ART_SCRIPT="${PROJECT_SOURCE_DIR}/tests/docs/art.py")
add_dependencies(${program} orrin-player orrin-content sample-content)
