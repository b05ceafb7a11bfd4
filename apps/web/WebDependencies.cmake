# The web build's libraries. The header-only ones (nlohmann-json, tweeny, spdlog and fmt in
# header-only mode, CLI11) come from Debian's packages through a folder that holds just them: the
# system's C library headers must not mix with emscripten's. SQLite is its amalgamation, fetched
# by scripts/setup. Every target keeps the name the native build's find_package gives it.
set(OXBEAM_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${OXBEAM_WEB_INCLUDE})
foreach(dir nlohmann tweeny spdlog fmt CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  if(NOT EXISTS ${OXBEAM_WEB_INCLUDE}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${OXBEAM_WEB_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()

set(OXBEAM_SQLITE_DIR ${CMAKE_SOURCE_DIR}/build/deps/sqlite3-3.53.0 CACHE PATH
    "SQLite's amalgamation (sqlite3.c and sqlite3.h), as scripts/setup fetches it")
if(NOT EXISTS ${OXBEAM_SQLITE_DIR}/sqlite3.c)
  message(FATAL_ERROR "${OXBEAM_SQLITE_DIR}/sqlite3.c is missing: run scripts/setup")
endif()

enable_language(C)
# One thread, no extensions; the save uses a rollback journal (WAL needs shared memory, which the
# browser's file system does not give).
add_library(oxbeam_sqlite STATIC ${OXBEAM_SQLITE_DIR}/sqlite3.c)
target_include_directories(oxbeam_sqlite SYSTEM PUBLIC ${OXBEAM_SQLITE_DIR})
target_compile_definitions(oxbeam_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                                 SQLITE_OMIT_WAL SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(oxbeam_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS oxbeam_sqlite)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${OXBEAM_WEB_INCLUDE})
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${OXBEAM_WEB_INCLUDE}
                      INTERFACE_COMPILE_DEFINITIONS "SPDLOG_HEADER_ONLY;FMT_HEADER_ONLY")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${OXBEAM_WEB_INCLUDE})
set(TWEENY_INCLUDE_DIR ${OXBEAM_WEB_INCLUDE})

# emscripten's libc++ has its coroutines only under std::experimental: a header of a few lines
# gives the standard names (clang takes them with a deprecation warning, silenced here).
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine -fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The browser tests and the page server run on the host's Python, which has Debian's
# python3-websocket.
find_program(OXBEAM_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
             REQUIRED)
set(Python3_EXECUTABLE ${OXBEAM_HOST_PYTHON})

# The game's components register themselves from their own files: the apps link its whole
# archive, which emscripten's linker (wasm-ld) does as GNU ld does.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>"
    "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
