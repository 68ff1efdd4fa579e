# `lumora graph layout` and `lumora graph export`. The fixtures are made here
# when the build is configured: (unencrypted) archives of way 26 (reading 5,
# a good graph), way 3 (reading 1, a line two levels deeper than the one
# before) and way 4 (reading 1, no graph file). A node text without ":" is
# named by all of it after the ordinal ("Left-2"), as the viewer shows it.
set(graph_dir ${CMAKE_CURRENT_BINARY_DIR}/graph)
foreach(way 26 3 4)
  file(REMOVE_RECURSE ${graph_dir}/way${way})
  file(MAKE_DIRECTORY ${graph_dir}/way${way})
endforeach()
set(graph_readers "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Readers><Reader><ID>1/1</ID><Name>Root</Name></Reader></Readers>")
file(WRITE ${graph_dir}/way26/Readers5.xml "${graph_readers}")
file(WRITE ${graph_dir}/way26/Reader_Graph_5e.qpd "1. Root: x-1\r\n\t1. Left-2\r\n\t\t1. Leaf one\r\n\t2. Right-3\r\n")
file(WRITE ${graph_dir}/way26/QHints.txt "hint\r\n")
file(WRITE ${graph_dir}/way3/Readers1.xml "${graph_readers}")
file(WRITE ${graph_dir}/way3/Reader_Graph_1e.qpd "1. Root\r\n\t1. Child\r\n\t\t\t1. Too deep\r\n")
file(WRITE ${graph_dir}/way4/Readers1.xml "${graph_readers}")
foreach(way 26 3 4)
  file(GLOB graph_items RELATIVE ${graph_dir}/way${way} ${graph_dir}/way${way}/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${graph_dir}/LumoraL_${way}.vlm --format=zip ${graph_items}
    WORKING_DIRECTORY ${graph_dir}/way${way} RESULT_VARIABLE graph_zip_result)
  if(NOT graph_zip_result EQUAL 0)
    message(FATAL_ERROR "cannot make the archive fixtures of the graph tests")
  endif()
endforeach()

set(graph_data --data ${graph_dir} --password unused)

lumora_cli_test(NAME graph_layout_of_the_root
  ARGS graph layout ${graph_data} --way 26
  EXPECT "^{\"width\":[0-9]+,\"height\":[0-9]+,\"contentHeight\":[0-9]+,\"boxes\":\\[{\"left\":[0-9]+,\"top\":16,\"right\":[0-9]+,\"bottom\":[0-9]+,\"name\":\"Root\",\"identifier\":\"1/1\",\"depth\":0,\"kind\":0},.*\"name\":\"Leaf one\",\"identifier\":\"\",\"depth\":2,.*\"countLabels\":\\[{\"text\":\"1 \\(1\\)\",\"x\":[0-9]+,\"y\":[0-9]+},{\"text\":\"2 \\(1\\)\".*{\"text\":\"2 \\(2\\)\"")
lumora_cli_test(NAME graph_layout_of_a_node
  ARGS graph layout ${graph_data} --way 26 --node 0
  EXPECT "\"boxes\":\\[{[^}]*\"name\":\"Left-2\",\"identifier\":\"1/2\",\"depth\":1,\"kind\":0}")
lumora_cli_test(NAME graph_layout_node_out_of_range
  ARGS graph layout ${graph_data} --way 26 --node 0.5
  EXPECT "Reader_Graph_5e.qpd: --node 0.5: node 0 has 1 child, no child 5" CODE 1)
lumora_cli_test(NAME graph_layout_malformed_node_path
  ARGS graph layout ${graph_data} --way 26 --node 0.-1
  EXPECT "--node \"0.-1\": give child indexes" CODE 2)
lumora_cli_test(NAME graph_layout_line_two_levels_deeper
  ARGS graph layout ${graph_data} --way 3
  EXPECT "Reader_Graph_1e.qpd: line 3: depth 3 is more than one level deeper than the line before \\(depth 1\\)" CODE 1)
lumora_cli_test(NAME graph_layout_missing_entry
  ARGS graph layout ${graph_data} --way 4
  EXPECT "LumoraL_4.vlm.*Reader_Graph_1e.qpd" CODE 1)
lumora_cli_test(NAME graph_layout_missing_archive
  ARGS graph layout ${graph_data} --way 5
  EXPECT "LumoraL_5.vlm: archive not found" CODE 1)
lumora_cli_test(NAME graph_without_action
  ARGS graph ${graph_data} --way 26
  EXPECT "give the action layout or export" CODE 2)

foreach(format png emf bmp txt svg PNG)
  lumora_cli_test(NAME graph_export_${format}
    ARGS graph export ${graph_data} --way 26 -o ${graph_dir}/graph.${format}
    EXPECT "graph.${format}")
endforeach()
lumora_cli_test(NAME graph_export_unknown_extension
  ARGS graph export ${graph_data} --way 26 -o ${graph_dir}/graph.jpg
  EXPECT "graph.jpg: the extension must be .png, .emf, .bmp, .txt or .svg" CODE 2)
