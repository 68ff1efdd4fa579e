# `lumora render`, `lumora export` and `lumora hit` on a synthetic data folder,
# written with the program's fonts by a small program before the cases run.
add_executable(make_render_fixtures ${CMAKE_CURRENT_LIST_DIR}/MakeRenderFixtures.cpp
  ${PROJECT_SOURCE_DIR}/tests/document/SyntheticBook.cpp)
target_include_directories(make_render_fixtures PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(make_render_fixtures PRIVATE lumora_render)

set(render_dir ${CMAKE_CURRENT_BINARY_DIR}/render)
set(render_fonts ${PROJECT_SOURCE_DIR}/resources/fonts)
add_test(NAME cli.render_fixtures COMMAND make_render_fixtures ${render_dir}/DataLM ${render_fonts})
set_tests_properties(cli.render_fixtures PROPERTIES FIXTURES_SETUP render_fixtures ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

function(render_test name)
  lumora_cli_test(NAME ${name} ${ARGN})
  set_tests_properties(cli.${name} PROPERTIES FIXTURES_REQUIRED render_fixtures)
endfunction()

set(data --data ${render_dir}/DataLM --fonts ${render_fonts} --password lmvisual.k5.pack)

render_test(render_png
  ARGS render ${data} --way 26 --sura 2 --page 1 -o ${render_dir}/page1.png
  EXPECT "page1.png")
render_test(render_uppercase_extension_and_options
  ARGS render ${data} --way 26 --sura 2 --page 2 --screen 1280x1024 --theme 3 --settings 47 --highlight-verse 5
       -o ${render_dir}/page2.BMP
  EXPECT "page2.BMP")
render_test(render_unknown_extension
  ARGS render ${data} --way 26 --sura 2 --page 1 -o ${render_dir}/page1.gif
  EXPECT "page1.gif: the extension must be .png, .jpg or .bmp" CODE 2)
render_test(render_page_beyond_the_sura
  ARGS render ${data} --way 26 --sura 2 --page 4 -o ${render_dir}/page4.png
  EXPECT "sura 2 has 3 pages, not 4" CODE 1)
render_test(render_missing_way_archive
  ARGS render ${data} --way 5 --sura 2 --page 1 -o ${render_dir}/none.png
  EXPECT "LumoraL_5.vlm" CODE 1)
render_test(render_missing_decoration
  ARGS render ${data} --way 7 --sura 2 --page 1 -o ${render_dir}/none.png
  EXPECT "Deco/RHeader.png" CODE 1)
render_test(render_sign_code_above_80
  ARGS render ${data} --way 26 --sura 4 --page 2 -o ${render_dir}/broken.png
  EXPECT "sura 4, page 2, line [0-9]+, word [0-9]+ \"[^\"]+\": sign code 95 is above 80" CODE 1)
render_test(render_page_before_the_broken_one
  ARGS render ${data} --way 26 --sura 4 --page 1 -o ${render_dir}/sura4.png
  EXPECT "sura4.png")
render_test(render_bad_screen
  ARGS render ${data} --way 26 --sura 2 --page 1 --screen 1920 -o ${render_dir}/none.png
  EXPECT "--screen must be WIDTHxHEIGHT" CODE 2)

render_test(export_all_pages
  ARGS export ${data} --way 26 --sura 9 -o ${render_dir}/Tawba.jpg
  EXPECT "Tawba_1.jpg\n.*Tawba_2.jpg\n.*Tawba_3.jpg")
render_test(export_unknown_extension
  ARGS export ${data} --way 26 --sura 9 -o ${render_dir}/Tawba.tiff
  EXPECT "the extension must be .png, .jpg, .bmp or .pdf" CODE 2)
render_test(export_pdf_of_a_page_range
  ARGS export ${data} --way 26 --sura 9 --pages 2-3 -o ${render_dir}/Tawba.pdf
  EXPECT "Tawba.pdf")
render_test(export_page_range_of_pictures_named_by_page
  ARGS export ${data} --way 26 --sura 9 --pages 3 -o ${render_dir}/Range.png
  EXPECT "Range_3.png")
render_test(export_page_range_beyond_the_sura
  ARGS export ${data} --way 26 --sura 9 --pages 2-9 -o ${render_dir}/Beyond.pdf
  EXPECT "pages 2-9 are not pages of the sura, which has 3" CODE 1)
render_test(export_page_range_backwards
  ARGS export ${data} --way 26 --sura 9 --pages 3-2 -o ${render_dir}/Backwards.pdf
  EXPECT "--pages must be A-B" CODE 2)

# The first word of the first line of page 2 starts at the right guide (570)
# and its line box holds the point just above the baseline (Ascent - 1).
render_test(hit_word
  ARGS hit ${data} --way 26 --sura 2 --page 2 --x 569 --y 57
  EXPECT "^{\"card\":{\"number\":[0-9]+,\"page\":[0-9]+,\"rank\":[0-9]+,\"rules\":[0-9]+,\"sura\":2,\"text\":\"[^\":]+\",\"verse\":[0-9]+},\"record\":{.*\"X\":[0-9]+.*},\"text\":\"[^\"]+\"}")
# A verse-end marker of that line opens no word window: its card is null.
render_test(hit_verse_end
  ARGS hit ${data} --way 26 --sura 2 --page 2 --x 452 --y 57
  EXPECT "^{\"card\":null,\"record\":{.*\"WordId\":0[,}]")
render_test(hit_gap
  ARGS hit ${data} --way 26 --sura 2 --page 2 --x 5 --y 57
  EXPECT "^null")
