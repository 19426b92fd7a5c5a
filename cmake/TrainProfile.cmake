# Runs the profile trainer (-DTRAINER=...) on the game data (-DDATA=...): the careers whose counts
# the simulation is compiled with, one sat out and one with every match played at Instant.
foreach(args IN ITEMS "--seed;42;--seasons;20" "--seed;7;--seasons;20;--play;instant")
  execute_process(COMMAND "${TRAINER}" career --data "${DATA}" ${args} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "the profile trainer ${TRAINER} failed (${failed})")
  endif()
endforeach()
