#pragma once

namespace qv::testbed {

// Makes sure the program runs with umockdev's preload. Without it, starts the
// program again as a child with the preload and a private temporary
// directory, removes that directory when the child ends however it ends, and
// exits with the child's status. With it, returns at once.
void runUnderUmockdev(int argc, char **argv);

// Whether umockdev's preload is in this process's LD_PRELOAD.
bool isPreloaded();

} // namespace qv::testbed
