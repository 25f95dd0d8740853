# The --script option end to end: a bad line stops the game before it starts (no data folder made,
# exit code 2, "FILE:LINE:" on stderr), and a good script's quit ends a headless run on time.
# cmake -DIRONSHIFT=<exe> -DWORK=<folder> -P RunScript.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(WRITE ${WORK}/bad.txt "# drives the menu\n1 tap MainMenu/PlayButton\n2 axis Vertical 1.5\n")
execute_process(COMMAND ${IRONSHIFT} --headless --script ${WORK}/bad.txt --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a bad script gave exit code ${rc}, not 2\n${err}")
endif()
if(NOT err MATCHES "bad.txt:3: axis value 1.5 is outside -1..1")
  message(FATAL_ERROR "the message does not name the file and line: ${err}")
endif()
if(EXISTS ${WORK}/data)
  message(FATAL_ERROR "a refused script still made the data folder")
endif()

file(WRITE ${WORK}/good.txt "0.5 press w\n1 release w\n1 axis Horizontal -1\n1.5 clear\n2 quit\n")
execute_process(COMMAND ${IRONSHIFT} --headless --script ${WORK}/good.txt --data-dir ${WORK}/data --frames 100000
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the good script's run exited with ${rc}\n${err}")
endif()
string(REGEX MATCH "ran ([0-9]+) frames" ran "${err}")
if(NOT CMAKE_MATCH_1 OR CMAKE_MATCH_1 LESS 119 OR CMAKE_MATCH_1 GREATER 123)
  message(FATAL_ERROR "quit at 2 s should end the run after about 120 frames: \"${ran}\"")
endif()
