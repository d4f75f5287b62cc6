// Holds a tty the way another program can (a terminal program, ModemManager,
// or with --lock the way QV Editor and qvctl do): opens it, asks for
// exclusive use (the tty's own, or with --lock an exclusive lock on it),
// prints "holding" once it has it, and lets go when its standard input closes.
// Usage: qv_port_holder [--lock] TTY_PATH

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    const bool lock = argc == 3 && std::strcmp(argv[1], "--lock") == 0;
    if (argc != 2 && !lock) {
        std::fprintf(stderr, "usage: %s [--lock] TTY_PATH\n", argv[0]);
        return 2;
    }
    const char *path = argv[argc - 1];
    const int tty = open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0 || (lock ? flock(tty, LOCK_EX | LOCK_NB) : ioctl(tty, TIOCEXCL)) != 0) {
        std::perror(path);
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
