# lumora hizb: the target of a hizb for a reading.
lumora_cli_test(NAME hizb_last_verse_goes_to_next_sura ARGS hizb 16 EXPECT "^7 1[^0-9]*$")
lumora_cli_test(NAME hizb_reading_1_uses_second_position ARGS hizb 16 --reading 1 EXPECT "^7 4[^0-9]*$")
lumora_cli_test(NAME hizb_plain_position ARGS hizb 3 --reading 5 EXPECT "^2 142[^0-9]*$")
lumora_cli_test(NAME hizb_first_verse_of_the_hizb ARGS hizb 5 EXPECT "^2 253[^0-9]*$")
lumora_cli_test(NAME hizb_first ARGS hizb 1 EXPECT "^1 1[^0-9]*$")
lumora_cli_test(NAME hizb_above_range ARGS hizb 61 EXPECT "1 to 60" CODE 2)
lumora_cli_test(NAME hizb_zero ARGS hizb 0 EXPECT "1 to 60" CODE 2)
lumora_cli_test(NAME hizb_not_a_number ARGS hizb x12 EXPECT "1 to 60" CODE 2)
lumora_cli_test(NAME hizb_missing_number ARGS hizb EXPECT "one hizb number" CODE 2)
lumora_cli_test(NAME hizb_reading_out_of_range ARGS hizb 2 --reading 11 EXPECT "--reading" CODE 2)
lumora_cli_test(NAME hizb_help ARGS hizb --help EXPECT "--reading")
# The last verse of sura 14 is 54 in the numbering of reading 1.
lumora_cli_test(NAME hizb_reading_1_last_verse_of_its_numbering ARGS hizb 27 --reading 1 EXPECT "^15 1[^0-9]*$")
