# cmake -DPROGRAM=<file> -DFORBIDDEN=<regex> -P CheckNeeded.cmake
# Fails when a library the program needs (a NEEDED entry of its dynamic section, what the loader
# must find to start it) matches FORBIDDEN; prints the libraries it needs either way.
find_program(READELF NAMES readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${PROGRAM}
  OUTPUT_VARIABLE dynamic ERROR_VARIABLE problem RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM} failed: ${problem}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
set(needed "")
set(forbidden "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[([^]]*)\\]$" "\\1" library "${entry}")
  list(APPEND needed ${library})
  if(library MATCHES "${FORBIDDEN}")
    list(APPEND forbidden ${library})
  endif()
endforeach()
# A program with no entries at all was not read right (or is static): nothing would be checked.
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} has no NEEDED entries in:\n${dynamic}")
endif()
list(JOIN needed ", " needed_text)
message("${PROGRAM} needs ${needed_text}")
if(forbidden)
  list(JOIN forbidden ", " forbidden_text)
  # On a line of its own: the error below is wrapped.
  message("must not need: ${forbidden_text}")
  message(FATAL_ERROR "${PROGRAM} needs libraries matching ${FORBIDDEN}")
endif()
