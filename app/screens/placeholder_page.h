#pragma once

#include <QWidget>

namespace qv {

// A page that only shows its name, standing in for an editor page that is
// not built yet. Optionally carries a widget across its top (the Home page's
// action error banner).
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(const QString &name, QWidget *topBand = nullptr, QWidget *parent = nullptr);
};

} // namespace qv
