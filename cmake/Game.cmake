# The libraries and programs.

add_library(sqlite_wrapper STATIC engine/storage/Sqlite.cpp)
target_link_libraries(sqlite_wrapper PRIVATE SQLite::SQLite3)

# The rules of the game: standard library only. Optimised in every preset, because making the deals leans on it.
sources_in(rules_sources game/rules)
add_library(rules STATIC ${rules_sources})
target_compile_options(rules PRIVATE -O2)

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
target_link_libraries(local_server PRIVATE sqlite_wrapper PkgConfig::Httplib OpenSSL::Crypto fmt::fmt
                      nlohmann_json::nlohmann_json Threads::Threads)
