# `lumora media file` on folders of empty audio files made here.
set(media_dir ${CMAKE_CURRENT_BINARY_DIR}/media)
file(MAKE_DIRECTORY ${media_dir}/no-first ${media_dir}/extra)
foreach(name 002.mp3 003.mp3 004.wav)
  file(TOUCH ${media_dir}/no-first/${name})
endforeach()
foreach(name 001.mp3 002.mp3 extra.mp3)
  file(TOUCH ${media_dir}/extra/${name})
endforeach()

lumora_cli_test(NAME media_file_after_missing_sura_1
  ARGS media file --folder ${media_dir}/no-first/ 3 EXPECT "no-first/003\\.mp3")
lumora_cli_test(NAME media_file_none_for_missing_sura
  ARGS media file --folder ${media_dir}/no-first 1 CODE 1)
lumora_cli_test(NAME media_file_extra_file_hides_nothing
  ARGS media file --folder ${media_dir}/extra 2 EXPECT "extra/002\\.mp3")
lumora_cli_test(NAME media_file_folder_without_separator
  ARGS media file --folder ${media_dir}/no-first --format wav 4 EXPECT "no-first/004\\.wav")
lumora_cli_test(NAME media_file_bad_format
  ARGS media file --folder ${media_dir}/extra --format ogg 1 EXPECT "mp3, wma or wav" CODE 2)
lumora_cli_test(NAME media_file_sura_out_of_range
  ARGS media file --folder ${media_dir}/extra 115 EXPECT "1 to 114" CODE 2)
lumora_cli_test(NAME media_unknown_kind ARGS media nothing EXPECT "unknown kind" CODE 2)
