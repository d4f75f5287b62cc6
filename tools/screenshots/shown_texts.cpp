/*
 * Lists the texts that one widget shows, with the space each needs and has where the two can be
 * compared. shownTexts() reads the tooltip and window title, then the editor's own painted
 * widgets, then the first Qt class in its chain that the widget belongs to. The helpers append to
 * one shared list and may add empty texts, which shownTexts() drops at the end. Mnemonics and rich
 * text are reduced to what the eye sees, so that markup is neither measured nor taken for words.
 */
#include "tools/screenshots/shown_texts.h"

#include "app/screens/port_row.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/preset_button.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/transpose_button.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

namespace qv::screenshots {

namespace {

// horizontalAdvance() measures a single line, so a text with breaks is as wide as its widest line;
// an empty text gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString withoutMnemonic(QString text)
{
    // A doubled ampersand stands for a real one and is parked as \x01 while the single ones go:
    // "Save && &Quit" becomes "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// Walks submenus too, each after the entry that opens it. No widths are given, so menu entries are
// not measured.
void addMenu(QList<ShownText> &texts, const QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts.append({withoutMnemonic(action->text())});
        if (action->menu())
            addMenu(texts, action->menu());
    }
}

void addLabel(QList<ShownText> &texts, const QLabel *label)
{
    if (label->text().isEmpty())
        return;
    // Under AutoText the label judges by the text itself whether it is rich, so the same Qt
    // function is asked here.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // Tags left in would add to the width, and their letters would look like untranslated English.
    const QString text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    // A label's margin is not part of contentsRect(), so it comes off on all four sides.
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // A wrapped text fits when its lines fit the label's height.
        const int needed = label->heightForWidth(label->width());
        // For a wrapped text needed and room are heights, and they are set only when it does not
        // fit: lines that take 48 pixels in a label 32 high give 48 and 32, while a label 60 high
        // gives 0 and 0.
        texts.append({text, needed > label->height() ? needed : 0, needed > label->height() ? label->height() : 0});
        return;
    }
    // indent() is -1 while none is set; subtracted as it is, it would add a pixel of room.
    texts.append({text, widestLine(label->fontMetrics(), text), room.width() - std::max(0, label->indent())});
}

void addButton(QList<ShownText> &texts, const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return;
    const QString text = withoutMnemonic(button->text());
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        // initFrom() fills in only what all widgets share, such as state, rectangle and font, so
        // the text and icon are set by hand before the style is asked for the room inside the
        // frame.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        // The icon and a gap of 4 pixels share the room with the text: contents 100 pixels wide
        // with a 16 pixel icon leave 80.
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        texts.append({text, widestLine(push->fontMetrics(), text), room});
    } else if (qobject_cast<const QToolButton *>(button)) {
        // Tool buttons lay text and icon out in the style: it says what they need.
        texts.append({text, button->sizeHint().width(), button->width()});
    } else {
        texts.append({text, widestLine(button->fontMetrics(), text), button->contentsRect().width()});
    }
    // The menu need not be open: its entries are listed with the button that opens it.
    if (const auto *push = qobject_cast<const QPushButton *>(button); push && push->menu())
        addMenu(texts, push->menu());
    if (const auto *tool = qobject_cast<const QToolButton *>(button); tool && tool->menu())
        addMenu(texts, tool->menu());
}

void addItems(QList<ShownText> &texts, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // A header is an item view as well, on the model of its table. Without this branch it would
    // list the table's cells as its own texts instead of the section titles.
    if (const auto *header = qobject_cast<const QHeaderView *>(view)) {
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section))
                texts.append({model->headerData(section, header->orientation()).toString()});
        }
        return;
    }
    // Reads the rows directly under the root index, whether scrolled into view or not. A cell's
    // tooltip is listed as a text of its own, since it belongs to the model and not to the widget.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            texts.append({index.data(Qt::DisplayRole).toString()});
            texts.append({index.data(Qt::ToolTipRole).toString()});
        }
    }
}

// The editor's own widgets that paint their texts.
void addPainted(QList<ShownText> &texts, const QWidget *widget)
{
    // The one widget here marked as eliding, so a reader of the list can tell a shortened text
    // from a clipped one.
    if (const auto *dropdown = qobject_cast<const Dropdown *>(widget)) {
        texts.append({dropdown->shownText(), dropdown->fontMetrics().horizontalAdvance(dropdown->shownText()),
                      dropdown->textRect().width(), true});
    } else if (const auto *preset = qobject_cast<const PresetButton *>(widget)) {
        texts.append({preset->text()});
    } else if (const auto *transpose = qobject_cast<const TransposeButton *>(widget)) {
        texts.append({transpose->label()});
    } else if (const auto *key = qobject_cast<const PianoKey *>(widget)) {
        texts.append({key->label()});
    } else if (const auto *slider = qobject_cast<const StepSlider *>(widget)) {
        texts.append({slider->valueLabelText()});
    } else if (const auto *banner = qobject_cast<const ActionErrorBanner *>(widget)) {
        texts.append({banner->text(), widestLine(banner->fontMetrics(), banner->text()), banner->width()});
    } else if (const auto *fitted = qobject_cast<const FittedLabel *>(widget)) {
        texts.append({fitted->text()});
    } else if (const auto *port = qobject_cast<const PortRow *>(widget)) {
        texts.append({port->port().description});
        texts.append({port->port().name});
    }
}

} // namespace

QList<ShownText> shownTexts(const QWidget *widget)
{
    QList<ShownText> texts;
    texts.append({widget->toolTip()});
    // A page embedded in a graphics scene is a window to Qt too, but its title is left out.
    if (widget->isWindow() && !widget->graphicsProxyWidget())
        texts.append({widget->windowTitle()});

    // This does not replace the chain below: a widget that matches in both adds its texts from
    // both.
    addPainted(texts, widget);
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        addLabel(texts, label);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        addButton(texts, button);
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        texts.append({group->title()});
    else if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        texts.append({line->placeholderText()});
    else if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        texts.append({edit->placeholderText()});
    else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        texts.append({plain->placeholderText()});
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // All entries count, not just the current one, so a text that appears only when the list
        // drops down is covered as well.
        texts.append({combo->placeholderText()});
        for (int i = 0; i < combo->count(); ++i)
            texts.append({combo->itemText(i)});
    } else if (const auto *menu = qobject_cast<const QMenu *>(widget))
        addMenu(texts, menu);
    else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        addItems(texts, view);

    // An unset tooltip, title or placeholder arrives here as an empty text; one of blanks alone
    // goes too.
    texts.removeIf([](const ShownText &shown) { return shown.text.trimmed().isEmpty(); });
    return texts;
}

} // namespace qv::screenshots
