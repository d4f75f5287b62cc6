#pragma once

namespace qv {

class MessageEndpoint;

// App's side of the window-control channel: asks the host to resize and
// centre the main window.
class WindowControl {
public:
    // The endpoint shared with the host; null detaches (calls then go nowhere).
    static void attach(MessageEndpoint *endpoint);

    // Fire and forget: returns at once; a failing answer is only logged.
    // fraction is a share of the visible screen area (1.0 = all of it).
    static void resizeToPercent(double fraction);
};

} // namespace qv
