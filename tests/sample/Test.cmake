add_executable(test-sample-autoplayer ${CMAKE_CURRENT_LIST_DIR}/autoplayer/main.cpp)
target_link_libraries(test-sample-autoplayer PRIVATE sample-tour)

add_dependencies(${program} test-sample-autoplayer sample-content orrin-player orrin-sample-server)
target_link_libraries(${program} PRIVATE sample-backend sample-tour)
target_compile_definitions(${program} PRIVATE
    AUTOPLAYER="$<TARGET_FILE:test-sample-autoplayer>" PLAYER="$<TARGET_FILE:orrin-player>"
    SERVER="$<TARGET_FILE:orrin-sample-server>")
set(slowTests Sample.TwentyNewSignInsInTheMiddleOfPlayLeaveNoMoreBehindThanTwo
    Sample.UpdatesKilledAtRandomMomentsFinishWithTheBytesTheyHad
    Sample.KillsWhileARejectedUpdateIsSetAsideLeaveALaunchThatStarts)
