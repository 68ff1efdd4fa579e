# lumora page on the data folder of the render cases (render.cmake; way 7:
# sura 2, every page on printed page 2): the sura and page of a printed page.
render_test(page_of_printed_page
  ARGS page --data ${render_dir}/DataLM --password lmvisual.k5.pack --way 7 2
  EXPECT "^{\"page\":1,\"printedPage\":2,\"sura\":2}[\r\n]*$")
render_test(page_no_sura_on_printed_page
  ARGS page --data ${render_dir}/DataLM --password lmvisual.k5.pack --way 7 3
  EXPECT "LumoraL_7.vlm: no sura stands on printed page 3" CODE 1)
render_test(page_missing_archive
  ARGS page --data ${render_dir}/DataLM --way 5 2
  EXPECT "LumoraL_5.vlm: the archive of way 5 is missing" CODE 1)
render_test(page_above_range
  ARGS page --data ${render_dir}/DataLM --way 7 605
  EXPECT "from 1 to 604, not \"605\"" CODE 2)
