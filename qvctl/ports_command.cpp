#include "qvctl/commands.h"

#include "core/serial/port_listing.h"
#include "core/serial/serial_manager.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

ExitCode runPorts()
{
    // qvctl picks its port by the editor's rule, so the editor's listing is its own.
    SerialManager serialManager;
    printOut(portListing(serialManager.listPorts(), QStringLiteral("qvctl"),
                         QvctlPorts::tr("\"qvctl update\" installs its firmware again"))
                 .translated());
    return ExitCode::success;
}

} // namespace qv::ctl
