# Writes the manual page of the `lumora` tool from its own help texts: the
# list of `lumora --help`, then the text of `lumora COMMAND --help` for each
# command, so that the page says what the program says.
#   cmake -DTOOL=<lumora> -DVERSION=<version> -DOUTPUT=<lumora.1> -P ManPage.cmake

# A help text as troff: backslashes and leading dots escaped, kept as it is laid out.
function(troff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE usage RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${TOOL} --help failed (${code})")
endif()
string(REGEX MATCH "Commands:\n(.*)\n\n" commands_block "${usage}")
string(REGEX MATCHALL "\n  [a-z-]+" command_lines "\n${CMAKE_MATCH_1}")

troff_text("${usage}" usage_troff)
string(CONCAT page ".TH LUMORA 1 \"\" \"Lumora Viewer ${VERSION}\" \"User Commands\"\n"
         ".SH NAME\nlumora \\- command-line tool of Lumora Viewer\n"
         ".SH SYNOPSIS\n.B lumora\n.I COMMAND\n.RI [ options ]\n"
         ".SH DESCRIPTION\n${usage_troff}"
         ".SH COMMANDS\n")
foreach(line ${command_lines})
  string(STRIP "${line}" command)
  execute_process(COMMAND ${TOOL} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${command} --help failed (${code})")
  endif()
  troff_text("${help}" help_troff)
  string(APPEND page ".SS ${command}\n${help_troff}")
endforeach()
string(APPEND page ".SH SEE ALSO\n.BR lumora-viewer (1)\n")
file(WRITE ${OUTPUT} "${page}")
