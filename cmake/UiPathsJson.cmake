# Writes the interface paths of game/scene/UiPaths.h as JSON (name -> path) into the web
# build's folder, so that the browser tests tap the same objects the C++ tests and the bot do
# without a second list to keep in step.
function(shelfwise_write_ui_paths header out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  string(REGEX MATCHALL "constexpr const char\\* [A-Z0-9_]+ =[ \t\r\n]*\"[^\"]+\"" entries "${text}")
  set(json "{\n")
  set(separator "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "constexpr const char\\* ([A-Z0-9_]+) =[ \t\r\n]*\"([^\"]+)\"" "\\1;\\2"
           pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 path)
    string(APPEND json "${separator}  \"${name}\": \"${path}\"")
    set(separator ",\n")
  endforeach()
  string(APPEND json "\n}\n")
  list(LENGTH entries count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${header}: no interface paths found")
  endif()
  file(CONFIGURE OUTPUT ${out} CONTENT "${json}" @ONLY)
endfunction()
