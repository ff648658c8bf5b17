# The crowd's baseline.
target_link_libraries(${program} PRIVATE Detour DetourCrowd)
