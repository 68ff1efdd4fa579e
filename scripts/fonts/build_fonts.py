#!/usr/bin/env python3
"""Builds the program's private fonts into resources/fonts/ from free (OFL)
fonts of Debian packages:

    apt-get install fonts-hosny-amiri fonts-noto-core python3-fonttools
    python3 scripts/fonts/build_fonts.py [output folder]

Writes the seven font files, the licence texts of their sources, and
signs.tsv (the sign font's table). resources/fonts/README.md explains the
code points.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import basmala  # noqa: E402
import check_fonts  # noqa: E402
import fontkit  # noqa: E402
import frame  # noqa: E402
import kufi  # noqa: E402
import licences  # noqa: E402
import naskh  # noqa: E402
import signs  # noqa: E402

AMIRI_DIR = "/usr/share/fonts/opentype/fonts-hosny-amiri"
NOTO_DIR = "/usr/share/fonts/truetype/noto"
AMIRI_QURAN = os.path.join(AMIRI_DIR, "AmiriQuran.ttf")
AMIRI = os.path.join(AMIRI_DIR, "Amiri-Regular.ttf")
NOTO_KUFI = os.path.join(NOTO_DIR, "NotoKufiArabic-Regular.ttf")

AMIRI_COPYRIGHT = ("Copyright 2010-2020 The Amiri Project Authors (https://github.com/alif-type/amiri). "
                   "Modified for Lumora Viewer (renamed; glyphs added).")
NOTO_COPYRIGHT = ("Copyright 2019 Google LLC. "
                  "Modified for Lumora Viewer (renamed; subset).")
OWN_COPYRIGHT = "Copyright 2026 The Lumora Viewer authors."

# (file name, family name, builder)
FONTS = [
    ("VLMNaskhSpecialQuranC3.ttf", "VLM Naskh Special Quran C3",
     lambda fam: naskh.build_page_font(AMIRI_QURAN, AMIRI, fam, AMIRI_COPYRIGHT)),
    ("VLMNaskhSpecialQuranM.ttf", "VLM Naskh Special Quran M",
     lambda fam: naskh.build_page_font(AMIRI_QURAN, AMIRI, fam, AMIRI_COPYRIGHT, maghribi_dots=True)),
    ("VLMNaskhSpecialQuranA.ttf", "VLM Naskh Special Quran A",
     lambda fam: naskh.build_footer_font(AMIRI_QURAN, AMIRI, fam, AMIRI_COPYRIGHT)),
    ("VLMNskadf.ttf", "VLM Nskadf",
     lambda fam: signs.build_sign_font(AMIRI_QURAN, fam, AMIRI_COPYRIGHT)),
    ("VLMAGAArabesqueDesktop.ttf", "VLM AGA Arabesque Desktop",
     lambda fam: frame.build_frame_font(fam, OWN_COPYRIGHT)),
    ("VLMIslamicArtB.ttf", "VLM Islamic Art B",
     lambda fam: basmala.build_basmala_font(AMIRI, fam, AMIRI_COPYRIGHT)),
    ("VLMQuranKoufiA.ttf", "VLM Quran Koufi A",
     lambda fam: kufi.build_kufi_font(NOTO_KUFI, fam, NOTO_COPYRIGHT)),
]


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(root, "resources", "fonts")
    for path in (AMIRI_QURAN, AMIRI, NOTO_KUFI):
        if not os.path.exists(path):
            sys.exit("missing source font %s: apt-get install fonts-hosny-amiri fonts-noto-core" % path)
    total = 0
    for file_name, family, build in FONTS:
        font = build(family)
        size = fontkit.save(font, os.path.join(out_dir, file_name))
        total += size
        print("%-30s %-28s %8d bytes" % (file_name, family, size))
    signs.write_table(os.path.join(out_dir, "signs.tsv"), AMIRI_QURAN)
    licences.write_all(out_dir)
    print("total %d bytes" % total)
    return check_fonts.main([argv[0], out_dir])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
