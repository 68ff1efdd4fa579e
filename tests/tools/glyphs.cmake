# Every character of the composed sample pages has a glyph in the font it is
# drawn with: a few suras of the eight ways are composed, then rendered with
# --check-glyphs (6:19 holds al-Bazzi's and Qunbul's dotless seat, 6:76 Shu'ba's
# dot below, 17:7 al-Duri's and al-Susi's joiner seat).
lumora_cli_test(NAME glyphs_compose
  ARGS compose --sources ${PROJECT_SOURCE_DIR}/data/sources --out glyphs_out
       --fonts ${PROJECT_SOURCE_DIR}/resources/fonts --suras 1,2,6,9,17,18,113 --ways 26,3,1,5,7,9,11,23
  EXPECT "way 23: 7 suras")
set_tests_properties(cli.glyphs_compose PROPERTIES FIXTURES_SETUP glyph_data)

foreach(way 26 3 1 5 7 9 11 23)
  foreach(sura_page 1:1 2:1 2:48 6:3 6:10 9:1 17:1 18:2 113:1)
    string(REPLACE ":" ";" sp ${sura_page})
    list(GET sp 0 sura)
    list(GET sp 1 page)
    lumora_cli_test(NAME glyphs_${way}_${sura}_${page}
      ARGS render --data glyphs_out/DataLM --fonts ${PROJECT_SOURCE_DIR}/resources/fonts
           --way ${way} --sura ${sura} --page ${page} --check-glyphs -o glyphs_${way}_${sura}_${page}.png
      EXPECT "characters without a glyph: 0")
    set_tests_properties(cli.glyphs_${way}_${sura}_${page} PROPERTIES FIXTURES_REQUIRED glyph_data)
  endforeach()
endforeach()

# Without the program's fonts the check finds the characters drawn in other fonts.
lumora_cli_test(NAME glyphs_missing_fonts
  ARGS render --data glyphs_out/DataLM --fonts ${CMAKE_CURRENT_BINARY_DIR}
       --way 26 --sura 1 --page 1 --check-glyphs -o glyphs_missing.png
  EXPECT "have no glyph in their font: VLM" CODE 1)
set_tests_properties(cli.glyphs_missing_fonts PROPERTIES FIXTURES_REQUIRED glyph_data)
