# Laying out and drawing the predication graph of a generated tree of 1,000
# nodes, and the redraw of one navigation step.
lumora_add_benchmark(NAME bench_graph
  SOURCES GraphBenchmark.cpp
  LIBS lumora_render)
