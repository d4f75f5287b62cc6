#include "qvctl/commands.h"

#include "app/serial/port_listing.h"
#include "app/serial/serial_manager.h"
#include "qvctl/output.h"

namespace qv::ctl {

ExitCode runPorts()
{
    // qvctl picks its port by the editor's rule, so the editor's listing is its own.
    SerialManager serialManager;
    printOut(portListing(serialManager.listPorts(), QStringLiteral("qvctl")));
    return ExitCode::success;
}

} // namespace qv::ctl
