# Every library comes from Debian's packages (scripts/install-deps.sh); nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(date REQUIRED)

find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast_detour INTERFACE)
target_link_libraries(recast_detour INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})
target_include_directories(recast_detour SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(tweeny_headers INTERFACE)
target_include_directories(tweeny_headers SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR}/tweeny)

find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
add_library(stb_headers INTERFACE)
target_include_directories(stb_headers SYSTEM INTERFACE ${STB_INCLUDE_DIR})

set(IRONSHIFT_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "Font embedded into the executable at build time")

if(IRONSHIFT_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(IRONSHIFT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
