# The soak run: the bot plays from an empty data folder for SECONDS of game clock, stepped in fixed
# frames as fast as the machine goes; any crash, error line or broken rule makes ironshift exit
# non-zero, and the one-line summary must say "ok". MODES (optional) is the least number of modes
# the bot must have won a level of, RACES (optional) the least number of highway runs it must have
# finished, LOG_LINES (optional) the most lines the log may hold.
# cmake -DIRONSHIFT=<exe> -DDATA=<folder> -DSECONDS=<s> -DSEED=<n> [-DMODES=<n>] [-DRACES=<n>] [-DLOG_LINES=<n>]
#       -P RunSoak.cmake
file(REMOVE_RECURSE ${DATA})
string(TIMESTAMP started "%s")
execute_process(COMMAND ${IRONSHIFT} --headless --bot --game-seconds ${SECONDS} --seed ${SEED} --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TIMESTAMP finished "%s")
math(EXPR wall "${finished} - ${started}")
string(REGEX MATCH "bot: [^\n]*" summary "${out}")
message(STATUS "${summary}")
message(STATUS "${SECONDS} s of game time in ${wall} s of wall time")
if(NOT rc EQUAL 0)
  string(LENGTH "${err}" len)
  if(len GREATER 4000)
    math(EXPR from "${len} - 4000")
    string(SUBSTRING "${err}" ${from} 4000 err)
  endif()
  message(FATAL_ERROR "ironshift --bot exited with ${rc}\n${summary}\nlast log lines:\n${err}")
endif()
if(NOT summary MATCHES ", ok$")
  message(FATAL_ERROR "the bot's summary does not end in ok: \"${summary}\"")
endif()
if(DEFINED MODES)
  string(REGEX MATCH "won \\(modes ([0-9,]+)\\)" won "${summary}")
  string(REPLACE "," ";" modesWon "${CMAKE_MATCH_1}")
  list(LENGTH modesWon modeCount)
  if(modeCount LESS MODES)
    message(FATAL_ERROR "the bot won levels of ${modeCount} modes (${CMAKE_MATCH_1}), fewer than ${MODES}: \"${summary}\"")
  endif()
endif()
if(DEFINED RACES)
  string(REGEX MATCH ", ([0-9]+) races," raced "${summary}")
  if(NOT CMAKE_MATCH_1 OR CMAKE_MATCH_1 LESS RACES)
    message(FATAL_ERROR "the bot finished fewer than ${RACES} highway runs: \"${summary}\"")
  endif()
endif()
# The log is for people: a 40 s run writes a few dozen lines (120 at most; a longer run says how
# many it may), not one per frame or per hit.
file(STRINGS ${DATA}/ironshift.log lines)
list(LENGTH lines count)
set(most 120)
if(DEFINED LOG_LINES)
  set(most ${LOG_LINES})
endif()
if(count GREATER most)
  message(FATAL_ERROR "the log of a ${SECONDS} s run has ${count} lines; per-frame diagnostics belong at the debug level")
endif()
