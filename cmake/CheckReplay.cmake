# cmake -DPROGRAM=<shelfwise-headless> -DSCRIPT=<session script> -DWORK=<folder> -P CheckReplay.cmake
# Plays the script while recording it, replays the recording, and fails unless the state dumps
# at the end are the same, field for field, and the recording holds every kind of step the
# session had (touches, keys, the app sent away and back, the wall clock moved).
file(MAKE_DIRECTORY ${WORK})
set(recording ${WORK}/replay-recording.jsonl)
file(REMOVE ${recording})

function(last_line text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "^.*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${PROGRAM} --headless --seed 11 --test-level 5 --script ${SCRIPT}
                        --record ${recording} --dump-state
  OUTPUT_VARIABLE played ERROR_VARIABLE played_log RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the recorded session failed (${code}):\n${played_log}")
endif()
file(READ ${recording} steps)
foreach(kind "\"session\"" "\"down\"" "\"move\"" "\"up\"" "\"keyDown\"" "\"pause\""
             "\"resume\"" "\"clockTicks\"" "\"repeat\"")
  string(FIND "${steps}" "${kind}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording has no ${kind} step:\n${steps}")
  endif()
endforeach()

# Another seed on the command line changes nothing: the recording's own start wins.
execute_process(COMMAND ${PROGRAM} --headless --seed 99 --script ${recording} --dump-state
  OUTPUT_VARIABLE replayed ERROR_VARIABLE replayed_log RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the replay failed (${code}):\n${replayed_log}")
endif()
last_line("${played}" first)
last_line("${replayed}" second)
string(JSON kinds ERROR_VARIABLE not_json LENGTH "${first}")
if(not_json)
  message(FATAL_ERROR "no state dump after the recorded session: ${first}")
endif()
# Field by field, so a difference is named.
string(JSON count LENGTH "${first}")
math(EXPR last "${count} - 1")
set(differences "")
foreach(i RANGE ${last})
  string(JSON field MEMBER "${first}" ${i})
  string(JSON a GET "${first}" ${field})
  string(JSON b ERROR_VARIABLE missing GET "${second}" ${field})
  if(missing OR NOT a STREQUAL b)
    string(APPEND differences "\n  ${field}: ${a}\n  replayed: ${b}")
  endif()
endforeach()
if(differences OR NOT first STREQUAL second)
  message(FATAL_ERROR "the replay ends in another state:${differences}\nrecorded: ${first}\nreplayed: ${second}")
endif()
message("recorded and replayed sessions end in the same state (${count} fields)")
