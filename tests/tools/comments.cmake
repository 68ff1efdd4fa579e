# lumora comments: a whole session on one store, and its bad input.
add_test(NAME cli.comments_flow
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:lumora> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/comments_flow
          -P ${CMAKE_CURRENT_SOURCE_DIR}/flows/CommentsFlow.cmake)
lumora_cli_test(NAME comments_help ARGS comments --help EXPECT "set-subject ID SUBJECT")
