# The headless fast-forward clock end to end: --game-seconds S with --frame-step F runs S/F frames
# and the game clock reads S at the end, however long the machine took; a window is refused.
# cmake -DIRONSHIFT=<exe> -DWORK=<folder> -P RunClock.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run "3;0.025;120" "2.5;0.0166666666667;150")
  list(GET run 0 seconds)
  list(GET run 1 step)
  list(GET run 2 frames)
  execute_process(COMMAND ${IRONSHIFT} --headless --game-seconds ${seconds} --frame-step ${step} --data-dir ${WORK}/data
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--game-seconds ${seconds} --frame-step ${step} exited with ${rc}\n${err}")
  endif()
  string(REGEX MATCH "ran ([0-9]+) frames, ([0-9.]+) s on the clock" ran "${err}")
  if(NOT CMAKE_MATCH_1 EQUAL frames)
    message(FATAL_ERROR "${seconds} s in steps of ${step} s should be ${frames} frames: \"${ran}\"")
  endif()
  # The clock is printed to a tenth of a second.
  if(NOT CMAKE_MATCH_2 STREQUAL "${seconds}" AND NOT CMAKE_MATCH_2 STREQUAL "${seconds}.0")
    message(FATAL_ERROR "the game clock should read ${seconds} s at the end: \"${ran}\"")
  endif()
endforeach()
execute_process(COMMAND ${IRONSHIFT} --game-seconds 5 --data-dir ${WORK}/data RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--game-seconds needs --headless")
  message(FATAL_ERROR "a windowed --game-seconds run should be refused with exit code 2, got ${rc}: ${err}")
endif()
