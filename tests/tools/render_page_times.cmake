# `lumora media page-times` on the synthetic data folder of render.cmake (this
# file sorts after it). The synthetic sura 2 has three pages: the first starts at 0.
render_test(media_page_times
  ARGS media page-times --data ${render_dir}/DataLM --fonts ${render_fonts} --password lmvisual.k5.pack
       --way 26 --sura 2 --duration 600000
  EXPECT "^0\n[1-9][0-9]*\n[1-9][0-9]*\n([^0-9]|$)")
