#include "compose/FontShaping.h"

#include "foundation/Error.h"

#include <QFile>

#include <hb.h>

namespace lumora {

struct TFontShaping::HarfBuzz {
    hb_blob_t *blob = nullptr;
    hb_face_t *face = nullptr;
    hb_font_t *font = nullptr;
    hb_buffer_t *buffer = nullptr;

    ~HarfBuzz()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

TFontShaping::TFontShaping(const QString &fontFile) : m_hb(std::make_unique<HarfBuzz>())
{
    if (!QFile::exists(fontFile))
        throw Error(QStringLiteral("%1: font file not found").arg(fontFile));
    m_hb->blob = hb_blob_create_from_file_or_fail(QFile::encodeName(fontFile).constData());
    if (!m_hb->blob)
        throw Error(QStringLiteral("%1: cannot read the font file").arg(fontFile));
    m_hb->face = hb_face_create(m_hb->blob, 0);
    m_unitsPerEm = hb_face_get_upem(m_hb->face);
    if (m_unitsPerEm == 0 || hb_face_get_glyph_count(m_hb->face) == 0)
        throw Error(QStringLiteral("%1: not a font file").arg(fontFile));
    m_hb->font = hb_font_create(m_hb->face);
    m_hb->buffer = hb_buffer_create();
}

TFontShaping::~TFontShaping() = default;

TShapedGlyphs TFontShaping::Shape(const QString &text) const
{
    hb_buffer_t *buffer = m_hb->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0, int(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_shape(m_hb->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    TShapedGlyphs glyphs;
    glyphs.reserve(count);
    double pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        TShapedGlyph glyph;
        glyph.Cluster = int(infos[i].cluster);
        glyph.Pen = pen;
        glyph.Advance = positions[i].x_advance;
        hb_glyph_extents_t extents{};
        if (hb_font_get_glyph_extents(m_hb->font, infos[i].codepoint, &extents) && extents.width != 0) {
            glyph.HasInk = true;
            glyph.Left = pen + positions[i].x_offset + extents.x_bearing;
            glyph.Right = glyph.Left + extents.width;
            glyph.Top = positions[i].y_offset + extents.y_bearing;
            glyph.Bottom = glyph.Top + extents.height;
        }
        pen += positions[i].x_advance;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

const TShapedGlyph *GlyphOf(const TShapedGlyphs &glyphs, int index)
{
    const TShapedGlyph *best = nullptr;
    for (const TShapedGlyph &glyph : glyphs) {
        if (glyph.Cluster == index && (!best || best->Cluster != index || best->Advance == 0))
            best = &glyph;
        else if (glyph.Cluster < index && (!best || best->Cluster < glyph.Cluster))
            best = &glyph;
    }
    return best;
}

const TShapedGlyph *OwnGlyph(const TShapedGlyphs &glyphs, int index)
{
    for (const TShapedGlyph &glyph : glyphs)
        if (glyph.Cluster == index)
            return &glyph;
    return nullptr;
}

} // namespace lumora
