target_link_libraries(${program} PRIVATE orrin-loopback)
