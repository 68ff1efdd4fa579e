# `lumora comments` on one store from start to end: add, list with each
# filter, a subject with an apostrophe, delete, export, then bad input, which
# must exit non-zero with one line naming the problem and leave files alone.
#   cmake -DTOOL=<lumora> -DWORK=<folder> -P CommentsFlow.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(db "${WORK}/sub/Comments.sqlite")

# run(<expected code> <regex the output must match> <args>...); the output is
# left in `out`.
function(run code expect)
  execute_process(COMMAND ${TOOL} comments ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT "${result}" STREQUAL "${code}")
    message(FATAL_ERROR "comments ${ARGN}: exit code ${result}, expected ${code}\nstdout: ${stdout}\nstderr: ${stderr}")
  endif()
  if(NOT "${stdout}${stderr}" MATCHES "${expect}")
    message(FATAL_ERROR "comments ${ARGN}: output does not match \"${expect}\"\nstdout: ${stdout}\nstderr: ${stderr}")
  endif()
  if(NOT "${code}" STREQUAL "0")
    string(REGEX MATCHALL "\n" lines "${stderr}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1 OR NOT stdout STREQUAL "")
      message(FATAL_ERROR "comments ${ARGN}: a failure must print one line on stderr\nstdout: ${stdout}\nstderr: ${stderr}")
    endif()
  endif()
  set(out "${stdout}" PARENT_SCOPE)
endfunction()

run(0 "^1\n$" add --db "${db}" --sura 2 --verse 2 --rank 1 --word-id 101 --word "ذَٰلِكَ" --author "Zayd" --subject "fiqh" --content "first")
run(0 "^2\n$" add --sura 2 --verse 255 --rank 3 --word-id 102 --word "ٱلۡقَيُّومُ" --content "second" --db "${db}" --flag 2 --group 7)
run(0 "^3\n$" add --db "${db}" --sura 112 --verse 1 --rank 2 --word-id 103 --word "ٱللَّهُ" --author "Amr" --subject "fiqh" --content "line 1
line 2")

run(0 "\"ID\":1,\"Ref\":262657,\"ID_Word\":101,\"Author\":\"Zayd\",\"Subject\":\"fiqh\",\"Content\":\"first\",\"DateTime\":\"[0-9]+-[0-9]+-[0-9]+T[0-9]+:[0-9]+:[0-9]+\",\"Flag\":0,\"N_Soura\":2,\"N_Aya\":2,\"Section\":0,\"WordT3\":\"ذَٰلِكَ\",\"NameAr\":\"البقرة\"}" list --db "${db}")
string(REGEX MATCHALL "\"ID\":" rows "${out}")
list(LENGTH rows count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "list shows ${count} rows, expected 3:\n${out}")
endif()
# The default author of the second comment, the flag and the group.
run(0 "\"ID\":2,[^}]*\"Author\":\"القارئ\",[^}]*\"Flag\":2,[^}]*\"Section\":7" list --db "${db}")
run(0 "\"Content\":\"line 1\\\\nline 2\"" list --db "${db}" --sura 112)
run(0 "^\\[\n{\"ID\":3,[^\n]*}\n\\]\n$" list --db "${db}" --author Amr)
# Rows saved within one second come in author order: either order may show.
run(0 "^\\[\n{\"ID\":[13],[^\n]*},\n{\"ID\":[13],[^\n]*}\n\\]\n$" list --subject fiqh --db "${db}")
run(0 "^\\[\\]\n$" list --db "${db}" --sura 3)

run(0 "^$" set-subject 2 "it's \"quoted\" -- DROP TABLE Bookmark" --db "${db}")
run(0 "\"ID\":2,[^}]*\"Subject\":\"it's \\\\\"quoted\\\\\" -- DROP TABLE Bookmark\"" list --db "${db}" --subject "it's \"quoted\" -- DROP TABLE Bookmark")
run(0 "^$" delete 1 --db "${db}")
run(0 "^\\[\n{\"ID\":[23],[^\n]*},\n{\"ID\":[23],[^\n]*}\n\\]\n$" list --db "${db}")

run(0 "2 comments written" export --db "${db}" -o "${WORK}/list.txt")
file(READ "${WORK}/list.txt" text)
if(NOT text MATCHES "^N° 1\n.*\n\nN° 2\n.*\n$"
   OR NOT text MATCHES "Sura: 2 البقرة\nVerse: 255\nPosition: 3\nWord: ٱلۡقَيُّومُ\nAuthor: القارئ\nSubject: it's \"quoted\" -- DROP TABLE Bookmark\nDate: [^\n]*\nFlag: 2\nGroup: 7\nsecond\n"
   OR NOT text MATCHES "Sura: 112 الإخلاص\nVerse: 1\nPosition: 2\n.*\nline 1\nline 2\n")
  message(FATAL_ERROR "export wrote:\n${text}")
endif()

# Bad input.
run(1 "no comment has the ID 99" delete 99 --db "${db}")
run(1 "no comment has the ID 1" set-subject 1 x --db "${db}")
run(2 "--sura must be an integer from 1 to 114, not \"115\"" add --db "${db}" --sura 115 --verse 1 --rank 1 --word-id 1 --word w --content c)
run(2 "--sura must be an integer from 1 to 114, not \"0\"" list --db "${db}" --sura 0)
run(2 "--verse must be an integer from 1 to 5" add --db "${db}" --sura 112 --verse 6 --rank 1 --word-id 1 --word w --content c)
run(2 "add needs --content" add --db "${db}" --sura 1 --verse 1 --rank 1 --word-id 1 --word w)
run(2 "ID must be a positive integer, not \"x\"" delete x --db "${db}")
run(2 "comments list takes no option --content" list --db "${db}" --content c)
run(2 "comments needs a subcommand" --db "${db}")
run(2 "either --db or --pg" list --db "${db}" --pg "dbname=x")
run(2 "--pg: .*dbname is missing" list --pg "host=127.0.0.1")

# A damaged file: refused with its name, never written.
file(WRITE "${WORK}/damaged.sqlite" "Author;Subject\nZayd;fiqh\n")
run(1 "damaged.sqlite: opening: not a SQLite database" list --db "${WORK}/damaged.sqlite")
run(1 "damaged.sqlite: opening: not a SQLite database" add --db "${WORK}/damaged.sqlite" --sura 1 --verse 1 --rank 1 --word-id 1 --word w --content c)
file(READ "${WORK}/damaged.sqlite" after)
if(NOT after STREQUAL "Author;Subject\nZayd;fiqh\n")
  message(FATAL_ERROR "the damaged file was changed:\n${after}")
endif()
# A bad option does not create the store.
run(2 "--sura" add --db "${WORK}/none/Comments.sqlite" --sura 200 --verse 1 --rank 1 --word-id 1 --word w --content c)
if(EXISTS "${WORK}/none/Comments.sqlite")
  message(FATAL_ERROR "a refused command created its store")
endif()
