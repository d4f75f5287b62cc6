// Writes a pseudo-translation of a catalogue: every text wrapped in ⟦ ⟧ and
// made about 40 % longer, for finding texts that escape translation or do
// not fit their place.
// Usage: qv_pseudo_translation IN.ts OUT.ts

#include "tools/translations/pseudo_translation.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s IN.ts OUT.ts\n", argv[0]);
        return 2;
    }
    QString error;
    const std::optional<qv::ts::Catalogue> catalogue = qv::ts::readCatalogue(arguments.at(1), &error);
    if (!catalogue || !qv::ts::writeCatalogue(arguments.at(2), qv::ts::pseudoTranslated(*catalogue), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
