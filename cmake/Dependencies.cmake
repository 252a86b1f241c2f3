# Every dependency is a Debian package; nothing is downloaded at build time.
# The header-only libraries every target may use; the native libraries are found here too but
# linked only by the back-end targets that call them (see the root CMakeLists.txt).
add_library(shelfwise_headers INTERFACE)
if(EMSCRIPTEN)
  # The web toolchain must not see /usr/include (it would pull in glibc's headers), so the
  # header-only libraries are reached through a folder of links to them.
  set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${WEB_INCLUDE})
  foreach(lib nlohmann glm stb)
    if(NOT EXISTS ${WEB_INCLUDE}/${lib})
      file(CREATE_LINK /usr/include/${lib} ${WEB_INCLUDE}/${lib} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(shelfwise_headers SYSTEM INTERFACE ${WEB_INCLUDE}
    ${WEB_INCLUDE}/stb)
else()
  find_package(PkgConfig REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(glm REQUIRED)
  find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
  target_link_libraries(shelfwise_headers INTERFACE nlohmann_json::nlohmann_json glm::glm)
  target_include_directories(shelfwise_headers SYSTEM INTERFACE ${STB_INCLUDE_DIR})
  # Threads are part of the C library; the ad service's deliveries and the launcher use them.
  find_package(Threads REQUIRED)
  # The save database (engine/native).
  find_package(SQLite3 REQUIRED)
endif()

# Sound (engine/openal): the system's OpenAL on desktop, emscripten's in the browser.
if(SHELFWISE_DESKTOP)
  find_package(OpenAL REQUIRED)
  set(SHELFWISE_OPENAL_LIBRARY OpenAL::OpenAL)
elseif(EMSCRIPTEN)
  set(SHELFWISE_OPENAL_LIBRARY openal)
endif()

if(SHELFWISE_DESKTOP)
  find_package(glfw3 3.3 REQUIRED)
  find_package(OpenGL REQUIRED COMPONENTS EGL)
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
endif()

if(SHELFWISE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SHELFWISE_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
