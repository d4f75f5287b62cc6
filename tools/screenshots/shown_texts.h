#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace qv::screenshots {

// A text that a widget shows. When it must fit on its line, needed and room
// are its width and the width it has; both 0 when that is not measured (a
// tooltip, a menu entry, a text that wraps or that the widget scales to fit).
struct ShownText {
    QString text;
    int needed = 0;
    int room = 0;
    // True where the widget elides what does not fit rather than clipping it.
    bool elides = false;
};

// The texts widget shows itself (its children's are theirs): Qt's widgets
// through their properties, the editor's painted ones through their own
// accessors, and the entries of the menus it opens.
QList<ShownText> shownTexts(const QWidget *widget);

} // namespace qv::screenshots
