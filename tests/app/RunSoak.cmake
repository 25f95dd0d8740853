# The soak run: the bot plays from an empty data folder for a while; any crash, error line or broken
# rule makes ironshift exit non-zero, and the one-line summary must say "ok".
# cmake -DIRONSHIFT=<exe> -DDATA=<folder> -DSECONDS=<s> -DSEED=<n> -P RunSoak.cmake
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${IRONSHIFT} --headless --bot --seconds ${SECONDS} --seed ${SEED} --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "bot: [^\n]*" summary "${out}")
message(STATUS "${summary}")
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
# The log is for people: a 40 s run writes a few dozen lines, not one per frame or per hit.
file(STRINGS ${DATA}/ironshift.log lines)
list(LENGTH lines count)
if(count GREATER 120)
  message(FATAL_ERROR "the log of a ${SECONDS} s run has ${count} lines; per-frame diagnostics belong at the debug level")
endif()
