# Writes the page's files beside the built module:
#   cmake -DSITE=... -DWEB_SOURCE=... -DASSETS=... -P Site.cmake
# The loader learns the exact sizes it downloads (for its progress bar) and the offline cache a
# version that changes with any file, so a new build replaces the cached game.
foreach(file index.html manifest.webmanifest)
  configure_file(${WEB_SOURCE}/${file} ${SITE}/${file} COPYONLY)
endforeach()
foreach(icon icon-192.png icon-512.png)
  configure_file(${ASSETS}/${icon} ${SITE}/${icon} COPYONLY)
endforeach()

file(SIZE ${SITE}/shelfwise.js SCRIPT_BYTES)
file(SIZE ${SITE}/shelfwise.wasm WASM_BYTES)
file(SIZE ${SITE}/shelfwise.data DATA_BYTES)
configure_file(${WEB_SOURCE}/boot.js ${SITE}/boot.js @ONLY)

set(digests "")
foreach(file index.html boot.js manifest.webmanifest shelfwise.js shelfwise.wasm shelfwise.data
             icon-192.png icon-512.png)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 BUILD_VERSION "${digests}")
string(SUBSTRING "${BUILD_VERSION}" 0 16 BUILD_VERSION)
configure_file(${WEB_SOURCE}/sw.js ${SITE}/sw.js @ONLY)
