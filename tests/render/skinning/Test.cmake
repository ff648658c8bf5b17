target_link_libraries(${program} PRIVATE orrin-content-builder sample-art)
