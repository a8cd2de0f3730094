# Appending to the game window's output log as the log grows.
find_package(benchmark REQUIRED)
add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(window_bench PRIVATE vantrelle_window benchmark::benchmark)
