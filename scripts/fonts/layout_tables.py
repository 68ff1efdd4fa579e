"""Small edits of the OpenType layout tables (GSUB, GPOS, GDEF) of a font
that gains glyphs: its joining forms, its glyph class, and the anchors where
marks attach to it.

Lookups are found through what they already do to a known glyph (the
lookups that give the alef maksura its final form, the mark lookups that
attach a fatha to it), so the edits follow the source font's own structure
instead of lookup numbers.
"""

from fontTools.ttLib.tables import otTables as ot

GLYPH_CLASS_BASE = 1


def subtables(font, tag):
    """(lookup type, subtable) of every lookup of a layout table, extension
    lookups unwrapped."""
    for lookup in font[tag].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            kind = lookup.LookupType
            if (tag == "GSUB" and kind == 7) or (tag == "GPOS" and kind == 9):
                kind, sub = sub.ExtensionLookupType, sub.ExtSubTable
            yield kind, sub


def _feature_lookups(font, tag, feature):
    table = font[tag].table
    indices = set()
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == feature:
            indices.update(record.Feature.LookupListIndex)
    return [table.LookupList.Lookup[i] for i in sorted(indices)]


def add_joining_form(font, feature, like, glyph, form):
    """Makes `feature` ('init', 'medi' or 'fina') turn `glyph` into `form`,
    in every lookup of the feature that has a form for the glyph `like`."""
    done = 0
    for lookup in _feature_lookups(font, "GSUB", feature):
        for sub in lookup.SubTable:
            if lookup.LookupType == 7:
                sub = sub.ExtSubTable
            mapping = sub.mapping
            if like in mapping:
                mapping[glyph] = [form] if isinstance(mapping[like], list) else form
                done += 1
    if not done:
        raise ValueError("no '%s' lookup has a form for %s" % (feature, like))


def set_base_class(font, glyphs):
    """Marks the glyphs as base glyphs (letters) in GDEF."""
    class_defs = font["GDEF"].table.GlyphClassDef.classDefs
    for glyph in glyphs:
        class_defs[glyph] = GLYPH_CLASS_BASE


def _anchor(x, y):
    anchor = ot.Anchor()
    anchor.Format = 1
    anchor.XCoordinate = round(x)
    anchor.YCoordinate = round(y)
    return anchor


def _set_base_record(font, sub, glyph, anchors):
    """Puts `glyph` in the subtable's base coverage with one anchor per mark
    class. A coverage lists its glyphs in glyph-id order and the base records
    follow it, so both are sorted together."""
    record = ot.BaseRecord()
    record.BaseAnchor = anchors
    pairs = dict(zip(sub.BaseCoverage.glyphs, sub.BaseArray.BaseRecord))
    pairs[glyph] = record
    order = sorted(pairs, key=font.getGlyphID)
    sub.BaseCoverage.glyphs = order
    sub.BaseArray.BaseRecord = [pairs[g] for g in order]
    sub.BaseArray.BaseCount = len(order)


def copy_mark_anchors(font, like, glyph, place):
    """Gives `glyph` a base record in every mark-to-base subtable that has
    `like` as a base: each anchor of `like` passed through place(mark, x, y),
    where mark is a mark glyph of that class, returning the new (x, y)."""
    done = 0
    for kind, sub in subtables(font, "GPOS"):
        if kind != 4 or like not in sub.BaseCoverage.glyphs:
            continue
        record = sub.BaseArray.BaseRecord[sub.BaseCoverage.glyphs.index(like)]
        marks_of_class = {}
        for mark, mark_record in zip(sub.MarkCoverage.glyphs, sub.MarkArray.MarkRecord):
            marks_of_class.setdefault(mark_record.Class, []).append(mark)
        anchors = []
        for cls, anchor in enumerate(record.BaseAnchor):
            if anchor is None:
                anchors.append(None)
                continue
            x, y = place(marks_of_class.get(cls, []), anchor.XCoordinate, anchor.YCoordinate)
            anchors.append(_anchor(x, y))
        _set_base_record(font, sub, glyph, anchors)
        done += 1
    if not done:
        raise ValueError("no mark lookup attaches marks to %s" % like)


def move_mark_anchors(font, glyph, place):
    """Moves the anchors of `glyph` in every mark-to-base subtable where it
    is a base: place(marks of the class, x, y) -> (x, y)."""
    for kind, sub in subtables(font, "GPOS"):
        if kind != 4 or glyph not in sub.BaseCoverage.glyphs:
            continue
        record = sub.BaseArray.BaseRecord[sub.BaseCoverage.glyphs.index(glyph)]
        marks_of_class = {}
        for mark, mark_record in zip(sub.MarkCoverage.glyphs, sub.MarkArray.MarkRecord):
            marks_of_class.setdefault(mark_record.Class, []).append(mark)
        for cls, anchor in enumerate(record.BaseAnchor):
            if anchor is not None:
                x, y = place(marks_of_class.get(cls, []), anchor.XCoordinate, anchor.YCoordinate)
                anchor.XCoordinate, anchor.YCoordinate = round(x), round(y)


def append_mark_lookup(font, mark_anchors, base_anchors_by_glyph):
    """Adds a mark-to-base lookup after every other lookup, so that it has
    the last word on where its marks go on its bases, to the 'mark' feature
    of every script and language.

    mark_anchors: {mark glyph: (x, y)}; base_anchors_by_glyph: {base glyph: (x, y)},
    one mark class."""
    sub = ot.MarkBasePos()
    sub.Format = 1
    sub.MarkCoverage = ot.Coverage()
    mark_anchors = {m: mark_anchors[m] for m in sorted(mark_anchors, key=font.getGlyphID)}
    base_anchors_by_glyph = {b: base_anchors_by_glyph[b] for b in sorted(base_anchors_by_glyph, key=font.getGlyphID)}
    sub.MarkCoverage.glyphs = list(mark_anchors)
    sub.BaseCoverage = ot.Coverage()
    sub.BaseCoverage.glyphs = list(base_anchors_by_glyph)
    sub.ClassCount = 1
    sub.MarkArray = ot.MarkArray()
    sub.MarkArray.MarkRecord = []
    for mark, (x, y) in mark_anchors.items():
        record = ot.MarkRecord()
        record.Class = 0
        record.MarkAnchor = _anchor(x, y)
        sub.MarkArray.MarkRecord.append(record)
    sub.MarkArray.MarkCount = len(sub.MarkArray.MarkRecord)
    sub.BaseArray = ot.BaseArray()
    sub.BaseArray.BaseRecord = []
    for base, (x, y) in base_anchors_by_glyph.items():
        record = ot.BaseRecord()
        record.BaseAnchor = [_anchor(x, y)]
        sub.BaseArray.BaseRecord.append(record)
    sub.BaseArray.BaseCount = len(sub.BaseArray.BaseRecord)

    lookup = ot.Lookup()
    lookup.LookupType = 4
    lookup.LookupFlag = 0
    lookup.SubTable = [sub]
    lookup.SubTableCount = 1
    table = font["GPOS"].table
    table.LookupList.Lookup.append(lookup)
    table.LookupList.LookupCount = len(table.LookupList.Lookup)
    index = len(table.LookupList.Lookup) - 1
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "mark":
            record.Feature.LookupListIndex.append(index)
            record.Feature.LookupCount = len(record.Feature.LookupListIndex)
    return index
