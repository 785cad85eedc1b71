# The benchmarks, and the two helpers with which they watch the real program from outside.
find_package(benchmark REQUIRED)

add_library(bench_probe MODULE tools/bench/outside/Probe.cpp)
set_target_properties(bench_probe PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
target_link_libraries(bench_probe PRIVATE Qt6::Quick)

add_executable(bench_bare_window tools/bench/outside/BareWindow.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Quick)

sources_in(bench_sources tools/bench)
list(FILTER bench_sources EXCLUDE REGEX "/outside/")
add_executable(bench ${bench_sources})
target_link_libraries(bench PRIVATE pilot_driver local_server benchmark::benchmark)
add_dependencies(bench solitaire bench_probe bench_bare_window)
