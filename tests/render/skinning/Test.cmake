target_link_libraries(${program} PRIVATE orrin-content-builder orrin-sample-art)
