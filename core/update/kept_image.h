#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QString>

namespace qv {

// The last firmware image downloaded whole that passed the chip check, kept
// with its model and version in the cache folder, so that a controller whose
// write was cut off can be given it again without the update server. It
// stays until the controller has come back running that version.
//
// The image is code that will be written to the controller later: it is
// stored under a name of our own, beside its size and SHA-256, each file
// replaced atomically; a kept image whose bytes no longer match, or that is
// not for the chip, is not offered.
struct KeptImage {
    QByteArray image;
    QString model;
    double version = 0;

    // "<cache>/QV_Editor/firmware", in the XDG cache location.
    static QString folder();

    // Keeps `image` in place of any kept before. Blocks on the disk: run it
    // on a worker. Failures are of kind firmwareFile, as are load()'s.
    static Result<void> keep(const QByteArray &image, const QString &model, double version);
    // The kept image when there is one whose size, SHA-256 and chip all
    // check out; otherwise a failure whose text says what failed, in a few
    // words to be put in a sentence.
    static Result<KeptImage> load();
    // Forgets the kept image once the controller runs its version.
    // Whether it was forgotten.
    static bool discardIfRunning(const QString &model, const QString &deviceVersion);
    static void discard();
};

} // namespace qv
