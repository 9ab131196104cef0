#include "system_colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace luventa {

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour index nn onto the palette role of the same meaning, so the drawing follows
// the desktop's theme; caption and workspace colours have no role of their own and take the
// nearest one.
constexpr std::array<PaletteEntry, 31> kSystemColours = {{
    {QPalette::Active, QPalette::Mid},               //  0 scroll bar
    {QPalette::Active, QPalette::Dark},              //  1 desktop
    {QPalette::Active, QPalette::Highlight},         //  2 active caption
    {QPalette::Inactive, QPalette::Highlight},       //  3 inactive caption
    {QPalette::Active, QPalette::Window},            //  4 menu
    {QPalette::Active, QPalette::Base},              //  5 window background
    {QPalette::Active, QPalette::Shadow},            //  6 window frame
    {QPalette::Active, QPalette::WindowText},        //  7 menu text
    {QPalette::Active, QPalette::Text},              //  8 window text
    {QPalette::Active, QPalette::HighlightedText},   //  9 caption text
    {QPalette::Active, QPalette::Button},            // 10 active border
    {QPalette::Inactive, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlighted text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 tooltip background
    {QPalette::Active, QPalette::NoRole},            // 25 unassigned
    {QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},         // 27 active caption gradient
    {QPalette::Inactive, QPalette::Highlight},       // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    {QPalette::Active, QPalette::Window},            // 30 menu bar
}};

// System colour nn as the given palette shows it; an index the palette has no colour for
// gives black, so such a colour value still paints as one plain colour.
QColor systemColour(int index, const QPalette& palette) {
    if (index < 0 || index >= static_cast<int>(kSystemColours.size()))
        return Qt::black;
    const PaletteEntry entry = kSystemColours[static_cast<std::size_t>(index)];
    if (entry.role == QPalette::NoRole)
        return Qt::black;
    return palette.color(entry.group, entry.role);
}

} // namespace

QColor toQColor(ColourValue value) {
    if (value.isSystem())
        return systemColour(value.systemIndex(), QGuiApplication::palette());
    return {value.red(), value.green(), value.blue()};
}

} // namespace luventa
