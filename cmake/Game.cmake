# The libraries and programs.

add_library(sqlite_wrapper STATIC engine/storage/Sqlite.cpp)
target_link_libraries(sqlite_wrapper PRIVATE SQLite::SQLite3)
floor_root(sqlite_wrapper engine)

# The floors of the game, from the bottom: the rules; foundation; services; ads; the game; progression; the table; and
# the start-up, which knows everything, beside app/. Beneath the game, and seeing none of it, lie the host (engine/) and
# its counterparts of the outside world (platform/); app/ sees all of them, and tools/ and tests/ everything.

# The rules of the game: standard library only. Optimised in every preset, because making the deals leans on it.
sources_in(rules_sources rules)
add_library(rules STATIC ${rules_sources})
target_compile_options(rules PRIVATE -O2)
floor_root(rules rules)

# The solver is optimised in every preset too: the build expands the deal list with it, and the tests play its wins.
sources_in(dealgen_sources tools/dealgen)
list(FILTER dealgen_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(deal_tools STATIC ${dealgen_sources})
target_compile_options(deal_tools PRIVATE -O2)
target_link_libraries(deal_tools PUBLIC rules sqlite_wrapper fmt::fmt Threads::Threads)
add_executable(dealgen tools/dealgen/main.cpp)
target_link_libraries(dealgen PRIVATE deal_tools)

# The stand-in for every remote server. It knows the wire formats and nothing else of the game.
sources_in(local_server_sources platform/server)
add_library(local_server STATIC ${local_server_sources})
target_link_libraries(local_server PRIVATE sqlite_wrapper Boost::headers ZLIB::ZLIB OpenSSL::Crypto fmt::fmt
                      nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(local_server PRIVATE BOOST_BEAST_USE_STD_STRING_VIEW)
floor_root(local_server engine platform)

# The heavy standard headers, compiled once for each large library.
set(COMMON_HEADERS <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

# The host. Qt and SDL stay private to it.
sources_in(engine_sources engine)
list(FILTER engine_sources EXCLUDE REGEX "/Sqlite\\.cpp$")
file(GLOB engine_items CONFIGURE_DEPENDS engine/qt/*.h)
add_library(engine STATIC ${engine_sources} ${engine_items})
set_target_properties(engine PROPERTIES AUTOMOC ON)
target_precompile_headers(engine PRIVATE ${COMMON_HEADERS} <QQuickItem>)
target_link_libraries(engine PUBLIC sqlite_wrapper fmt::fmt
                      PRIVATE Qt6::Concurrent Qt6::Network Qt6::Quick Qt6::QuickPrivate SQLite::SQLite3 ZLIB::ZLIB
                              ${CMAKE_DL_LIBS})
floor_root(engine engine)
# The sound library is loaded while the game runs (engine/audio/AudioKit.cpp), so only its headers are used here.
foreach(sound IN ITEMS PkgConfig::Alsa PkgConfig::SdlMixer)
  target_include_directories(engine SYSTEM PRIVATE $<TARGET_PROPERTY:${sound},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(engine PRIVATE $<TARGET_PROPERTY:${sound},INTERFACE_COMPILE_OPTIONS>)
endforeach()

# The local counterparts of the phone and of the vendors' SDKs.
sources_in(platform_sources platform)
list(FILTER platform_sources EXCLUDE REGEX "/platform/server/")
add_library(platform STATIC ${platform_sources})
target_link_libraries(platform PUBLIC engine local_server PRIVATE nlohmann_json::nlohmann_json)
floor_root(platform engine platform)

# The game. It is not given Qt's or SDL's include paths, so it cannot use them.
sources_in(foundation_sources foundation)
add_library(foundation STATIC ${foundation_sources})
target_precompile_headers(foundation PRIVATE ${COMMON_HEADERS})
target_link_libraries(foundation PUBLIC engine rules nlohmann_json::nlohmann_json)
floor_root(foundation engine rules foundation)

sources_in(services_sources services)
add_library(services STATIC ${services_sources})
target_precompile_headers(services PRIVATE ${COMMON_HEADERS})
target_link_libraries(services PUBLIC foundation)
floor_root(services engine rules foundation services)

sources_in(ads_sources ads)
add_library(ads STATIC ${ads_sources})
target_precompile_headers(ads PRIVATE ${COMMON_HEADERS})
target_link_libraries(ads PUBLIC services)
floor_root(ads engine rules foundation services ads)

set(GAME_FOLDERS game progression table)

# The game: deals, the game controller, clock, undo, hints, statistics and its own dialogs, over the rules.
sources_in(game_sources game)
add_library(game STATIC ${game_sources})
target_precompile_headers(game PRIVATE ${COMMON_HEADERS})
target_link_libraries(game PUBLIC ads)
floor_root(game engine rules foundation services ads game)

sources_in(progression_sources progression)
add_library(progression STATIC ${progression_sources})
target_precompile_headers(progression PRIVATE ${COMMON_HEADERS})
target_link_libraries(progression PUBLIC game)
floor_root(progression engine rules foundation services ads game progression)

sources_in(table_sources table)
add_library(table STATIC ${table_sources})
target_precompile_headers(table PRIVATE ${COMMON_HEADERS})
target_link_libraries(table PUBLIC progression)
floor_root(table engine rules foundation services ads game progression table)

sources_in(startup_sources startup)
add_library(startup STATIC ${startup_sources})
target_link_libraries(startup PUBLIC table)
floor_root(startup engine rules foundation services ads game progression table startup)

# The program sees every floor but the tools and the tests.
set(app_floors engine platform rules foundation services ads game progression table startup app)
configure_file(app/Version.h.in generated/app/Version.h)
add_library(app STATIC app/Application.cpp app/Renderer.cpp app/RunningGame.cpp app/Settings.cpp
            app/WindowLoop.cpp app/WindowPlace.cpp)
floor_root(app ${app_floors})
target_include_directories(app PUBLIC ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(app PUBLIC startup platform Qt6::Quick PRIVATE Qt6::Concurrent Qt6::Network PkgConfig::Toml)

add_executable(solitaire app/main.cpp)
target_link_libraries(solitaire PRIVATE app)
floor_root(solitaire ${app_floors})
add_dependencies(solitaire assets)
