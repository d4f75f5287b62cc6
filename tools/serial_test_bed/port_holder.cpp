// Holds a tty the way another program can (a terminal program, ModemManager):
// opens it, asks for exclusive use, prints "holding" once it does, and lets
// go when its standard input closes.
// Usage: qv_port_holder TTY_PATH

#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TTY_PATH\n", argv[0]);
        return 2;
    }
    const int tty = open(argv[1], O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0 || ioctl(tty, TIOCEXCL) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    close(tty);
    return 0;
}
