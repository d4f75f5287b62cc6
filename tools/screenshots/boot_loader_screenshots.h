#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qv {
class ConnectScreen;
namespace sim {
class SimulatedPortBackend;
}
} // namespace qv

// Shots of the connect screen while a controller waits in its boot loader:
// with the image kept from the last download, the update dialog writing it
// there, a boot loader that does not answer, and nothing kept. The cache
// folder must be the tool's own (XDG_CACHE_HOME): a kept image is put there.
bool saveBootLoaderScreenshots(QWidget *window, qv::ConnectScreen *screen, qv::sim::SimulatedPortBackend &backend,
                               const std::function<bool(QWidget *window, const QString &name)> &save);
