"""Licence texts of the source fonts, written beside the built fonts.

The SIL Open Font License text is taken from the Debian package's copyright
file of each source font, with the copyright line of the font itself."""

import os
import re

SOURCES = [
    ("LICENSE-Amiri.txt", "/usr/share/doc/fonts-hosny-amiri/copyright",
     "Copyright 2010-2020 The Amiri Project Authors (https://github.com/alif-type/amiri).",
     "VLM Naskh Special Quran C3, VLM Naskh Special Quran M, VLM Naskh Special Quran A, VLM Nskadf, VLM Islamic Art B"),
    ("LICENSE-Noto.txt", "/usr/share/doc/fonts-noto-core/copyright",
     "Copyright 2019 Google LLC.",
     "VLM Quran Koufi A"),
]

OWN = ("LICENSE-Lumora.txt",
       "Copyright 2026 The Lumora Viewer authors.",
       "VLM AGA Arabesque Desktop (drawn by scripts/fonts/frame.py), and the glyphs drawn by "
       "scripts/fonts/markers.py, basmala.py, signs.py and symbols.py inside the fonts listed in LICENSE-Amiri.txt")


def _ofl_body(copyright_path):
    with open(copyright_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The stand-alone licence paragraph: a "License:" line naming the OFL and
    # followed by the indented text (the per-file paragraphs have no text).
    for i, line in enumerate(lines):
        if re.match(r"^License: OFL", line) and i + 1 < len(lines) and lines[i + 1].startswith(" "):
            body = []
            for text_line in lines[i + 1:]:
                if not text_line.startswith(" "):
                    break
                text = text_line[1:]
                body.append("" if text.strip() == "." else text)
            text = "\n".join(body).strip() + "\n"
            if "PERMISSION & CONDITIONS" in text or "PERMISSION &amp; CONDITIONS" in text or "Permission is hereby granted" in text:
                return text
    raise ValueError("no OFL text in %s" % copyright_path)


def write_all(out_dir):
    for file_name, copyright_path, notice, fonts in SOURCES:
        body = _ofl_body(copyright_path)
        with open(os.path.join(out_dir, file_name), "w", encoding="utf-8") as f:
            f.write("%s\n\nFonts derived from it here: %s.\n"
                    "The source's copyright notice declares no Reserved Font Name; the derived\n"
                    "fonts carry new names that use none of the source's names.\n\n"
                    "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n%s"
                    % (notice, fonts, body))
    file_name, notice, what = OWN
    body = _ofl_body(SOURCES[0][1])
    with open(os.path.join(out_dir, file_name), "w", encoding="utf-8") as f:
        f.write("%s\n\nCovers: %s.\n\n"
                "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n%s"
                % (notice, what, body))
