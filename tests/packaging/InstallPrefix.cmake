# Installs the build folder BUILD into a fresh PREFIX.
#   cmake -DBUILD=<build> -DPREFIX=<prefix> -P InstallPrefix.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(file bin/lumora bin/lumora-viewer share/lumora-viewer/DataLM/LumoraL_26.vlm share/lumora-viewer/fonts/VLMNskadf.ttf)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install holds no ${file}")
  endif()
endforeach()
