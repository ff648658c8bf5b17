# The crowd's baseline.
target_link_libraries(${program} PRIVATE Detour DetourCrowd)
# The troops' soldier.
target_link_libraries(${program} PRIVATE orrin-content-builder sample-art)
